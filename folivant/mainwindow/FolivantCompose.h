#pragma once

class Folivant;

// Builds the compose and free-compose windows of the main window, hidden, and wires them.
void CreateComposeWindows(Folivant* window);
// On closing the main window: closes the two windows where shown and empties them.
void CloseComposeWindows(Folivant* window);
