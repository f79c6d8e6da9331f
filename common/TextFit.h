#pragma once

class QString;
class QTreeWidget;
class QWidget;

// Keeps the whole text of a label, button, check box or group box title visible in the place a
// layout of fixed positions gives it, in any language: first a smaller font (down to a legible
// size), then, for a label, more lines; only where neither fits is the text elided, with the whole
// text as its tool tip. `room` is the width from the widget's left edge (right edge when laid out
// right to left) that no neighbour covers; -1 takes the widget's own width. The widget keeps its
// place and size, and is fitted again whenever its text, size or language changes.
void KeepTextWhole(QWidget* widget, int room = -1);

// The same for the top-level entries of a tree (a smaller font where the column is narrow).
void KeepTopLevelTextsWhole(QTreeWidget* tree);

// The width a window needs for the window manager to show its title whole beside the window's
// icon and buttons.
int TitleBarWidth(const QString& title);

// Widens a window of fixed size to the width its title needs, its contents moved along to stay
// centred; a window as wide as that keeps its size. Call once the title and contents are set.
void KeepTitleWhole(QWidget* window);

// The dynamic property that holds the whole text of a widget whose text is shown elided.
inline constexpr char kWholeTextProperty[] = "zelvoWholeText";
