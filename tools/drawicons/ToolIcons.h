// The drawn icons of the main program's actions, each in 32 x 32 units.
#pragma once

#include "IconKit.h"

#include <vector>

struct NamedDrawing {
    QString name;
    IconKit::DrawFn draw;
};

// Page, view and output actions.
std::vector<NamedDrawing> viewIcons();
// Annotation tools and their settings.
std::vector<NamedDrawing> markIcons();
// The crop glyph, shared with the print tool.
void drawCrop(QPainter& p);
