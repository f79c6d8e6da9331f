#pragma once

#include <QRect>
#include <QString>

class QEvent;
class QFont;
class QPainter;
class QWidget;

// File and folder names drawn into a place of their own. A name reads in its own direction (a
// Latin name stays in order in an Arabic window) and is never cut by its place: one too wide
// loses its end to an ellipsis, and its entry shows it whole as a tool tip.
namespace NameText {

// Draws the name on one line, fitted into room. align is the alignment in a left-to-right
// window; the painter's right-to-left layout mirrors it. Returns whether the name shows whole.
bool Draw(QPainter* painter, const QRect& room, int align, const QString& name);
bool Whole(const QFont& font, const QString& name, int width);

// Draws the name on as many centred lines as room holds, broken at blanks where it has them and
// anywhere else where a word is wider; the last line ends in an ellipsis when the rest does not
// fit. Returns whether the name shows whole.
bool DrawLines(QPainter* painter, const QRect& room, const QString& name);
bool LinesWhole(const QFont& font, const QString& name, const QRect& room);

// Answers a tool tip event of widget: the name, over place, when one is given (an elided name
// under the pointer); otherwise no tool tip. Returns true, as an event handler does.
bool ShowToolTip(QEvent* event, QWidget* widget, const QString& name, const QRect& place);

} // namespace NameText
