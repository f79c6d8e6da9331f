// Commands whose work comes with later parts of the program: wired now, doing nothing yet.
#include "Folivant.h"

void Folivant::openPreview() { }
void Folivant::screenRecSlot() { }
void Folivant::videoRecSlot() { }
void Folivant::aboutSlot() { }
void Folivant::barcodeSlot() { }
void Folivant::paramSetSlot() { }
void Folivant::moveDirSlot() { }
void Folivant::picComposeSlot() { }
void Folivant::picCompose2Slot() { }
