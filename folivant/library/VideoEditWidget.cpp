/*
 * Turns mouse events into the crop rectangle, which is kept in the owner and not here. Moves with
 * no press look for a side under the mouse and arm it; a press followed by moves then drags that
 * side, or draws a new rectangle if none is armed. Each such change asks the owner to pause, and
 * the release drops a rectangle that is too small and sets the live picture going again.
 */
#include "VideoEditWidget.h"

#include "Geometry.h"
#include "VideoView.h"
#include "VideoWidget.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
// A snapshot crops only when width and height are both above 10, so this value keeps the whole
// picture.
const QRect kCleared(0, 0, 0, 0);
// A side follows the mouse only while it stays this far from the opposite side.
constexpr int kMinimumGap = 10;
}

VideoEditWidget::VideoEditWidget(VideoWidget* owner)
    : QWidget(owner)
    , Owner(owner)
{
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);color: rgba(255,0,0,255);"));
    // Moves without a button must arrive too, since they choose the side to drag.
    setMouseTracking(true);
}

void VideoEditWidget::paintEvent(QPaintEvent* e)
{
    e->accept();
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Owner->LiveCropRect);
}

void VideoEditWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    Pressed = true;
    PressPos = e->position().toPoint();
}

// LiveRunning turns false only when Pause reports success, and the release calls Run only while it
// is false.
void VideoEditWidget::pauseOwner()
{
    if (Owner->Pause()) {
        LiveRunning = false;
        update();
    }
}

void VideoEditWidget::mouseMoveEvent(QMouseEvent* e)
{
    CurrentPos = e->position().toPoint();
    QRect& r = Owner->LiveCropRect;
    if (Pressed && !EdgeGrabbed) {
        r = QRect(PressPos, CurrentPos); // not normalised: the snapshot puts it in order
        pauseOwner();
        return;
    }
    if (Pressed) {
        const int x = CurrentPos.x(), y = CurrentPos.y();
        switch (GrabbedSide) {
        case 1:
            // With the bottom at 100, y = 95 is ignored and y = 80 becomes the top. The distance
            // has no sign, so y = 120 is taken as well and leaves top and bottom reversed until
            // the snapshot orders them.
            if (qAbs(r.bottom() - y) > kMinimumGap)
                r.setTop(y);
            break;
        case 4:
            if (qAbs(y - r.top()) > kMinimumGap)
                r.setBottom(y);
            break;
        case 3:
            if (qAbs(r.right() - x) > kMinimumGap)
                r.setLeft(x);
            break;
        case 2:
            if (qAbs(x - r.left()) > kMinimumGap)
                r.setRight(x);
            break;
        default:
            break;
        }
        pauseOwner();
        return;
    }
    struct Side {
        QLine line;
        Qt::CursorShape cursor;
        int number;
    };
    // The first hit wins: near the top left corner the top side is taken before the left one.
    const Side sides[] = {
        { QLine(r.topLeft(), r.topRight()), Qt::SizeVerCursor, 1 },
        { QLine(r.bottomLeft(), r.bottomRight()), Qt::SizeVerCursor, 4 },
        { QLine(r.topLeft(), r.bottomLeft()), Qt::SizeHorCursor, 3 },
        { QLine(r.topRight(), r.bottomRight()), Qt::SizeHorCursor, 2 },
    };
    const int tolerance = 5;
    for (const Side& side : sides) {
        if (HitTestLine(CurrentPos, side.line, tolerance)) {
            setViewCursor(side.cursor);
            GrabbedSide = side.number;
            EdgeGrabbed = true;
            return;
        }
    }
    setViewCursor(Qt::ArrowCursor);
    GrabbedSide = 0;
    EdgeGrabbed = false;
}

void VideoEditWidget::mouseReleaseEvent(QMouseEvent* e)
{
    CurrentPos = e->position().toPoint();
    QRect& r = Owner->LiveCropRect;
    // The rectangle may be reversed, hence qAbs. Drawn from x = 10 to x = 18 it is 18 - 10 + 1 = 9
    // wide, below 10, and is cleared. So is it after a click without movement, even on a side.
    const int w = qAbs(r.right() - r.left() + 1);
    const int h = qAbs(r.bottom() - r.top() + 1);
    if (PressPos == CurrentPos || w < 10 || h < 10) {
        r = kCleared;
        update();
    }
    Pressed = false;
    if (!LiveRunning && Owner->Run())
        LiveRunning = true;
}

void VideoEditWidget::resizeEvent(QResizeEvent* e) { QWidget::resizeEvent(e); }

void VideoEditWidget::hideEvent(QHideEvent* e)
{
    Owner->LiveCropRect = kCleared;
    QWidget::hideEvent(e);
}

void VideoEditWidget::setViewCursor(Qt::CursorShape shape)
{
    if (Owner->HostView)
        Owner->HostView->viewport()->setCursor(shape);
}
