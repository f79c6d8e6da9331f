// The main window's answers to the folder tree's commands.
#include "Folivant.h"

#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CopyFailures.h"
#include "FileJobProgress.h"
#include "FileWork.h"
#include "Language.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

// Removes from target what a failed or cancelled copy put there: the whole folder when the move
// made it, else the top-level entries that were not there before. A copy never enters a folder
// that existed, so everything new lies in a new top-level entry.
void removeWhatTheMoveMade(const QString& target, bool madeTarget, const QSet<QString>& before)
{
    if (madeTarget) {
        FileWork::DeleteTree(target, target);
        return;
    }
    for (const QString& name : FileWork::EntryNames(target)) {
        if (before.contains(name))
            continue;
        const QString path = target + QLatin1Char('/') + name;
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            FileWork::DeleteTree(target, path);
        else
            FileWork::RemoveFile(path);
    }
}

} // namespace

void Folivant::openCurWorkPathSlot() { ShellOpen::Open(CurFolderPath); }

bool Folivant::CopyFolderTree(QString source, QString target, FileWork::TreeResult* result)
{
    FileWork::TreeResult copied;
    if (QFileInfo(source).isDir() && QFileInfo(target).isDir()) {
        FileJobProgress progress(
            text("STRING_ZHENGZAI_FUZHI_WENJIAN"), FileWork::CountFiles(source));
        // The copies are on the disk before the move deletes the source.
        copied
            = FileWork::CopyTreeInto(source, target, progress.progress(), FileWork::Flush::ToDisk);
    } else {
        copied.failed = 1;
    }
    if (result)
        *result = copied;
    return copied.complete();
}

void Folivant::moveDirSlot()
{
    const QString source = QDir::cleanPath(CurFolderPath);
    if (CurFolderPath.isEmpty() || !QFileInfo(source).isDir())
        return;
    // The work root holds the whole tree; it is never moved (nor deleted afterwards).
    const bool workRoot = source == QDir::cleanPath(BasicFolderPath)
        || (FolderPanel && source == QDir::cleanPath(FolderPanel->ToolWidget->Tree->BasicFolder));
    if (workRoot) {
        Prompts::warning(this, text("STRING_TISHI"), text("STRING_GENMULU_BUNENG_QIANYI"));
        return;
    }
    const QString chosen = Prompts::getExistingDirectory(this, text("STRING_XUANZE_QIANYI_LUJING"),
        QStringLiteral("/home"), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (chosen.isEmpty())
        return;
    const QString target = QDir(QDir::cleanPath(chosen)).filePath(QFileInfo(source).fileName());
    // A copy into the folder itself would never end, and the delete would take the copy along.
    if (FileWork::IsInside(target, source)) {
        Prompts::warning(
            this, text("STRING_TISHI"), text("STRING_QIANYI_MUBIAO_ZAI_YUAN_WENJIANJIA_NEI"));
        return;
    }
    bool madeTarget = false;
    QSet<QString> before;
    if (FileWork::Exists(target)) {
        const QStringList names = FileWork::EntryNames(target);
        before = QSet<QString>(names.begin(), names.end());
    } else {
        madeTarget = QDir().mkdir(target);
    }
    if (!QFileInfo(target).isDir()) {
        Prompts::warning(this, text("STRING_TISHI"), text("STRING_CHUANGJIAN_WENJIANJIA_SHIBAI"));
        return;
    }

    FileWork::TreeResult result;
    if (!CopyFolderTree(source, target, &result)) {
        removeWhatTheMoveMade(target, madeTarget, before);
        if (!result.cancelled)
            Prompts::warning(this, text("STRING_TISHI"),
                text("STRING_QIANYI_WEI_WANCHENG") + QLatin1Char('\n') + target + QLatin1Char('\n')
                    + CopyFailureText(result.failed, result.failedNames));
        return;
    }
    if (!FolderPanel)
        return;
    // Only the folder that was copied goes: while the copy ran, the tree's current folder may
    // have changed; then the original stays and the user is told where the copy is.
    ClassifyWidget* tree = FolderPanel->ToolWidget->Tree;
    if (QDir::cleanPath(CurFolderPath) != source) {
        Prompts::warning(this, text("STRING_TISHI"),
            text("STRING_QIANYI_YUAN_WENJIANJIA_BAOLIU") + QLatin1Char('\n') + target);
        return;
    }
    if (!tree->DeleteCurFolder())
        return;
    // A copy inside the work root shows in the tree at once.
    if (FileWork::IsInside(target, tree->BasicFolder))
        tree->RefreshAction->trigger();
    Prompts::warning(this, text("STRING_TISHI"), text("STRING_QIANYI_WANCHENG"));
}
