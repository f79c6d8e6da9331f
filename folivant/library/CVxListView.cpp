/*
 * Holds the entries, the selection and the current path of the picture list, and fills them from a
 * folder. SetFileFolder reads the names, replaces the entries and, in the primary list, selects
 * the first one and announces it. AnnounceEntry is where a newly shown entry becomes the current
 * path and goes out as a signal. A move by drag takes two steps: PrepareDragData remembers the
 * paths it hands out, and DeleteMovedFiles later deletes just those that were copied. Records are
 * raw pointers held by the entries, so each removal must either delete the record or leave it to
 * the caller.
 */
#include "CVxListView.h"

#include "FilePropertyDlg.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "PicDataItem.h"
#include "PictureListing.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "ShownPicture.h"
#include "UnshownNames.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>
#include <utility>

// Construction, the model (entries, listing, selection) and drag data. Painting and input
// handling are in CVxListViewInput.cpp.

CVxListView::CVxListView(QWidget* parent)
    : QWidget(parent)
{
    VScrollBar = new QScrollBar(Qt::Vertical, this);
    VScrollBar->hide();
    connect(VScrollBar, &QScrollBar::valueChanged, this, &CVxListView::scrollValueChangeSlot);

    ContextMenu = new QMenu(this);
    RenameAction = new QAction(LanguageText(QStringLiteral("STRING_CHONGMINGMING")), this);
    DeleteAction = new QAction(LanguageText(QStringLiteral("STRING_SHANCHU")), this);
    SetPropertyAction = new QAction(LanguageText(QStringLiteral("STRING_SHEZHISHUXING")), this);
    ExportAction = new QAction(LanguageText(QStringLiteral("STRING_DAOCHU_TUPIAN")), this);
    ExportPagesAction
        = new QAction(LanguageText(QStringLiteral("STRING_DAOCHU_FENYE_TUPIAN")), this);
    // Like SetPropertyAction, this action is connected below but not put in the menu by the
    // constructor.
    ExportPagesAction->setEnabled(false);
    OcrAction = new QAction(LanguageText(QStringLiteral("STRING_OCR_SHIBIE_SUOXUAN_TUPIAN")), this);
    PdfAction = new QAction(LanguageText(QStringLiteral("STRING_DAOCHUWEI_PDF_WENJIAN")), this);
    ContextMenu->addAction(RenameAction);
    ContextMenu->addAction(DeleteAction);
    ContextMenu->addAction(ExportAction);
    ContextMenu->addAction(OcrAction);
    ContextMenu->addAction(PdfAction);
    connect(RenameAction, &QAction::triggered, this, &CVxListView::renameSlot);
    connect(DeleteAction, &QAction::triggered, this, &CVxListView::deleteFileSlot);
    connect(SetPropertyAction, &QAction::triggered, this, &CVxListView::setFilePropertySlot);
    connect(ExportAction, &QAction::triggered, this, &CVxListView::outPutPixSlot);
    connect(ExportPagesAction, &QAction::triggered, this, &CVxListView::outPutPrintPixSlot);
    // The main window, not the list, carries out these two commands, so they can be connected only
    // if it already exists when the list is built.
    if (MainWindowPtr) {
        connect(OcrAction, &QAction::triggered, MainWindowPtr, &Folivant::ocrSlot);
        connect(PdfAction, &QAction::triggered, MainWindowPtr, &Folivant::pdfExpSlot);
    }

    ViewModeMenu = new QMenu(this);
    IconModeAction = ViewModeMenu->addAction(tr("图片模式"));
    TextModeAction = ViewModeMenu->addAction(tr("文字模式"));
    connect(IconModeAction, &QAction::triggered, this, &CVxListView::setIconModeSlot);
    connect(TextModeAction, &QAction::triggered, this, &CVxListView::setTextModeSlot);

    SetViewMode(ListViewMode::Text);
    // The list gets the keyboard by a click and is skipped by the Tab key.
    setFocusPolicy(Qt::ClickFocus);

    // A plain child widget does not paint its own background; with this on, Qt fills it with the
    // palette colour set next.
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(210, 210, 210)));
}

FilePropertyDlg* CVxListView::PropertyDialog()
{
    // The dialog is a child of the list, so Qt deletes it with the list and the pointer stays
    // valid for the list's lifetime.
    if (!propertyDialog) {
        propertyDialog = new FilePropertyDlg(this);
        propertyDialog->hide();
    }
    return propertyDialog;
}

FolderNameDlg* CVxListView::RenameDialog()
{
    if (!renameDialog) {
        renameDialog
            = new FolderNameDlg(LanguageText(QStringLiteral("STRING_CHONGMINGMING")), this);
        renameDialog->hide();
    }
    return renameDialog;
}

CVxListView::~CVxListView()
{
    // Records are created without a parent, so Qt would not free them; the dialogs, menus and
    // scroll bar are children and need nothing here. Entries without a record hold null, which
    // delete accepts.
    for (PixListItem& item : Items)
        delete item.Data;
}

// --- Queries -------------------------------------------------------------------------------

void CVxListView::GetSelectedFiles(QStringList& out) const
{
    for (const PixListItem& item : Items)
        if (item.Selected)
            out.append(CurFolderPath + QLatin1Char('/') + item.FileName);
}

QString CVxListView::GetFileFolder() const { return CurFolderPath; }

// Null has two meanings: the index is out of range, or the entry has no record.
PicDataItem* CVxListView::GetItemData(int i) const
{
    return i >= 0 && i < Items.size() ? Items[i].Data : nullptr;
}

QString CVxListView::GetItemPath(int i) const
{
    return i >= 0 && i < Items.size() ? Items[i].FullPath : QString();
}

int CVxListView::CurrentEntryIndex() const
{
    // Paths are compared exactly as spelt, which works because AnnounceEntry takes CurPath from an
    // entry's own FullPath.
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].FullPath == CurPath)
            return i;
    return -1;
}

// The record must not be null: entries without one hold null too, and the first of them would
// match.
int CVxListView::IndexOfData(PicDataItem* record) const
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].Data == record)
            return i;
    return -1;
}

bool CVxListView::HasData(PicDataItem* record)
{
    repaint();
    return IndexOfData(record) >= 0;
}

int CVxListView::CollectSelectedData(QList<PicDataItem*>& records) const
{
    // Selected entries without a record add a null, so the count equals the number of selected
    // entries and callers must check each pointer.
    records.clear();
    for (const PixListItem& item : Items)
        if (item.Selected)
            records.append(item.Data);
    return records.size();
}

// Appends the indices in ascending order and does not empty out first.
void CVxListView::GetSelectedIndices(QVector<int>& out) const
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].Selected)
            out.append(i);
}

int CVxListView::GetAllData(QList<PicDataItem*>& records) const
{
    records.clear();
    for (const PixListItem& item : Items)
        records.append(item.Data);
    return records.size();
}

// --- Selection -------------------------------------------------------------------------------

int CVxListView::FirstSelected() const
{
    for (int i = 0; i < Items.size(); ++i)
        if (Items[i].Selected)
            return i;
    return -1;
}

int CVxListView::LastSelected() const
{
    for (int i = Items.size() - 1; i >= 0; --i)
        if (Items[i].Selected)
            return i;
    return -1;
}

void CVxListView::SetSelected(int i, bool on)
{
    // An index outside the list is ignored, which lets AnnounceInPlaceOf pass -1 for an empty
    // list.
    if (i >= 0 && i < Items.size())
        Items[i].Selected = on;
}

void CVxListView::SetAllSelected(bool on)
{
    for (PixListItem& item : Items)
        item.Selected = on;
    update();
}

int CVxListView::SelectedCount() const
{
    int n = 0;
    for (const PixListItem& item : Items)
        n += item.Selected ? 1 : 0;
    return n;
}

// An index outside the list leaves nothing selected.
void CVxListView::SelectOnly(int i)
{
    for (PixListItem& item : Items)
        item.Selected = false;
    SetSelected(i, true);
}

// Both ends are included and clipped to the list, and entries already selected stay so. From -2 to
// 1 marks entries 0 and 1; a from beyond to marks none.
void CVxListView::SelectRange(int from, int to)
{
    for (int i = std::max(0, from); i <= to && i < Items.size(); ++i)
        Items[i].Selected = true;
}

void CVxListView::ClearSelectItems(int)
{
    for (PixListItem& item : Items)
        item.Selected = false;
    update();
}

void CVxListView::AnnounceEntry(int i)
{
    // Both paths are set before the signal goes out, so a slot that asks for the current or
    // previous path gets the new state. An index of -1 empties the current path.
    PrevPath = CurPath;
    CurPath = i >= 0 ? GetItemPath(i) : QString();
    emit signalHitItemIndex(i);
}

// --- Entries -------------------------------------------------------------------------------

int CVxListView::AppendEntry(const PixListItem& entry)
{
    Items.append(PixListItem(entry)); // entry may be one of Items
    Items.last().Selected = false;
    Relayout();
    return Items.size() - 1;
}

int CVxListView::InsertEntry(int i, const PixListItem& entry, bool repaint)
{
    // Any index is brought into the valid range: 9 in a list of four becomes 4, which appends. The
    // index really used is returned.
    i = std::clamp(i, 0, int(Items.size()));
    Items.insert(i, PixListItem(entry)); // entry may be one of Items
    Items[i].Selected = false;
    Relayout();
    if (repaint)
        update();
    return i;
}

void CVxListView::RemoveEntryAt(int i, bool repaint)
{
    if (i < 0 || i >= Items.size())
        return;
    Items.remove(i);
    // update() only queues a paint, so the layout below is already renewed when the entries are
    // drawn.
    if (repaint)
        update();
    Relayout();
}

void CVxListView::RemoveEntryByData(PicDataItem* record, bool repaint)
{
    const int i = IndexOfData(record);
    if (i < 0)
        return;
    RemoveEntryAt(i, repaint);
    if (repaint)
        update();
}

void CVxListView::RemoveEntriesByData(const QList<PicDataItem*>& records, bool repaint)
{
    for (PicDataItem* record : records)
        RemoveEntryByData(record, true);
    if (repaint)
        update();
}

bool CVxListView::DeleteEntryFile(int i, bool repaint)
{
    // The file goes first: if it cannot be deleted, the entry and its record stay as they were and
    // the caller gets false.
    if (i < 0 || i >= Items.size() || !QFile::remove(Items[i].FullPath))
        return false;
    delete Items[i].Data;
    Items.remove(i);
    if (repaint)
        update();
    Relayout();
    return true;
}

// CurPath and PrevPath are left alone, so they keep naming the old entries until AnnounceEntry is
// next called.
void CVxListView::ClearEntries()
{
    for (PixListItem& item : Items)
        delete item.Data;
    Items.clear();
    SelectedRecords.clear();
    Columns = ColumnsAfterClear(width(), Metrics);
    Rows = 0;
    update();
}

// --- Folder listing, adding, removing ------------------------------------------------------

void CVxListView::ListPictureFiles(const QString& folder)
{
    int unshown = 0;
    Names = ListPictureFileNames(folder, &unshown);
    UnshownNames::Report(folder, unshown);
}

void CVxListView::SetFileFolder(const QString& folder)
{
    if (folder.isEmpty())
        return;
    // Listing walks the folder's whole tree for side files: a list hidden on purpose (not merely
    // inside a window not yet shown) waits until it is shown.
    if (isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide)) {
        // Only the latest folder is kept; an earlier request made while hidden is overwritten and
        // never listed.
        PendingFolder = folder;
        return;
    }
    // A folder still waiting from a hidden spell is dropped, or the next showing would switch back
    // to it.
    PendingFolder.clear();
    // What a write cut short by a crash left here (a full-size copy under a temporary name).
    FileWork::RemoveStaleTemporaryFiles(folder);
    if (HoldingSideFiles)
        HeldSideFileFolders.append(folder);
    else
        UpdateSideFilePaths(folder);
    Names.clear();
    ListPictureFiles(folder);
    ClearEntries();
    Items.reserve(Names.size());
    const bool filterOn = PropertyFilterEnabled && PropertyFilterOn;
    for (const QString& name : std::as_const(Names)) {
        PixListItem entry;
        entry.FullPath = folder + QLatin1Char('/') + name;
        entry.FileName = name;
        // The picture patterns never yield a side file; were one listed, it would carry its
        // record and face the list's filters.
        if (IsSideFilePath(name)) {
            auto* record = new PicDataItem;
            ReadPicDataItemFile(entry.FullPath, *record);
            if (!RecordPassesFilters(*record, KindFilter, filterOn, PropertyFilter)) {
                // No entry holds the record yet, so nothing else would free it once the name is
                // skipped.
                delete record;
                continue;
            }
            entry.Data = record;
        }
        AppendEntry(entry);
    }
    // Other lists are filled without a selection or a signal. In the primary list an empty folder
    // is announced as -1, which also empties the current path.
    if (PrimaryList) {
        if (Items.isEmpty()) {
            AnnounceEntry(-1);
        } else {
            SetSelected(0, true);
            AnnounceEntry(0);
        }
    }
    update();
}

void CVxListView::UpdateHeldSideFiles()
{
    // Cleared before the walks, so a folder listed from here on is updated at once and not queued
    // again.
    HoldingSideFiles = false;
    // Each walk reads the records as they are on disk now, so a later one loses nothing.
    for (const QString& folder : std::exchange(HeldSideFileFolders, QStringList()))
        UpdateSideFilePaths(folder);
}

void CVxListView::setVisible(bool visible)
{
    // The base call must come first: it ends the hidden state, without which SetFileFolder would
    // only store the folder as pending again.
    QWidget::setVisible(visible);
    if (visible && !PendingFolder.isEmpty())
        SetFileFolder(std::exchange(PendingFolder, QString()));
}

// The new entry goes to the top and the old selection is dropped. Only the primary list then
// selects and announces it; in other lists nothing is selected afterwards.
void CVxListView::AddFile(const QString& path, const QString& name)
{
    PixListItem entry;
    entry.FullPath = path;
    if (IsSideFilePath(path)) {
        entry.Data = new PicDataItem;
        ReadPicDataItemFile(path, *entry.Data);
        entry.FileName = name;
    } else {
        // Keeps what follows the last slash: "sub/a.jpg" becomes "a.jpg". Without a slash
        // lastIndexOf gives -1, so the cut starts at 0 and the whole name stays.
        entry.FileName = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    }
    InsertEntry(0, entry, true);
    for (PixListItem& item : Items)
        item.Selected = false;
    SelectedRecords.clear();
    update();
    if (PrimaryList) {
        SetSelected(0, true);
        AnnounceEntry(0);
    }
}

void CVxListView::RemoveFile(const QString& path, const QString& name, bool repaint)
{
    if (!QFile::remove(path)) {
        Prompts::information(this, tr("错误"), tr("文件删除失败！"));
        return;
    }
    // The file is deleted by its path but the entries are matched by name, so every entry of that
    // name goes. Walking backwards keeps the indices still to be visited unchanged by a removal.
    for (int i = Items.size() - 1; i >= 0; --i) {
        if (Items[i].FileName == name) {
            delete Items[i].Data;
            Items.remove(i);
        }
    }
    Relayout();
    if (repaint)
        update();
}

// --- Moving files out ------------------------------------------------------------------------

QMimeData* CVxListView::PrepareDragData()
{
    QList<QUrl> urls;
    // Each drag replaces the paths of the one before, so DeleteMovedFiles can act on the last drag
    // only.
    LastDragPaths.clear();
    for (const PixListItem& item : std::as_const(Items)) {
        if (!item.Selected)
            continue;
        // Clean: the work root's entries are spelt "<root>//name", a drop cleans what it copies.
        const QString path = QDir::cleanPath(item.FullPath);
        urls.append(QUrl::fromLocalFile(path));
        LastDragPaths.insert(path);
    }
    auto* data = new QMimeData;
    data->setUrls(urls);
    // A guarded pointer: it turns null when the drag's data is destroyed, so later data that
    // happens to get the same address is not taken for this list's own.
    LastDragData = data;
    return data;
}

bool CVxListView::IsOwnDragData(const QMimeData* data) const
{
    return data && LastDragData && data == LastDragData.data();
}

void CVxListView::DeleteMovedFiles(const QStringList& copiedPaths, const QStringList& targets)
{
    // Only files this list dragged out and the folder tree copied completely: anything else
    // (a drag from elsewhere, a copy that failed, a second event) deletes nothing.
    // Paths are compared clean: the list spells the work root's entries "<root>//name".
    QHash<QString, QString> moved;
    for (int i = 0; i < copiedPaths.size(); ++i) {
        const QString path = QDir::cleanPath(copiedPaths[i]);
        // Paths and targets are paired by position. A path without a target is kept with an empty
        // string, which the loop below reports as deleted and not as moved.
        if (LastDragPaths.contains(path))
            moved.insert(path, i < targets.size() ? targets[i] : QString());
    }
    // Forgotten before any file is touched and even when nothing matched, so a second call for the
    // same drag finds no path to delete.
    LastDragPaths.clear();
    if (moved.isEmpty())
        return;
    QVector<int> gone;
    const QString shown = QDir::cleanPath(CurPath);
    int shownPlace = -1; // where the shown entry was, counted without the entries gone before it
    for (int i = 0; i < Items.size(); ++i) {
        const QString& listed = Items[i].FullPath; // as the editor was given it
        const auto it = moved.constFind(QDir::cleanPath(listed));
        // An entry whose file could not be deleted stays in the list.
        if (it == moved.cend() || FileWork::RemoveFile(listed) == FileWork::Outcome::Failed)
            continue;
        // gone holds only earlier entries at this point. With A, B, C, D listed, B and C moved and
        // C shown, i is 2 and one entry is gone, so the place is 1, where D stands after the
        // removal.
        if (!CurPath.isEmpty() && QDir::cleanPath(listed) == shown)
            shownPlace = i - int(gone.size());
        gone.append(i);
        // The shown picture moved with its edits; a source deleted without a known copy is gone.
        if (it->isEmpty())
            ShownPicture::Deleted(listed);
        else
            ShownPicture::Moved(listed, *it);
    }
    // The entries are removed only after the loop, since the indices in gone count in the full
    // list; the loop collected them in the ascending order RemoveEntries needs.
    RemoveEntries(gone);
    // The shown picture has left the folder: the view follows the list, after the question
    // about any edits, which the editor saves into the moved file.
    if (shownPlace >= 0 && PrimaryList)
        AnnounceInPlaceOf(shownPlace);
    update();
}

void CVxListView::AnnounceInPlaceOf(int index)
{
    for (PixListItem& item : Items)
        item.Selected = false;
    // Past the end the last entry is taken: index 3 with three entries left gives 2. An empty list
    // gives -1, which selects nothing and announces that no entry is shown.
    const int next = std::min(index, int(Items.size()) - 1);
    SetSelected(next, true);
    AnnounceEntry(next);
}

void CVxListView::RemoveEntries(const QVector<int>& indices)
{
    if (indices.isEmpty())
        return;
    // next walks the indices and kept is where the next surviving entry goes. The indices must
    // ascend without repeats, as one that is passed over would block all after it. Removing 1 and
    // 2 of four entries moves entry 3 to place 1 and leaves kept at 2.
    int next = 0;
    int kept = 0;
    for (int i = 0; i < Items.size(); ++i) {
        if (next < indices.size() && indices[next] == i) {
            delete Items[i].Data;
            ++next;
            continue;
        }
        // Until the first removal an entry is already in its place, and moving it onto itself is
        // avoided.
        if (kept != i)
            Items[kept] = std::move(Items[i]);
        ++kept;
    }
    // The tail can be cut without freeing records: each was deleted above or is now held by the
    // entry moved forward.
    Items.resize(kept);
    Relayout();
}
