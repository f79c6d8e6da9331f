/*
 * Orders the corners of dragged rectangles and measures points against lines in whole pixels.
 * HitTestLine combines two tests: the distance to the infinite line, then the segment's extent,
 * which cuts off hits beyond its ends. Fractions are truncated, not rounded.
 */
#include "Geometry.h"

#include <cmath>
#include <cstdlib>
#include <utility>

// Built with -ffp-contract=off, like the pixel operations: the truncated results must not
// depend on the compiler's use of fused multiply-add.

namespace {

// The extent test of the hit test always uses this tolerance.
constexpr int kExtentTolerance = 5;
constexpr float kPiSingle = 3.1415927410125732f;

inline bool between(int low, int value, int high) { return low < value && value < high; }

} // namespace

QRect NormalizeRect(const QRect& rect)
{
    QPoint first = rect.topLeft();
    QPoint second = rect.bottomRight();
    if (first.x() > second.x() && first.y() > second.y()) {
        std::swap(first, second);
    } else if (first.x() > second.x() && first.y() < second.y()) {
        // Only x runs backwards: corners (10, 2) and (4, 8) become (4, 2) and (10, 8).
        const int x = first.x();
        first.setX(second.x());
        second.setX(x);
    } else if (first.x() < second.x() && first.y() > second.y()) {
        const int y = first.y();
        first.setY(second.y());
        second.setY(y);
    }
    return QRect(first, second);
}

int PointDistance(const QPoint& a, const QPoint& b)
{
    // Widened before subtracting, since the difference of two ints can exceed an int.
    const qint64 dx = qint64(b.x()) - a.x();
    const qint64 dy = qint64(b.y()) - a.y();
    return int(std::sqrt(float(dx * dx + dy * dy)));
}

int PointToLineDistance(const QPoint& p, const QLine& line)
{
    const int x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    // A vertical line has no slope; dividing by x2 - x1 would be a division by zero.
    if (x1 == x2)
        return std::abs(x1 - p.x());
    const double k = double(y2 - y1) / double(x2 - x1);
    const double distance = std::fabs(k * p.x() - p.y() + (y1 - k * x1)) / std::sqrt(k * k + 1);
    return int(distance);
}

bool IsOutsideSegmentBox(const QPoint& p, const QLine& line, const int& tolerance)
{
    const int x1 = line.x1(), y1 = line.y1(), x2 = line.x2(), y2 = line.y2();
    const int px = p.x(), py = p.y();
    const int w = std::abs(x1 - x2);
    const int h = std::abs(y1 - y2);
    if (w >= tolerance && h >= tolerance) {
        const bool inside = between(x2, px, x1) || (between(x1, px, x2) && between(y2, py, y1))
            || between(y1, py, y2);
        return !inside;
    }
    // Nearly vertical, so y alone can accept: with tolerance 5, (10, 0)-(12, 50) takes y from 1 to
    // 49 at any x. If the height is small too, x gets a second chance below.
    if (w < tolerance) {
        if (between(y1, py, y2) || between(y2, py, y1))
            return false;
        if (h >= tolerance)
            return true;
    }
    return !(between(x1, px, x2) || between(x2, px, x1));
}

bool HitTestLine(const QPoint& p, const QLine& line, const int& tolerance)
{
    if (PointToLineDistance(p, line) >= tolerance)
        return false;
    return !IsOutsideSegmentBox(p, line, kExtentTolerance);
}

int LineAngle(const QLine& line)
{
    const int dx = line.dx();
    const int dy = line.dy();
    if (dx == 0 && dy == 0)
        return 0;
    if (dx == 0)
        return dy > 0 ? 90 : 270;
    // Single precision throughout, so the angles stay those the shapes were drawn with.
    const float ratio = float(dy) / float(dx);
    const float degrees = std::atan(ratio) * 180.0f / kPiSingle;
    // atan covers only -90 to 90, so the signs pick the turn: (-10, 10) gives -45 + 180 = 135.
    // Truncation comes first, so (100, -1) gives 0 + 360 = 360.
    int angle = int(degrees);
    if (dx < 0)
        angle += 180;
    else if (dy < 0)
        angle += 360;
    return angle;
}
