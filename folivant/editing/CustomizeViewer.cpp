/*
 * Turns mouse, wheel and button input into pan, zoom and rotation of one embedded editor widget,
 * or into synthetic mouse events for the annotation layer. MoveModeOn picks between panning and
 * annotating on each event. Control also runs backwards: when the editor reloads a picture without
 * keeping the view, it calls ResetView and ShowPictureTop here, so most setters that load a
 * picture or change its colour mode also reset zoom and rotation. The scale member and the global
 * ViewRotationAngle hold the wanted state, and the item is updated from them after every change.
 */
#include "CustomizeViewer.h"

#include "AnnotationLayerWidget.h"
#include "LazyIcon.h"
#include "PixWidget.h"
#include "ProgramState.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMouseEvent>
#include <QWheelEvent>

int ViewRotationAngle = 0;

CustomizeViewer::CustomizeViewer(QWidget* parent)
    : QGraphicsView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    scene = new QGraphicsScene(this);
    setScene(scene);
    // Created without a parent because a scene embeds only a top-level widget; the proxy then owns
    // the editor, the scene owns the proxy, and the view owns the scene.
    editor = new PixWidget();
    editor->SetView(this);
    pictureItem = scene->addWidget(editor);
    pictureItem->setTransformOriginPoint(pictureItem->boundingRect().center());
    pictureItem->setGeometry(QRectF(0, 0, 500, 700));
    dragging = false;
    scale = ResetScale;
    // Moves must arrive with no button held too, for the open-hand cursor and for the layer's own
    // move handling.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // The tile is a PNG whatever its name says.
    background = ReadPng(QStringLiteral(":/Folivant/picture/operback.jpg"));
    if (!background.isNull()) {
        setBackgroundBrush(QBrush(background));
        // The tile covers all the view shows: the plain fill beneath it, a whole screen of
        // pixels on every paint, is left out.
        viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

CustomizeViewer::~CustomizeViewer() = default;

// --- Slots ---------------------------------------------------------------------------------

void CustomizeViewer::SetCurItemData(void* data)
{
    // A null record hides the item and makes the editor drop its owned record. A non-null one may
    // first ask whether to save existing shapes.
    pictureItem->setVisible(data != nullptr);
    editor->SetCurItemData(data);
}

void CustomizeViewer::SetCurItemData2(const QString& path)
{
    // The editor ignores an empty path and keeps its last picture, so hiding the item is what
    // takes that picture off the screen.
    pictureItem->setVisible(!path.isEmpty());
    editor->SetCurItemData2(path);
}

void* CustomizeViewer::GetCurItemData()
{
    return editor->GetCurItemData();
}

QString CustomizeViewer::GetCurItemPath()
{
    return editor->GetCurItemPath();
}

void CustomizeViewer::SetRemarkPixSlot(const QPixmap& picture)
{
    editor->Layer()->InsertPicture(picture);
}

void CustomizeViewer::AddRemarkAreaSlot(const float& factor, bool)
{
    editor->addRemarkAreaSlot(factor);
}

// Each of these sets its own mode, clears the other three and reloads the picture with the view
// reset. Turning the threshold on also opens its dialog.
void CustomizeViewer::DoThreshold(bool on) { editor->DoThreshold(on); }
void CustomizeViewer::DoGray(bool on) { editor->DoGray(on); }
void CustomizeViewer::DoReverse(bool on) { editor->DoReverse(on); }
void CustomizeViewer::DoAdapThresh(bool on) { editor->DoAdapThreshold(on); }

bool CustomizeViewer::SaveChangedImage(const QString& path)
{
    return editor->SaveChangedImage(path);
}

// --- Methods -------------------------------------------------------------------------------

void CustomizeViewer::LoadPicture(const QString& path)
{
    // Unlike SetCurItemData2, this leaves the item's visibility as it was.
    editor->SetCurItemData2(path);
}

void CustomizeViewer::SetToolType(const int& tool)
{
    AnnotationLayerWidget* layer = editor->Layer();
    layer->SetTool(tool);
    if (tool == AnnotationLayerWidget::ToolPointer) {
        layer->SetRegionShown(false);
        layer->update();
    } else if (tool == AnnotationLayerWidget::ToolInsertRemark) {
        editor->ReloadKeepingView();
    }
}

void CustomizeViewer::SetPenColor(const QColor& color) { editor->Layer()->SetColor(color); }
QColor CustomizeViewer::GetPenColor() const { return editor->Layer()->GetColor(); }
void CustomizeViewer::SetPenWidth(int width) { editor->Layer()->SetPenWidth(width); }
void CustomizeViewer::SetTextFont(const QFont& font) { editor->Layer()->SetTextFont(font); }
QFont CustomizeViewer::GetTextFont() const { return editor->Layer()->GetTextFont(); }
void CustomizeViewer::DeleteSelectedShapes() { editor->Layer()->DeleteSelectedShapes(); }
void CustomizeViewer::ClearShapes() { editor->Layer()->ClearShapes(); }
bool CustomizeViewer::HasShapes() const { return editor->Layer()->HasShapes(); }
void CustomizeViewer::CutRegion() { editor->slotCutMenuSave(); }
bool CustomizeViewer::SaveToFile(const QString& path) { return editor->SaveToFile(path); }
bool CustomizeViewer::SaveCurrent() { return editor->SaveCurrent(); }
bool CustomizeViewer::SaveOverOwnFile() { return editor->SaveOverOwnFile(); }

// --- Zoom and rotation ---------------------------------------------------------------------

void CustomizeViewer::centreOrigin()
{
    // The origin is a stored point that does not follow the item's size, so it is set again before
    // each zoom or turn. A 500 x 700 item turns about (250, 350); grown to 500 x 900 it needs
    // (250, 450).
    pictureItem->setTransformOriginPoint(pictureItem->boundingRect().center());
}

void CustomizeViewer::applyScale()
{
    centreOrigin();
    pictureItem->setScale(scale);
}

void CustomizeViewer::ResetView()
{
    // Zoom and angle go back to their start values; the item's position and the scroll bars stay
    // as they are.
    scale = ResetScale;
    ViewRotationAngle = 0;
    centreOrigin();
    pictureItem->setScale(scale);
    pictureItem->setRotation(0);
}

void CustomizeViewer::ShowPictureTop()
{
    // After the scene has grown to the picture's new place: its rectangle is updated from the
    // event loop, and scrolling before that would stop at the old bounds.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QRectF shown = pictureItem->sceneBoundingRect();
            const QRectF seen = mapToScene(viewport()->rect()).boundingRect();
            if (shown.isEmpty() || seen.isEmpty())
                return;
            // centerOn takes the middle of the view, so half the visible height is added to the
            // top. With the picture's top at 0 and 900 units visible, y is 450 and the view spans
            // 0 to 900.
            const qreal y = shown.height() > seen.height() ? shown.top() + seen.height() / 2
                                                           : shown.center().y();
            centerOn(shown.center().x(), y);
        },
        Qt::QueuedConnection);
}

// The scale is single precision while the steps and bounds are double, as the zoom steps always
// were: 1.0 + 0.1 lands just above 1.1, so the next step is already a large one.
void CustomizeViewer::ZoomIn()
{
    scale = double(scale) <= 1.1 ? float(double(scale) + 0.1) : float(double(scale) + 0.5);
    if (double(scale) > 7.0)
        scale = 7.0f;
    applyScale();
}

void CustomizeViewer::ZoomOut()
{
    // From 1.6 the steps go to 1.1, 0.6 and 0.5: the single-precision 1.1 lies just above the
    // bound and still takes the large step.
    scale = double(scale) <= 1.1 ? float(double(scale) - 0.1) : float(double(scale) - 0.5);
    if (double(scale) < 0.5)
        scale = 0.5f;
    applyScale();
}

void CustomizeViewer::RotateLeft()
{
    ViewRotationAngle -= 90;
    centreOrigin();
    pictureItem->setRotation(ViewRotationAngle);
}

void CustomizeViewer::RotateRight()
{
    ViewRotationAngle += 90;
    centreOrigin();
    pictureItem->setRotation(ViewRotationAngle);
}

// --- Mouse ---------------------------------------------------------------------------------

QPointF CustomizeViewer::toEditor(const QPoint& viewPos) const
{
    // The first mapping undoes scrolling, the second the item's position, zoom and rotation. With
    // the item at the origin, 500 x 700 and zoom 2, scene point (450, 350) becomes (350, 350).
    return pictureItem->mapFromScene(mapToScene(viewPos));
}

bool CustomizeViewer::insidePicture(const QPointF& itemPos) const
{
    return pictureItem->isVisible() && pictureItem->contains(itemPos);
}

// The layer gets the point truncated toward zero, with the button but no buttons held and no
// modifiers, before this handler returns.
void CustomizeViewer::forward(QEvent::Type type, const QPointF& itemPos, Qt::MouseButton button)
{
    // Item coordinates serve as layer coordinates because the layer fills the editor's whole
    // rectangle.
    const QPointF local(int(itemPos.x()), int(itemPos.y()));
    QMouseEvent event(type, local, QCursor::pos(), button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(editor->Layer(), &event);
}

void CustomizeViewer::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QPointF item = toEditor(pos);
    if (event->button() == Qt::LeftButton) {
        if (MoveModeOn) {
            if (insidePicture(item)) {
                pressPosition = pos;
                dragging = true;
                // The offset from the item's position to the press stays fixed during the drag.
                // Pressed at x 300 with the item at 100 it is 200, so moving to 320 puts the item
                // at 120.
                dragOffsetX = float(pressPosition.x() - pictureItem->pos().x());
                dragOffsetY = float(pressPosition.y() - pictureItem->pos().y());
            }
        } else {
            forward(QEvent::MouseButtonPress, item, Qt::LeftButton);
        }
    } else if (event->button() == Qt::RightButton) {
        if (insidePicture(item))
            forward(QEvent::MouseButtonPress, item, Qt::RightButton);
    }
}

void CustomizeViewer::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    lastMovePosition = pos;
    const QPointF item = toEditor(pos);
    if (!MoveModeOn)
        forward(QEvent::MouseMove, item, Qt::NoButton);
    if (dragging && MoveModeOn) {
        setCursor(Qt::ClosedHandCursor);
        pictureItem->setPos(pos.x() - dragOffsetX, pos.y() - dragOffsetY);
    } else if (!dragging && MoveModeOn) {
        setCursor(insidePicture(item) ? Qt::OpenHandCursor : Qt::ArrowCursor);
    }
}

void CustomizeViewer::mouseReleaseEvent(QMouseEvent* event)
{
    // Cleared in either mode and for any button, so a drag cannot outlive a mode change made while
    // the button was down.
    dragging = false;
    if (!MoveModeOn)
        forward(QEvent::MouseButtonRelease, toEditor(event->position().toPoint()), event->button());
}

void CustomizeViewer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        return;
    const QPoint pos = event->position().toPoint();
    const QPointF item = toEditor(pos);
    if (!MoveModeOn)
        forward(QEvent::MouseButtonDblClick, item, event->button());
    if (!insidePicture(item)) {
        ResetView();
        // This sets the unscaled top-left corner. As zoom 2 grows the item about its centre, a 500
        // x 700 picture reaches 250 left of and 350 above the clicked point.
        pictureItem->setPos(mapToScene(pos));
    }
}

void CustomizeViewer::wheelEvent(QWheelEvent* event)
{
    const int delta = event->angleDelta().y();
    if (delta > 0) {
        // The small steps last up to 2.0 here, not 1.1: from 2.0 the wheel goes to 2.1, then 2.6.
        // Each event is one step whatever its delta, and the base class is not called, so the
        // wheel never scrolls the view.
        scale = double(scale) <= 2.0 ? float(double(scale) + 0.1) : float(double(scale) + 0.5);
        if (double(scale) > 7.0)
            scale = 7.0f;
    } else if (delta < 0) {
        scale = double(scale) <= 2.0 ? float(double(scale) - 0.1) : float(double(scale) - 0.5);
        if (double(scale) < 0.5)
            scale = 0.5f;
    }
    applyScale();
}

void CustomizeViewer::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
}
