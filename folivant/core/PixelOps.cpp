#include "PixelOps.h"

#include <cstddef>

// This file is built with -ffp-contract=off: a fused multiply-add would move grey values that
// sit on an integer boundary, and frames must give the same result on every build.

namespace {

inline int greyOf(const unsigned char* pixel)
{
    const double value = 0.299 * pixel[2] + 0.587 * pixel[1] + 0.114 * pixel[0];
    return int(value);
}

inline std::size_t byteCount(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return std::size_t(width) * std::size_t(height) * 3;
}

} // namespace

void GrayRgb24(int width, int height, unsigned char* buffer)
{
    const std::size_t end = byteCount(width, height);
    for (std::size_t i = 0; i < end; i += 3) {
        const auto g = static_cast<unsigned char>(greyOf(buffer + i));
        buffer[i] = buffer[i + 1] = buffer[i + 2] = g;
    }
}

void ThresholdRgb24(int width, int height, unsigned char* buffer, int threshold)
{
    const std::size_t end = byteCount(width, height);
    for (std::size_t i = 0; i < end; i += 3) {
        const unsigned char v = greyOf(buffer + i) >= threshold ? 255 : 0;
        buffer[i] = buffer[i + 1] = buffer[i + 2] = v;
    }
}

void InvertRgb24(int width, int height, unsigned char* buffer)
{
    const std::size_t end = byteCount(width, height);
    for (std::size_t i = 0; i < end; ++i)
        buffer[i] = static_cast<unsigned char>(255 - buffer[i]);
}
