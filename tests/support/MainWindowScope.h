#pragma once

#include "Folivant.h"
#include "ProgramState.h"

// A main window for one test. Folivant sets MainWindowPtr and never clears it; the scope clears it
// with the window, so no later code can reach a dead window through it.
struct MainWindowScope {
    Folivant window;
    ~MainWindowScope() { MainWindowPtr = nullptr; }
};
