// Backgrounds, buttons and small parts of the main program's windows.
#pragma once

#include "ToolIcons.h"

#include <QList>

// Pictures of the learning-mode start screen: its background and four looks per button.
std::vector<std::pair<QString, QImage>> startScreenPictures();
// Thumbnail cells, slider, folder-tree branches, page-list buttons, view backgrounds, program icon.
std::vector<std::pair<QString, QImage>> partPictures();
// The frames of the wait animation.
QList<QImage> waitFrames();
