#pragma once

#include <QPoint>

// Where the opacity and line-width dialogs put their top-left corner on a screen of this size:
// the left edge at the middle of the screen, the top edge 200 pixels above the middle.
inline QPoint SmallDialogPosition(int screenWidth, int screenHeight)
{
    return QPoint(screenWidth / 2, screenHeight / 2 - 200);
}
