/*
 * Lays the entries out as a grid, paints the rows in view, and turns wheel, mouse, key and drag
 * input into scrolling and selection changes. A widget point is mirrored by LogicalPoint in a
 * right-to-left window, then Offset is added to give content coordinates, in which ItemRect,
 * PressPoint and RubberBand lie. Painting goes the other way, through VisualRect and a shift by
 * -Offset. Columns and Rows derive from the width, the entry count and Metrics, so a change to one
 * of these needs Relayout before painting and hit tests fit it. Painting also brings the scroll
 * bar up to date.
 */
#include "CVxListView.h"

#include "CustomEvents.h"
#include "LazyIcon.h"
#include "NameText.h"
#include "PicDataItem.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>

#include <algorithm>

// Layout, painting, scrolling, mouse, keys and the move event of the list.

// --- Layout ---------------------------------------------------------------------------------

void CVxListView::SetViewMode(ListViewMode mode)
{
    // Choosing the mode already in use keeps the scroll position and any cell size set since.
    if (mode == Mode)
        return;
    Mode = mode;
    Offset = 0;
    Metrics = ListMetrics::ForMode(mode);
    CaptionFont = QFont(QStringLiteral("tahoma"), mode == ListViewMode::Icon ? 8 : 9);
    Columns = ColumnsAfterModeChange(width(), Metrics);
    Rows = RowsFor(Items.size(), Columns);
    // Keep the bar's value in step with the offset it drives.
    VScrollBar->setValue(0);
    scrollValueChangeSlot(0);
    update();
}

void CVxListView::setIconModeSlot() { SetViewMode(ListViewMode::Icon); }

void CVxListView::setTextModeSlot() { SetViewMode(ListViewMode::Text); }

// Recomputes only the grid. Offset and the scroll bar's range stay as they were until
// UpdateScrollBar runs, at the latest in the next paint.
void CVxListView::Relayout()
{
    Columns = ColumnsAfterRelayout(width(), Metrics);
    Rows = RowsFor(Items.size(), Columns);
}

QRect CVxListView::ItemRect(int i) const { return ItemRectFor(i, Columns, Metrics); }

int CVxListView::ContentHeight() const { return ContentHeightFor(Rows, Metrics); }

// Takes a raw widget point, so callers must not mirror or scroll it first. In a mirrored list 300
// wide with Offset 200, the point (10, 50) is looked up as (289, 250).
int CVxListView::HitTest(const QPoint& widgetPoint) const
{
    return HitTestGrid(
        LogicalPoint(widgetPoint) + QPoint(0, Offset), Items.size(), Columns, Metrics);
}

// Zero and negative widths are ignored. The grid keeps its old columns until Relayout, and a later
// change of mode replaces the value with that mode's own metrics.
void CVxListView::SetCellWidth(const short& w)
{
    if (w > 0)
        Metrics.CellWidth = w;
}

void CVxListView::SetCellHeight(const short& h)
{
    if (h > 0)
        Metrics.CellHeight = h;
}

void CVxListView::resizeEvent(QResizeEvent* e)
{
    Relayout();
    QWidget::resizeEvent(e);
    update();
}

// --- Scrolling --------------------------------------------------------------------------------

void CVxListView::scrollValueChangeSlot(int v)
{
    // A value outside the bar's range is dropped, not clamped, and Offset keeps its last value.
    if (v < VScrollBar->minimum() || v > VScrollBar->maximum())
        return;
    Offset = v;
    update();
}

// The visible region is smaller than the widget when a parent clips it. A hidden widget has no
// such region, so its full height stands in.
int CVxListView::VisibleHeight() const
{
    return isVisible() ? visibleRegion().boundingRect().height() : height();
}

void CVxListView::UpdateScrollBar(int visibleHeight)
{
    const int content = ContentHeight();
    if (content > visibleHeight) {
        VScrollBar->setGeometry(
            Mirrored() ? 0 : width() - kScrollBarWidth, 0, kScrollBarWidth, height());
        VScrollBar->setPageStep(visibleHeight);
        // The largest value puts the last row at the bottom of the view: content 1000 high in a
        // view of 400 gives 0 to 600. QScrollBar pulls a value beyond a new range back into it.
        VScrollBar->setRange(0, content - visibleHeight);
        VScrollBar->show();
    } else {
        if (VScrollBar->value() > 0 || Offset > 0) {
            VScrollBar->setValue(0);
            scrollValueChangeSlot(0);
            // Set directly as well, since the slot ignores a value outside the bar's range.
            Offset = 0;
        }
        VScrollBar->hide();
    }
}

void CVxListView::wheelEvent(QWheelEvent* e)
{
    const int delta = e->angleDelta().y();
    if (delta != 0 && ContentHeight() > height()) {
        UpdateScrollBar(VisibleHeight());
        // angleDelta counts eighths of a degree and a common wheel notch is 15 degrees, so 120
        // gives one step and moves the content by 10 pixels; a positive delta scrolls up.
        const int steps = delta / 8 / 15;
        const int target = Offset - 10 * steps;
        scrollValueChangeSlot(target);
        // The target may lie past either end. From Offset 5, one step up gives -5: the slot
        // ignores it, while the bar clamps it to 0.
        VScrollBar->setValue(target);
    }
    e->accept();
}

// Scrolls by as much as the pointer has passed the visible edge, so pulling further out scrolls
// faster. With the bottom at 399, a pointer at 415 adds 16. The point is in widget coordinates.
void CVxListView::AutoScroll(const QPoint& p)
{
    UpdateScrollBar(VisibleHeight());
    if (VScrollBar->isHidden())
        return;
    const QRect visible = visibleRegion().boundingRect();
    if (p.y() > visible.bottom())
        VScrollBar->setValue(VScrollBar->value() + p.y() - visible.bottom());
    else if (p.y() < visible.top())
        VScrollBar->setValue(VScrollBar->value() + p.y() - visible.top());
}

void CVxListView::EnsureSelectionVisible()
{
    UpdateScrollBar(VisibleHeight());
    if (VScrollBar->isHidden())
        return;
    const int first = FirstSelected();
    if (first >= 0 && first < Items.size()) {
        const QRect r = ItemRect(first);
        const int v = VScrollBar->value();
        const int page = VScrollBar->pageStep();
        // The entry must fit with 5 pixels to spare above and below; otherwise its top goes 5
        // pixels below the top of the view. With value 0 and page 400, an entry at 390 that is 100
        // high ends at 495 with its margin, so the value becomes 385.
        if (!(r.y() - 5 >= v && r.y() + r.height() + 5 <= v + page))
            VScrollBar->setValue(r.y() - 5);
    }
    update();
}

// --- Painting ---------------------------------------------------------------------------------

void CVxListView::paintEvent(QPaintEvent*)
{
    const int visibleHeight = VisibleHeight();
    // Comes before the shift of the painter, because it sets Offset back to 0 when the content
    // fits.
    UpdateScrollBar(visibleHeight);
    QPainter painter(this);
    painter.translate(0, -Offset);
    // Only the rows in view: a scroll step costs the same for ten entries or ten thousand.
    const IndexRange range
        = VisibleEntries(Offset, std::max(visibleHeight, height()), Items.size(), Columns, Metrics);
    for (int i = range.First; i <= range.Last; ++i)
        PaintEntry(&painter, ItemRect(i), Items[i]);
    // The band is in content coordinates and the painter is already shifted by the offset, so only
    // the mirroring remains to be applied.
    if (Pressed && Moved && !PressOnEntry && !RubberBand.isNull()) {
        painter.setPen(Qt::DashLine);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(VisualRect(RubberBand));
    }
}

QPixmap CVxListView::CellPicture(bool selected)
{
    const QString file = selected ? QStringLiteral(":/Folivant/picture/selectcell_bg.png")
                                  : QStringLiteral(":/Folivant/picture/unselectcell_bg.png");
    QPixmap picture;
    // QPixmapCache is shared and may drop a picture at any time, so a miss is normal and the file
    // is read again.
    if (!QPixmapCache::find(file, &picture)) {
        picture = ReadPng(file);
        QPixmapCache::insert(file, picture);
    }
    return picture;
}

void CVxListView::PaintEntry(QPainter* painter, const QRect& item, const PixListItem& entry)
{
    if (Columns == 0)
        return;
    painter->save();
    // The item rectangle lies inside its cell by the margin; stepping back by it gives the whole
    // cell. Mirroring comes last, on the finished rectangle.
    const QRect cell = VisualRect(QRect(item.x() - Metrics.Margin, item.y() - Metrics.Margin,
        Metrics.CellWidth, Metrics.CellHeight));
    // In text mode a selected entry gets a 10 by 10 patch from inside the picture, stretched over
    // the item alone; otherwise the whole picture is scaled to the cell.
    if (entry.Selected && Mode == ListViewMode::Text)
        painter->drawPixmap(VisualRect(item), CellPicture(true), QRect(10, 10, 10, 10));
    else
        painter->drawPixmap(cell, CellPicture(entry.Selected));
    painter->setPen(QColor(240, 240, 240));
    if (!entry.IconImage.isNull())
        painter->drawImage(
            VisualRect(QRect(item.right() - 18, item.top() + 8, 16, 16)), entry.IconImage);
    painter->setFont(CaptionFont);
    const int align
        = Mode == ListViewMode::Icon ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
    NameText::Draw(
        painter, NameRoom(Metrics.CaptionRect.translated(item.topLeft())), align, entry.FileName);
    if (!entry.SecondCaption.isEmpty())
        NameText::Draw(painter, NameRoom(Metrics.SecondCaptionRect.translated(item.topLeft())),
            align, entry.SecondCaption);
    painter->restore();
}

// --- Right to left ------------------------------------------------------------------------------

bool CVxListView::Mirrored() const { return layoutDirection() == Qt::RightToLeft; }

// The grid is laid out from the left; a right-to-left window shows it from the right.
QRect CVxListView::VisualRect(const QRect& r) const
{
    if (!Mirrored())
        return r;
    // Applying this twice gives the rectangle back. In a width of 300, x 10 with width 80 becomes
    // x 210.
    return QRect(width() - r.x() - r.width(), r.y(), r.width(), r.height());
}

QPoint CVxListView::LogicalPoint(const QPoint& p) const
{
    // A point is a pixel, hence the 1: in a width of 300, pixel 0 maps to 299. This agrees with
    // VisualRect, where pixels 10 to 89 become 210 to 289.
    return Mirrored() ? QPoint(width() - 1 - p.x(), p.y()) : p;
}

// What shows of a caption: inside the list and beside its scroll bar, a little in from an edge
// that cuts it. A list narrower than its items still shows every name, elided where it must be.
QRect CVxListView::NameRoom(const QRect& caption) const
{
    constexpr int gap = 2;
    QRect strip(0, caption.y(), width(), caption.height());
    if (!VScrollBar->isHidden())
        strip = Mirrored() ? strip.adjusted(kScrollBarWidth, 0, 0, 0)
                           : strip.adjusted(0, 0, -kScrollBarWidth, 0);
    const QRect visual = VisualRect(caption);
    // In a left-to-right list 100 wide with no bar, a caption over pixels 10 to 129 is cut to 10
    // to 99, and the gap then moves its right edge to 97. An uncut edge gets no gap.
    QRect room = visual & strip;
    if (room.left() > visual.left())
        room.setLeft(room.left() + gap);
    if (room.right() < visual.right())
        room.setRight(room.right() - gap);
    return room;
}

// Measures with the same font and room as PaintEntry, so that the tool tip appears for the names
// painted elided. The index must be valid.
bool CVxListView::NameShownWhole(int i) const
{
    const QRect item = ItemRect(i);
    return NameText::Whole(CaptionFont, Items[i].FileName,
        NameRoom(Metrics.CaptionRect.translated(item.topLeft())).width());
}

// --- Mouse ------------------------------------------------------------------------------------

void CVxListView::mousePressEvent(QMouseEvent* e)
{
    RubberBand = QRect();
    Moved = false;
    Pressed = true;
    const Qt::MouseButton button = e->button();
    if (button != Qt::LeftButton && button != Qt::RightButton)
        return;
    // Read before the entry is announced, so the anchor belongs to the selection as it was at the
    // press.
    const int anchor = FirstSelected();
    const QPoint pos = e->position().toPoint();
    const int hit = HitTest(pos);
    PressOnEntry = hit >= 0;
    // Announced before the selection changes, for the right button too.
    if (hit >= 0)
        AnnounceEntry(hit);

    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool valid = hit >= 0 && hit < Items.size(); // the receiver may have changed the list
    if (anchor < 0) {
        if (valid)
            SetSelected(hit, true);
    } else if (hit < 0) {
        // Ctrl keeps the selection on a press beside the entries, so that a rubber band can add to
        // it.
        if (!ctrl)
            for (PixListItem& item : Items)
                item.Selected = false;
    } else if (valid && ctrl) {
        Items[hit].Selected = !Items[hit].Selected;
    } else if (valid && shift) {
        // Anchor 2 and hit 5 pass the range 2 to 5; anchor 5 and hit 2 pass 2 to 4, without the
        // anchor.
        if (anchor < hit)
            SelectRange(anchor, hit);
        else
            SelectRange(hit, anchor - 1);
    } else if (valid && !Items[hit].Selected) {
        // Reached only for an unselected entry. A plain press on a selected one leaves the
        // selection alone, so several entries can be dragged or given to the menu together.
        SelectOnly(hit);
    }
    // Kept in content coordinates, so the band's starting corner stays on the same content while
    // the list scrolls.
    PressPoint = LogicalPoint(pos) + QPoint(0, Offset);

    // Painted now: the menu and the dialogs its commands open run their own loops.
    update();
    if (button == Qt::RightButton && hit >= 0) {
        PrepareContextMenu();
        update();
    }
}

void CVxListView::PrepareContextMenu()
{
    const int current = CurrentEntryIndex();
    bool hasPages = false;
    if (current >= 0) {
        // The export of pages is offered only if the file is there: for "a/b.jpg" that is
        // "a/b.tif".
        hasPages = QFileInfo(PageFilePath(PicturePath(Items[current]))).isFile();
    }
    ExportPagesAction->setEnabled(hasPages);
    QList<PicDataItem*> records;
    CollectSelectedData(records);
    // Guarded pointers, because the menu runs its own loop and a record deleted meanwhile must
    // read as null.
    SelectedRecords = QList<QPointer<PicDataItem>>(records.cbegin(), records.cend());
    // The command edits one record. With none selected it stays enabled, and setFilePropertySlot
    // returns by itself when the current entry has no record.
    SetPropertyAction->setEnabled(records.size() < 2);
    Prompts::execMenu(ContextMenu, QCursor::pos());
}

void CVxListView::mouseMoveEvent(QMouseEvent* e)
{
    Moved = true;
    const QPoint pos = e->position().toPoint();
    AutoScroll(pos);
    // Computed after AutoScroll, which can change Offset.
    const QPoint point = LogicalPoint(pos) + QPoint(0, Offset);
    if (e->buttons() & Qt::LeftButton) {
        if (PressOnEntry) {
            StartDrag();
        } else {
            // The minimum and the absolute difference allow a pull in any direction: from (200,
            // 300) to (150, 340) gives x 150, y 300, width 50, height 40.
            RubberBand
                = QRect(std::min(PressPoint.x(), point.x()), std::min(PressPoint.y(), point.y()),
                    std::abs(point.x() - PressPoint.x()), std::abs(point.y() - PressPoint.y()));
            RubberBandSelect(RubberBand, e->modifiers() & Qt::ControlModifier);
        }
    }
    update();
}

void CVxListView::StartDrag()
{
    // A Ctrl press may just have deselected the only selected entry, which leaves nothing to drag.
    if (SelectedCount() == 0)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(PrepareDragData());
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // The drag took the release.
    Pressed = false;
    PressOnEntry = false;
    Moved = false;
}

void CVxListView::RubberBandSelect(const QRect& r, bool keep)
{
    // Every entry is tested again on each move, so one that the band has left is deselected,
    // unless keep is set.
    for (int i = 0; i < Items.size(); ++i) {
        if (ItemRect(i).intersects(r))
            Items[i].Selected = true;
        else if (!keep)
            Items[i].Selected = false;
    }
}

void CVxListView::mouseReleaseEvent(QMouseEvent*)
{
    Pressed = false;
    PressOnEntry = false;
    Moved = false;
    update();
}

// Left empty on purpose of effect: QWidget's own handler would pass the double click to
// mousePressEvent and run the selection logic again.
void CVxListView::mouseDoubleClickEvent(QMouseEvent*) { }

// --- Keys -------------------------------------------------------------------------------------

void CVxListView::keyPressEvent(QKeyEvent* e)
{
    const int first = FirstSelected();
    // Without a selection there is no entry to move from, so the key goes to the base class, as
    // does an event that stands for several key presses.
    if (e->count() != 1 || first < 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    const int last = LastSelected();
    const int n = Items.size();
    const int c = ColumnCount();
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    // The entry after the first lies to its left in a right-to-left window.
    int key = e->key();
    if (Mirrored() && (key == Qt::Key_Left || key == Qt::Key_Right))
        key = key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    switch (key) {
    case Qt::Key_Shift:
        ShiftKeyDown = true;
        break;
    case Qt::Key_Right:
        if (shift) {
            if (last + 1 <= n - 1)
                SetSelected(last + 1, true);
        } else if (first < n - 1) {
            SelectOnly(first + 1);
        }
        break;
    case Qt::Key_Left:
        if (shift) {
            // Drops the last entry, or grows to the left when only one is selected. With 2 to 5
            // selected, 5 is deselected and 2 to 3 passed on; with 3 alone, m is 2 and the range
            // is 2 to 3.
            if (last > first)
                SetSelected(last, false);
            const int m = last - 1;
            if (m >= 0) {
                if (m > first)
                    SelectRange(first, m - 1);
                else
                    SelectRange(m, first);
            }
        } else if (first > 0 && first < n) {
            SelectOnly(first - 1);
        }
        break;
    case Qt::Key_Up:
        if (shift) {
            const int t = last - c;
            if (t >= 0) {
                // Cleared first, since the new range may end before the old one. With 4 columns
                // and 1 to 9 selected, t is 5 and the selection becomes 1 to 5; with 5 to 6
                // selected, t is 2 and it becomes 2 to 5.
                for (PixListItem& item : Items)
                    item.Selected = false;
                SelectRange(std::min(first, t), std::max(first, t));
            }
        } else if (first >= c && first < n) {
            SelectOnly(first - c);
        }
        break;
    case Qt::Key_Down:
        if (shift) {
            const int t = last + c;
            // When there is no entry a full row below, nothing changes; the selection does not
            // jump to the last entry.
            if (t < n)
                SelectRange(first, t);
        } else if (first < n - c) {
            SelectOnly(first + c);
        }
        break;
    default:
        QWidget::keyPressEvent(e);
        return;
    }
    // Shift alone moves no selection, so it must not scroll the list back to it.
    if (e->key() != Qt::Key_Shift)
        EnsureSelectionVisible();
    update();
}

void CVxListView::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Shift)
        ShiftKeyDown = false;
}

// --- Drops and the move event -------------------------------------------------------------------

void CVxListView::dragEnterEvent(QDragEnterEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->accept();
    else
        e->ignore();
}

void CVxListView::dragMoveEvent(QDragMoveEvent* e)
{
    if (e->mimeData()->hasUrls())
        e->accept();
    else
        e->ignore();
}

void CVxListView::dragLeaveEvent(QDragLeaveEvent* e) { e->accept(); }

bool CVxListView::event(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        // A name elided to its place shows whole as the tool tip of its entry.
        const int i = HitTest(static_cast<QHelpEvent*>(e)->pos());
        const bool elided = i >= 0 && !NameShownWhole(i);
        // An empty text stands for a name already shown whole. The rectangle is taken back from
        // content to widget coordinates.
        return NameText::ShowToolTip(e, this, elided ? Items[i].FileName : QString(),
            elided ? VisualRect(ItemRect(i)).translated(0, -Offset) : QRect());
    }
    // A repaint is enough: the grid does not depend on the direction, and painting places the
    // scroll bar again.
    if (e->type() == QEvent::LayoutDirectionChange)
        update();
    if (e->type() == CustomEvents::DeleteMovedFilesEvent) {
        // A bare 1009 carries no paths and so deletes nothing.
        const auto* moved = dynamic_cast<DeleteMovedFilesEvent*>(e);
        if (moved)
            DeleteMovedFiles(moved->Paths, moved->Targets);
        else
            DeleteMovedFiles({});
    }
    // Reached after the move event too; only the tool tip returns early. The base class sends
    // paint, mouse and key events on to the handlers above.
    return QWidget::event(e);
}
