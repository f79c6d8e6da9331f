#pragma once

#include "AnnotationBox.h"

#include <QPixmap>

// An inserted picture, drawn scaled into the box start-end.
struct YImage : AnnotationBox {
    QPixmap picture;

    YImage(const QPoint& start, const QPoint& end, const QPixmap& picture);
    void Paint(QPainter& painter, bool showSelection) const override;
};
