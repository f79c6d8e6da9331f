/*
 * Converts between pointer movement, text and the number's value, keeping no state. A drag takes
 * its spans from PressSpans at the press and passes them to DragValue with the distance from that
 * press; StepValue works from the current value instead.
 */
#include "NumEditMapping.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace NumEditMapping {

Spans PressSpans(float pressValue, float minimum, float maximum, int decimals)
{
    // With 2 decimals this is 1.2, so a pixel moves 0.01. Near an end of the range it can reach
    // beyond it, which DragValue's Clamp cuts off.
    const double least = 120.0 / std::pow(10.0, decimals);
    Spans spans;
    spans.up = float(std::max(double(maximum) - pressValue, least));
    spans.down = float(std::max(double(pressValue) - minimum, least));
    return spans;
}

float Clamp(float value, float minimum, float maximum)
{
    if (value > maximum)
        return maximum;
    if (value < minimum)
        return minimum;
    return value;
}

float DragValue(float pressValue, int dy, const Spans& spans, float minimum, float maximum)
{
    const double span = dy > 0 ? spans.down : spans.up;
    // In a range of 0 to 1000 pressed at 400, the spans are 600 up and 400 down: 60 pixels up give
    // 700, 60 down give 200.
    return Clamp(float(pressValue - dy / 120.0 * span), minimum, maximum);
}

float StepValue(float current, int dy, float step, float minimum, float maximum)
{
    return Clamp(dy > 0 ? current - step : current + step, minimum, maximum);
}

int ReportedInt(float value)
{
    // Values beyond int come only from ranges set beyond it; they saturate instead of wrapping.
    if (!(value < 2147483648.0f))
        return std::numeric_limits<int>::max();
    if (!(value > -2147483648.0f))
        return std::numeric_limits<int>::min();
    return int(value);
}

QString ShownText(float value, int decimals)
{
    if (decimals <= 0)
        return QString::number(std::trunc(double(value)) + 0.0, 'f', 0); // + 0.0: no "-0"
    return QString::number(double(value), 'f', decimals);
}

// Rounds where ShownText cuts: without decimals 2.7 opens as "3" but is painted as "2".
QString EditorText(float value, int decimals)
{
    return QString::number(double(value), 'f', std::max(decimals, 0));
}

std::optional<float> TypedValue(const QString& text, float minimum, float maximum)
{
    bool ok = false;
    const double typed = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(typed))
        return std::nullopt;
    // Kept in range in double first: a typed 1e300 must not become infinity on its way to float.
    if (typed > maximum)
        return maximum;
    if (typed < minimum)
        return minimum;
    return float(typed);
}

bool AcceptsStep(float step, float minimum, float maximum)
{
    // Subtracting in double keeps a very wide range from overflowing float.
    return step > 0.0f && double(step) <= double(maximum) - double(minimum);
}

} // namespace NumEditMapping
