/*
 * Draws a stored picture stretched to its box.
 */
#include "YImage.h"

#include <QPainter>

YImage::YImage(const QPoint& start, const QPoint& end, const QPixmap& picture)
    : AnnotationBox(start, end)
    , picture(picture)
{
    kind = KindImage;
    selected = false;
    colour = QColor(255, 255, 255, 255);
    width = 1;
}

void YImage::Paint(QPainter& painter, bool showSelection) const
{
    painter.setPen(ShapePen(painter.pen(), showSelection));
    // The box rarely matches the pixmap's size, so the scaling is smoothed; Paint leaves this hint
    // on the painter.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.drawPixmap(Box(), picture);
    PaintSelectionOutline(painter, showSelection);
}
