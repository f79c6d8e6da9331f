#pragma once

#include "AnnotationBase.h"

// A dashed line: short strokes and gaps on a slight wave.
struct YBreakLine : AnnotationBase {
    YBreakLine(const QPoint& start, const QPoint& end, const QColor& colour, int width);

    void Paint(QPainter& painter, bool showSelection) const override;
};
