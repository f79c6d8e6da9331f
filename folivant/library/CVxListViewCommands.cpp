// The list's context-menu commands: rename, delete, set properties, export, export pages. Each
// works on the entry's own file, wherever it lies, not on the current folder.
#include "CVxListView.h"

#include "AskInfoDlg.h"
#include "CenterOnScreen.h"
#include "CopyFailures.h"
#include "FileJobProgress.h"
#include "FilePropertyDlg.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Language.h"
#include "NameValidator.h"
#include "PicDataItem.h"
#include "PictureListing.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ShownPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>

#include <algorithm>

namespace {
constexpr int kMaxPropertyNameChars = 20;

QString key(const char* k) { return LanguageText(QString::fromLatin1(k)); }

// What the user typed, then the whole name it gives (the extension counts for the length).
NameProblem ValidateTypedName(const QString& typed, const QString& whole)
{
    const NameProblem problem = ValidateShownName(typed);
    return problem != NameProblem::None ? problem : ValidateShownName(whole);
}

QString folderOf(const QString& path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash > 0 ? path.left(slash) : slash == 0 ? QStringLiteral("/") : QStringLiteral(".");
}

QString sideFilePath(const QString& folder, const QString& base)
{
    return folder + QLatin1Char('/') + base + QLatin1Char('.') + QLatin1String(SideFileSuffix);
}
} // namespace

// --- Helpers ----------------------------------------------------------------------------------

QString CVxListView::PicturePath(const PixListItem& entry)
{
    if (entry.Data && IsSideFilePath(entry.FullPath))
        return folderOf(entry.FullPath) + QLatin1Char('/') + entry.FileName;
    return entry.FullPath;
}

void CVxListView::SplitName(const QString& name, QString& base, QString& extension)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    base = dot > 0 ? name.left(dot) : name;
    extension = dot > 0 ? name.mid(dot) : QString();
}

QString CVxListView::PageFilePath(const QString& picturePath)
{
    const int slash = picturePath.lastIndexOf(QLatin1Char('/'));
    const int dot = picturePath.lastIndexOf(QLatin1Char('.'));
    // As SplitName: a dot that starts the name begins no extension.
    const int end = dot > slash + 1 ? dot : picturePath.size();
    return picturePath.left(end) + QStringLiteral(".tif");
}

int CVxListView::IndexOfPath(const QString& fullPath) const
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].FullPath == fullPath)
            return i;
    return -1;
}

void CVxListView::FollowPath(const QString& from, const QString& to)
{
    if (CurPath == from)
        CurPath = to;
    if (PrevPath == from)
        PrevPath = to;
}

// --- Rename -----------------------------------------------------------------------------------

void CVxListView::renameSlot()
{
    int i = CurrentEntryIndex();
    if (i < 0)
        return;
    const PixListItem entry = Items[i];
    QString base, extension;
    SplitName(entry.FileName, base, extension);
    FolderNameDlg* dialog = RenameDialog();
    dialog->NameEdit->setText(base);
    if (Prompts::exec(dialog) != 1)
        return;
    // The list may have been listed again while the dialog was open.
    i = IndexOfPath(entry.FullPath);
    if (i < 0)
        return;
    const QString typed = dialog->NameEdit->text();
    const QString newName = typed + extension;
    const NameProblem problem = ValidateTypedName(typed, newName);
    if (problem != NameProblem::None) {
        Prompts::information(this, key("STRING_CUOWU"), NameProblemText(problem));
        return;
    }
    const QString picture = PicturePath(entry);
    const QString folder = folderOf(picture);
    const QString renamed = folder + QLatin1Char('/') + newName;
    if (renamed == picture)
        return;
    if (FileWork::Rename(picture, renamed) != FileWork::Outcome::Done) {
        Prompts::information(this, key("STRING_CUOWU"), key("STRING_CHOGNMINGMING_SHIBAI"));
        return;
    }
    QString newFullPath = renamed;
    // A record names its picture: it follows, and its side file takes the new base name.
    if (PicDataItem* record = entry.Data; record && IsSideFilePath(entry.FullPath)) {
        QString newBase, ignored;
        SplitName(newName, newBase, ignored);
        PicDataItem updated(*record);
        updated.PictureName = newName;
        updated.SideFilePath = sideFilePath(folder, newBase);
        if (!WritePicDataItemFile(updated.SideFilePath, updated)) {
            FileWork::Rename(renamed, picture);
            Prompts::information(this, key("STRING_CUOWU"), key("STRING_CHOGNMINGMING_SHIBAI"));
            return;
        }
        if (updated.SideFilePath != entry.FullPath)
            FileWork::RemoveFile(entry.FullPath);
        *record = updated;
        newFullPath = updated.SideFilePath;
    }
    Items[i].FullPath = newFullPath;
    Items[i].FileName = newName;
    FollowPath(entry.FullPath, newFullPath);
    ShownPicture::Moved(picture, renamed);
    update();
}

// --- Delete -----------------------------------------------------------------------------------

void CVxListView::deleteFileSlot()
{
    QVector<int> chosen; // the selected entries, in list order
    QStringList paths; // their full paths, to find them again after the question
    QHash<QString, int> perFolder; // selected pictures in each folder
    for (int i = 0; i < Items.size(); ++i) {
        if (!Items[i].Selected)
            continue;
        chosen.append(i);
        paths.append(Items[i].FullPath);
        ++perFolder[folderOf(PicturePath(Items[i]))];
    }
    if (chosen.isEmpty())
        return;
    // The paged pictures that go with them. A missing name costs a folder look-up as dear as a
    // delete: where many pictures of one folder go, its ".tif" names are read once instead.
    QSet<QString> pages;
    QHash<QString, QSet<QString>> tifsIn;
    for (auto it = perFolder.cbegin(); it != perFolder.cend(); ++it) {
        if (it.value() < 32)
            continue;
        const QStringList names = FileWork::EntryNames(it.key(), QStringLiteral(".tif"));
        tifsIn.insert(it.key(), QSet<QString>(names.cbegin(), names.cend()));
    }
    for (int i : std::as_const(chosen)) {
        const QString picture = PicturePath(Items[i]);
        const QString page = PageFilePath(picture);
        if (page == picture)
            continue;
        const auto known = tifsIn.constFind(folderOf(page));
        const bool exists = known != tifsIn.cend()
            ? known->contains(page.mid(page.lastIndexOf(QLatin1Char('/')) + 1))
            : FileWork::Exists(page);
        if (exists)
            pages.insert(page);
    }
    // The paged pictures that go with the selection are named before anything is deleted.
    QString text = key("STRING_NINQUEDING_YAOSHANCHU_CIWENJIANME?");
    if (!pages.isEmpty()) {
        QStringList names;
        for (const QString& page : std::as_const(pages))
            names << page.mid(page.lastIndexOf(QLatin1Char('/')) + 1);
        names.sort();
        text += QLatin1Char('\n') + key("STRING_TONGSHI_SHANCHU_FENYE_TUPIAN") + QLatin1Char(' ')
            + names.join(QStringLiteral(", "));
    }
    AskInfoDlg question(text);
    if (Prompts::exec(&question) != 1)
        return;
    // Whatever changed in the list while the question was open, the entries asked about are the
    // ones deleted.
    bool moved = false;
    for (int k = 0; k < chosen.size() && !moved; ++k)
        moved = chosen[k] >= Items.size() || Items[chosen[k]].FullPath != paths[k];
    if (moved) {
        const QSet<QString> wanted(paths.cbegin(), paths.cend());
        chosen.clear();
        for (int i = 0; i < Items.size(); ++i)
            if (wanted.contains(Items[i].FullPath))
                chosen.append(i);
    }

    QVector<bool> remove(Items.size(), false);
    int lastRemoved = -1;
    bool stopped = false;
    for (int i : std::as_const(chosen)) {
        if (remove[i])
            continue;
        const PixListItem& entry = Items[i];
        const QString picture = PicturePath(entry);
        // A file that is gone already needs no deleting; its entry goes all the same.
        if (FileWork::RemoveFile(picture) == FileWork::Outcome::Failed) {
            Prompts::information(this, key("STRING_CUOWU"),
                key("STRING_MEIYOUZHAODAO_TUPIANWENJIAN_HUOZHE_SHAOCHU_SHIBAI"));
            stopped = true;
            break;
        }
        if (entry.FullPath != picture)
            FileWork::RemoveFile(entry.FullPath); // the record's side file
        ShownPicture::Deleted(picture);
        remove[i] = true;
        lastRemoved = i;
        const QString page = PageFilePath(picture);
        if (!pages.contains(page))
            continue;
        if (FileWork::RemoveFile(page) == FileWork::Outcome::Failed) {
            Prompts::information(this, tr("错误"), tr("分页图片删除失败！"));
            stopped = true;
            break;
        }
        ShownPicture::Deleted(page);
        // A listed paged picture leaves the list with its file.
        for (int j = 0; j < Items.size(); ++j)
            if (!remove[j] && PicturePath(Items[j]) == page)
                remove[j] = true;
    }
    QVector<int> indices;
    int before = 0; // removed entries before the last one handled
    for (int i = 0; i < remove.size(); ++i) {
        if (!remove[i])
            continue;
        indices.append(i);
        if (i < lastRemoved)
            ++before;
    }
    RemoveEntries(indices);
    SelectedRecords.clear();
    // The entry that took the place of the last one removed becomes the selection, and it is the
    // one shown: the next edit goes to the picture the user sees selected.
    if (!stopped && lastRemoved >= 0)
        AnnounceInPlaceOf(lastRemoved - before);
    Relayout();
    update();
}

// --- Set properties ---------------------------------------------------------------------------

void CVxListView::setFilePropertySlot()
{
    const int current = CurrentEntryIndex();
    if (current < 0)
        return;
    // The command needs the record, alive: a listing while a dialog is open deletes it.
    const QPointer<PicDataItem> record = Items[current].Data;
    if (!record)
        return;
    QString base, extension;
    SplitName(Items[current].FileName, base, extension);
    FilePropertyDlg* dialog = PropertyDialog();
    dialog->PropertyGroup->setEnabled(record->QuestionType != 0 && record->QuestionType != 4);
    dialog->QuestionTypeGroup->setEnabled(false);
    dialog->FormatCombo->hide();
    dialog->DifficultCheck->setChecked(record->Flags.Difficult);
    dialog->WrongCheck->setChecked(record->Flags.Wrong);
    dialog->TypicalCheck->setChecked(record->Flags.Typical);
    dialog->SpecialAttentionCheck->setChecked(record->Flags.SpecialAttention);
    (record->Flags.Conquered ? dialog->ConqueredRadio : dialog->NotConqueredRadio)
        ->setChecked(true);
    dialog->NameEdit->setText(base);
    CenterOnScreen(dialog);
    if (Prompts::exec(dialog) != 1 || !record)
        return;
    const int i = IndexOfData(record);
    if (i < 0)
        return;
    const QString newBase = dialog->GetFileName();
    if (newBase.size() > kMaxPropertyNameChars) {
        Prompts::warning(nullptr, tr("提示"), tr("名称过长！最多只能输入20个字符！"));
        return;
    }
    const QString newName = newBase + extension;
    const NameProblem problem = ValidateTypedName(newBase, newName);
    if (problem != NameProblem::None) {
        Prompts::information(this, key("STRING_CUOWU"), NameProblemText(problem));
        return;
    }

    const PixListItem entry = Items[i];
    const QString folder = folderOf(entry.FullPath);
    const QString oldPicture = folder + QLatin1Char('/') + record->PictureName;
    const QString newPicture = folder + QLatin1Char('/') + newName;
    const bool renamePicture = oldPicture != newPicture;
    if (renamePicture && FileWork::Rename(oldPicture, newPicture) != FileWork::Outcome::Done) {
        Prompts::information(
            this, tr("错误"), tr("修改文件名失败！请检查名称中是否包含特殊字符！"));
        return;
    }
    // A composed picture takes its paged picture along; failing that, nothing is renamed.
    const QString oldPage = PageFilePath(oldPicture);
    const QString newPage = PageFilePath(newPicture);
    const bool renamePage = record->QuestionType == 4 && oldPage != newPage;
    if (renamePage && FileWork::Rename(oldPage, newPage) != FileWork::Outcome::Done) {
        if (renamePicture)
            FileWork::Rename(newPicture, oldPicture);
        Prompts::information(this, key("STRING_CUOWU"), key("STRIGN_XIUGAI_WENJIANMING_SHIBAI"));
        return;
    }
    PicDataItem updated(*record);
    updated.Flags.Difficult = dialog->DifficultCheck->isChecked();
    updated.Flags.Wrong = dialog->WrongCheck->isChecked();
    updated.Flags.Typical = dialog->TypicalCheck->isChecked();
    updated.Flags.SpecialAttention = dialog->SpecialAttentionCheck->isChecked();
    updated.Flags.Conquered = dialog->ConqueredRadio->isChecked();
    updated.PictureName = newName;
    updated.SideFilePath = sideFilePath(folder, newBase);
    const QString oldSide = record->SideFilePath;
    if (!WritePicDataItemFile(updated.SideFilePath, updated)) {
        if (renamePage)
            FileWork::Rename(newPage, oldPage);
        if (renamePicture)
            FileWork::Rename(newPicture, oldPicture);
        Prompts::information(this, key("STRING_CUOWU"), key("STRING_WENJIAN_BAOCUN_SHIBAI"));
        return;
    }
    if (oldSide != updated.SideFilePath && entry.FullPath != updated.SideFilePath)
        FileWork::RemoveFile(IsSideFilePath(entry.FullPath) ? entry.FullPath : oldSide);
    *record = updated;
    Items[i].FileName = newName;
    const QString newFullPath = IsSideFilePath(entry.FullPath) ? updated.SideFilePath : newPicture;
    Items[i].FullPath = newFullPath;
    FollowPath(entry.FullPath, newFullPath);
    ShownPicture::Moved(oldPicture, newPicture);
    update();
}

// --- Export -----------------------------------------------------------------------------------

void CVxListView::ExportFiles(const QStringList& files)
{
    if (files.isEmpty())
        return;
    const QString target = Prompts::getExistingDirectory(this, key("STRING_DAOCHU_WENJIAN"),
        QStringLiteral("/home"), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (target.isEmpty())
        return;
    FileJobProgress progress(key("STRING_ZHENGZAI_FUZHI_WENJIAN"), files.size());
    int failed = 0;
    QStringList failedNames;
    for (int i = 0; i < files.size() && !progress.isCancelled(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        const QString copy = target + QLatin1Char('/') + name;
        // A file of that name in the target folder is left as it is.
        if (FileWork::CopyFile(files[i], copy, FileWork::Existing::Keep, progress.progress(), i)
            != FileWork::Outcome::Done) {
            ++failed;
            failedNames << name;
        }
        progress.step(i + 1);
    }
    if (failed > 0)
        Prompts::information(this, key("STRING_TISHI"), CopyFailureText(failed, failedNames));
}

void CVxListView::outPutPixSlot()
{
    QStringList files;
    for (const PixListItem& entry : std::as_const(Items))
        if (entry.Selected)
            files << PicturePath(entry);
    ExportFiles(files);
}

void CVxListView::outPutPrintPixSlot()
{
    QStringList files;
    for (const PixListItem& entry : std::as_const(Items))
        if (entry.Selected)
            files << PageFilePath(PicturePath(entry));
    ExportFiles(files);
}
