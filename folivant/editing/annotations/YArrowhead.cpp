/*
 * Draws an arrow from start to end in the pen ShapePen derives from the painter's own; Paint
 * itself does not restore the earlier pen.
 */
#include "YArrowhead.h"

#include "AnnotationFigures.h"

#include <QPainter>

YArrowhead::YArrowhead(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBase(start, end)
{
    kind = KindArrowhead;
    selected = false;
    this->colour = colour;
    this->width = width;
}

void YArrowhead::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    DrawArrow(painter, start, end);
}
