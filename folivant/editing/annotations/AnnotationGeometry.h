#pragma once

#include <QPoint>
#include <QRect>
#include <QVector>

// Hit-test geometry of the annotation shapes, in layer pixels.

// Tolerance of every outline hit, in pixels.
constexpr int ShapeHitTolerance = 5;

// Within ShapeHitTolerance of the segment a-b and inside its extent.
bool SegmentHit(const QPoint& p, const QPoint& a, const QPoint& b);
// The four edges of the rectangle with corners a and b, taken in the order given.
bool RectOutlineHit(const QPoint& p, const QPoint& a, const QPoint& b);
// Near the outline of the ellipse inside the box with corners a and b. The outline is sampled once
// per pixel column, by absolute half-width, so a box dragged right to left hits as well.
bool EllipseOutlineHit(const QPoint& p, const QPoint& a, const QPoint& b);
// Closer than 8 pixels to one of the recorded points (not to the lines between them).
bool StrokeHit(const QPoint& p, const QVector<QPoint>& points);

// Edges of a rectangle, as the layer numbers them.
enum RectEdge { EdgeNone = 0, EdgeTop = 1, EdgeRight = 2, EdgeLeft = 3, EdgeBottom = 4 };
// The first edge of r within ShapeHitTolerance of p, tried top, bottom, left, right.
RectEdge RectEdgeAt(const QRect& r, const QPoint& p);

// The box with corners a and b in order, both corner pixels inside.
QRect BoxOf(const QPoint& a, const QPoint& b);
// The box with corners a and b, edges included, whatever the corners' order.
bool BoxContains(const QPoint& a, const QPoint& b, const QPoint& p);
