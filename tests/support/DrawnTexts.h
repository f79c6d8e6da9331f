#pragma once

#include <QList>
#include <QRect>
#include <QString>

class QPoint;
class QWidget;

// One text as a widget's own painting draws it: what is drawn and where it lands.
struct DrawnText {
    QString text;
    QRect box; // the whole run of glyphs, in the widget's coordinates
    QRect clip; // what the painter lets through, in the widget's coordinates (the widget's rect
                // when it sets no clip)
};

// The texts a widget draws in its own paint event, children left out, in the order drawn. The
// widget paints into a device that records text instead of drawing it, so a text lands where the
// screen would show it whether or not the screen would show it at all. Runs of one line drawn
// one after the other (the parts of a text in two scripts) make one text.
QList<DrawnText> DrawnTexts(QWidget* widget);

// The tool tip the widget shows when the pointer rests at the point (widget coordinates); empty
// when it shows none.
QString ToolTipAt(QWidget* widget, const QPoint& at);

// Whether the text drawn for a left-to-right name is the name whole or its beginning and an
// ellipsis: elided at its end only.
bool ShowsNameFromItsStart(const QString& drawn, const QString& name);
