#pragma once

// In-place operations on camera frames: width x height pixels of three bytes (blue, green, red),
// rows packed without padding. They run on the frame thread and allocate nothing.

// Writes the grey value 0.299 R + 0.587 G + 0.114 B (truncated) into all three bytes.
void GrayRgb24(int width, int height, unsigned char* buffer);
// White where the grey value is at least threshold, black elsewhere.
void ThresholdRgb24(int width, int height, unsigned char* buffer, int threshold);
// Each byte becomes 255 minus itself.
void InvertRgb24(int width, int height, unsigned char* buffer);
