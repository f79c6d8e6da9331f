#include "CalloutPlacement.h"

#include <algorithm>

namespace {

// The box's corner as the tool places it: right of and above the target.
constexpr int BoxRight = 50;
constexpr int BoxAbove = 40;

// The start of a span of length on [low, high], as near to start as fits.
int keptIn(int start, int length, int low, int high)
{
    return std::max(low, std::min(start, high - length + 1));
}

} // namespace

CalloutPlace PlaceCallout(const QPoint& target, const QSize& size, const QRect& area)
{
    QRect box(QPoint(target.x() + BoxRight, target.y() - BoxAbove), size);
    bool leaderOnRight = false;
    if (box.right() > area.right()) {
        // Mirrored about the target: the box ends 50 pixels left of it.
        QRect left = box;
        left.moveRight(target.x() - BoxRight);
        const int roomRight = area.right() - (target.x() + BoxRight) + 1;
        const int roomLeft = (target.x() - BoxRight) - area.left() + 1;
        if (left.left() >= area.left() || roomLeft > roomRight) {
            box = left;
            leaderOnRight = true;
        }
    }
    if (box.top() < area.top())
        box.moveBottom(target.y() + BoxAbove);
    box.moveLeft(keptIn(box.left(), box.width(), area.left(), area.right()));
    box.moveTop(keptIn(box.top(), box.height(), area.top(), area.bottom()));
    return { box, leaderOnRight };
}

CalloutPlace ResizeCallout(
    const CalloutPlace& place, const QPoint& target, const QSize& size, const QRect& area)
{
    QRect box(place.box.topLeft(), size);
    if (place.leaderOnRight)
        box.moveRight(place.box.right());
    if (area.contains(box))
        return { box, place.leaderOnRight };
    return PlaceCallout(target, size, area);
}
