#pragma once

#include <QIcon>
#include <QTreeWidget>

class QAction;
class QMenu;
class FolderNameDlg;
class FolivantStyle;
struct PendingDrop;

// The tree of working folders below the work root. It owns the program's current folder.
class ClassifyWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit ClassifyWidget(QWidget* parent = nullptr);
    ~ClassifyWidget() override;

    QString BasicFolder;
    QIcon FolderIcon;
    QTreeWidgetItem* CurItem = nullptr;
    QTreeWidgetItem* RootItem = nullptr;
    QMenu* ItemMenu = nullptr;
    QMenu* AreaMenu = nullptr;
    // Built when first asked for, not with the window.
    FolderNameDlg* FolderNameDialog();
    FolderNameDlg* FileNameDialog();

    // The folder commands. The migrate and open-folder actions are answered by the main window.
    QAction* RenameAction = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* NewSubFolderAction = nullptr;
    QAction* OpenFolderAction = nullptr;
    QAction* MigrateAction = nullptr;
    QAction* ImportFilesAction = nullptr;
    QAction* ImportSubFolderAction = nullptr;
    QAction* NewFolderAction = nullptr;
    QAction* OpenWorkRootAction = nullptr;
    QAction* RefreshAction = nullptr;

    void SetWorkPath(const QString& path);
    // The folder commands and the folder-name dialog in the current language.
    void Retext();
    // The relative path of an item: its key, empty for the root item.
    static QString RelativePath(const QTreeWidgetItem* item);
    // The first item (pre-order) with this relative path, or null.
    QTreeWidgetItem* FindItem(const QString& relativePath) const;
    // The absolute path of an item's folder: the work root, "/" and its relative path.
    QString FolderPath(const QTreeWidgetItem* item) const;

    // Deletes the folder of the current item without asking, provided it is the current folder
    // (CurFolderPath) and not the work root; says whether it did. A failure is reported here.
    bool DeleteCurFolder();
    // Deletes the folder with everything in it; only inside the work root.
    bool DeleteFolder(const QString& path);
    // Copies the folder source into target, which it creates new; true when everything was
    // copied. A long copy shows its progress and can be cancelled.
    bool CopyFolder(const QString& source, const QString& target);
    // After a rename: the relative paths below item follow its new one.
    void UpdateChildPaths(QTreeWidgetItem* item, const QString& oldRelativePath);

signals:
    void CurFolderChangedSignal(const QString& curfolder);

public slots:
    void GetBasicFolderSlot(const QString& basicfolder);
    void refreshWorkPathSlot();

private slots:
    void modifyNameSlot();
    void deleteFolderSlot();
    void newChildFolderSlot();
    void importFilesSlot();
    void importChildFolderSlot();
    void newRootFolderSlot();
    void importRootFolderSlot();
    void OpenCurWorkPathSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A folder whose name is elided shows it whole as its tool tip.
    bool viewportEvent(QEvent* event) override;

private:
    FolderNameDlg* folderNameDialog = nullptr;
    FolderNameDlg* fileNameDialog = nullptr;
    void createCommands();
    void ClearTree();
    bool BuildFolderTree(const QString& path, const QString& rel, QTreeWidgetItem* parent);
    QTreeWidgetItem* makeItem(const QString& name, const QString& rel) const;
    void announce();
    bool isOnBranchArrow(QTreeWidgetItem* item, const QPoint& pos) const;
    void runMenu(QMenu* menu, const QPoint& globalPos);
    QTreeWidgetItem* commandItem() const;
    bool deleteItemFolder(QTreeWidgetItem* item);
    // Runs the name dialog; the accepted name, or a null string when it was cancelled.
    QString askFolderName(const QString& start);
    // The folder name, or a refusal shown with the command's own texts for an overlong name.
    bool acceptName(const QString& name, int maxChars);
    bool makeFolder(const QString& path);
    void runDrop(const PendingDrop& drop);

    FolivantStyle* TreeStyle = nullptr;
    // Every rebuild makes new items: a command started from a menu over an older tree stops.
    quint64 treeGeneration = 0;
    quint64 menuGeneration = 0;
    bool menuOpen = false;
};
