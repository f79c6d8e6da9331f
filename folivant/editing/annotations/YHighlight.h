#pragma once

#include "AnnotationBox.h"

// A translucent coloured box over the picture.
struct YHighlight : AnnotationBox {
    YHighlight(const QPoint& start, const QPoint& end, const QColor& colour, int width);

    void Paint(QPainter& painter, bool showSelection) const override;
};
