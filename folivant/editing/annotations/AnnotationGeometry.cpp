/*
 * Answers hit tests for annotation shapes and orders corner pairs, all in stateless functions. The
 * rectangle outline and the edge finder build on the segment test, while the ellipse is sampled
 * column by column and the stroke point by point.
 */
#include "AnnotationGeometry.h"

#include "Geometry.h"

#include <QLine>

#include <cmath>
#include <cstdlib>

bool SegmentHit(const QPoint& p, const QPoint& a, const QPoint& b)
{
    return HitTestLine(p, QLine(a, b), ShapeHitTolerance);
}

bool RectOutlineHit(const QPoint& p, const QPoint& a, const QPoint& b)
{
    // Corners as stored, not reordered: a is "top-left", b "bottom-right".
    const QPoint topRight(b.x(), a.y());
    const QPoint bottomLeft(a.x(), b.y());
    return SegmentHit(p, a, topRight) || SegmentHit(p, a, bottomLeft)
        || SegmentHit(p, bottomLeft, b) || SegmentHit(p, topRight, b);
}

bool EllipseOutlineHit(const QPoint& p, const QPoint& a, const QPoint& b)
{
    // Points outside the box miss even when they are within tolerance of the curve.
    if (!BoxContains(a, b, p))
        return false;
    const int halfWidth = std::abs((b.x() - a.x()) / 2);
    const int halfHeight = (b.y() - a.y()) / 2;
    // The sum is widened to 64 bits so that two large coordinates cannot overflow before halving.
    const QPoint centre(int((qint64(a.x()) + b.x()) / 2), int((qint64(a.y()) + b.y()) / 2));
    const float bb = float(halfHeight) * float(halfHeight);
    const float aa = float(halfWidth) * float(halfWidth);
    bool hit = false;
    // With halfWidth 10 and halfHeight 40, x = -5 gives t = 0.25, s = 1200 and dy = 34. A
    // halfWidth of 0 skips the loop, so aa never divides as zero.
    for (int x = -halfWidth; x < halfWidth; ++x) {
        const float t = float(x) * float(x) / aa;
        const float s = bb * (1.0f - t);
        const int dy = s == 0.0f ? 0 : int(std::sqrt(s));
        const QPoint below(centre.x() + x, centre.y() + dy);
        const QPoint above(centre.x() + x, centre.y() - dy);
        if (PointDistance(p, below) < ShapeHitTolerance
            || PointDistance(p, above) < ShapeHitTolerance)
            hit = true;
    }
    return hit;
}

bool StrokeHit(const QPoint& p, const QVector<QPoint>& points)
{
    // Only the stored points count, not the segments between them; an empty stroke is never hit.
    for (const QPoint& q : points)
        if (PointDistance(p, q) < 8)
            return true;
    return false;
}

RectEdge RectEdgeAt(const QRect& r, const QPoint& p)
{
    // The order decides corners: a point on the top-left corner reports EdgeTop, not EdgeLeft.
    if (SegmentHit(p, r.topLeft(), r.topRight()))
        return EdgeTop;
    if (SegmentHit(p, r.bottomLeft(), r.bottomRight()))
        return EdgeBottom;
    if (SegmentHit(p, r.topLeft(), r.bottomLeft()))
        return EdgeLeft;
    if (SegmentHit(p, r.topRight(), r.bottomRight()))
        return EdgeRight;
    return EdgeNone;
}

QRect BoxOf(const QPoint& a, const QPoint& b)
{
    // Corners (30, 5) and (10, 20) give columns 10 to 30, a width of 21.
    return QRect(QPoint(qMin(a.x(), b.x()), qMin(a.y(), b.y())),
        QPoint(qMax(a.x(), b.x()), qMax(a.y(), b.y())));
}

bool BoxContains(const QPoint& a, const QPoint& b, const QPoint& p)
{
    return p.x() >= qMin(a.x(), b.x()) && p.x() <= qMax(a.x(), b.x()) && p.y() >= qMin(a.y(), b.y())
        && p.y() <= qMax(a.y(), b.y());
}
