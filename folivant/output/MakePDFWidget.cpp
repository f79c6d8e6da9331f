/*
 * Draws and edits a column of picture entries whose order in the items list is the page order.
 * LayoutItems gives every entry its rectangles from its index, and painting, hit testing, tool
 * tips and the delete button all read those stored rectangles, so each change of the list has to
 * be followed by a layout. A press selects an entry and records its index, a far enough move
 * starts a drag, and dropEvent either moves the selected entry or adds local files. The list owns
 * its entries and creates them through newItem, which decodes a thumbnail.
 */
#include "MakePDFWidget.h"

#include "BmpPushButton.h"
#include "NameText.h"
#include "PictureReader.h"
#include "Prompts.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>

namespace {
constexpr int MaxDroppedOnto = 100;
}

// Only the drawn size is decoded: whole camera pictures would take 20 MB an entry.
PdfPageItem::PdfPageItem(const QString& path, const QSize& thumbnailSize)
    : Path(path)
{
    // A path without a slash is used whole as the name.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    Name = slash < 0 ? path : path.mid(slash + 1);
    Imaging::ReadOptions options;
    options.scaledTo = thumbnailSize;
    Image = Imaging::ReadPicture(path, options).image;
}

// Everything follows from index and width. For index 2 and width 149 the row starts at y 240, the
// picture is 99 by 75 at (20, 260), and the delete, right and left buttons start at x 126, 108 and
// 90, after the fractions of 126.65, 108.65 and 90.65 are cut.
void LayoutPdfPageItem(PdfPageItem& item, int index, int width)
{
    const int top = PdfRowHeight * index;
    const double buttonLeft = width * 0.85;
    item.Row = QRect(0, top, width, PdfRowHeight);
    item.Picture = QRect(20, top + 20, width - 50, 75);
    item.DeleteButton = QRect(int(buttonLeft), top + 3, 12, 12);
    item.RotateRightButton = QRect(int(buttonLeft - 18), top + 3, 14, 12);
    item.RotateLeftButton = QRect(int(buttonLeft - 36), top + 3, 14, 12);
}

QRect PdfNameRoom(const PdfPageItem& item)
{
    constexpr int margin = 2;
    const QRect& picture = item.Picture;
    // Twice the centre, so that an odd width keeps the name exactly under the picture.
    const int centre2 = 2 * picture.x() + picture.width();
    // Twice the distance from the centre to the nearer margin is the full width of a centred name.
    // For a row of 149 with the picture at 20 and 99 wide, centre2 is 139, the two sides give 135
    // and 155, and the name gets x 2 and width 135.
    const int half2 = std::min(centre2 - 2 * (item.Row.x() + margin),
        2 * (item.Row.x() + item.Row.width() - margin) - centre2);
    // A very narrow row could give less than the picture's width, or even a negative value; the
    // picture's width is the lower bound.
    const int width = std::max(picture.width(), half2);
    return QRect((centre2 - width) / 2, picture.y() + picture.height() + 3, width, 15);
}

MakePDFWidget::MakePDFWidget(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(160, 160, 160));
    setPalette(palette);

    // The pixmaps are members, so the addresses handed to SetPixmaps stay valid as long as the
    // list exists.
    deleteNormal = QPixmap(QStringLiteral(":/Folivant/picture/deleteitem_normor.png"));
    deleteHover = QPixmap(QStringLiteral(":/Folivant/picture/deleteitem_hover.png"));
    leftNormal = QPixmap(QStringLiteral(":/Folivant/picture/leftrotate_normal.png"));
    leftHover = QPixmap(QStringLiteral(":/Folivant/picture/leftrotate_hover.png"));
    rightNormal = QPixmap(QStringLiteral(":/Folivant/picture/rightrotate_normal.png"));
    rightHover = QPixmap(QStringLiteral(":/Folivant/picture/rightrotate_hover.png"));

    DeleteButton = new BmpPushButton(this);
    DeleteButton->SetPixmaps(&deleteNormal, &deleteHover, &deleteNormal, &deleteNormal);
    RotateLeftButton = new BmpPushButton(this);
    RotateLeftButton->SetPixmaps(&leftNormal, &leftHover, &leftNormal, &leftNormal);
    RotateRightButton = new BmpPushButton(this);
    RotateRightButton->SetPixmaps(&rightNormal, &rightHover, &rightNormal, &rightNormal);
    DeleteButton->hide();
    RotateLeftButton->hide();
    RotateRightButton->hide();
    connect(DeleteButton, &BmpPushButton::buttonClicked, this, &MakePDFWidget::deleteItemSlot);
    connect(RotateLeftButton, &BmpPushButton::buttonClicked, this, &MakePDFWidget::rotateLeftSlot);
    connect(
        RotateRightButton, &BmpPushButton::buttonClicked, this, &MakePDFWidget::rotateRightSlot);
}

// Entries are plain structs without a QObject parent, so nothing else deletes them.
MakePDFWidget::~MakePDFWidget() { qDeleteAll(items); }

PdfPageItem* MakePDFWidget::newItem(const QString& path) const
{
    // The size matches the picture rectangle of LayoutPdfPageItem, with at least one pixel for a
    // narrow list. The device pixel ratio keeps it sharp: at width 149 and ratio 2, 99 by 75
    // becomes 198 by 150.
    const QSize drawn(qMax(1, width() - 50), 75);
    return new PdfPageItem(path, drawn * devicePixelRatioF());
}

void MakePDFWidget::AddItem(const QString& path) { InsertItem(int(items.size()), path); }

void MakePDFWidget::InsertItem(int index, const QString& path)
{
    // An index equal to the count is allowed and appends, which is how AddItem uses this method.
    if (path.isEmpty() || index < 0 || index > items.size())
        return;
    items.insert(index, newItem(path));
    LayoutItems();
    growToFit();
    update();
}

void MakePDFWidget::ClearItems()
{
    qDeleteAll(items);
    items.clear();
    DeleteButton->hide();
    RotateLeftButton->hide();
    RotateRightButton->hide();
    // The height is set afresh from the parent, so this is where a grown list can become shorter
    // again.
    setFixedHeight((parentWidget() ? parentWidget()->height() : 0) + 100);
    update();
}

void MakePDFWidget::LayoutItems()
{
    for (int i = 0; i < items.size(); ++i)
        LayoutPdfPageItem(*items[i], i, width());
}

int MakePDFWidget::ItemIndexAt(const QPoint& point) const
{
    // Rows are PdfRowHeight apart and exactly that high, so they do not overlap: y 119 belongs to
    // entry 0 and y 120 to entry 1. Below the last row the result is -1.
    for (int i = 0; i < items.size(); ++i)
        if (items[i]->Row.contains(point))
            return i;
    return -1;
}

QByteArray MakePDFWidget::DragMark() const
{
    // The process id tells two running programs apart, and the address tells two lists in one
    // program apart.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
        + QByteArray::number(quintptr(this), 16);
}

QStringList MakePDFWidget::ItemPaths() const
{
    QStringList paths;
    for (const PdfPageItem* item : items)
        paths.append(item->Path);
    return paths;
}

// The list grows a row ahead of its entries and never shrinks on its own.
void MakePDFWidget::growToFit()
{
    // The product is taken in 64 bits so that a long list cannot overflow before the cap at Qt's
    // largest widget size. At a height of 533, four entries need 480 and change nothing; five need
    // 600 and set the height to 720.
    const qint64 needed = qint64(items.size()) * PdfRowHeight;
    if (needed >= height())
        setFixedHeight(int(qMin<qint64>(needed + PdfRowHeight, QWIDGETSIZE_MAX)));
}

void MakePDFWidget::mousePressEvent(QMouseEvent* event)
{
    const int index = ItemIndexAt(event->position().toPoint());
    // A press outside the rows leaves the selection and the delete button as they are.
    if (index == -1)
        return;
    pressedIndex = index;
    dragging = true;
    pressPosition = event->position().toPoint();
    // Exactly one entry ends up selected; dropEvent relies on this to find the source of a move.
    for (int i = 0; i < items.size(); ++i)
        items[i]->Selected = i == index;
    DeleteButton->setGeometry(items[index]->DeleteButton);
    DeleteButton->show();
    update();
}

void MakePDFWidget::mouseReleaseEvent(QMouseEvent*) { dragging = false; }

void MakePDFWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging || pressedIndex < 0 || pressedIndex >= items.size())
        return;
    // Small movements during a click must not start a drag, so the system's drag distance has to
    // be reached first.
    if ((event->position().toPoint() - pressPosition).manhattanLength()
        < QApplication::startDragDistance())
        return;
    // Cleared before exec, which returns when the drag is over, so that moves arriving meanwhile
    // or afterwards do not start a second drag.
    dragging = false;
    auto* data = new QMimeData;
    data->setText(items[pressedIndex]->Path);
    // The mark travels beside the path; without it dropEvent could not tell this list's entry from
    // any other dragged text.
    data->setData(DragMarkFormat(), DragMark());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
}

void MakePDFWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const PdfPageItem* item : items) {
        if (item->Selected)
            painter.fillRect(item->Row, QColor(128, 128, 255));
        painter.setPen(QPen(QColor(0, 0, 255), 2));
        // Row.y() plus the height is the top of the next row, one more than QRect::bottom() would
        // give.
        const int bottom = item->Row.y() + item->Row.height();
        painter.drawLine(item->Row.x(), bottom, item->Row.x() + item->Row.width(), bottom);
        painter.setPen(QColor(0, 255, 0));
        painter.drawRect(item->Picture.adjusted(-2, -2, 2, 2));
        // An unreadable picture still shows its frame and name, so the entry can be seen and
        // deleted.
        if (!item->Image.isNull())
            painter.drawImage(item->Picture, item->Image);
        painter.setPen(Qt::white);
        NameText::Draw(
            &painter, PdfNameRoom(*item), Qt::AlignHCenter | Qt::AlignBottom, item->Name);
    }
    // Painted after all entries because the translucent yellow has to lie over the target row.
    if (dropIndex >= 0 && dropIndex < items.size())
        painter.fillRect(items[dropIndex]->Row, QColor(255, 255, 0, 55));
}

bool MakePDFWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const int i = ItemIndexAt(static_cast<QHelpEvent*>(event)->pos());
    // The test uses the same width as paintEvent, so the tip appears for names that were drawn
    // shortened; otherwise an empty text is passed.
    const bool elided
        = i >= 0 && !NameText::Whole(font(), items[i]->Name, PdfNameRoom(*items[i]).width());
    return NameText::ShowToolTip(
        event, this, elided ? items[i]->Name : QString(), elided ? items[i]->Row : QRect());
}

void MakePDFWidget::dragEnterEvent(QDragEnterEvent* event) { event->acceptProposedAction(); }

void MakePDFWidget::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    // Over free space this becomes -1 and no row is highlighted.
    dropIndex = ItemIndexAt(event->position().toPoint());
    update();
}

void MakePDFWidget::dragLeaveEvent(QDragLeaveEvent*) { }

void MakePDFWidget::dropEvent(QDropEvent* event)
{
    dropIndex = -1;
    const QPoint position = event->position().toPoint();
    const QMimeData* data = event->mimeData();
    // Only an entry dragged within this list is moved; the files of a file manager come as URLs
    // (often with text besides), and text from elsewhere is no entry.
    if (data->hasText() && data->data(DragMarkFormat()) == DragMark()) {
        int source = -1;
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->Selected)
                source = i;
        // A drop below the last entry has no target and moves nothing.
        const int target = ItemIndexAt(position);
        if (source != -1 && target != -1)
            moveItem(data->text(), source, target);
    } else if (data->hasUrls()) {
        addDroppedFiles(data->urls(), position);
    }
    // Never a move: the source of a file manager's drag must keep its files.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    update();
}

// Rebuilds the entry from its path at the target, then deletes the old one. In A B C D, moving 1
// to 3 inserts at 4 and takes 1, giving A C D B; moving 3 to 1 inserts at 1 and takes 4, giving A
// D B C. Either way the entry ends at index target. Equal indexes take the second branch and
// replace the entry in its place.
void MakePDFWidget::moveItem(const QString& path, int source, int target)
{
    PdfPageItem* moved = newItem(path);
    if (source < target) {
        items.insert(target + 1, moved);
        delete items.takeAt(source);
    } else {
        items.insert(target, moved);
        delete items.takeAt(source + 1);
    }
    for (PdfPageItem* item : items)
        item->Selected = item == moved;
    // The press index follows the moved entry, so the delete button shown below acts on it.
    pressedIndex = target;
    LayoutItems();
    DeleteButton->setGeometry(moved->DeleteButton);
    DeleteButton->show();
    RotateLeftButton->setGeometry(moved->RotateLeftButton);
    RotateRightButton->setGeometry(moved->RotateRightButton);
}

void MakePDFWidget::addDroppedFiles(const QList<QUrl>& urls, const QPoint& position)
{
    if (items.size() > MaxDroppedOnto) {
        Prompts::warning(this, tr("警告"), tr("文件超出数量！上限为100个"));
        return;
    }
    for (const QUrl& url : urls) {
        // The picture reader is given file paths, so URLs that name no local file are skipped.
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const int target = ItemIndexAt(position);
        if (target == -1)
            AddItem(path);
        else
            InsertItem(target, path);
    }
}

// Turning a page is not offered: these buttons stay hidden.
void MakePDFWidget::rotateLeftSlot() { }
void MakePDFWidget::rotateRightSlot() { }

void MakePDFWidget::deleteItemSlot()
{
    if (pressedIndex < 0 || pressedIndex >= items.size())
        return;
    // The following entries move up, and pressedIndex now names the next entry or lies past the
    // end. The button is therefore hidden until a new press chooses an entry.
    delete items.takeAt(pressedIndex);
    LayoutItems();
    growToFit();
    DeleteButton->hide();
    RotateLeftButton->hide();
    RotateRightButton->hide();
    update();
}
