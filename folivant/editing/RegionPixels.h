#pragma once

#include <QRect>
#include <QSize>

// The picture pixels under a region of the editor: the region's first and last column and row
// become single-precision fractions of the editor's size, scaled to the picture's size and cut
// toward zero, both corners inclusive; the result is clipped to the picture. Empty when the
// region is empty or lies wholly outside the picture, or either size is empty.
QRect RegionToPicturePixels(const QRect& region, const QSize& editorSize, const QSize& pictureSize);
