#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>

class QPainter;
class QPen;

// Kinds of annotation shapes; 9 is not used.
enum AnnotationKind {
    KindLine = 0,
    KindBreakLine = 1,
    KindRect = 2,
    KindEllipse = 3,
    KindArrowhead = 4,
    KindPencil = 5,
    KindText = 6,
    KindHighlight = 7,
    KindEraser = 8,
    KindImage = 10,
};

// One annotation drawn over the picture, in layer pixels. The base is the two-point shape: start
// and end are the end points of a segment or the corners of a box, and the base hit test is the
// one of a segment. The layer's list owns the shapes and deletes them through this base.
struct AnnotationBase {
    bool selected = false;
    int kind = 0;
    QColor colour;
    int width = 0;
    QPoint start;
    QPoint end;

    AnnotationBase() = default;
    AnnotationBase(const QPoint& start, const QPoint& end);
    virtual ~AnnotationBase() = default;

    // True when p lies on the shape: here within 5 pixels of the segment start-end.
    virtual bool HitTest(const QPoint& p) const;

    // Draws the shape with the painter's pen style. With showSelection, a selected shape is drawn
    // in the selection colour (what the layer shows; a saved picture never carries it).
    virtual void Paint(QPainter& painter, bool showSelection) const = 0;

    // The box with corners start and end, put in order, both corner pixels inside.
    QRect Box() const;

protected:
    // The shape's pen: its colour (or the selection colour) and width on the painter's style.
    QPen ShapePen(const QPen& base, bool showSelection) const;
};

// Selection colour of a shape of the given colour: green, or red for a shape that is green.
QColor SelectionColour(const QColor& colour);
