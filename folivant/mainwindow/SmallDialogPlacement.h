#pragma once

#include <QPoint>
#include <QRect>

// Where the opacity and line-width dialogs put their top-left corner on a screen of this size:
// the left edge at the middle of the screen, the top edge 200 pixels above the middle.
inline QPoint SmallDialogPosition(int screenWidth, int screenHeight)
{
    return QPoint(screenWidth / 2, screenHeight / 2 - 200);
}

// Where the parameter dialog (560 x 240) lies on a screen of this size: centred across, its top
// edge 60 pixels above the middle.
inline QRect ParamDialogGeometry(int screenWidth, int screenHeight)
{
    return QRect(screenWidth / 2 - 280, screenHeight / 2 - 60, 560, 240);
}
