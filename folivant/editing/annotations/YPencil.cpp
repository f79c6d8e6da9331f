/*
 * Draws and hit-tests a free-hand stroke from its recorded points.
 */
#include "YPencil.h"

#include "AnnotationGeometry.h"

#include <QPainter>

YPencil::YPencil(const QColor& colour, int width, const QVector<QPoint>& points)
    : points(points)
{
    kind = KindPencil;
    selected = false;
    this->colour = colour;
    this->width = width;
}

bool YPencil::HitTest(const QPoint& p) const { return StrokeHit(p, points); }

void YPencil::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // The points are joined in the order they were recorded, and the polyline is left open and
    // unfilled.
    painter.drawPolyline(points.constData(), int(points.size()));
}
