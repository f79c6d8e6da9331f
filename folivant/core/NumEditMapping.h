#pragma once

#include <QString>

#include <optional>

// The arithmetic of the drag number box, apart from the widget: how a vertical drag moves the
// value, how the value is shown and how a typed text becomes a value.
namespace NumEditMapping {

// What 120 pixels of drag add upwards and subtract downwards, fixed at each press.
struct Spans {
    float up = 0.0f;
    float down = 0.0f;
};

// The spans at a press: the distance from the press value to each end of the range, but at
// least 120 / 10^decimals, so that one pixel moves at least one unit of the last shown digit.
Spans PressSpans(float pressValue, float minimum, float maximum, int decimals);

// The value after a drag of dy pixels (positive downwards) from the press value, kept in range.
float DragValue(float pressValue, int dy, const Spans& spans, float minimum, float maximum);

// In step mode each move event adds one step (upwards, or without vertical movement) or takes
// one away (downwards), from the current value, kept in range.
float StepValue(float current, int dy, float step, float minimum, float maximum);

float Clamp(float value, float minimum, float maximum);

// The integer the box reports: the value cut toward zero.
int ReportedInt(float value);

// The painted text: fixed notation with the decimals; in integer mode the value cut toward zero.
QString ShownText(float value, int decimals);

// The text the inline editor opens with: the value rounded to the decimals.
QString EditorText(float value, int decimals);

// A typed text as a value kept in range; nothing for a text that is not a finite number.
std::optional<float> TypedValue(const QString& text, float minimum, float maximum);

// Steps the box takes: more than 0 and at most the width of the range.
bool AcceptsStep(float step, float minimum, float maximum);

} // namespace NumEditMapping
