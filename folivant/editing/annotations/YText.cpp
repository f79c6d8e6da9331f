#include "YText.h"

#include "AnnotationFigures.h"

#include <QPainter>

YText::YText(const QPoint& start, const QPoint& end, const QColor& colour, int width,
    const QFont& font, const QString& text, bool leader, const QPoint& target)
    : AnnotationBox(start, end)
    , text(text)
    , font(font)
    , leader(leader)
    , target(target)
{
    kind = KindText;
    selected = false;
    this->colour = colour;
    this->width = width;
}

void YText::Paint(QPainter& painter, bool showSelection) const
{
    PaintText(painter, showSelection, text);
}

void YText::PaintText(QPainter& painter, bool showSelection, const QString& shownText) const
{
    const QRect r(start, end);
    painter.save();
    QPen pen(painter.pen());
    pen.setWidth(1);
    pen.setColor(showSelection && selected ? QColor(0, 255, 0) : QColor(255, 0, 0));
    painter.setPen(pen);
    if (leader)
        DrawLeader(painter, r, leaderOnRight, target);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    pen.setColor(colour);
    painter.setPen(pen);
    // The editor breaks lines only where Enter was pressed and its box is as wide as the longest
    // line, so wrapping into the box, or clipping to it, would drop the last word of a line.
    painter.drawText(r.adjusted(2, 1, 0, 0), Qt::TextDontClip, shownText);
    painter.restore();
}
