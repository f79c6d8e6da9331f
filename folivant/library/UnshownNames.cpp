/*
 * Gathers the folders whose listings left entries out and names them together in one message.
 * Report notes a folder once, under its cleaned path, and queues showPending on the event loop,
 * which empties the waiting list and shows it. The state is shared by all calls without a lock, so
 * they belong on one thread.
 */
#include "UnshownNames.h"

#include "Folivant.h"
#include "Language.h"
#include "PictureListing.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QPair>
#include <QSet>
#include <QTimer>

#include <utility>

namespace UnshownNames {

namespace {
    // Folders in one message; a whole archive of them ends with "…".
    constexpr int kFoldersShown = 8;

    QSet<QString>& reported()
    {
        static QSet<QString> folders;
        return folders;
    }

    QList<QPair<QString, int>>& pending()
    {
        static QList<QPair<QString, int>> folders;
        return folders;
    }

    bool scheduled = false;

    void showPending()
    {
        scheduled = false;
        // The flag and the list are reset before the box opens: a Report made while it is open
        // queues a message of its own.
        const QList<QPair<QString, int>> folders = std::exchange(pending(), {});
        // Reset may have emptied the list after the timer was set.
        if (folders.isEmpty())
            return;
        QStringList lines;
        for (int i = 0; i < folders.size() && i < kFoldersShown; ++i)
            lines << Text(folders[i].first, folders[i].second);
        if (folders.size() > kFoldersShown)
            lines << QStringLiteral("…");
        Prompts::information(MainWindowPtr, LanguageText(QStringLiteral("STRING_TISHI")),
            lines.join(QLatin1Char('\n')));
    }
} // namespace

QString Text(const QString& folder, int count)
{
    // The path goes in last, so a "%1" in a folder name is not taken for a place to fill.
    return LanguageText(QStringLiteral("STRING_MINGCHENG_WUXIAO_WEI_XIANSHI"))
        .arg(count)
        .arg(QDir::toNativeSeparators(QDir::cleanPath(folder)));
}

void Report(const QString& folder, int count)
{
    if (count <= 0 || folder.isEmpty())
        return;
    const QString key = QDir::cleanPath(folder);
    if (reported().contains(key))
        return;
    reported().insert(key);
    // The tree counts a folder's sub-folders and the list its pictures; the one message for the
    // folder says both.
    int folders = 0;
    int pictures = 0;
    ListSubFolderNames(key, &folders);
    ListPictureFileNames(key, &pictures);
    // With count 3, 2 sub-folders and 3 pictures left out, the message says 5.
    pending().append({ key, qMax(count, folders + pictures) });
    if (scheduled || !QCoreApplication::instance())
        return;
    scheduled = true;
    QTimer::singleShot(0, QCoreApplication::instance(), &showPending);
}

void Reset()
{
    reported().clear();
    pending().clear();
}

} // namespace UnshownNames
