#include "AnnotationFigures.h"

#include "Geometry.h"

#include <QLineF>
#include <QPainter>
#include <QRect>
#include <QVector>

#include <cmath>

namespace {
constexpr int ShortestFigure = 10;
constexpr int LeaderLength = 30;

// Runs draw with the painter's x axis along a-b, origin at a.
template <typename Draw>
void AlongSegment(QPainter& painter, const QPoint& a, const QPoint& b, Draw draw)
{
    const int length = PointDistance(a, b);
    if (length < ShortestFigure)
        return;
    painter.save();
    painter.translate(a);
    painter.rotate(LineAngle(QLine(a, b)));
    draw(length);
    painter.restore();
}
} // namespace

void DrawBreakLine(QPainter& painter, const QPoint& a, const QPoint& b)
{
    AlongSegment(painter, a, b, [&painter](int length) {
        QVector<QLineF> strokes;
        strokes.reserve(length / 2 + 1);
        for (int t = 0; t + 1 < length; t += 2)
            strokes.append(
                QLineF(t, 1.1 * std::sin(0.6 * t), t + 1, 1.1 * std::sin(0.6 * (t + 1))));
        painter.drawLines(strokes);
    });
}

void DrawArrow(QPainter& painter, const QPoint& a, const QPoint& b)
{
    AlongSegment(painter, a, b, [&painter](int length) {
        const QLineF lines[] = {
            QLineF(0, 0, length, 0),
            QLineF(length, 0, length - 8, -4),
            QLineF(length, 0, length - 8, 4),
        };
        painter.drawLines(lines, 3);
    });
}

void DrawLeader(QPainter& painter, const QRect& box, bool fromRight, const QPoint& target)
{
    // The text is drawn 2 pixels in from the box's left edge and so reaches a pixel past its
    // right edge: a leader on the right leaves that much room too, clear of the last letter.
    const QPoint edgeMiddle(fromRight ? box.right() + 3 : box.left(), box.center().y());
    const QPoint elbow(edgeMiddle.x() + (fromRight ? LeaderLength : -LeaderLength), edgeMiddle.y());
    painter.drawLine(edgeMiddle, elbow);
    DrawArrow(painter, elbow, target);
}
