/*
 * Supplies the two-point defaults for hit test, box and pen that shapes inherit or override.
 */
#include "AnnotationBase.h"

#include "AnnotationGeometry.h"

#include <QPen>

AnnotationBase::AnnotationBase(const QPoint& start, const QPoint& end)
    : start(start)
    , end(end)
{
}

bool AnnotationBase::HitTest(const QPoint& p) const { return SegmentHit(p, start, end); }

QRect AnnotationBase::Box() const { return BoxOf(start, end); }

QPen AnnotationBase::ShapePen(const QPen& base, bool showSelection) const
{
    // Copying the base keeps its style; only colour and width are replaced.
    QPen pen(base);
    pen.setColor(showSelection && selected ? SelectionColour(colour) : colour);
    pen.setWidth(width);
    return pen;
}

QColor SelectionColour(const QColor& colour)
{
    // Alpha takes part in the comparison, so a half-transparent green still gets opaque green.
    const QColor green(0, 255, 0, 255);
    return colour == green ? QColor(255, 0, 0, 255) : green;
}
