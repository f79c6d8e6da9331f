#pragma once

#include "AnnotationBase.h"

// A rectangle outline; only the outline hits.
struct YRect : AnnotationBase {
    YRect(const QPoint& start, const QPoint& end, const QColor& colour, int width);
    bool HitTest(const QPoint& p) const override;
    void Paint(QPainter& painter, bool showSelection) const override;
};
