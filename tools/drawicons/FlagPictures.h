// Simplified flags for the language list, 48 x 32 pixels.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

std::vector<std::pair<QString, QImage>> flagPictures();
