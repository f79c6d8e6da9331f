#pragma once

#include <QRect>
#include <QSize>

#include <optional>

// Where the slider draws its groove and handle and which value a pixel stands for, and the row
// of the slider box; apart from the widgets.
namespace SliderGeometry {

constexpr int HandleSize = 17;

// The groove: a 4-pixel strip 5 pixels in from both ends, on the widget's vertical centre.
// Any orientation but 1 (horizontal) gives a vertical strip in the middle fifth of the width.
QRect Groove(const QSize& widget, int orientation);

// x limited to the groove's first and last column (the first when the groove has no width).
int LimitToGroove(const QRect& groove, int x);

// The column of the value: groove width x the value's share of the range, from the groove's
// left; limited to the groove, and its left end when the range is empty.
int ValueX(const QRect& groove, float value, float minimum, float maximum);

// The handle placed for a value at column x: its left at x - 8.5 cut toward zero.
QRect HandleForValue(const QRect& groove, int x);
// The handle centred on column x, as a drag leaves it.
QRect HandleCentredOn(const QRect& groove, int x);

// The value under column x: the groove's first column is the minimum, its last the maximum.
// Nothing for a groove under 2 pixels, which has no columns to tell apart; the minimum when
// the range is empty.
std::optional<float> ValueAtX(const QRect& groove, int x, float minimum, float maximum);

// The slider box's row: caption, slider, number box. The number box begins 10 pixels after the
// slider and reaches 10 pixels beyond the box, which clips it; the slider never gets a negative
// width.
struct BoxLayout {
    QRect caption;
    QRect slider;
    QRect numberBox;
};
BoxLayout LineEditBoxLayout(const QSize& box, int numberBoxWidth);

} // namespace SliderGeometry
