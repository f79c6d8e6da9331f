/*
 * Draws a button from its current look and moves that look along with the mouse. State picks the
 * picture and also gates the input: while it is Disabled, the press, release, enter and leave
 * handlers return at once. A press sets the pressed look, and the release settles the checked flag
 * and reports the click. Whole-button pictures come first; in caption mode a look without one
 * falls back to the three slices, and the text is drawn on top.
 */
#include "BmpPushButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

BmpPushButton::BmpPushButton(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
}

BmpPushButton::~BmpPushButton() = default;

void BmpPushButton::SetPixmaps(
    const QPixmap* normal, const QPixmap* hover, const QPixmap* pressed, const QPixmap* disabled)
{
    NormalPixmap = normal;
    HoverPixmap = hover;
    PressedPixmap = pressed;
    DisabledPixmap = disabled;
}

// The handlers and the painting test State, while Enabled is only what IsButtonEnabled() reports.
// The widget's own Qt enabled flag is not touched.
void BmpPushButton::SetButtonEnabled(bool enabled)
{
    Enabled = enabled;
    State = enabled ? Normal : Disabled;
    update();
}

void BmpPushButton::SetCheckMode(int mode)
{
    CheckMode = mode;
    // Checked is not cleared when checking is switched off, which is why keepsCheckedLook() tests
    // both flags.
    Checkable = mode == 1 || mode == 2;
}

void BmpPushButton::SetChecked(bool checked)
{
    if (!Checkable)
        return;
    Checked = checked;
    // A disabled button stores the new flag but keeps its disabled look.
    if (State != Disabled)
        State = checked ? Pressed : Normal;
    update();
}

void BmpPushButton::SetText(const char* text)
{
    // Zeroing all 128 bytes first terminates any text of up to 127 bytes and makes a null text an
    // empty caption.
    std::memset(Caption, 0, sizeof Caption);
    if (text) {
        size_t length = std::strlen(text);
        if (length > sizeof Caption - 1) {
            // text[127] is the first byte dropped. If a three-byte character starts at byte 126,
            // text[127] is a continuation byte, so length steps back to 126 and bytes 0 to 125 are
            // kept.
            length = sizeof Caption - 1;
            // Never end inside a character: back off over its continuation bytes and its lead.
            if ((uchar(text[length]) & 0xC0) == 0x80) {
                while (length > 0 && (uchar(text[length]) & 0xC0) == 0x80)
                    --length;
            }
        }
        std::memcpy(Caption, text, length);
    }
    CaptionMode = true;
}

void BmpPushButton::SetFontSize(const int& pointSize) { FontSize = pointSize; }

void BmpPushButton::DrawFrame(QPainter* painter, const QRect& r)
{
    const int w = r.width();
    const int h = r.height();
    painter->setPen(Qt::white);
    painter->drawLine(0, 0, w, 0);
    painter->drawLine(0, 0, 0, h);
    // Black is drawn last, so it takes the top right and bottom left corners that both colours
    // cover. Only the size of r counts: the frame starts at the painter's origin.
    painter->setPen(Qt::black);
    painter->drawLine(0, h - 1, w, h - 1);
    painter->drawLine(w - 1, 0, w - 1, h);
}

void BmpPushButton::mousePressEvent(QMouseEvent* event)
{
    if (State == Disabled)
        return;
    if (event->button() == Qt::RightButton) {
        emit buttonMouseRClicked();
        return;
    }
    State = Pressed;
    emit buttonPressed();
    update();
}

// The release counts wherever the pointer is: a press inside and a release anywhere is a click.
void BmpPushButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton || State == Disabled)
        return;
    if (!Checkable) {
        State = Hover;
    } else {
        if (CheckMode == 1)
            Checked = !Checked;
        else
            Checked = true; // a latch is unchecked only by SetChecked
        State = Checked ? Pressed : Hover;
    }
    // Checked and State are settled before the signal, so a slot reads the new values, and a state
    // it sets itself is not overwritten afterwards.
    emit buttonClicked();
    update();
}

void BmpPushButton::enterEvent(QEnterEvent*)
{
    // A checked button shows the pressed look permanently; hovering would otherwise replace it.
    if (State == Disabled || keepsCheckedLook())
        return;
    State = Hover;
    update();
}

void BmpPushButton::leaveEvent(QEvent*)
{
    if (State == Disabled || keepsCheckedLook())
        return;
    State = Normal;
    update();
}

void BmpPushButton::resizeEvent(QResizeEvent*) { update(); }

void BmpPushButton::drawSlices(QPainter& painter, int state)
{
    // The caps are 4 pixels wide and stretched to the full height. At a width of 100 they sit at x
    // 0 and 96, and the first pixel column of the middle picture is stretched over the 92 pixels
    // between them.
    const int w = width();
    const int h = height();
    painter.drawPixmap(QRect(0, 0, 4, h), LeftSlices[state]);
    if (!MiddleSlices[state].isNull())
        painter.drawPixmap(QRect(4, 0, w - 8, h), MiddleSlices[state].copy(0, 0, 1, 24));
    painter.drawPixmap(QRect(w - 4, 0, 4, h), RightSlices[state]);
}

void BmpPushButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPen pen; // black
    const QRect whole = rect();
    if (State == Disabled) {
        if (DisabledPixmap) {
            painter.drawPixmap(whole, *DisabledPixmap);
            pen.setColor(QColor(0, 0, 0));
        } else if (CaptionMode) {
            drawSlices(painter, Disabled);
        }
    } else {
        const QPixmap* picture = State == Hover ? HoverPixmap
            : State == Pressed                  ? PressedPixmap
                                                : NormalPixmap;
        if (picture)
            painter.drawPixmap(whole, *picture);
        else if (CaptionMode)
            drawSlices(painter, State);
        pen.setColor(QColor(204, 204, 204));
    }
    if (!CaptionMode)
        return;
    QFont font = QApplication::font();
    font.setPointSize(FontSize);
    painter.setFont(font);
    painter.setPen(pen);
    // Centring in a height reduced by 2 lifts the text by one pixel: a 24 pixel button centres it
    // at 11, not 12. tr() looks the caption up as a source text and returns it unchanged if there
    // is no translation.
    painter.drawText(QRect(0, 0, width(), height() - 2), Qt::AlignCenter, tr(Caption));
}
