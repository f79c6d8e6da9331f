/*
 * Draws a rectangle outline between start and end and answers hits on its edges.
 */
#include "YRect.h"

#include "AnnotationGeometry.h"

#include <QPainter>

YRect::YRect(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBase(start, end)
{
    kind = KindRect;
    selected = false;
    this->colour = colour;
    this->width = width;
}

bool YRect::HitTest(const QPoint& p) const { return RectOutlineHit(p, start, end); }

void YRect::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // drawRect also fills with the current brush, so it is cleared to leave the picture visible
    // inside.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Box());
}
