/*
 * Hit-tests a shape by its full box and outlines that box while selected.
 */
#include "AnnotationBox.h"

#include "AnnotationGeometry.h"

#include <QPainter>

bool AnnotationBox::HitTest(const QPoint& p) const { return BoxContains(start, end, p); }

void AnnotationBox::PaintSelectionOutline(QPainter& painter, bool showSelection) const
{
    if (!showSelection || !selected)
        return;
    // The outline uses the pen already set on the painter; a brush left active would fill over the
    // shape.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(Box());
}
