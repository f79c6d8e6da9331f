// Files dropped on a folder of the tree: copied there, or moved when they come from the first
// file list without Shift.
#include "ClassifyWidget.h"

#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "CenterOnScreen.h"
#include "CopyFailures.h"
#include "CustomEvents.h"
#include "FileJobProgress.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "NameValidator.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QSet>
#include <QUrl>

// What a drop asked for, taken while the drop event lives; the copy runs after it has returned.
struct PendingDrop {
    QList<QUrl> urls;
    QString folder;
    QPointer<CVxListView> fromList; // the first list, when the drag came from it
    bool shift = false;
};

namespace {
constexpr int kMaxNewNameChars = 20;

CVxListView* firstList()
{
    if (!MainWindowPtr || !MainWindowPtr->FileListPanel)
        return nullptr;
    return MainWindowPtr->FileListPanel->FirstList;
}

bool sameFile(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

void ClassifyWidget::dragEnterEvent(QDragEnterEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ClassifyWidget::dragMoveEvent(QDragMoveEvent* event)
{
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!item) {
        event->ignore();
        return;
    }
    item->setExpanded(true);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ClassifyWidget::dragLeaveEvent(QDragLeaveEvent*) { }

void ClassifyWidget::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    QTreeWidgetItem* item = itemAt(event->position().toPoint());
    if (!data || !data->hasUrls() || !item || BasicFolder.isEmpty()) {
        event->ignore();
        return;
    }
    PendingDrop drop;
    drop.urls = data->urls();
    drop.folder = QDir::cleanPath(FolderPath(item));
    // Only the list's own drag carries the data it made; anything else is a copy.
    CVxListView* list = firstList();
    if (list && list->IsOwnDragData(data))
        drop.fromList = list;
    drop.shift = event->modifiers() & Qt::ShiftModifier;
    // Copy is the answer to every drop: the source deletes nothing itself; a move is finished by
    // the list, for exactly the files copied.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The questions of a drop must not run inside the drag's own loop.
    QMetaObject::invokeMethod(
        this, [this, drop] { runDrop(drop); }, Qt::QueuedConnection);
}

void ClassifyWidget::runDrop(const PendingDrop& drop)
{
    QStringList sources; // copied completely, in drop order
    QStringList targets;
    QSet<QString> written; // files this drop made
    bool everyOne = true; // every URL copied, none skipped or overwritten by a later one
    bool ended = false;
    int failed = 0;
    QStringList failedNames;
    // A drop that may turn into a move has its copies on the disk before the list removes a
    // source: a power cut right after the move must not lose both.
    const FileWork::Flush flush
        = drop.fromList && !drop.shift ? FileWork::Flush::ToDisk : FileWork::Flush::None;
    FileJobProgress progress(
        LanguageText(QStringLiteral("STRING_ZHENGZAI_FUZHI_WENJIAN")), drop.urls.size());
    for (int i = 0; i < drop.urls.size() && !ended; ++i) {
        const QUrl& url = drop.urls[i];
        // Web addresses are not paths on this disk.
        const QString source = url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
        const QString name = QFileInfo(source).fileName();
        if (source.isEmpty() || name.isEmpty()) {
            everyOne = false;
            continue;
        }
        QString target = drop.folder + QLatin1Char('/') + name;
        QString base, ext;
        CVxListView::SplitName(name, base, ext); // ext: the last suffix, ".jpeg" too
        bool replace = false;
        bool skip = false;
        for (;;) {
            if (!FileWork::Exists(target))
                break;
            // A picture dropped on its own folder stays as it is.
            if (sameFile(source, target)) {
                skip = true;
                break;
            }
            QString question
                = tr("是否要覆盖同名文件？") + QLatin1Char('\n') + QFileInfo(target).fileName();
            const QString page = CVxListView::PageFilePath(target);
            if (page != target && FileWork::Exists(page))
                question += QLatin1Char('\n')
                    + LanguageText(QStringLiteral("STRING_TONGSHI_SHANCHU_FENYE_TUPIAN"))
                    + QLatin1Char(' ') + QFileInfo(page).fileName();
            AskInfoDlg2 ask(question);
            const int answer = Prompts::exec(&ask);
            if (answer == 1) {
                replace = true;
                break;
            }
            if (answer != 2) {
                ended = true;
                break;
            }
            QString entered;
            for (;;) {
                FolderNameDlg* dialog = FileNameDialog();
                CenterOnScreen(dialog);
                dialog->NameEdit->clear();
                if (Prompts::exec(dialog) != 1) {
                    ended = true;
                    break;
                }
                entered = dialog->NameEdit->text();
                if (entered.size() > kMaxNewNameChars) {
                    Prompts::warning(this, tr("提示"), tr("名称过长！最多只能输入20个字符！"));
                    continue;
                }
                NameProblem problem = ValidateShownName(entered);
                if (problem == NameProblem::None)
                    problem = ValidateShownName(entered + ext);
                if (problem != NameProblem::None) {
                    Prompts::warning(this, tr("提示"), NameProblemText(problem));
                    continue;
                }
                break;
            }
            if (ended)
                break;
            target = drop.folder + QLatin1Char('/') + entered + ext;
        }
        if (ended)
            break;
        if (skip) {
            everyOne = false;
            continue;
        }
        const FileWork::Outcome outcome = FileWork::CopyFile(source, target,
            replace ? FileWork::Existing::Replace : FileWork::Existing::Keep, progress.progress(),
            i, flush);
        if (outcome == FileWork::Outcome::Cancelled) {
            ended = true;
            break;
        }
        if (outcome != FileWork::Outcome::Done) {
            everyOne = false;
            ++failed;
            failedNames << name;
            continue;
        }
        if (replace) {
            const QString page = CVxListView::PageFilePath(target);
            if (page != target && FileWork::RemoveFile(page) == FileWork::Outcome::Failed) {
                Prompts::information(MainWindowPtr, tr("错误"), tr("删除失败！"));
                ended = true;
            }
            // The copy that stood there is gone: its source must stay.
            if (written.contains(target))
                everyOne = false;
        }
        written.insert(target);
        sources << source;
        targets << target;
        progress.step(i + 1);
    }
    if (failed > 0)
        Prompts::information(this, LanguageText(QStringLiteral("STRING_TISHI")),
            CopyFailureText(failed, failedNames));
    if (ended || !everyOne || drop.shift || !drop.fromList || sources.isEmpty())
        return;
    QCoreApplication::postEvent(drop.fromList, new DeleteMovedFilesEvent(sources, targets));
}
