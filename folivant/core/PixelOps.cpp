/*
 * Greys, thresholds and inverts packed 24-bit frames in place, and copies 32-bit frames into a
 * target while turning them. Both paths share one grey formula, so a pixel gets the same grey
 * value in either. The turning copy picks a template instance for the colour mode once per frame,
 * which keeps the mode test out of the pixel loop.
 */
#include "PixelOps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

// This file is built with -ffp-contract=off: a fused multiply-add would move grey values that
// sit on an integer boundary, and frames must give the same result on every build.

namespace {

// Cuts the fraction off: blue 10, green 20, red 30 sum to 21.85 and give 21. Rounding may leave a
// sum just under an integer, so weighing three equal bytes may return one less than the byte.
inline int greyOf(const unsigned char* pixel)
{
    const double value = 0.299 * pixel[2] + 0.587 * pixel[1] + 0.114 * pixel[0];
    return int(value);
}

inline std::size_t byteCount(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    // Widened before multiplying: 50000 x 50000 x 3 would not fit an int.
    return std::size_t(width) * std::size_t(height) * 3;
}

} // namespace

void GrayRgb24(int width, int height, unsigned char* buffer)
{
    const std::size_t end = byteCount(width, height);
    for (std::size_t i = 0; i < end; i += 3) {
        // The grey value is taken before the three bytes it depends on are overwritten.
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

namespace {

enum ColourMode { Colour, Grey, Threshold, GreyThreshold };

template <int Mode> inline std::uint32_t applyMode(std::uint32_t pixel, int threshold)
{
    if (Mode == Colour)
        return pixel;
    // The low byte counts as blue, which matches the buffer's byte order on a little-endian
    // machine.
    unsigned char bytes[3] = { static_cast<unsigned char>(pixel),
        static_cast<unsigned char>(pixel >> 8), static_cast<unsigned char>(pixel >> 16) };
    int g = greyOf(bytes);
    if (Mode == GreyThreshold) {
        // Grey first: the threshold then weighs the grey bytes again.
        bytes[0] = bytes[1] = bytes[2] = static_cast<unsigned char>(g);
        g = greyOf(bytes);
    }
    if (Mode != Grey)
        g = g >= threshold ? 255 : 0;
    // The product copies the grey value into three bytes: 0x15 becomes 0xff151515. The fourth byte
    // is set to 0xff here, while Colour passes it on as it came.
    return 0xff000000u | std::uint32_t(g) * 0x010101u;
}

template <int Mode>
void turn(const std::uint32_t* source, int width, int height, std::ptrdiff_t sourceStride,
    std::uint32_t* target, std::ptrdiff_t targetStride, int quarterTurns, int threshold)
{
    // Where source pixel (x, y) lands: base + x * dx + y * dy, in pixels.
    std::ptrdiff_t base = 0, dx = 1, dy = targetStride;
    // The mask wraps the count: 5 turns like 1.
    switch (quarterTurns & 3) {
    case 1:
        // For a 3 x 2 source and a target stride of 2, base is 1, dx 2 and dy -1: pixel (0, 0)
        // lands at index 1, the top right, and (2, 1) at 4, the bottom left.
        base = height - 1;
        dx = targetStride;
        dy = -1;
        break;
    case 2:
        base = (height - 1) * targetStride + (width - 1);
        dx = -1;
        dy = -targetStride;
        break;
    case 3:
        base = (width - 1) * targetStride;
        dx = -targetStride;
        dy = 1;
        break;
    default:
        break;
    }
    // Square tiles keep the columns that a turn writes in the cache.
    constexpr int tile = 64;
    for (int ty = 0; ty < height; ty += tile) {
        const int yEnd = std::min(height, ty + tile);
        for (int tx = 0; tx < width; tx += tile) {
            const int xEnd = std::min(width, tx + tile);
            for (int y = ty; y < yEnd; ++y) {
                const std::uint32_t* in = source + y * sourceStride;
                std::uint32_t* out = target + base + y * dy;
                for (int x = tx; x < xEnd; ++x)
                    out[x * dx] = applyMode<Mode>(in[x], threshold);
            }
        }
    }
}

} // namespace

void TurnRgb32(const unsigned char* source, int width, int height, long sourceStride,
    unsigned char* target, long targetStride, int quarterTurns, bool grey, bool threshold,
    int thresholdValue)
{
    // Pixels are addressed as whole 32-bit words, so a stride that is no multiple of 4 leaves the
    // target untouched.
    if (!source || !target || width <= 0 || height <= 0 || sourceStride % 4 || targetStride % 4)
        return;
    const auto* in = reinterpret_cast<const std::uint32_t*>(source);
    auto* out = reinterpret_cast<std::uint32_t*>(target);
    const std::ptrdiff_t inStride = sourceStride / 4, outStride = targetStride / 4;
    if (grey && threshold)
        turn<GreyThreshold>(
            in, width, height, inStride, out, outStride, quarterTurns, thresholdValue);
    else if (threshold)
        turn<Threshold>(in, width, height, inStride, out, outStride, quarterTurns, thresholdValue);
    else if (grey)
        turn<Grey>(in, width, height, inStride, out, outStride, quarterTurns, thresholdValue);
    else
        turn<Colour>(in, width, height, inStride, out, outStride, quarterTurns, thresholdValue);
}
