#pragma once

#include "NumEditMapping.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

class CVxNumLineEdit;
class QDoubleValidator;
class QIntValidator;

// A painted box showing a number within a range. Pressing the left button and moving up or down
// changes the number; a double click opens an inline editor for typing it. With 0 decimals the
// box shows and reports the number as an integer.
//
// The three value signals (numValueChanged, valueChangedSignal, valueChangedInt) always come
// together in this order; the bool of numValueChanged is true for a final value. A drag brings
// BeginChange() at its first move and EndChange() at its release; typing brings BeginChange() at
// the double click and exactly one EndChange() when the typing ends.
class CVxFloatNumEdit : public QWidget {
    Q_OBJECT
public:
    CVxFloatNumEdit(QWidget* parent, qint16 decimals);
    ~CVxFloatNumEdit() override;

    void SetValue(const float& value);
    float GetValue() const { return Value; }
    // Taken only when minimum < maximum; the value is left as it is.
    void SetRange(const float& minimum, const float& maximum);
    void SetMaximum(const float& maximum) { Maximum = maximum; }
    void SetMinimum(const float& minimum) { Minimum = minimum; }
    float GetMaximum() const { return Maximum; }
    float GetMinimum() const { return Minimum; }
    // Switches step mode on; a step in (0, range] replaces the current one (1 at start).
    void SetStep(const float& step);

    void SetFrameVisible(bool visible) { FrameVisible = visible; }
    void SetUnderline(bool underline) { Underline = underline; }
    void SetEditEnabled(bool enabled);
    void SetFrameWidth(const qint16& width) { FrameWidth = width; }
    void SetFrameColor(const QColor& color) { FrameColor = color; }
    void SetTextColor(const QColor& color) { TextColor = color; }
    void SetFontSize(const qint16& size);
    void SetMaxLength(const int& length);

    // For the owner's layout and for tests.
    qint16 GetDecimals() const { return Decimals; }
    bool IsStepMode() const { return StepMode; }
    float GetStep() const { return Step; }
    CVxNumLineEdit* GetEditor() const { return Editor; }

signals:
    void numValueChanged(const float& value, bool final);
    void valueChangedSignal(const float& value);
    void valueChangedInt(const int& value);
    void BeginChange();
    void EndChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void editNumSlot();

private:
    void emitValue(bool final);

    float PressValue = 0.0f;
    QPoint PressPos;
    bool Dragging = false;
    bool Changing = false;
    bool FirstMove = false;
    qint16 Decimals = 0;
    float Value = 0.0f;
    float Maximum = 10.0f;
    float Minimum = -10.0f;
    NumEditMapping::Spans Spans;
    bool FrameVisible = true;
    bool Underline = false;
    bool EditEnabled = true;
    qint16 FontSize = 12;
    qint16 FrameWidth = 2;
    QColor FrameColor { 0, 0, 0 };
    QColor TextColor { 128, 128, 255 };
    CVxNumLineEdit* Editor = nullptr;
    QDoubleValidator* DoubleValidator = nullptr; // decimal mode only
    QIntValidator* IntValidator = nullptr; // integer mode only
    bool StepMode = false;
    float Step = 1.0f;
    // Between the double click and the end of the typing: the editor reports the end of one
    // typing up to three times (its Return, the focus it loses on hiding, the line edit's own
    // Return), and only the first one counts.
    bool Typing = false;
};
