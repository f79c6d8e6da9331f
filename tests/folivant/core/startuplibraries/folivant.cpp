// The main program's own start, reporting the libraries it has mapped at its first paint.
#include "FirstPaintLibraries.h"
#include "Startup.h"

static void installReporter() { FirstPaintLibraries::install(); }
Q_COREAPP_STARTUP_FUNCTION(installReporter)

int main(int argc, char** argv) { return RunFolivant(argc, argv); }
