#pragma once

// In-place operations on camera frames: width x height pixels of three bytes (blue, green, red),
// rows packed without padding. They run on the frame thread and allocate nothing.

// Writes the grey value 0.299 R + 0.587 G + 0.114 B (truncated) into all three bytes.
void GrayRgb24(int width, int height, unsigned char* buffer);
// White where the grey value is at least threshold, black elsewhere.
void ThresholdRgb24(int width, int height, unsigned char* buffer, int threshold);
// Each byte becomes 255 minus itself.
void InvertRgb24(int width, int height, unsigned char* buffer);

// The live view's frame work in one pass: a 32-bit frame (blue, green, red, unused; rows of
// sourceStride bytes) is copied into target turned clockwise by quarterTurns (0 to 3), with grey
// and then the threshold applied on the way, each exactly as the 24-bit operations compute it.
// The target is height x width for odd turns, rows of targetStride bytes; it never overlaps the
// source.
void TurnRgb32(const unsigned char* source, int width, int height, long sourceStride,
    unsigned char* target, long targetStride, int quarterTurns, bool grey, bool threshold,
    int thresholdValue);
