#pragma once

#include "AnnotationBase.h"

#include <QVector>

// A free-hand stroke. start and end stay (0, 0); the stroke is its recorded points, and only
// those points hit, not the lines between them.
struct YPencil : AnnotationBase {
    QVector<QPoint> points;

    YPencil(const QColor& colour, int width, const QVector<QPoint>& points);
    bool HitTest(const QPoint& p) const override;
    void Paint(QPainter& painter, bool showSelection) const override;
};
