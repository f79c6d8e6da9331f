#pragma once

#include <QPoint>

class QPainter;

// The two figures drawn along a segment with the painter's current pen. Both draw nothing for a
// segment shorter than 10 pixels.

// A line of one-pixel strokes and gaps on a slight wave, from a to b.
void DrawBreakLine(QPainter& painter, const QPoint& a, const QPoint& b);
// A line from a to b with its head at b.
void DrawArrow(QPainter& painter, const QPoint& a, const QPoint& b);
