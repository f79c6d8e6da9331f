/*
 * Draws the wavy dashed line from start to end; the pen comes from ShapePen, and Paint itself does
 * not put the old one back.
 */
#include "YBreakLine.h"

#include "AnnotationFigures.h"

#include <QPainter>

YBreakLine::YBreakLine(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBase(start, end)
{
    kind = KindBreakLine;
    selected = false;
    this->colour = colour;
    this->width = width;
}

void YBreakLine::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    DrawBreakLine(painter, start, end);
}
