// The main window's answers to the folder tree's commands.
#include "Folivant.h"

#include "ProcessLauncher.h"
#include "ProgramState.h"

void Folivant::openCurWorkPathSlot() { ShellOpen::Open(CurFolderPath); }
