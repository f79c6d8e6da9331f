/*
 * Computes the start screen's rectangles from the window size alone, working from the panel to gap
 * and side and then to two rows of three buttons.
 */
#include "SelectUseLayout.h"

#include <algorithm>

namespace {

int Truncated(double v) { return int(v); }

// A right edge is left + width - 1.
int RightEdge(const QRect& r) { return r.x() + r.width() - 1; }

} // namespace

SelectUseLayout ComputeSelectUseLayout(int width, int height)
{
    const int w = std::max(width, 0);
    const int h = std::max(height, 0);
    SelectUseLayout layout;
    layout.Panel
        = QRect(Truncated(w * 0.2), Truncated(h * 0.14), Truncated(w * 0.6), Truncated(h * 0.54));
    const int pw = layout.Panel.width();
    const int ph = layout.Panel.height();
    // At 1366 x 768 the panel is 819 x 414, which gives a gap of 141 and a side of 124.
    layout.Gap = Truncated((pw * 0.8 - ph * 0.9) * 0.5);
    layout.Side = Truncated(ph * 0.3);
    if (layout.Gap < 1) {
        layout.Gap = 1;
        // A 300 x 600 panel makes the gap negative, so it becomes 1 and the side (240 - 2) / 3 =
        // 79.
        layout.Side = std::max(Truncated((pw * 0.8 - 2) / 3), 0);
    }
    layout.Help = QRect(Truncated(w * 0.08), Truncated(h * 0.05), 128, 128);

    const int s = layout.Side;
    const int left = Truncated(layout.Panel.x() + pw * 0.1);
    const int rowTops[2]
        = { Truncated(layout.Panel.y() + ph * 0.1), Truncated(layout.Panel.y() + ph * 0.6) };
    for (int row = 0; row < 2; ++row) {
        QRect* buttons = layout.Buttons + 3 * row;
        buttons[0] = QRect(left, rowTops[row], s, s);
        // The gap counts from the last pixel of the left neighbour, so a gap of 1 makes the
        // buttons touch without overlapping.
        buttons[1] = QRect(RightEdge(buttons[0]) + layout.Gap, rowTops[row], s, s);
        buttons[2] = QRect(RightEdge(buttons[1]) + layout.Gap, rowTops[row], s, s);
    }
    return layout;
}
