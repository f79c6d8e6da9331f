/*
 * Shows the live view as an item in a graphics scene, zooms it and decides where the mouse goes.
 * While cropping, presses and moves are turned into item coordinates and sent to the overlay; in
 * move mode a left drag shifts the item instead. Scale holds the zoom and is copied to the proxy
 * after each change. The mouse handlers do not call the base class, so the scene gets none of
 * these events from them.
 */
#include "VideoView.h"

#include "PreVideoDlg.h"
#include "VideoEditWidget.h"
#include "VideoWidget.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
constexpr double kMaxScale = 7.0;
constexpr double kMinScale = 0.5;
}

VideoView::VideoView(QWidget* parent)
    : QGraphicsView(parent)
{
    setMouseTracking(true);
    Scene = new QGraphicsScene(this);
    setScene(Scene);
    LiveView = new VideoWidget;
    LiveView->HostView = this;
    LiveView->Dialog = qobject_cast<PreVideoDlg*>(parent);
    Proxy = Scene->addWidget(LiveView); // the proxy owns the live view from here on
    Proxy->setTransformOriginPoint(Proxy->boundingRect().center());
    Proxy->setGeometry(QRectF(0, 0, 700, 700));
    setBackgroundBrush(QBrush(QPixmap(QStringLiteral(":/Folivant/picture/back4.png"))));
}

VideoView::~VideoView()
{
    // The live view's camera stops before the scene and its items go.
    if (LiveView)
        LiveView->StopVideo();
}

PreVideoDlg* VideoView::dialog() const { return LiveView ? LiveView->Dialog.data() : nullptr; }

QPointF VideoView::itemPos(const QPointF& viewPos) const
{
    // Undoes the item's position and zoom, so the overlay gets its own pixels. For an item at 0, 0
    // scaled by 2 about x = 350, scene x = 450 becomes 350 + 100 / 2 = 400.
    return Proxy->mapFromScene(mapToScene(viewPos.toPoint()));
}

void VideoView::applyScale()
{
    Proxy->setTransformOriginPoint(Proxy->boundingRect().center());
    Proxy->setScale(Scale);
}

void VideoView::ZoomIn()
{
    // The scale is a float, the limits doubles: 1.0 + 0.1 is just above 1.1, so the next step
    // already adds 0.5.
    Scale += Scale <= 1.1 ? 0.1 : 0.5;
    // From 1.0 the steps are 1.1, 1.6, 2.1 and so on to 6.6; the next would be 7.1 and is held at
    // 7.
    if (Scale > kMaxScale)
        Scale = float(kMaxScale);
    applyScale();
}

void VideoView::ZoomOut()
{
    // Not the exact reverse of ZoomIn: the float 1.1 lies just above the limit, so it drops by 0.5
    // to 0.6, not to 1.0.
    Scale -= Scale <= 1.1 ? 0.1 : 0.5;
    if (Scale < kMinScale)
        Scale = float(kMinScale);
    applyScale();
}

void VideoView::CutSlot() { MoveMode = false; }

void VideoView::MoveSlot() { MoveMode = true; }

void VideoView::sendToOverlay(QEvent::Type type, const QPointF& p, Qt::MouseButton button)
{
    if (!LiveView || !LiveView->Overlay)
        return;
    const QPointF at(int(p.x()), int(p.y()));
    // The event carries no held buttons, so the overlay must go by its own Pressed. It can live on
    // the stack because sendEvent delivers it before returning.
    QMouseEvent event(type, at, mapToGlobal(at.toPoint()), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(LiveView->Overlay, &event);
}

void VideoView::mousePressEvent(QMouseEvent* e)
{
    const QPointF p = itemPos(e->position());
    if (e->button() == Qt::LeftButton) {
        Pressed = true;
        if (!MoveMode) {
            sendToOverlay(QEvent::MouseButtonPress, p, e->button());
        } else if (Proxy->contains(p)) {
            PressPos = e->position().toPoint();
            // The grip is the distance from the item's position to the mouse. Pressed at x = 300
            // with the item at 40 it is 260, so a move to 310 puts the item at 50.
            GrabOffsetX = float(PressPos.x() - Proxy->pos().x());
            GrabOffsetY = float(PressPos.y() - Proxy->pos().y());
            HasGrabOffset = true;
        }
        return;
    }
    // Any other button switches between moving and cropping, the dialog's buttons following.
    if (PreVideoDlg* owner = dialog()) {
        if (MoveMode)
            owner->cutSlot();
        else
            owner->moveSlot();
    } else {
        MoveMode = !MoveMode;
    }
}

void VideoView::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF p = itemPos(e->position());
    if (!MoveMode) {
        // Set before the event is passed on, so that a resize cursor chosen by the overlay
        // replaces it.
        viewport()->setCursor(Qt::ArrowCursor);
        sendToOverlay(QEvent::MouseMove, p, Qt::NoButton);
        return;
    }
    // A drag halts while the mouse is off the item, but the grip stays until the release, so it
    // goes on when the mouse returns.
    if (!Proxy->contains(p)) {
        viewport()->setCursor(Qt::ArrowCursor);
        return;
    }
    viewport()->setCursor(Qt::OpenHandCursor);
    // A drag that began beside the item has no grip on it and moves nothing.
    if (Pressed && HasGrabOffset) {
        LastPos = e->position().toPoint();
        viewport()->setCursor(Qt::ClosedHandCursor);
        Proxy->setPos(LastPos.x() - GrabOffsetX, LastPos.y() - GrabOffsetY);
    }
}

void VideoView::mouseReleaseEvent(QMouseEvent* e)
{
    Pressed = false;
    HasGrabOffset = false;
    viewport()->setCursor(Qt::ArrowCursor);
    // Sent in move mode too: a press begun while cropping must still end if another button has
    // switched the mode meanwhile.
    sendToOverlay(QEvent::MouseButtonRelease, itemPos(e->position()), e->button());
}

void VideoView::mouseDoubleClickEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton)
        return;
    const QPointF p = itemPos(e->position());
    Scale = 1.0f;
    applyScale();
    // A double click beside the item brings it to the mouse; on the item, only the zoom is reset.
    if (!Proxy->contains(p))
        Proxy->setPos(mapToScene(e->position().toPoint()));
}

void VideoView::wheelEvent(QWheelEvent* e)
{
    Proxy->setTransformOriginPoint(Proxy->boundingRect().center());
    const int delta = e->angleDelta().y();
    if (delta > 0) {
        // The fine steps reach further than in ZoomIn: 1.5 becomes 1.6 here but 2.0 there. A wheel
        // event with no vertical part leaves the scale alone.
        Scale += Scale <= 2.0 ? 0.1 : 0.5;
        if (Scale > kMaxScale)
            Scale = float(kMaxScale);
    } else if (delta < 0) {
        Scale -= Scale <= 2.0 ? 0.1 : 0.5;
        if (Scale < kMinScale)
            Scale = float(kMinScale);
    }
    Proxy->setScale(Scale);
    e->accept();
}

void VideoView::resizeEvent(QResizeEvent* e) { QGraphicsView::resizeEvent(e); }
