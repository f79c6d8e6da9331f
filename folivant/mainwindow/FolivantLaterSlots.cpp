// Commands whose work comes with later parts of the program: wired now, doing nothing yet.
#include "Folivant.h"

void Folivant::sendEmailSlot() { }
void Folivant::moveDirSlot() { }
void Folivant::pdfSlot() { }
