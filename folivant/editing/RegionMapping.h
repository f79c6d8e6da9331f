#pragma once

#include <QRect>
#include <QSize>

// The picture pixels under a region of the editor: the region's first and last column and row
// are scaled by single-precision fractions of the editor's size and truncated, both corners
// inclusive, and the result is clipped to the picture. Empty when the region is empty, lies
// wholly outside the picture or the editor has no size.
QRect RegionToPicture(const QRect& region, const QSize& editorSize, const QSize& pictureSize);
