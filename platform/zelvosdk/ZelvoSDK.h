#pragma once

// The utility functions the main program calls by their old names.

// Fills in the size of the primary screen in pixels; 0 x 0 when there is no screen.
// Returns 1 when a screen was measured, else 0.
int GetSysScreenSize(int* width, int* height);
