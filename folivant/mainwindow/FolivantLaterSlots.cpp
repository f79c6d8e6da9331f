// Commands whose work comes with later parts of the program: wired now, doing nothing yet.
#include "Folivant.h"

void Folivant::sendEmailSlot() { }
void Folivant::moveDirSlot() { }
void Folivant::pdfSlot() { }
void Folivant::picComposeSlot() { }
void Folivant::picCompose2Slot() { }
