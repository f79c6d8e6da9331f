// The folder tree's context menus and folder commands.
#include "ClassifyWidget.h"

#include "AskInfoDlg.h"
#include "CVxListView.h"
#include "CopyFailures.h"
#include "FileJobProgress.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "LazyIcon.h"
#include "NameValidator.h"
#include "PicDataItem.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ShownPicture.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace {
// Counts UTF-16 units, as QString::size() does, so a character outside the basic plane takes two
// of the 20. The warning in acceptName() spells the number out, so both must change together.
constexpr int kMaxFolderNameChars = 20;

QString key(const char* k) { return LanguageText(QString::fromLatin1(k)); }

// cleanPath() folds a doubled slash, so "/w/" and "a" give "/w/a" just as "/w" and "a" do.
QString join(const QString& folder, const QString& name)
{
    return QDir::cleanPath(folder + QLatin1Char('/') + name);
}

// A path for the editor and the disk: the root item's "<root>/" without its slash.
QString plain(const QString& path) { return QDir::cleanPath(path); }
} // namespace

void ClassifyWidget::createCommands()
{
    FolderIcon = QIcon(ReadPng(QStringLiteral(":/Folivant/picture/folder.png")));
    ItemMenu = new QMenu(this);
    AreaMenu = new QMenu(this);
    // The menu is the parent because addActions() takes no ownership: an action that is never put
    // into a menu is still deleted along with it.
    const auto make
        = [](QMenu* menu, const char* textKey) { return new QAction(key(textKey), menu); };
    RenameAction = make(ItemMenu, "STRING_MINGCHENG_XIUGAI");
    DeleteAction = make(ItemMenu, "STRING_SHANCHU");
    NewSubFolderAction = make(ItemMenu, "STRING_XINJIANG_ZIMULU");
    OpenFolderAction = make(ItemMenu, "STRING_DAKAI_SUOZAI_MULU");
    MigrateAction = make(ItemMenu, "STRING_QIANYI");
    ImportFilesAction = make(ItemMenu, "STRING_DAORU_WENJIAN");
    ImportSubFolderAction = make(ItemMenu, "STRING_DAORU_ZIMULU");
    NewFolderAction = make(AreaMenu, "STRING_XINJIAN_MULU");
    OpenWorkRootAction = make(AreaMenu, "STRING_DAKAI_SUOZAI_MULU");
    RefreshAction = make(AreaMenu, "STRING_SHUAXIN");
    ItemMenu->addActions({ RenameAction, DeleteAction, NewSubFolderAction, OpenFolderAction });
    AreaMenu->addActions({ NewFolderAction, OpenWorkRootAction, RefreshAction });

    connect(RenameAction, &QAction::triggered, this, &ClassifyWidget::modifyNameSlot);
    connect(DeleteAction, &QAction::triggered, this, &ClassifyWidget::deleteFolderSlot);
    connect(NewSubFolderAction, &QAction::triggered, this, &ClassifyWidget::newChildFolderSlot);
    connect(ImportFilesAction, &QAction::triggered, this, &ClassifyWidget::importFilesSlot);
    connect(
        ImportSubFolderAction, &QAction::triggered, this, &ClassifyWidget::importChildFolderSlot);
    connect(NewFolderAction, &QAction::triggered, this, &ClassifyWidget::newRootFolderSlot);
    connect(OpenWorkRootAction, &QAction::triggered, this, &ClassifyWidget::OpenCurWorkPathSlot);
    connect(RefreshAction, &QAction::triggered, this, &ClassifyWidget::refreshWorkPathSlot);

    setToolTip(LanguageFullText(QStringLiteral("STRING_DIANJI_YOUJIAN_XINJIAN_MULU")));
    // With no current item commandItem() returns null, and the commands that need an item end at
    // once.
    CurItem = nullptr;
}

// The item a command works on: the current one, unless the tree was rebuilt while the menu that
// started the command was open (the folder it was opened for may be another one now).
QTreeWidgetItem* ClassifyWidget::commandItem() const
{
    // The generations are compared only while a menu is open. A command called directly, with no
    // menu, works on CurItem as it stands.
    if (BasicFolder.isEmpty() || (menuOpen && menuGeneration != treeGeneration))
        return nullptr;
    return CurItem;
}

// Made on first use and kept, with this widget as its parent. The same dialog serves every
// question, so the text of the last one is still in it until askFolderName() sets a new one.
FolderNameDlg* ClassifyWidget::FolderNameDialog()
{
    if (!folderNameDialog) {
        folderNameDialog = new FolderNameDlg(key("STRING_SHEZHI_MULUMING"), this);
        folderNameDialog->hide();
    }
    return folderNameDialog;
}

// A null result means the user cancelled; an empty but non-null one means an empty name was
// confirmed. Callers test isNull(), so the empty name goes on to acceptName() and is judged there.
QString ClassifyWidget::askFolderName(const QString& start)
{
    FolderNameDlg* dialog = FolderNameDialog();
    dialog->NameEdit->setText(start);
    if (Prompts::exec(dialog) != 1)
        return QString();
    const QString name = dialog->NameEdit->text();
    // An empty field may yield a null string, which callers would take for a cancel.
    return name.isNull() ? QStringLiteral("") : name;
}

// Shows the warning itself, so callers only have to stop when it returns false. A negative
// maxChars turns the length test off, as newRootFolderSlot() does; with a limit of 20, a name of
// 20 passes and one of 21 is refused.
bool ClassifyWidget::acceptName(const QString& name, int maxChars)
{
    if (maxChars >= 0 && name.size() > maxChars) {
        Prompts::warning(this, tr("提示"), tr("目录名称过长！最多只能输入20个字符！"));
        return false;
    }
    const NameProblem problem = ValidateShownName(name);
    if (problem != NameProblem::None) {
        Prompts::warning(this, tr("提示"), NameProblemText(problem));
        return false;
    }
    return true;
}

// A folder that exists already is used as it is; anything else of that name is in the way.
bool ClassifyWidget::makeFolder(const QString& path)
{
    const QFileInfo info(path);
    // isDir() follows links, so the second test is what keeps a link to a folder from passing as
    // the folder itself.
    if (info.isDir() && !info.isSymLink())
        return true;
    // mkdir() makes one level only: the parent folder must exist already.
    return !FileWork::Exists(path) && QDir().mkdir(path);
}

// The disk is renamed first. Only when that has worked do the item, the paths below it, the shown
// picture and the current folder follow, so a failed rename leaves the tree as it was.
void ClassifyWidget::modifyNameSlot()
{
    QTreeWidgetItem* item = commandItem();
    if (!item)
        return;
    // Taken before the dialog, which runs an event loop in which the tree can be rebuilt and the
    // item destroyed. It is compared again before item is touched.
    const quint64 generation = treeGeneration;
    const QString name = askFolderName(item->text(0));
    if (name.isNull() || generation != treeGeneration || !acceptName(name, kMaxFolderNameChars))
        return;
    const QString oldRel = RelativePath(item);
    const QString oldFull = plain(FolderPath(item));
    const QString parentRel = RelativePath(item->parent());
    // For "a/b" renamed to "c" the parent is "a" and the result "a/c"; for a parent with an empty
    // path it is just "c", without a leading slash.
    const QString newRel = parentRel.isEmpty() ? name : parentRel + QLatin1Char('/') + name;
    const QString newFull = plain(BasicFolder + QLatin1Char('/') + newRel);
    if (newRel == oldRel)
        return;
    // The work root itself is never renamed from inside.
    if (item == RootItem || FileWork::Rename(oldFull, newFull) != FileWork::Outcome::Done) {
        Prompts::warning(this, key("STRING_TISHI"), key("STRING_XIUGAI_MULUMING_SHIBAI"));
        return;
    }
    // The new path goes in before UpdateChildPaths(), which reads it back from the item as the new
    // prefix. The old one was saved in oldRel for the same call.
    item->setWhatsThis(0, newRel);
    item->setText(0, name);
    UpdateChildPaths(item, oldRel);
    UpdateSideFilePaths(newFull);
    ShownPicture::Moved(oldFull, newFull);
    // The current folder, or one below it, lives under the new name now.
    const QString current = plain(CurFolderPath);
    // The added slash keeps a sibling out: "/w/ab" starts with "/w/a" but does not lie below it.
    if (current == oldFull || current.startsWith(oldFull + QLatin1Char('/'))) {
        // Only the prefix is swapped: with "/w/a" renamed to "/w/c", "/w/a/x" becomes "/w/c/x".
        // For the folder itself the tail is empty.
        CurFolderPath = newFull + current.mid(oldFull.size());
        emit CurFolderChangedSignal(CurFolderPath);
    }
}

// Gives every item below the renamed one its new path; the disk needs nothing more, as the folders
// moved with their parent. With "a" now "c", the child "a/x" keeps its tail "/x" and becomes
// "c/x".
void ClassifyWidget::UpdateChildPaths(QTreeWidgetItem* item, const QString& oldRelativePath)
{
    const QString newRel = RelativePath(item);
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        // Read before it is overwritten, because the recursion needs it as the old prefix of the
        // grandchildren.
        const QString childOld = RelativePath(child);
        child->setWhatsThis(0, newRel + childOld.mid(oldRelativePath.size()));
        UpdateChildPaths(child, childOld);
    }
}

void ClassifyWidget::deleteFolderSlot()
{
    QTreeWidgetItem* item = commandItem();
    if (!item)
        return;
    // The question runs an event loop too, so the item may be used afterwards only if the tree is
    // still the same one.
    const quint64 generation = treeGeneration;
    AskInfoDlg question(key("STRING_NINQUEDING_YAOSHANCHU_CIWENJIANME?"));
    if (Prompts::exec(&question) != 1 || generation != treeGeneration)
        return;
    deleteItemFolder(item);
}

// Deletes without asking, unlike deleteFolderSlot(). It returns false when the selected item and
// CurFolderPath name different folders.
bool ClassifyWidget::DeleteCurFolder()
{
    QTreeWidgetItem* item = commandItem();
    // Only what the program calls the current folder, and never the work root.
    if (!item || item == RootItem || plain(FolderPath(item)) != plain(CurFolderPath))
        return false;
    return deleteItemFolder(item);
}

bool ClassifyWidget::DeleteFolder(const QString& path)
{
    return FileWork::DeleteTree(BasicFolder, path).deleted;
}

// Removes the folder from the disk and then its item from the tree; if the disk refuses, the item
// stays. Afterwards the first top-level item becomes the current one.
bool ClassifyWidget::deleteItemFolder(QTreeWidgetItem* item)
{
    const QString full = FolderPath(item);
    if (!DeleteFolder(full)) {
        Prompts::warning(this, tr("提示"), tr("删除目录失败"));
        return false;
    }
    ShownPicture::Deleted(plain(full));
    // Both calls detach the item without deleting it, which leaves the deletion to the lines
    // below.
    if (QTreeWidgetItem* parent = item->parent())
        parent->removeChild(item);
    else
        takeTopLevelItem(indexOfTopLevelItem(item));
    // The root item stays for the next rebuild; its children go then.
    if (item != RootItem)
        delete item;
    // It may point to the item just deleted, and it stays null when the tree has become empty.
    CurItem = nullptr;
    if (topLevelItemCount() > 0) {
        CurItem = topLevelItem(0);
        CurItem->setSelected(true);
        setCurrentItem(CurItem);
        announce();
    }
    return true;
}

// Only a name that is already taken leads to another question. A cancel, a refused name or a
// failed mkdir ends the command.
void ClassifyWidget::newChildFolderSlot()
{
    QTreeWidgetItem* item = commandItem();
    if (!item)
        return;
    const quint64 generation = treeGeneration;
    for (;;) {
        const QString name = askFolderName(QString());
        // Tested on each round, since each question gives the tree another chance to be rebuilt
        // under item.
        if (name.isNull() || generation != treeGeneration || !acceptName(name, kMaxFolderNameChars))
            return;
        // Compares with the names in the tree, case included, and not with the disk. A folder that
        // exists but is not shown here passes, and makeFolder() then adopts it.
        bool taken = false;
        for (int i = 0; i < item->childCount() && !taken; ++i)
            taken = item->child(i)->text(0) == name;
        if (taken) {
            Prompts::warning(
                this, tr("Message"), key("STRING_MULUYIJING_CUNZAI_QING_GENGHUAN_MULUMING"));
            continue;
        }
        if (!makeFolder(join(FolderPath(item), name))) {
            Prompts::warning(this, tr("提示"), tr("创建目录失败，请检查名称中是否含有特殊字符！"));
            return;
        }
        const QString rel = RelativePath(item);
        item->addChild(makeItem(name, rel.isEmpty() ? name : rel + QLatin1Char('/') + name));
        return;
    }
}

// Works directly under BasicFolder and holds no item across the dialog, so it needs no check of
// the generation.
void ClassifyWidget::newRootFolderSlot()
{
    if (BasicFolder.isEmpty())
        return;
    for (;;) {
        const QString name = askFolderName(QString());
        if (name.isNull() || !acceptName(name, -1))
            return;
        bool taken = false;
        for (int i = 0; i < topLevelItemCount() && !taken; ++i)
            taken = topLevelItem(i)->text(0) == name;
        if (taken) {
            Prompts::warning(
                this, key("STRING_TISHI"), key("STRING_MULUYIJING_CUNZAI_QING_GENGHUAN_MULUMING"));
            continue;
        }
        // The item stands for a folder that exists.
        if (!makeFolder(join(BasicFolder, name))) {
            Prompts::warning(this, tr("提示"), tr("创建目录失败，请检查名称中是否含有特殊字符！"));
            return;
        }
        // Directly under BasicFolder the shown name and the relative path are the same.
        addTopLevelItem(makeItem(name, name));
        return;
    }
}

// Copies the chosen files into the current folder one by one. A failure does not stop the rest;
// the failures are reported together at the end.
void ClassifyWidget::importFilesSlot()
{
    if (CurFolderPath.isEmpty())
        return;
    const QStringList files = Prompts::getOpenFileNames(this, tr("导入一个或多个文件"),
        QStringLiteral("/home"), QStringLiteral("Images (*.png *.bmp *.jpg *.tif)"));
    if (files.isEmpty())
        return;
    FileJobProgress progress(key("STRING_ZHENGZAI_FUZHI_WENJIAN"), files.size());
    int failed = 0;
    QStringList failedNames;
    // A cancel also ends the loop before the next file; the files copied by then stay.
    for (int i = 0; i < files.size() && !progress.isCancelled(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        if (FileWork::CopyFile(files[i], join(CurFolderPath, name), FileWork::Existing::Keep,
                progress.progress(), i)
            != FileWork::Outcome::Done) {
            // Anything but Done counts, a copy that was cancelled midway included.
            ++failed;
            failedNames << name;
        }
        progress.step(i + 1);
    }
    if (failed > 0)
        Prompts::information(this, key("STRING_TISHI"), CopyFailureText(failed, failedNames));
    // Done after failures and cancels as well, since some files may have arrived.
    if (MainWindowPtr && MainWindowPtr->FileListPanel)
        MainWindowPtr->FileListPanel->FirstList->SetFileFolder(CurFolderPath);
}

void ClassifyWidget::importChildFolderSlot()
{
    const QString source = Prompts::getExistingDirectory(this, tr("导入目录"),
        QStringLiteral("/home"), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (source.isEmpty() || CurFolderPath.isEmpty())
        return;
    // cleanPath() drops a trailing slash, after which fileName() would be empty. For "/" it is
    // empty even so, and the test below refuses it before the target could be the current folder
    // itself.
    const QString name = QFileInfo(QDir::cleanPath(source)).fileName();
    const QString target = join(CurFolderPath, name);
    if (name.isEmpty() || !CopyFolder(source, target)) {
        Prompts::warning(this, tr("提示"), tr("导入子目录失败"));
        return;
    }
    if (QTreeWidgetItem* item = commandItem()) {
        const QString rel = RelativePath(item);
        item->addChild(makeItem(name, rel.isEmpty() ? name : rel + QLatin1Char('/') + name));
    }
}

void ClassifyWidget::importRootFolderSlot()
{
    Prompts::getExistingDirectory(this, tr("导入目录"), QStringLiteral("/home"),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
}

// The target must not exist yet: mkdir() fails on an existing folder, so nothing is ever merged
// into one. The test for a target inside the source comes before mkdir(), so a refused copy leaves
// no empty folder behind.
bool ClassifyWidget::CopyFolder(const QString& source, const QString& target)
{
    // A folder copied into itself would never end.
    if (!QFileInfo(source).isDir() || FileWork::IsInside(target, source) || !QDir().mkdir(target))
        return false;
    // The source is counted beforehand to give the progress its total.
    FileJobProgress progress(key("STRING_ZHENGZAI_FUZHI_WENJIAN"), FileWork::CountFiles(source));
    return FileWork::CopyTreeInto(source, target, progress.progress()).complete();
}
