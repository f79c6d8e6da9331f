#pragma once

#include "ListLayout.h"
#include "PixListItem.h"

#include <QFont>
#include <QList>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QAction;
class QMenu;
class QMimeData;
class QScrollBar;
class FilePropertyDlg;
class FolderNameDlg;

// The painted list of the picture files of the current folder, in icon or text mode.
//
// Records (PicDataItem) of the entries belong to the list; RemoveFile, ClearEntries and
// DeleteEntryFile delete the records of the entries they remove, RemoveEntryAt and the
// RemoveEntry(ies)ByData calls hand them back to the caller. A PicDataItem is a QObject, so a
// holder that outlives the entry keeps it in a QPointer, which clears when the list deletes it.
class CVxListView : public QWidget {
    Q_OBJECT
public:
    explicit CVxListView(QWidget* parent = nullptr);
    ~CVxListView() override;
    // A list hidden on purpose lists the folder it was last given when it is shown again.
    void setVisible(bool visible) override;
    // The menu commands and the rename dialog in the current language.
    void Retext();

    // Model.
    QVector<PixListItem> Items;

    void GetSelectedFiles(QStringList& out) const;
    QString GetFileFolder() const;
    PicDataItem* GetItemData(int i) const;
    QString GetItemPath(int i) const;
    QString GetCurItemPath() const { return CurPath; }
    QString GetPrevItemPath() const { return PrevPath; }
    void SetKindFilter0(int value) { KindFilter[0] = value; }
    void SetKindFilter1(int value) { KindFilter[1] = value; }
    void SetKindFilter2(int value) { KindFilter[2] = value; }
    void SetKindFilter3(int value) { KindFilter[3] = value; }
    void SetKindFilter4(int value) { KindFilter[4] = value; }
    // The filter of a question type (0 to 4) through its own setter; GetKindFilter reads it.
    void SetKindFilter(int kind, int value)
    {
        using Setter = void (CVxListView::*)(int);
        static constexpr Setter setters[5] = { &CVxListView::SetKindFilter0,
            &CVxListView::SetKindFilter1, &CVxListView::SetKindFilter2,
            &CVxListView::SetKindFilter3, &CVxListView::SetKindFilter4 };
        (this->*setters[kind])(value);
    }
    int GetKindFilter(int kind) const { return KindFilter[kind]; }
    void SetPropertyFilterEnabled(bool on) { PropertyFilterEnabled = on; }
    void SetPrimaryList(bool primary) { PrimaryList = primary; }
    bool IsPrimaryList() const { return PrimaryList; }
    int Count() const { return Items.size(); }
    int AppendEntry(const PixListItem& entry);
    int InsertEntry(int i, const PixListItem& entry, bool repaint);
    void RemoveEntryAt(int i, bool repaint);
    void RemoveEntryByData(PicDataItem* record, bool repaint);
    void RemoveEntriesByData(const QList<PicDataItem*>& records, bool repaint);
    bool DeleteEntryFile(int i, bool repaint);
    void ClearEntries();
    int IndexOfData(PicDataItem* record) const;
    bool HasData(PicDataItem* record);
    int FirstSelected() const;
    int LastSelected() const;
    void SetSelected(int i, bool on);
    void SetAllSelected(bool on);
    int SelectedCount() const;
    int CollectSelectedData(QList<PicDataItem*>& records) const;
    void GetSelectedIndices(QVector<int>& out) const;
    int GetAllData(QList<PicDataItem*>& records) const;
    // Fills the name list; pictures whose names cannot be shown are reported once per folder.
    void ListPictureFiles(const QString& folder);
    const QStringList& NameList() const { return Names; }
    // The entry whose full path is the current path, or -1.
    int CurrentEntryIndex() const;

    // Display.
    virtual int ColumnCount() const { return Columns; }
    virtual void PaintEntry(QPainter* painter, const QRect& item, const PixListItem& entry);
    void SetViewMode(ListViewMode mode);
    ListViewMode ViewMode() const { return Mode; }
    void Relayout();
    QRect ItemRect(int i) const;
    int ContentHeight() const;
    int RowCount() const { return Rows; }
    int ScrollOffset() const { return Offset; }
    int HitTest(const QPoint& widgetPoint) const;
    void RubberBandSelect(const QRect& r, bool keep);
    void EnsureSelectionVisible();
    short GetCellWidth() const { return short(Metrics.CellWidth); }
    short GetCellHeight() const { return short(Metrics.CellHeight); }
    void SetCellWidth(const short& w);
    void SetCellHeight(const short& h);
    QScrollBar* ScrollBar() const { return VScrollBar; }
    static constexpr int kScrollBarWidth = 17;

    // Drag out: the URLs of the selected entries, in list order, as local-file URLs. Building
    // it remembers those paths as the list's last drag, which DeleteMovedFilesEvent consults.
    QMimeData* PrepareDragData();
    // Whether data is what this list's drag under way carries (a drop of it comes from here).
    bool IsOwnDragData(const QMimeData* data) const;
    // Completes a move that the folder tree copied: deletes the files of the entries whose
    // paths were both carried by the last drag and copied (paths; targets tells where each
    // went), then forgets the drag.
    void DeleteMovedFiles(const QStringList& copiedPaths, const QStringList& targets = {});

    // The picture file of an entry: its full path, or beside its side file for an entry with a
    // property record.
    static QString PicturePath(const PixListItem& entry);
    // "a.jpg" gives "a" and ".jpg"; a name whose only "." comes first has no extension.
    static void SplitName(const QString& name, QString& base, QString& extension);
    // The paged picture of a picture file: the same base name with ".tif", in the same folder.
    static QString PageFilePath(const QString& picturePath);

    // Context menu (the language switch sets the texts of the first five).
    QAction* RenameAction = nullptr;
    QAction* DeleteAction = nullptr;
    QAction* ExportAction = nullptr;
    QAction* OcrAction = nullptr;
    QAction* PdfAction = nullptr;
    QAction* SetPropertyAction = nullptr;
    QAction* ExportPagesAction = nullptr;
    QMenu* ContextMenu = nullptr;
    QMenu* ViewModeMenu = nullptr;
    QAction* IconModeAction = nullptr;
    QAction* TextModeAction = nullptr;
    // Built when first asked for, not with the window.
    FilePropertyDlg* PropertyDialog();
    FolderNameDlg* RenameDialog();

    // The side files of the folders listed from now on keep their stored paths until
    // UpdateHeldSideFiles(): start-up lists the work root, and the walk through its whole tree
    // can wait until the window is shown. Nothing listed depends on it.
    void HoldSideFileUpdates() { HoldingSideFiles = true; }
    void UpdateHeldSideFiles();

signals:
    void signalHitItemIndex(const int& index);

public slots:
    void scrollValueChangeSlot(int v);
    void SetFileFolder(const QString& folder);
    void AddFile(const QString& path, const QString& name);
    void RemoveFile(const QString& path, const QString& name, bool repaint = false);
    void ClearSelectItems(int unused = 0);
    void renameSlot();
    void deleteFileSlot();
    void setFilePropertySlot();
    void outPutPixSlot();
    void outPutPrintPixSlot();
    void setIconModeSlot();
    void setTextModeSlot();

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;

private:
    FilePropertyDlg* propertyDialog = nullptr;
    FolderNameDlg* renameDialog = nullptr;
    void AnnounceEntry(int i);
    void SelectOnly(int i);
    void SelectRange(int from, int to);
    int VisibleHeight() const;
    // Right to left: the grid's rectangles and points as shown, and what shows of a caption.
    bool Mirrored() const;
    QRect VisualRect(const QRect& r) const;
    QPoint LogicalPoint(const QPoint& widgetPoint) const;
    QRect NameRoom(const QRect& caption) const;
    bool NameShownWhole(int i) const;
    void UpdateScrollBar(int visibleHeight);
    void AutoScroll(const QPoint& widgetPoint);
    void PrepareContextMenu();
    void StartDrag();
    // Removes the entries at these indices (ascending) in one pass and deletes their records.
    void RemoveEntries(const QVector<int>& indices);
    // After entries were removed: the entry now at index (the last one when index is past the end,
    // none in an empty list) becomes the only selection and is announced, so the picture shown
    // is the one selected.
    void AnnounceInPlaceOf(int index);
    // The current and previous paths follow an entry that got a new path.
    void FollowPath(const QString& from, const QString& to);
    int IndexOfPath(const QString& fullPath) const;
    // Copies the files into a folder the user chooses; one message for those that failed.
    void ExportFiles(const QStringList& files);

    // Model state.
    // Held while the context menu is open; an entry removed meanwhile takes its record along.
    QList<QPointer<PicDataItem>> SelectedRecords;
    QStringList Names;
    QString CurPath;
    QString PrevPath;
    int KindFilter[5] = { 5, 5, 5, 5, 5 };
    bool PrimaryList = true;
    bool PropertyFilterEnabled = false;
    QSet<QString> LastDragPaths;
    QPointer<QMimeData> LastDragData;
    // The folder a hidden list is to show; it is listed when the list is shown.
    QString PendingFolder;
    bool HoldingSideFiles = false;
    QStringList HeldSideFileFolders;

    // Display state.
    bool Pressed = false;
    bool PressOnEntry = false;
    bool Moved = false;
    QRect RubberBand;
    QPoint PressPoint;
    QScrollBar* VScrollBar = nullptr;
    int Offset = 0;
    int Rows = 0;
    int Columns = 0;
    ListMetrics Metrics;
    QFont CaptionFont;
    ListViewMode Mode = ListViewMode::Icon; // set to text by the constructor
    // The cell backgrounds, the same in every list: read when an entry is first painted.
    static QPixmap CellPicture(bool selected);
};
