/*
 * Fits names into rectangles, on one line or several, and reports whether they show whole. Fitted
 * does the eliding for both forms, and DirectionOf sets the reading direction from the name rather
 * than from the window. NameLines does its layout work in the constructor, so DrawLines and
 * LinesWhole give the same answer for the same font, name and room.
 */
#include "NameText.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

// The first character with a strong direction decides; a name without one, such as "123", reads
// left to right.
Qt::LayoutDirection DirectionOf(const QString& name)
{
    return name.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

QString Fitted(const QFont& font, const QString& name, int width)
{
    return QFontMetrics(font).elidedText(name, Qt::ElideRight, std::max(0, width));
}

// The name laid out on the lines of room that hold it whole, shaped as one text (an Arabic word
// broken between two lines keeps its joined letters), and the rest on one last elided line.
class NameLines {
public:
    // Lays the name out twice: once to count the lines it needs, then again keeping only those
    // that will be drawn from the layout.
    NameLines(const QFont& font, const QString& name, const QRect& room)
        : layout(name, font)
    {
        // A room 50 high with a line spacing of 16 holds 3 lines; a room lower than one line still
        // gets one.
        const int maxLines
            = std::max(1, room.height() / std::max(1, QFontMetrics(font).lineSpacing()));
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setTextDirection(DirectionOf(name));
        layout.setTextOption(option);
        // How many lines the whole name takes decides whether the last one is elided.
        layout.beginLayout();
        int needed = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room.width());
            ++needed;
        }
        layout.endLayout();
        // A name needing 5 lines in a room for 3 keeps 2, and the third is the elided rest. With
        // room for one line none is kept, end stays 0 and the whole name is elided.
        const int laidOut = needed <= maxLines ? needed : maxLines - 1;
        layout.beginLayout();
        qreal y = 0;
        int end = 0;
        for (int i = 0; i < laidOut; ++i) {
            QTextLine line = layout.createLine();
            line.setLineWidth(room.width());
            line.setPosition(QPointF(0, y));
            y += line.height();
            end = line.textStart() + line.textLength();
        }
        layout.endLayout();
        height = y;
        if (needed > maxLines) {
            // Trimming drops the blank at the break, which would push the centred line off its
            // middle.
            lastLine = Fitted(font, name.mid(end).trimmed(), room.width());
            height += QFontMetrics(font).height();
        }
    }
    bool whole() const { return lastLine.isEmpty(); }
    void draw(QPainter* painter, const QRect& room)
    {
        // Centres the block vertically; one taller than the room starts at its top instead of
        // above it.
        const qreal top = room.top() + std::max(0.0, (room.height() - height) / 2);
        layout.draw(painter, QPointF(room.left(), top));
        if (lastLine.isEmpty())
            return;
        QTextOption option(Qt::AlignHCenter | Qt::AlignTop);
        // Taken from the whole name, since the rest alone may begin in another script.
        option.setTextDirection(DirectionOf(layout.text()));
        const qreal y = top + layout.boundingRect().height();
        painter->drawText(
            QRectF(room.left(), y, room.width(), room.bottom() + 1 - y), lastLine, option);
    }

private:
    QTextLayout layout;
    QString lastLine;
    qreal height = 0;
};

} // namespace

namespace NameText {

bool Draw(QPainter* painter, const QRect& room, int align, const QString& name)
{
    const QString shown = Fitted(painter->font(), name, room.width());
    QTextOption option(QStyle::visualAlignment(painter->layoutDirection(), Qt::Alignment(align)));
    option.setTextDirection(DirectionOf(name));
    option.setWrapMode(QTextOption::NoWrap);
    painter->drawText(QRectF(room), shown, option);
    // Text that fits comes back from eliding unchanged, so equality means nothing was cut.
    return shown == name;
}

bool Whole(const QFont& font, const QString& name, int width)
{
    return Fitted(font, name, width) == name;
}

bool DrawLines(QPainter* painter, const QRect& room, const QString& name)
{
    NameLines lines(painter->font(), name, room);
    lines.draw(painter, room);
    return lines.whole();
}

bool LinesWhole(const QFont& font, const QString& name, const QRect& room)
{
    return NameLines(font, name, room).whole();
}

bool ShowToolTip(QEvent* event, QWidget* widget, const QString& name, const QRect& place)
{
    // The cast is unchecked: callers must pass a tool tip event.
    const auto* help = static_cast<QHelpEvent*>(event);
    if (name.isEmpty()) {
        QToolTip::hideText();
        // An ignored tool tip event is offered to the parent widget, although true is returned.
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), name, widget, place);
    }
    return true;
}

} // namespace NameText
