#pragma once

#include "AnnotationBox.h"

#include <QFont>
#include <QString>

// A text box with corners start and end. With a leader, a short line leaves the box's left edge
// (its right edge when leaderOnRight, a box placed left of its target) and an arrow from its far
// end points at target.
struct YText : AnnotationBox {
    QString text;
    QFont font;
    bool leader = false;
    QPoint target;
    bool leaderOnRight = false;

    YText(const QPoint& start, const QPoint& end, const QColor& colour, int width,
        const QFont& font, const QString& text, bool leader, const QPoint& target);
    void Paint(QPainter& painter, bool showSelection) const override;
    // The same, with another text in place of the stored one (the one being typed).
    void PaintText(QPainter& painter, bool showSelection, const QString& shownText) const;
};
