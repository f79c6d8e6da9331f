// Files dropped on the compose list: read beside the GUI thread, then put in place.
#include "ComposeWidget.h"

#include "ComposeDropReader.h"
#include "CoposeItem.h"
#include "FileJobProgress.h"
#include "InfoDlg.h"
#include "Language.h"
#include "Prompts.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

// A hundred camera pictures take seconds to read: the window stays alive meanwhile and, once the
// reading lasts, shows how many are read, with Cancel, which leaves the list as it was.
void ComposeWidget::addDroppedFiles(const QStringList& paths, int target)
{
    if (paths.isEmpty()) {
        update();
        return;
    }
    // Capture reports wait until the drop is in, as during any other wait window.
    const Prompts::ModalScope modal;
    const QPointer<ComposeWidget> self(this);
    ReadingDrop = true;
    ComposeDropReader reader(paths, width());
    std::unique_ptr<InfoDlg> wait;
    bool cancelled = false;
    int read = 0;
    {
        QEventLoop loop;
        QTimer::singleShot(FileJobProgress::ShowAfterMs, &loop, [&] {
            wait = std::make_unique<InfoDlg>(
                LanguageText(QStringLiteral("STRING_ZHENGZAI_DUQU_TUPIAN")));
            wait->SetCancelButton(true);
            wait->SetCount(read, reader.count());
            connect(wait.get(), &InfoDlg::cancelRequested, &loop, [&] {
                cancelled = true;
                reader.cancel();
                loop.quit();
            });
            wait->show();
        });
        reader.start(&loop, [&](int done) {
            read = done;
            if (wait)
                wait->SetCount(done, reader.count());
            if (done == reader.count())
                loop.quit();
        });
        loop.exec();
        // No reader may call into the loop once it is gone.
        reader.wait();
    }
    wait.reset();
    if (!self)
        return;
    ReadingDrop = false;
    if (cancelled) {
        update();
        return;
    }
    // The list may have changed while the pictures were read.
    const int at = target < 0 ? -1 : std::min(target, int(Items.size()));
    for (const DroppedPicture& dropped : reader.results()) {
        CoposeItem* item = acceptItem(new CoposeItem(dropped));
        if (!item)
            continue;
        // One after the other before the same entry, as each is inserted there in turn.
        if (at < 0)
            Items.append(item);
        else
            Items.insert(at, item);
    }
    changed();
}
