/*
 * Covers its box with opaque white.
 */
#include "YEraser.h"

#include <QPainter>

YEraser::YEraser(const QPoint& start, const QPoint& end)
    : AnnotationBox(start, end)
{
    kind = KindEraser;
    selected = false;
    colour = QColor(255, 255, 255, 255);
    width = 1;
}

void YEraser::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // The fill is fixed to white and takes nothing from colour or the pen set above.
    painter.fillRect(Box(), Qt::white);
    PaintSelectionOutline(painter, showSelection);
}
