#pragma once

#include <QImage>

// Sauvola's local threshold: a pixel is ink when it is darker than m * (1 + k * (s / 128 - 1)),
// with m and s the mean and standard deviation of the (2 radius + 1)-square window around it
// (edges repeat outward). Slow lighting changes move m and drop out; plain paper, whose s is
// small, stays white.
namespace Sauvola {

// The picture as 8-bit grey (qGray weights); any format.
QImage ToGrey(const QImage& image);

// A 1-bit picture of the grey picture's size: index 1 (black) for ink, 0 (white) for paper.
QImage Binarize(const QImage& grey, int radius, float k = 0.35f);

// The window radius for a picture of this size: about a 1/80 of its shorter side.
int RadiusFor(const QSize& size);

} // namespace Sauvola
