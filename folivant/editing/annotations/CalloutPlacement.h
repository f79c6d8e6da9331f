#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the text box of a callout (a text with a leader arrow) lies, in layer pixels, and the
// edge its leader leaves from: the left edge when the box lies right of the point it names, the
// right edge when it lies left of it.
struct CalloutPlace {
    QRect box;
    bool leaderOnRight = false;
};

// The box of the given size for target within area: up and to the right of the target, as the
// tool places it, wherever that fits. Where it would leave the area, it goes to the other side of
// the target (left of it, below it); a box that fits on neither side is moved in, so that its text
// stays on the picture.
CalloutPlace PlaceCallout(const QPoint& target, const QSize& size, const QRect& area);

// The box of place, grown or shrunk to size while its text is typed: it keeps the edge its leader
// leaves from, and is placed anew where it would leave the area.
CalloutPlace ResizeCallout(
    const CalloutPlace& place, const QPoint& target, const QSize& size, const QRect& area);
