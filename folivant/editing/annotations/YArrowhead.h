#pragma once

#include "AnnotationBase.h"

// An arrow whose head lies at end.
struct YArrowhead : AnnotationBase {
    YArrowhead(const QPoint& start, const QPoint& end, const QColor& colour, int width);

    void Paint(QPainter& painter, bool showSelection) const override;
};
