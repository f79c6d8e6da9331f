#pragma once

#include "AnnotationBox.h"

// A white box that covers part of the picture.
struct YEraser : AnnotationBox {
    YEraser(const QPoint& start, const QPoint& end);
    void Paint(QPainter& painter, bool showSelection) const override;
};
