#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// An icon read from its file when it is first drawn or measured, not when it is made: the window
// makes some fifty icons before its first paint, and most of them sit on pages and menus that
// paint shows none of.
QIcon LazyIcon(const QString& file);

// A PNG of the program's own, read without asking the image plugins whether one of them reads it:
// that question, asked once for a picture read by name, loads them all.
QPixmap ReadPng(const QString& file);
