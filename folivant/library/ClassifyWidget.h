#pragma once

#include <QIcon>
#include <QTreeWidget>

class QMenu;
class FolderNameDlg;
class FolivantStyle;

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
    FolderNameDlg* FolderNameDialog = nullptr;
    FolderNameDlg* FileNameDialog = nullptr;

    void SetWorkPath(const QString& path);
    // The folder commands and the folder-name dialog in the current language.
    void Retext();
    // The relative path of an item: its key, empty for the root item.
    static QString RelativePath(const QTreeWidgetItem* item);
    // The first item (pre-order) with this relative path, or null.
    QTreeWidgetItem* FindItem(const QString& relativePath) const;

signals:
    void CurFolderChangedSignal(const QString& curfolder);

public slots:
    void GetBasicFolderSlot(const QString& basicfolder);
    void refreshWorkPathSlot();

private slots:
    void OpenCurWorkPathSlot();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ClearTree();
    bool BuildFolderTree(const QString& path, const QString& rel, QTreeWidgetItem* parent);
    QTreeWidgetItem* makeItem(const QString& name, const QString& rel) const;
    void announce();

    FolivantStyle* TreeStyle = nullptr;
};
