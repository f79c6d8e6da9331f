/*
 * Separates dark ink from paper by comparing each grey pixel with a threshold taken from its
 * surroundings. ToGrey makes the one-byte pixels that Binarize reads, and RadiusFor gives it a
 * window radius. Binarize slides column sums down row by row and window sums along each row, so
 * the work per pixel does not grow with the radius.
 */
#include "Sauvola.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Sauvola {

QImage ToGrey(const QImage& image)
{
    switch (image.format()) {
    case QImage::Format_Grayscale8:
        return image;
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: {
        QImage grey(image.size(), QImage::Format_Grayscale8);
        if (grey.isNull())
            return grey;
        // The size in locals lets the compiler vectorise the loop.
        const int w = image.width();
        const int h = image.height();
        for (int y = 0; y < h; ++y) {
            const QRgb* src = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            uchar* dst = grey.scanLine(y);
            for (int x = 0; x < w; ++x)
                dst[x] = uchar(qGray(src[x]));
        }
        return grey;
    }
    default:
        return image.convertToFormat(QImage::Format_Grayscale8);
    }
}

int RadiusFor(const QSize& size)
{
    // 1600 x 1200 gives 15; a shorter side of 240 gives 3, raised to 4, and one of 4000 gives 50,
    // cut to 48.
    return std::clamp(std::min(size.width(), size.height()) / 80, 4, 48);
}

// Running sums over the window: per column over the window's rows, then along each row. With a
// radius of at most 48 the sums of squares stay below 2^32 (97 * 97 * 255^2).
QImage Binarize(const QImage& grey, int radius, float k)
{
    const int w = grey.width();
    const int h = grey.height();
    const int r = std::clamp(radius, 1, 48);
    QImage out(w, h, QImage::Format_Mono);
    if (out.isNull() || w <= 0 || h <= 0)
        return QImage();
    out.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });

    auto row = [&](int y) { return grey.constScanLine(std::clamp(y, 0, h - 1)); };
    std::vector<uint32_t> colSum(size_t(w), 0), colSq(size_t(w), 0);
    // Builds the window around row 0; row() repeats the first line for the rows above the picture.
    for (int i = -r; i <= r; ++i) {
        const uchar* line = row(i);
        for (int x = 0; x < w; ++x) {
            colSum[size_t(x)] += line[x];
            colSq[size_t(x)] += uint32_t(line[x]) * line[x];
        }
    }
    const int span = 2 * r + 1;
    const float area = float(span) * float(span);
    // Column x sits at index x + r, so the window of pixel x spans indices x to x + 2r, with the
    // edge columns repeated on both sides.
    std::vector<uint32_t> padSum(size_t(w + 2 * r)), padSq(size_t(w + 2 * r));
    for (int y = 0; y < h; ++y) {
        std::copy(colSum.begin(), colSum.end(), padSum.begin() + r);
        std::copy(colSq.begin(), colSq.end(), padSq.begin() + r);
        std::fill(padSum.begin(), padSum.begin() + r, colSum.front());
        std::fill(padSq.begin(), padSq.begin() + r, colSq.front());
        std::fill(padSum.end() - r, padSum.end(), colSum.back());
        std::fill(padSq.end() - r, padSq.end(), colSq.back());
        uint32_t sum = 0, sq = 0;
        for (int i = 0; i < span; ++i) {
            sum += padSum[size_t(i)];
            sq += padSq[size_t(i)];
        }
        const uchar* src = grey.constScanLine(y);
        uchar* dst = out.scanLine(y);
        // A new QImage holds undefined bits, and the loop below only sets ink bits.
        std::memset(dst, 0, size_t(out.bytesPerLine()));
        for (int x = 0; x < w; ++x) {
            const float mean = float(sum) / area;
            // Rounding can push the difference just below zero, which would make the square root
            // NaN.
            const float variance = std::max(0.0f, float(sq) / area - mean * mean);
            // With k 0.35, mean 200 and deviation 10 give about 135; on flat paper of 200 the
            // level is 130, so the paper stays white.
            const float level = mean * (1.0f + k * (std::sqrt(variance) / 128.0f - 1.0f));
            // The leftmost pixel is the highest bit: x 10 sets 0x20 in byte 1.
            if (float(src[x]) < level)
                dst[x >> 3] |= uchar(0x80u >> (x & 7));
            // At the last pixel, x + span would lie one past the padded sums.
            if (x + 1 < w) {
                sum += padSum[size_t(x + span)] - padSum[size_t(x)];
                sq += padSq[size_t(x + span)] - padSq[size_t(x)];
            }
        }
        if (y + 1 < h) {
            const uchar* in = row(y + 1 + r);
            const uchar* gone = row(y - r);
            for (int x = 0; x < w; ++x) {
                // Unsigned differences may wrap, but the sum comes out right modulo 2^32.
                colSum[size_t(x)] += uint32_t(in[x]) - gone[x];
                colSq[size_t(x)] += uint32_t(in[x]) * in[x] - uint32_t(gone[x]) * gone[x];
            }
        }
    }
    return out;
}

} // namespace Sauvola
