/*
 * Turns vertical drags and typed text into one number, Value, and reports each change through
 * emitValue(). A press stores the start position and value, the moves work out the new number with
 * NumEditMapping, and the release closes the change. A double click lays the child editor over the
 * box, and its returnPressed() leads to editNumSlot(), which takes the text. SetValue() emits
 * nothing, so an owner can write a reported value back without starting a loop.
 */
#include "CVxFloatNumEdit.h"

#include "CVxNumLineEdit.h"

#include <QApplication>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

CVxFloatNumEdit::CVxFloatNumEdit(QWidget* parent, qint16 decimals)
    : QWidget(parent, Qt::WindowFlags())
    , Decimals(decimals < 0 ? qint16(0) : decimals) // a negative count shows no decimals
{
    PressValue = Value;
    setMouseTracking(true);
    Editor = new CVxNumLineEdit(this);
    Editor->hide();
    // A number reads left to right in every language: in a right-to-left window "-5" would show
    // as "5-".
    Editor->setLayoutDirection(Qt::LeftToRight);
    connect(Editor, &QLineEdit::returnPressed, this, &CVxFloatNumEdit::editNumSlot);
    if (Decimals == 0) {
        IntValidator = new QIntValidator(int(Minimum), int(Maximum), Editor);
        Editor->setValidator(IntValidator);
    } else {
        DoubleValidator = new QDoubleValidator(Minimum, Maximum, Decimals, Editor);
        DoubleValidator->setNotation(QDoubleValidator::StandardNotation);
        Editor->setValidator(DoubleValidator);
    }
}

// The validators belong to the editor, a child of the box.
CVxFloatNumEdit::~CVxFloatNumEdit()
{
    // The editor loses focus while this window is torn down; its signal must not reach a half
    // destroyed box.
    disconnect(Editor, nullptr, this, nullptr);
}

void CVxFloatNumEdit::SetValue(const float& value)
{
    // The negated test also refuses NaN, which fails every comparison. A value out of range is
    // dropped, not clamped: with a range of 0 to 10, 12 leaves the old number.
    if (value == Value || !(Minimum <= value && value <= Maximum))
        return;
    Value = value;
    update();
}

void CVxFloatNumEdit::SetRange(const float& minimum, const float& maximum)
{
    if (!(minimum < maximum))
        return;
    Minimum = minimum;
    Maximum = maximum;
    // The constructor makes just one of the two validators, so only one of these branches runs.
    if (IntValidator)
        IntValidator->setRange(
            NumEditMapping::ReportedInt(minimum), NumEditMapping::ReportedInt(maximum));
    if (DoubleValidator)
        DoubleValidator->setRange(minimum, maximum, Decimals);
}

void CVxFloatNumEdit::SetStep(const float& step)
{
    StepMode = true;
    if (NumEditMapping::AcceptsStep(step, Minimum, Maximum))
        Step = step;
}

void CVxFloatNumEdit::SetEditEnabled(bool enabled)
{
    EditEnabled = enabled;
    update();
}

void CVxFloatNumEdit::SetFontSize(const qint16& size)
{
    if (size <= 0)
        return; // no font has such a size
    FontSize = size;
    QFont font = QApplication::font();
    font.setPointSize(size);
    Editor->setFont(font);
}

void CVxFloatNumEdit::SetMaxLength(const int& length) { Editor->setMaxLength(length); }

void CVxFloatNumEdit::emitValue(bool final)
{
    // Each signal reads Value at the moment it is sent. A slot that calls SetValue() during the
    // first one changes what the next two report.
    emit numValueChanged(Value, final);
    emit valueChangedSignal(Value);
    emit valueChangedInt(NumEditMapping::ReportedInt(Value));
}

void CVxFloatNumEdit::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !EditEnabled)
        return;
    PressPos = event->position().toPoint();
    Dragging = true;
    PressValue = Value;
    FirstMove = true;
    // The spans are worked out once from the value at the press and stay fixed for the whole drag.
    // Step mode doesn't use them.
    if (!StepMode)
        Spans = NumEditMapping::PressSpans(PressValue, Minimum, Maximum, Decimals);
    emitValue(true);
}

void CVxFloatNumEdit::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a button too, so the cursor shows that the box can be
    // dragged before it is pressed.
    setCursor(Qt::SizeVerCursor);
    if (!Dragging)
        return;
    // Waiting for the first move keeps a plain click from opening a change.
    if (FirstMove) {
        emit BeginChange();
        FirstMove = false;
        Changing = true;
    }
    // y grows downwards: a press at 100 and a pointer now at 80 give -20. A normal drag works from
    // PressValue, so only the total distance counts. Step mode works from the current Value, so
    // every move event builds on the one before.
    const int dy = event->position().toPoint().y() - PressPos.y();
    Value = StepMode ? NumEditMapping::StepValue(Value, dy, Step, Minimum, Maximum)
                     : NumEditMapping::DragValue(PressValue, dy, Spans, Minimum, Maximum);
    emitValue(false);
    update();
}

void CVxFloatNumEdit::mouseReleaseEvent(QMouseEvent*)
{
    Dragging = false;
    if (Changing) {
        emit EndChange();
        Changing = false;
    }
    // A drag that comes back to its starting value still ends with EndChange(), but sends no final
    // value.
    if (Value != PressValue)
        emitValue(true);
}

void CVxFloatNumEdit::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Editor->setGeometry(rect().adjusted(1, 1, -1, -1));
    Editor->setFrame(false);
    const QString text = NumEditMapping::EditorText(Value, Decimals);
    Editor->setText(text);
    Editor->setAlignment(Qt::AlignHCenter);
    // With two decimals and the text "3.25" the point is at 1, so the two characters from index 2,
    // "25", are selected and typing replaces only the decimals.
    const int point = text.indexOf(QLatin1Char('.'));
    if (Decimals == 0 || point < 0)
        Editor->selectAll();
    else
        Editor->setSelection(point + 1, Decimals);
    Editor->setFocus();
    Editor->show();
    Typing = true;
    emit BeginChange();
}

void CVxFloatNumEdit::editNumSlot()
{
    if (!Typing)
        return;
    // This must be cleared before hide(): hiding the focused editor makes it lose the focus and
    // emit returnPressed() again, which re-enters this slot and would report the value twice.
    Typing = false;
    const QString text = Editor->text();
    Editor->hide();
    // Text that is no number (empty, "abc", "nan") leaves the value; the typing still ends.
    if (const auto typed = NumEditMapping::TypedValue(text, Minimum, Maximum)) {
        // Assigned directly and not through SetValue(), so typing the same number again is still
        // reported as final.
        Value = *typed;
        emitValue(true);
    }
    emit EndChange();
    update();
}

void CVxFloatNumEdit::resizeEvent(QResizeEvent*)
{
    // The editor gets its geometry only at the double click and would no longer fit. If it has the
    // focus, hiding it also ends the typing and takes the text.
    Editor->hide();
    update();
}

void CVxFloatNumEdit::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    if (FrameVisible) {
        QColor frame = FrameColor;
        if (!EditEnabled) {
            frame = QColor(20, 20, 20);
            painter.fillRect(r.adjusted(1, 1, -1, -1), QColor(80, 80, 80));
        }
        QPen pen(frame);
        pen.setWidth(FrameWidth);
        painter.setPen(pen);
        // drawRect() puts its right and bottom lines one pixel past the given size. A box 100 wide
        // therefore passes 99, which places the line on the last column.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
    QFont font = QApplication::font();
    font.setUnderline(Underline);
    font.setPointSize(FontSize);
    painter.setFont(font);
    painter.setPen(EditEnabled ? TextColor : QColor(150, 150, 150));
    painter.setLayoutDirection(Qt::LeftToRight);
    painter.drawText(r, Qt::AlignCenter, NumEditMapping::ShownText(Value, Decimals));
}
