/*
 * Holds the GUI steps around saving a composite: asking for a name, asking about overwriting,
 * showing the wait window, then wording the result and updating the main window's file lists. A
 * caller repeats the two questions until it has a name it may write. It calls PictureToReplace
 * before its run starts and hands the result to RemoveReplacedPicture when the run wrote only
 * pages. Nothing is remembered here between calls, and the lists are reached through
 * MainWindowPtr, which may be null.
 */
#include "ComposeSaving.h"

#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "CenterOnScreen.h"
#include "ComposeFiles.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "NameValidator.h"
#include "PicDataItem.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WriteFailureText.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

namespace ComposeSaving {

namespace {

    QString text(const char* literal) { return QCoreApplication::translate("Compose", literal); }

} // namespace

QSize PageSize()
{
    // QSize takes the width first, so passing the height first turns the page: a picture 2592 wide
    // and 1944 high gives 1944 by 2592, the same as the fallback.
    if (MainWindowPtr)
        return QSize(MainWindowPtr->PageHeight, MainWindowPtr->PageWidth);
    return QSize(1944, 2592);
}

bool AskName(FolderNameDlg* dialog, QWidget* boxParent, QString& name)
{
    CenterOnScreen(dialog);
    dialog->NameEdit->clear();
    if (Prompts::exec(dialog) != 1)
        return false;
    // The caller's name is overwritten even if the check then refuses it, so it counts only when
    // true is returned.
    name = dialog->NameEdit->text();
    const NameProblem problem = ValidateName(name, kMaxNameChars);
    if (problem == NameProblem::None)
        return true;
    // The 20 in the message is written out and has to change together with kMaxNameChars.
    Prompts::warning(boxParent, text(QT_TRANSLATE_NOOP("Compose", "提示")),
        problem == NameProblem::TooLong
            ? text(QT_TRANSLATE_NOOP("Compose", "名称过长！最多只能输入20个字符！"))
            : NameProblemText(problem));
    return false;
}

Overwrite AskOverwrite()
{
    AskInfoDlg2 question(text(QT_TRANSLATE_NOOP("Compose", "是否要覆盖同名文件？")));
    CenterOnScreen(&question);
    switch (Prompts::exec(&question)) {
    case 1:
        return Overwrite::Yes;
    case 2:
        return Overwrite::Modify;
    // Closing the question any other way counts as Cancel, so nothing is overwritten without a
    // clear yes.
    default:
        return Overwrite::Cancel;
    }
}

void ShowWaitWindow(InfoDlg* wait, int steps)
{
    wait->SetCount(0, steps);
    wait->SetCancelButton(true);
    CenterOnScreen(wait);
    wait->show();
}

QString FailureText(const ComposeOutcome& outcome, const QString& diskFull)
{
    using Failure = ComposeOutcome::Failure;
    switch (outcome.failure) {
    case Failure::None:
    case Failure::Cancelled:
        return QString();
    case Failure::PictureUnreadable:
        return LanguageText(QStringLiteral("STRING_TUPIAN_WUFA_DUQU")) + QLatin1Char('\n')
            + outcome.path;
    case Failure::NoMemory:
        return LanguageText(QStringLiteral("STRING_NEICUN_BUZU_WUFA_ZUHE"));
    case Failure::WriteFailed:
        // A full disk gets the window's own text alone; other write errors name the file and add
        // the details.
        if (outcome.write.failure == WriteFailure::DiskFull)
            return diskFull;
        return WithWriteFailure(LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI"))
                + QLatin1Char('\n') + outcome.path,
            outcome.write);
    }
    return QString();
}

CVxListView* FirstList()
{
    return MainWindowPtr && MainWindowPtr->FileListPanel ? MainWindowPtr->FileListPanel->FirstList
                                                         : nullptr;
}

CVxListView* SecondList()
{
    return MainWindowPtr && MainWindowPtr->FileListPanel ? MainWindowPtr->FileListPanel->SecondList
                                                         : nullptr;
}

void ForgetEntries(CVxListView* list, const QString& path, const QString& name)
{
    if (!list)
        return;
    // Counting down keeps the indexes still to be visited valid while entries are removed.
    for (int i = list->Count() - 1; i >= 0; --i) {
        const PixListItem& entry = list->Items.at(i);
        if (path.isEmpty() ? entry.FileName != name : entry.FullPath != path)
            continue;
        // The record pointer is taken out first because entry refers into Items and must not be
        // used after the removal.
        PicDataItem* record = entry.Data;
        list->RemoveEntryAt(i, false);
        delete record;
    }
    list->update();
}

void PutFirstInFirstList(const QString& path, const QString& name)
{
    CVxListView* list = FirstList();
    if (!list)
        return;
    ForgetEntries(list, path);
    list->AddFile(path, name);
}

QString PictureToReplace(const QString& picturePath)
{
    return QFileInfo::exists(picturePath) ? picturePath : QString();
}

QString RemoveReplacedPicture(const QString& picturePath)
{
    if (picturePath.isEmpty() || !QFileInfo::exists(picturePath))
        return QString();
    // The list entry goes only once the file is gone; if removal fails, both stay and the returned
    // text names the path.
    if (QFile::remove(picturePath)) {
        ForgetEntries(FirstList(), picturePath);
        return QString();
    }
    return QLatin1Char('\n') + LanguageText(QStringLiteral("STRING_JIU_ZUHETU_WEI_SHANCHU"))
        + QLatin1Char('\n') + picturePath;
}

} // namespace ComposeSaving
