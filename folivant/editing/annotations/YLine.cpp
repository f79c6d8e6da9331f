/*
 * Draws a straight line from start to end in the pen from ShapePen, which Paint does not reset
 * afterwards.
 */
#include "YLine.h"

#include <QPainter>

YLine::YLine(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBase(start, end)
{
    kind = KindLine;
    selected = false;
    this->colour = colour;
    this->width = width;
}

void YLine::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    painter.drawLine(start, end);
}
