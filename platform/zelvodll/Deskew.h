#pragma once

#include <QImage>
#include <QRect>

// Straightening of camera frames: the skew of the page's text lines is measured with Leptonica,
// the frame turned by it and cut to the bright page lying on the darker table.
namespace Deskew {

// Degrees by which the picture is to be turned clockwise (on screen) to set its lines level; 0
// when no skew can be found with confidence. Works on a reduced copy, so it is cheap per frame.
double FindSkewDegrees(const QImage& image);

// The bright page in the picture: rows and columns where at least half as many pixels are brighter
// than the Otsu level as in the brightest row or column. An empty rectangle when the picture has
// no such contrast.
QRect FindPage(const QImage& image);

// The picture turned clockwise by the angle (dark where the turn brings in new area).
QImage Rotate(const QImage& image, double degrees);

// Where the page lies in the picture turned by the angle (Rotate's result); an empty rectangle
// when no page is found or it fills the turned picture.
QRect PageAfterTurn(const QImage& image, double degrees);

// The part of Rotate's result that lies in area (all of it when area is empty), without turning
// the rest: for a video the page is much smaller than the frame. The result is Format_RGB32.
QImage RotatePart(const QImage& image, double degrees, const QRect& area);

} // namespace Deskew
