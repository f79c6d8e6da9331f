#pragma once

#include <QLine>
#include <QPoint>
#include <QRect>

// Geometry of dragged rectangles and of the annotation hit tests. Integer pixel positions,
// y growing downwards.

// Puts the corners of a rectangle dragged in any direction in order. A rectangle with one pair
// of equal coordinates is returned as it is.
QRect NormalizeRect(const QRect& rect);

// Euclidean distance, truncated.
int PointDistance(const QPoint& a, const QPoint& b);
// Distance from p to the infinite line through the segment, truncated.
int PointToLineDistance(const QPoint& p, const QLine& line);
// True when p lies outside the segment's extent; tolerance decides which extent counts for
// nearly vertical or horizontal segments.
bool IsOutsideSegmentBox(const QPoint& p, const QLine& line, const int& tolerance);
// True when p lies closer than tolerance to the line and within the segment's extent.
bool HitTestLine(const QPoint& p, const QLine& line, const int& tolerance);
// Direction of the line in whole degrees, screen orientation: 0 right, 90 down, 180 left,
// 270 up; small upward angles give 360. A line of zero length gives 0.
int LineAngle(const QLine& line);
