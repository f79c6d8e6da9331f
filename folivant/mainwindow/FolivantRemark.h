#pragma once

class Folivant;

// The remark panel of the main window: created hidden, its answer picture and height factor
// wired to the central view.
void CreateRemarkPanel(Folivant* window);

// The insert-remark command's part: the panel at (850, 600) on the screen, shown.
void ShowRemarkPanel(Folivant* window);
