/*
 * Passes the command line to RunFolivant and returns its exit code.
 */
#include "Startup.h"

int main(int argc, char** argv) { return RunFolivant(argc, argv); }
