// Starts the main program with the learning-mode start screen in place of its main window, for
// tests and a look by hand. It lies in the program folder, where the program's files are.
#include "Startup.h"

int main(int argc, char** argv) { return RunFolivant(argc, argv, true); }
