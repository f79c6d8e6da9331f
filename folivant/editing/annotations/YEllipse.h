#pragma once

#include "AnnotationBase.h"

// An ellipse inside the box start-end; only the outline hits.
struct YEllipse : AnnotationBase {
    YEllipse(const QPoint& start, const QPoint& end, const QColor& colour, int width);
    bool HitTest(const QPoint& p) const override;
    void Paint(QPainter& painter, bool showSelection) const override;
};
