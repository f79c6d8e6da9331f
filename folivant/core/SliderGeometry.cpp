/*
 * Computes a slider's rectangles and converts between values and pixel columns, touching no
 * widget. The strip from Groove feeds the other slider functions: ValueX turns a value into a
 * column and ValueAtX turns a column back. ValueX scales by the groove's width and ValueAtX by one
 * less, so a round trip may shift the value.
 */
#include "SliderGeometry.h"

#include <algorithm>

namespace SliderGeometry {

namespace {

    // The groove's vertical centre, between pixel rows.
    double centreY(const QRect& groove) { return groove.top() + groove.height() / 2.0; }

    // For a widget 40 high the groove's top is 18, so the centre is 20 and 12.5 is cut to 12.
    int handleTop(const QRect& groove) { return int(centreY(groove) - 8.5 + 1.0); }

} // namespace

QRect Groove(const QSize& widget, int orientation)
{
    const int w = widget.width();
    const int h = widget.height();
    if (orientation == 1)
        return QRect(5, int(h / 2.0 - 2.0), w - 10, 4);
    return QRect(int(w * 0.4), 5, int(w * 0.2), h - 10);
}

int LimitToGroove(const QRect& groove, int x)
{
    return std::max(groove.left(), std::min(x, groove.right()));
}

int ValueX(const QRect& groove, float value, float minimum, float maximum)
{
    // Written negated so that a NaN limit also ends here.
    if (!(maximum > minimum))
        return groove.left();
    const double share = (double(value) - minimum) / (double(maximum) - minimum);
    const double x = groove.left() + groove.width() * share;
    // Limited before the conversion: a value outside a range set after it stays representable.
    if (!(x > groove.left()))
        return groove.left();
    if (x >= groove.right())
        return LimitToGroove(groove, groove.right());
    return int(x);
}

QRect HandleForValue(const QRect& groove, int x)
{
    // Column 20 gives 11.5, cut to 11; a handle centred on 20 starts at 12.
    return QRect(int(x - 8.5), handleTop(groove), HandleSize, HandleSize);
}

QRect HandleCentredOn(const QRect& groove, int x)
{
    return QRect(x - HandleSize / 2, handleTop(groove), HandleSize, HandleSize);
}

std::optional<float> ValueAtX(const QRect& groove, int x, float minimum, float maximum)
{
    if (groove.width() < 2)
        return std::nullopt;
    if (maximum == minimum)
        return minimum;
    const double share = double(LimitToGroove(groove, x) - groove.left()) / (groove.width() - 1);
    return float(minimum + (double(maximum) - minimum) * share);
}

BoxLayout LineEditBoxLayout(const QSize& box, int numberBoxWidth)
{
    const int w = box.width();
    const int h = box.height();
    BoxLayout layout;
    layout.caption = QRect(0, 6, 60, h);
    // With a box 300 wide and a number box of 80, the slider takes 160 pixels from column 60.
    layout.slider = QRect(60, 0, std::max(0, w - numberBoxWidth - 60), h);
    layout.numberBox = QRect(w - numberBoxWidth + 10, 0, numberBoxWidth, h);
    return layout;
}

} // namespace SliderGeometry
