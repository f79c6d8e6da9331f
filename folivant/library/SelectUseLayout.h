#pragma once

#include <QRect>

// Where the start screen puts its buttons for a window size.
struct SelectUseLayout {
    QRect Panel; // the area of the six workflow buttons
    QRect Help;
    int Side = 0; // side of a workflow button
    int Gap = 0; // between two workflow buttons of a row
    // Scan, cut, back in the first row; edit, out, browse in the second.
    QRect Buttons[6];
};

// Panel at 20 % / 14 % of the window, 60 % x 54 % large; three square buttons and two gaps fill
// 80 % of its width. Where that leaves no gap (narrow or tall windows) the buttons shrink so that
// they never overlap. The help button stays 128 x 128.
SelectUseLayout ComputeSelectUseLayout(int width, int height);
