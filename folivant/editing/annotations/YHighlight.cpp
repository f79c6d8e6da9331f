/*
 * Tints its box with a translucent fill.
 */
#include "YHighlight.h"

#include <QPainter>

YHighlight::YHighlight(const QPoint& start, const QPoint& end, const QColor& colour, int width)
    : AnnotationBox(start, end)
{
    kind = KindHighlight;
    selected = false;
    this->colour = colour;
    this->width = width;
}

void YHighlight::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // Only red, green and blue come from colour; its own alpha is replaced by 100 of 255, so the
    // picture shows through.
    painter.fillRect(Box(), QColor(colour.red(), colour.green(), colour.blue(), 100));
    PaintSelectionOutline(painter, showSelection);
}
