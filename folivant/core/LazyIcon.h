#pragma once

#include <QIcon>
#include <QString>

// An icon read from its file when it is first drawn or measured, not when it is made: the window
// makes some fifty icons before its first paint, and most of them sit on pages and menus that
// paint shows none of.
QIcon LazyIcon(const QString& file);
