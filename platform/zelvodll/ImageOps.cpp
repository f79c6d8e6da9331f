#include "ImageOps.h"

#include <QPainter>
#include <QThread>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace ImageOps {

namespace {

// A build of the hottest loop for processors with AVX2 beside the plain one, chosen at load time:
// the grey of RGB888 pixels only vectorises with AVX2's byte shuffles.
#if defined(__x86_64__) && defined(__GNUC__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define ZELVO_WITH_AVX2 __attribute__((target_clones("avx2", "default")))
#endif
#endif
#ifndef ZELVO_WITH_AVX2
#define ZELVO_WITH_AVX2
#endif

// One band per this many pixels, at most MaxBands; the caller's thread works one of them.
constexpr qint64 PixelsPerBand = 1 << 20;
constexpr int MaxBands = 4;

// Runs work(first, last) over the rows [0, rows) in a few bands at once. The workers get raw
// pixel pointers, never QImage calls that could detach. False when a band ran out of memory.
bool inBands(int rows, qint64 pixels, const std::function<void(int, int)>& work)
{
    const int bands = int(qBound<qint64>(1, pixels / PixelsPerBand,
        qMin<qint64>(qMin(MaxBands, QThread::idealThreadCount()), rows)));
    std::atomic<bool> done { true };
    const auto band = [&](int first, int last) {
        try {
            work(first, last);
        } catch (const std::bad_alloc&) {
            done = false;
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(size_t(bands));
    for (int b = 1; b < bands; ++b) {
        const int first = int(qint64(rows) * b / bands);
        const int last = int(qint64(rows) * (b + 1) / bands);
        try {
            helpers.emplace_back(band, first, last);
        } catch (const std::system_error&) {
            band(first, last); // no thread to be had: do it here
        }
    }
    band(0, int(qint64(rows) / bands));
    for (std::thread& helper : helpers)
        helper.join();
    return done;
}

// The grey QImage gives an RGB888 pixel (qGray).
void greyOfRgbRow(const uchar* rgb, uchar* grey, int width)
{
    for (int x = 0; x < width; ++x, rgb += 3)
        grey[x] = uchar((rgb[0] * 11 + rgb[1] * 16 + rgb[2] * 5) / 32);
}

// How far below its window's mean a pixel must lie to turn black.
struct Margin {
    qint64 factor; // black only when g < mean * factor / 1000
    qint64 noise; // and when g < mean - noise / 256
};

// A pixel of the adaptive threshold: sum is the grey sum over the count pixels of its window.
inline uchar thresholdPixel(uchar grey, qint64 sum, qint64 count, Margin m)
{
    const bool darker = qint64(grey) * 1000 * count < sum * m.factor;
    const bool beyondNoise = (qint64(grey) * 256 + m.noise) * count < sum * 256;
    return darker && beyondNoise ? 0 : 255;
}

// One row of the adaptive threshold. column[] holds the grey sums over the window's rows (rows of
// them); the window reaches r pixels to each side, clipped at the picture's edges.
void thresholdRow(
    const uchar* grey, const quint32* column, uchar* out, int w, int r, qint64 rows, Margin margin)
{
    qint64 sum = 0;
    for (int x = 0; x < qMin(w, r + 1); ++x)
        sum += column[x];
    const auto clipped = [&](int x) {
        const qint64 count = qint64(qMin(w, x + r + 1) - qMax(0, x - r)) * rows;
        out[x] = thresholdPixel(grey[x], sum, count, margin);
        if (x + r + 1 < w)
            sum += column[x + r + 1];
        if (x - r >= 0)
            sum -= column[x - r];
    };
    int x = 0;
    for (; x < qMin(w, r); ++x)
        clipped(x);
    // Where the whole window lies inside the row.
    const qint64 full = qint64(2 * r + 1) * rows;
    for (; x < w - r - 1; ++x) {
        out[x] = thresholdPixel(grey[x], sum, full, margin);
        sum += column[x + r + 1];
        sum -= column[x - r];
    }
    for (; x < w; ++x)
        clipped(x);
}

struct Pixels {
    const uchar* bits;
    qsizetype bytesPerLine;
    const uchar* row(int y) const { return bits + y * bytesPerLine; }
};

// Whether a row is paper only: every byte 255 (white in grey and in RGB888 alike).
bool isWhiteRow(const uchar* row, qsizetype bytes)
{
    qsizetype i = 0;
    for (; i + 32 <= bytes; i += 32) {
        quint64 v[4];
        memcpy(v, row + i, sizeof v);
        if ((v[0] & v[1] & v[2] & v[3]) != ~quint64(0))
            return false;
    }
    for (; i < bytes; ++i)
        if (row[i] != 255)
            return false;
    return true;
}

// The adaptive threshold of the rows [firstRow, lastRow). The window slides down the picture:
// column sums over its rows, updated by the row that enters and the one that leaves, and along
// each row a running sum of those columns, so the cost per pixel does not grow with the window.
// RGB888 rows are made grey as they enter and kept only while in the window. A white pixel is
// never darker than its window's mean, so a white row stays white whatever its window holds,
// and white rows entering and leaving the window together leave its sums as they were: the
// margins of a page cost next to nothing.
ZELVO_WITH_AVX2 void thresholdBand(Pixels source, bool isRgb, int w, int h, int r,
    Margin margin, uchar* outBits, qsizetype outBytesPerLine, int firstRow, int lastRow)
{
    const int ringRows = qMin(h, 2 * r + 2);
    std::vector<uchar> ring(isRgb ? size_t(ringRows) * size_t(w) : 0);
    const int flagFirst = qMax(0, firstRow - r);
    const int flagLast = qMin(h, lastRow + r + 1);
    std::vector<char> white(size_t(flagLast - flagFirst));
    const qsizetype rowBytes = qsizetype(w) * (isRgb ? 3 : 1);
    for (int y = flagFirst; y < flagLast; ++y)
        white[size_t(y - flagFirst)] = isWhiteRow(source.row(y), rowBytes);
    const auto isWhite = [&](int y) { return white[size_t(y - flagFirst)] != 0; };
    const auto greyRow = [&](int y) {
        return isRgb ? ring.data() + size_t(y % ringRows) * size_t(w) : source.row(y);
    };
    const auto enter = [&](int y) {
        if (isRgb)
            greyOfRgbRow(source.row(y), ring.data() + size_t(y % ringRows) * size_t(w), w);
        return greyRow(y);
    };
    // A row joins or leaves the column sums (sign +1 or -1); a white one as 255 throughout.
    std::vector<quint32> column(size_t(w), 0);
    const auto add = [&](int y, bool joins) {
        if (isWhite(y)) {
            for (int x = 0; x < w; ++x)
                column[x] = joins ? column[x] + 255 : column[x] - 255;
            return;
        }
        const uchar* row = joins ? enter(y) : greyRow(y);
        for (int x = 0; x < w; ++x)
            column[x] = joins ? column[x] + row[x] : column[x] - row[x];
    };
    for (int y = qMax(0, firstRow - r); y < qMin(h, firstRow + r + 1); ++y)
        add(y, true);
    for (int y = firstRow; y < lastRow; ++y) {
        uchar* out = outBits + y * outBytesPerLine;
        if (isWhite(y)) {
            memset(out, 255, size_t(w));
        } else {
            const qint64 rows = qMin(h, y + r + 1) - qMax(0, y - r);
            thresholdRow(greyRow(y), column.data(), out, w, r, rows, margin);
        }
        if (y + 1 == lastRow)
            break;
        const bool leaves = y - r >= 0;
        const bool enters = y + r + 1 < h;
        if (leaves && enters) {
            const bool whiteIn = isWhite(y + r + 1);
            const bool whiteOut = isWhite(y - r);
            if (whiteIn && whiteOut)
                continue;
            if (!whiteIn && !whiteOut) {
                const uchar* in = enter(y + r + 1);
                const uchar* gone = greyRow(y - r);
                for (int x = 0; x < w; ++x)
                    column[x] += quint32(in[x]) - quint32(gone[x]);
                continue;
            }
            add(y + r + 1, true);
            add(y - r, false);
        } else if (leaves) {
            add(y - r, false);
        } else if (enters) {
            add(y + r + 1, true);
        }
    }
}

// The picture's fine noise, as the median of |g(x + 2) - g(x)| along some rows (every fourth, or
// 128 rows spread over the picture when it is taller): camera noise, paper grain and compression
// blur, which a blank page shows everywhere and text only interrupts. Pixels two apart, because a
// camera's noise is smeared over its neighbours.
int medianNoiseStep(Pixels source, bool isRgb, int w, int h)
{
    if (w < 3)
        return 0;
    const int rowStep = qMax(4, h / 128);
    std::vector<uchar> grey(isRgb ? size_t(w) : 0);
    // Four histograms taken in turn, so that equal neighbouring steps do not wait on each other.
    std::vector<quint32> histograms(4 * 256, 0);
    qint64 n = 0;
    for (int y = 0; y < h; y += rowStep) {
        const uchar* row = source.row(y);
        if (isRgb) {
            greyOfRgbRow(row, grey.data(), w);
            row = grey.data();
        }
        for (int x = 0; x + 2 < w; ++x)
            ++histograms[size_t((x & 3) * 256 + std::abs(int(row[x + 2]) - int(row[x])))];
        n += w - 2;
    }
    qint64 seen = 0;
    for (int d = 0; d < 256; ++d) {
        seen += qint64(histograms[size_t(d)]) + histograms[size_t(256 + d)]
            + histograms[size_t(512 + d)] + histograms[size_t(768 + d)];
        if (2 * seen >= n)
            return d;
    }
    return 255;
}

// Where each target pixel's centre falls in the source, in 16.16 fixed point as QImage's smooth
// enlargement counts it: the first of the two source pixels and the second one's weight in 1/256.
void bilinearTaps(int sourceSize, int targetSize, std::vector<int>& first, std::vector<int>& weight)
{
    first.resize(size_t(targetSize));
    weight.resize(size_t(targetSize));
    qint64 at = 0x8000LL * sourceSize / targetSize - 0x8000;
    const qint64 step = (qint64(sourceSize) << 16) / targetSize;
    for (int i = 0; i < targetSize; ++i, at += step) {
        const qint64 pixel = at >> 16;
        first[i] = int(qMax<qint64>(0, pixel));
        weight[i] = pixel < 0 || pixel >= sourceSize - 1 ? 0 : int((at >> 8) & 0xff);
    }
}

// Bilinear scaling of 8-bit channels (1: grey, 3: RGB888) for the target rows [firstRow,
// lastRow): source rows blended vertically first, then along the row, each step cut to 8 bits as
// QImage does it.
template <int Channels>
void bilinearBand(Pixels source, int sw, int sh, uchar* outBits, qsizetype outBytesPerLine, int tw,
    const std::vector<int>& firstX, const std::vector<int>& weightX,
    const std::vector<int>& firstY, const std::vector<int>& weightY, int firstRow, int lastRow)
{
    // The byte offsets of each target pixel's two source pixels, once for the band.
    std::vector<int> left(static_cast<size_t>(tw));
    std::vector<int> right(static_cast<size_t>(tw));
    for (int x = 0; x < tw; ++x) {
        left[size_t(x)] = firstX[size_t(x)] * Channels;
        right[size_t(x)] = qMin(firstX[size_t(x)] + 1, sw - 1) * Channels;
    }
    std::vector<uchar> mixedRow(size_t(sw) * Channels);
    uchar* __restrict mixed = mixedRow.data();
    const int* __restrict l = left.data();
    const int* __restrict r = right.data();
    const int* __restrict wx = weightX.data();
    for (int y = firstRow; y < lastRow; ++y) {
        const uchar* __restrict a = source.row(firstY[y]);
        const uchar* __restrict b = source.row(qMin(firstY[y] + 1, sh - 1));
        const int wb = weightY[y], wa = 256 - wb;
        for (int i = 0; i < sw * Channels; ++i)
            mixed[i] = uchar((a[i] * wa + b[i] * wb) >> 8);
        uchar* __restrict out = outBits + y * outBytesPerLine;
        for (int x = 0; x < tw; ++x, out += Channels) {
            const uchar* p = mixed + l[x];
            const uchar* q = mixed + r[x];
            const int wr = wx[x], wl = 256 - wr;
            for (int c = 0; c < Channels; ++c)
                out[c] = uchar((p[c] * wl + q[c] * wr) >> 8);
        }
    }
}

// Bilinear scaling of a Grayscale8 or RGB888 picture into target (same format, allocated).
bool scaleBilinear(const QImage& source, QImage& target)
{
    const int sw = source.width(), sh = source.height();
    const int tw = target.width(), th = target.height();
    std::vector<int> firstX, weightX, firstY, weightY;
    bilinearTaps(sw, tw, firstX, weightX);
    bilinearTaps(sh, th, firstY, weightY);
    const Pixels from { source.constBits(), source.bytesPerLine() };
    uchar* outBits = target.bits();
    const qsizetype outBytesPerLine = target.bytesPerLine();
    const bool isRgb = source.format() == QImage::Format_RGB888;
    return inBands(th, qint64(tw) * th * (isRgb ? 3 : 1), [&](int first, int last) {
        if (isRgb)
            bilinearBand<3>(from, sw, sh, outBits, outBytesPerLine, tw, firstX, weightX, firstY,
                weightY, first, last);
        else
            bilinearBand<1>(from, sw, sh, outBits, outBytesPerLine, tw, firstX, weightX, firstY,
                weightY, first, last);
    });
}

} // namespace

QImage::Format FormatOf(Kind kind)
{
    return kind == Kind::Colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
}

QImage NewImage(int width, int height, Kind kind)
{
    if (width <= 0 || height <= 0)
        return {};
    // QImage would try any size; a mistyped page size must fail here, not exhaust the memory.
    constexpr qint64 kMaxBytes = qint64(1) << 30;
    const qint64 bytesPerPixel = kind == Kind::Colour ? 3 : 1;
    if (qint64(width) * height * bytesPerPixel > kMaxBytes)
        return {};
    QImage image(width, height, FormatOf(kind));
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

QImage ConvertTo(const QImage& image, Kind kind)
{
    if (image.isNull())
        return {};
    if (image.hasAlphaChannel()) {
        // Transparent parts are white paper.
        QImage flat(image.size(), QImage::Format_RGB32);
        if (flat.isNull())
            return {};
        flat.fill(Qt::white);
        flat.setDotsPerMeterX(image.dotsPerMeterX());
        flat.setDotsPerMeterY(image.dotsPerMeterY());
        QPainter(&flat).drawImage(0, 0, image);
        return ConvertTo(flat, kind);
    }
    QImage out = image.convertToFormat(FormatOf(kind));
    if (kind == Kind::BlackWhite && !out.isNull()) {
        for (int y = 0; y < out.height(); ++y) {
            uchar* row = out.scanLine(y);
            for (int x = 0; x < out.width(); ++x)
                row[x] = row[x] < 128 ? 0 : 255;
        }
    }
    return out;
}

Kind KindOfPicture(const QImage& picture)
{
    if (picture.format() == QImage::Format_Mono || picture.format() == QImage::Format_MonoLSB)
        return Kind::BlackWhite;
    if (picture.isGrayscale())
        return Kind::Grey;
    return Kind::Colour;
}

bool Resize(QImage& image, int width, int height)
{
    if (image.isNull() || width <= 0 || height <= 0)
        return false;
    if (width == image.width() && height == image.height())
        return true;
    QImage scaled;
    // Down to half the size bilinear sampling loses nothing that averaging would keep (the print
    // takes back the capture's enlargement of 3.8 %).
    const bool bilinear = 2 * width >= image.width() && 2 * height >= image.height();
    if (bilinear
        && (image.format() == QImage::Format_Grayscale8
            || image.format() == QImage::Format_RGB888)) {
        // QImage's smooth enlargement, bilinear with the same fixed-point steps, so the same
        // pixels, but in the image's own format: QImage would go through 32-bit pixels both ways.
        scaled = QImage(width, height, image.format());
        if (scaled.isNull())
            return false;
        if (!scaleBilinear(image, scaled))
            return false;
    } else {
        scaled = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (scaled.isNull())
            return false;
        if (scaled.format() != image.format())
            scaled = scaled.convertToFormat(image.format());
    }
    scaled.setDotsPerMeterX(image.dotsPerMeterX());
    scaled.setDotsPerMeterY(image.dotsPerMeterY());
    image = scaled;
    return true;
}

void Blend(QImage& target, Kind targetKind, const QRect& targetRect, const QImage& source,
    const QRect& sourceRect)
{
    if (target.isNull() || source.isNull() || targetRect.isEmpty() || sourceRect.isEmpty())
        return;
    // Only the part of the source rectangle that lies in the source is drawn, at the place it maps
    // to in the target rectangle.
    const QRect srcPart = sourceRect.intersected(source.rect());
    if (srcPart.isEmpty())
        return;
    const double sx = double(targetRect.width()) / sourceRect.width();
    const double sy = double(targetRect.height()) / sourceRect.height();
    const QRectF dstPart(targetRect.x() + (srcPart.x() - sourceRect.x()) * sx,
        targetRect.y() + (srcPart.y() - sourceRect.y()) * sy, srcPart.width() * sx,
        srcPart.height() * sy);

    if (sx == 1.0 && sy == 1.0) {
        // The common case, an unscaled copy: straight row copies, clipped to the target.
        const QRect dst = dstPart.toRect().intersected(target.rect());
        if (dst.isEmpty())
            return;
        const int offX = dst.x() - dstPart.toRect().x();
        const int offY = dst.y() - dstPart.toRect().y();
        const int bpp = targetKind == Kind::Colour ? 3 : 1;
        const size_t rowBytes = size_t(dst.width() * bpp);
        if (source.format() == FormatOf(targetKind)) {
            // Rows straight from the source, without a converted copy of it.
            for (int y = 0; y < dst.height(); ++y) {
                const uchar* from = source.constScanLine(srcPart.y() + offY + y)
                    + (srcPart.x() + offX) * bpp;
                uchar* to = target.scanLine(dst.y() + y) + dst.x() * bpp;
                if (targetKind == Kind::BlackWhite) {
                    for (int x = 0; x < dst.width(); ++x)
                        to[x] = from[x] < 128 ? 0 : 255;
                } else {
                    memcpy(to, from, rowBytes);
                }
            }
            return;
        }
        const QImage src = ConvertTo(source.copy(srcPart), targetKind);
        for (int y = 0; y < dst.height(); ++y) {
            memcpy(target.scanLine(dst.y() + y) + dst.x() * bpp,
                src.constScanLine(offY + y) + offX * bpp, rowBytes);
        }
        return;
    }
    QImage drawn = target.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(dstPart, source, QRectF(srcPart));
    }
    QImage back = ConvertTo(drawn, targetKind);
    back.setDotsPerMeterX(target.dotsPerMeterX());
    back.setDotsPerMeterY(target.dotsPerMeterY());
    target = back;
}

int ThresholdPerMille(int value)
{
    value = qBound(5, value, 95);
    return value <= 30 ? 120 + 5 * (30 - value) : 150 - value;
}

QImage AdaptiveThreshold(const QImage& image, int value)
{
    if (image.isNull())
        return {};
    // Frames come as RGB888 and are made grey a row at a time; other formats are converted whole.
    const bool isRgb = image.format() == QImage::Format_RGB888;
    const QImage grey = isRgb || image.format() == QImage::Format_Grayscale8
        ? image
        : ConvertTo(image, Kind::Grey);
    if (grey.isNull())
        return {};
    const int w = grey.width();
    const int h = grey.height();
    const int side = qMax(15, qMin(w, h) / 8) | 1;
    const int r = side / 2;
    QImage out(w, h, QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());

    const Pixels source { grey.constBits(), grey.bytesPerLine() };
    uchar* outBits = out.bits();
    const qsizetype outBytesPerLine = out.bytesPerLine();
    // The step of noise at the median is 0.954 standard deviations of the noise (for pixels it
    // does not link); the margin is three of them, in 1/256 grey levels.
    const Margin margin { 1000 - ThresholdPerMille(value),
        (qint64(medianNoiseStep(source, isRgb, w, h)) * 3 * 256 * 1000 + 477) / 954 };
    const bool done = inBands(h, qint64(w) * h, [&](int first, int last) {
        thresholdBand(source, isRgb, w, h, r, margin, outBits, outBytesPerLine, first, last);
    });
    return done ? out : QImage();
}

QImage ToRgb32(const QImage& image)
{
    if (image.format() != QImage::Format_RGB888)
        return image.convertToFormat(QImage::Format_RGB32);
    QImage out(image.size(), QImage::Format_RGB32);
    if (out.isNull())
        return {};
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    const Pixels source { image.constBits(), image.bytesPerLine() };
    uchar* outBits = out.bits();
    const qsizetype outBytesPerLine = out.bytesPerLine();
    const int w = image.width();
    const bool done = inBands(image.height(), qint64(w) * image.height(), [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            const uchar* __restrict from = source.row(y);
            auto* __restrict to = reinterpret_cast<quint32*>(outBits + y * outBytesPerLine);
            for (int x = 0; x < w; ++x, from += 3)
                to[x] = 0xff000000u | quint32(from[0]) << 16 | quint32(from[1]) << 8 | from[2];
        }
    });
    return done ? out : QImage();
}

bool Crop(QImage& image, const QRect& rect)
{
    const QRect part = rect.intersected(image.rect());
    if (image.isNull() || part.isEmpty())
        return false;
    QImage cut = image.copy(part);
    if (cut.isNull())
        return false;
    cut.setDotsPerMeterX(image.dotsPerMeterX());
    cut.setDotsPerMeterY(image.dotsPerMeterY());
    image = cut;
    return true;
}

} // namespace ImageOps
