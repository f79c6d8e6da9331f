/*
 * Draws an ellipse outline in the box start-end and answers hits on that outline.
 */
#include "YEllipse.h"

#include "AnnotationGeometry.h"

#include <QPainter>

YEllipse::YEllipse(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBase(start, end)
{
    kind = KindEllipse;
    selected = false;
    this->colour = colour;
    this->width = width;
}

bool YEllipse::HitTest(const QPoint& p) const { return EllipseOutlineHit(p, start, end); }

void YEllipse::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // A brush left on the painter would otherwise fill the ellipse and hide the picture.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(Box());
}
