#pragma once

#include "AnnotationBase.h"

// A shape that covers its whole box: any point of the box, edges included, hits it.
struct AnnotationBox : AnnotationBase {
    using AnnotationBase::AnnotationBase;
    bool HitTest(const QPoint& p) const override;

protected:
    // Outline of the box in the selection colour, for a selected filled shape.
    void PaintSelectionOutline(QPainter& painter, bool showSelection) const;
};
