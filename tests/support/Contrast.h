#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// How well one colour reads on another: the ratio of their relative luminances, each plus 0.05,
// from 1 (the same) to 21 (black on white). Text reads well from 4.5 to 1.
inline double ContrastRatio(const QColor& a, const QColor& b)
{
    auto luminance = [](const QColor& c) {
        auto linear = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
