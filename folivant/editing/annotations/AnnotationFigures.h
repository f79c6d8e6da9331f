#pragma once

#include <QPoint>

class QPainter;
class QRect;

// The two figures drawn along a segment with the painter's current pen. Both draw nothing for a
// segment shorter than 10 pixels.

// A line of one-pixel strokes and gaps on a slight wave, from a to b.
void DrawBreakLine(QPainter& painter, const QPoint& a, const QPoint& b);
// A line from a to b with its head at b.
void DrawArrow(QPainter& painter, const QPoint& a, const QPoint& b);
// A callout's leader: a 30-pixel line out of the middle of the box's left edge (from just past
// its right edge, fromRight), then an arrow from that line's far end to target.
void DrawLeader(QPainter& painter, const QRect& box, bool fromRight, const QPoint& target);
