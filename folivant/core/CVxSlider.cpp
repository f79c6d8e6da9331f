/*
 * Maps a handle on a groove to a number between two limits and back. HandleFollowsValue says which
 * side leads: setValue() places the handle from the number, while a press or drag places it from
 * the pointer and reads the number off the groove. placeHandle() does both and refreshes
 * GrooveRect, so it runs before a position is turned into a value. SliderGeometry does the
 * arithmetic, and the four pictures belong to the slider.
 */
#include "CVxSlider.h"

#include "SliderGeometry.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace {

// Replaces an owned picture, deleting the one it held.
void replacePixmap(QPixmap*& field, QPixmap* picture)
{
    // Setting the picture already held must not delete it, or the field would point to freed
    // memory.
    if (field != picture)
        delete field;
    field = picture;
}

} // namespace

CVxSlider::CVxSlider(QWidget* parent, qint16)
    : QWidget(parent, Qt::WindowFlags())
{
    setFocusPolicy(Qt::ClickFocus);
    SetRange(-50.0f, 50.0f);
    setValue(0.0f);
    PressValue = Value;
    setMouseTracking(true);
    HoverHandlePixmap = new QPixmap(QStringLiteral(":/Folivant/picture/TicksYellow.png"));
    NormalHandlePixmap = new QPixmap(QStringLiteral(":/Folivant/picture/TicksOrange.png"));
    PressedHandlePixmap = new QPixmap(QStringLiteral(":/Folivant/picture/TicksGreen.png"));
    SetGroove(true, new QPixmap(QStringLiteral(":/Folivant/picture/slider_jindu.png")),
        QColor(255, 255, 255));
}

CVxSlider::~CVxSlider()
{
    delete HoverHandlePixmap;
    delete NormalHandlePixmap;
    delete PressedHandlePixmap;
    delete GroovePixmap;
}

void CVxSlider::SetRange(const float& minimum, const float& maximum)
{
    // Equal limits are accepted, reversed ones and NaN are not. Value is left as it is, even if it
    // lies outside the new range.
    if (!(minimum <= maximum))
        return;
    Minimum = minimum;
    Maximum = maximum;
}

void CVxSlider::setValue(const float& value)
{
    // An equal value returns before HandleFollowsValue is set. An owner that writes a dragged
    // value straight back thus leaves the handle under the pointer.
    if (!(Minimum <= value && value <= Maximum) || value == Value)
        return;
    HandleFollowsValue = true;
    Value = value;
    placeHandle();
    update();
}

void CVxSlider::SetOrientation(int orientation) { Orientation = orientation; }

// The slider takes ownership of the three pictures. They must be separate heap objects, since each
// one is deleted on its own when replaced or in the destructor.
void CVxSlider::SetHandlePixmaps(QPixmap* hover, QPixmap* pressed, QPixmap* normal)
{
    replacePixmap(HoverHandlePixmap, hover);
    replacePixmap(PressedHandlePixmap, pressed);
    replacePixmap(NormalHandlePixmap, normal);
}

void CVxSlider::SetGroove(bool usePixmap, QPixmap* groove, QColor color)
{
    UseGroovePixmap = usePixmap;
    replacePixmap(GroovePixmap, groove);
    GrooveColor = color;
}

void CVxSlider::SetBackgroundColor(const QColor& color)
{
    setPalette(QPalette(color));
    update();
}

void CVxSlider::placeHandle()
{
    GrooveRect = SliderGeometry::Groove(size(), Orientation);
    if (Orientation != 1)
        return;
    if (HandleFollowsValue) {
        HandleRect = SliderGeometry::HandleForValue(
            GrooveRect, SliderGeometry::ValueX(GrooveRect, Value, Minimum, Maximum));
    } else {
        // The limited x is stored back, so a press beside the groove is read as a press on its
        // nearest end.
        MousePos.setX(SliderGeometry::LimitToGroove(GrooveRect, MousePos.x()));
        HandleRect = SliderGeometry::HandleCentredOn(GrooveRect, MousePos.x());
    }
}

// A vertical slider lays out its groove only, and a groove under 2 pixels has no values to
// point at: neither takes presses or drags.
bool CVxSlider::takesInput() const
{
    // The groove is worked out from the current size, so the answer doesn't depend on an earlier
    // layout.
    return Orientation == 1 && SliderGeometry::Groove(size(), Orientation).width() >= 2;
}

void CVxSlider::setHandleState(int state)
{
    if (HandleState == state)
        return;
    HandleState = state;
    update();
}

void CVxSlider::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !takesInput())
        return;
    Dragging = true;
    HandleFollowsValue = false;
    MousePos = event->position().toPoint();
    HandleState = 3;
    PressValue = Value;
    // Sent while Value still holds the old number, so a slot can record the state before the
    // change.
    emit BeginChange();
    // This comes before ValueAtX() because it refreshes GrooveRect and limits MousePos to it. If
    // no value results, the old one is kept and still reported.
    placeHandle();
    update();
    if (const auto value = SliderGeometry::ValueAtX(GrooveRect, MousePos.x(), Minimum, Maximum))
        Value = *value;
    emit valueChanged(Value, true);
}

void CVxSlider::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    if (Dragging) {
        // Dragging stays set, so the drag goes on once the slider is large enough again.
        if (!takesInput())
            return; // shrunk under the pointer
        MousePos = pos;
        placeHandle();
        update();
        // During a drag the number is read at the handle's centre, so it matches the handle as
        // drawn.
        if (const auto value
            = SliderGeometry::ValueAtX(GrooveRect, HandleRect.center().x(), Minimum, Maximum))
            Value = *value;
        emit valueChanged(Value, false);
        return;
    }
    // 1 is the hover look, 3 the pressed one, and any other state draws the normal picture.
    // Leaving the handle changes only a hover state.
    if (HandleRect.contains(pos))
        setHandleState(1);
    else if (HandleState == 1)
        setHandleState(2);
}

void CVxSlider::mouseReleaseEvent(QMouseEvent*)
{
    HandleState = 2;
    Dragging = false;
    update();
    // PressValue dates from before the press, so a click that moves the value from 3 to 4 counts
    // as a change even without a drag. EndChange() goes out before the final value.
    if (Value != PressValue) {
        emit EndChange();
        emit valueChanged(Value, true);
        emit valueChanged2(Value, true);
    }
}

void CVxSlider::resizeEvent(QResizeEvent*) { placeHandle(); }

void CVxSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (UseGroovePixmap && GroovePixmap)
        painter.drawPixmap(GrooveRect, *GroovePixmap);
    else
        painter.fillRect(GrooveRect, GrooveColor);
    const QPixmap* handle = HandleState == 1 ? HoverHandlePixmap
        : HandleState == 3                   ? PressedHandlePixmap
                                             : NormalHandlePixmap;
    // A null picture simply leaves the handle undrawn.
    if (handle && HandleRect.isValid())
        painter.drawPixmap(HandleRect, *handle);
}
