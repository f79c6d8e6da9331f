/*
 * Adds drawing to AnnotationBase and leaves the base's hit test in place.
 */
#pragma once

#include "AnnotationBase.h"

// A straight line.
struct YLine : AnnotationBase {
    YLine(const QPoint& start, const QPoint& end, const QColor& colour, int width);

    void Paint(QPainter& painter, bool showSelection) const override;
};
