#include "ColorModes.h"

// The pixel loops run over plain rows with the size in locals, so the compiler vectorises them, and
// are built twice where the compiler can, for AVX2 and for any x86-64, the fitting one picked at
// run time: a 12 MP page then takes about as long as copying it.
#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__)
#define COLOR_MODE_LOOP __attribute__((target_clones("avx2", "default")))
#else
#define COLOR_MODE_LOOP
#endif

namespace {

inline quint32 grayOf(quint32 p)
{
    return (((p >> 16) & 0xFFu) * 11 + ((p >> 8) & 0xFFu) * 16 + (p & 0xFFu) * 5) / 32;
}

COLOR_MODE_LOOP void invertRows(uchar* bits, qsizetype stride, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        quint32* row = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = 0; x < w; ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

COLOR_MODE_LOOP void grayRows(uchar* bits, qsizetype stride, int w, int h)
{
    for (int y = 0; y < h; ++y) {
        quint32* row = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = 0; x < w; ++x) {
            const quint32 g = grayOf(row[x]);
            row[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
}

COLOR_MODE_LOOP void thresholdRows(uchar* bits, qsizetype stride, int w, int h, quint32 level)
{
    for (int y = 0; y < h; ++y) {
        quint32* row = reinterpret_cast<quint32*>(bits + y * stride);
        for (int x = 0; x < w; ++x)
            row[x] = grayOf(row[x]) <= level ? 0xFF000000u : 0xFFFFFFFFu;
    }
}

COLOR_MODE_LOOP void bluePlane(
    const uchar* bits, qsizetype stride, int w, int h, uchar* out, qsizetype outStride)
{
    for (int y = 0; y < h; ++y) {
        const quint32* row = reinterpret_cast<const quint32*>(bits + y * stride);
        uchar* dst = out + y * outStride;
        for (int x = 0; x < w; ++x)
            dst[x] = uchar(row[x]);
    }
}

// Eight pixels a byte, the first in the top bit; a pixel is white when its blue is 128 or more.
COLOR_MODE_LOOP void packBits(
    const uchar* bits, qsizetype stride, int w, int h, uchar* out, qsizetype outStride)
{
    for (int y = 0; y < h; ++y) {
        const quint32* row = reinterpret_cast<const quint32*>(bits + y * stride);
        uchar* dst = out + y * outStride;
        int x = 0;
        for (; x + 8 <= w; x += 8) {
            unsigned byte = 0;
            for (int k = 0; k < 8; ++k)
                byte |= ((row[x + k] >> 7) & 1u) << (7 - k);
            dst[x >> 3] = uchar(byte);
        }
        if (x < w) {
            unsigned byte = 0;
            for (int k = 0; x + k < w; ++k)
                byte |= ((row[x + k] >> 7) & 1u) << (7 - k);
            dst[x >> 3] = uchar(byte);
        }
    }
}

bool isPlain32(const QImage& image)
{
    return image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32
        || image.format() == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

namespace ColorModes {

void ToPlainRgb(QImage& image)
{
    if (image.isNull())
        return;
    switch (image.format()) {
    case QImage::Format_RGB32:
        return;
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
    case QImage::Format_ARGB8565_Premultiplied:
    case QImage::Format_ARGB6666_Premultiplied:
    case QImage::Format_ARGB8555_Premultiplied:
    case QImage::Format_ARGB4444_Premultiplied:
    case QImage::Format_A2BGR30_Premultiplied:
    case QImage::Format_A2RGB30_Premultiplied:
    case QImage::Format_RGBA64:
    case QImage::Format_RGBA64_Premultiplied:
    case QImage::Format_RGBA16FPx4:
    case QImage::Format_RGBA16FPx4_Premultiplied:
    case QImage::Format_RGBA32FPx4:
    case QImage::Format_RGBA32FPx4_Premultiplied: {
        // A pixel keeps its own (unpremultiplied) colour and loses its alpha, as reading it pixel
        // by pixel would give it; converting straight to RGB32 would blend it onto black.
        image.convertTo(QImage::Format_ARGB32);
        const int w = image.width();
        const int h = image.height();
        for (int y = 0; y < h; ++y) {
            QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < w; ++x)
                row[x] |= 0xFF000000u;
        }
        image.reinterpretAsFormat(QImage::Format_RGB32);
        return;
    }
    default:
        image.convertTo(QImage::Format_RGB32);
        return;
    }
}

void Invert(QImage& image)
{
    ToPlainRgb(image);
    if (!image.isNull())
        invertRows(image.bits(), image.bytesPerLine(), image.width(), image.height());
}

void Gray(QImage& image)
{
    ToPlainRgb(image);
    if (!image.isNull())
        grayRows(image.bits(), image.bytesPerLine(), image.width(), image.height());
}

void Threshold(QImage& image, quint8 level)
{
    ToPlainRgb(image);
    if (!image.isNull())
        thresholdRows(image.bits(), image.bytesPerLine(), image.width(), image.height(), level);
}

QImage GreyPlane(const QImage& grey)
{
    if (!isPlain32(grey))
        return grey.convertToFormat(QImage::Format_Grayscale8);
    QImage plane(grey.size(), QImage::Format_Grayscale8);
    if (!plane.isNull())
        bluePlane(grey.constBits(), grey.bytesPerLine(), grey.width(), grey.height(), plane.bits(),
            plane.bytesPerLine());
    return plane;
}

QImage BlackAndWhite(const QImage& blackAndWhite)
{
    if (!isPlain32(blackAndWhite))
        return GreyPlane(blackAndWhite)
            .convertToFormat(QImage::Format_Mono, { qRgb(0, 0, 0), qRgb(255, 255, 255) });
    QImage bilevel(blackAndWhite.size(), QImage::Format_Mono);
    if (bilevel.isNull())
        return bilevel;
    // Index 0 black, 1 white: the bit is the grey level, as a 1-bit grey file stores it.
    bilevel.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    packBits(blackAndWhite.constBits(), blackAndWhite.bytesPerLine(), blackAndWhite.width(),
        blackAndWhite.height(), bilevel.bits(), bilevel.bytesPerLine());
    bilevel.setDotsPerMeterX(blackAndWhite.dotsPerMeterX());
    bilevel.setDotsPerMeterY(blackAndWhite.dotsPerMeterY());
    return bilevel;
}

QSize FitSize(const QSize& picture)
{
    const qint64 w = picture.width();
    const qint64 h = picture.height();
    if (w <= 0 || h <= 0)
        return QSize();
    if (w >= 500 && h >= 700 && w <= h)
        return QSize(500, int(h * 500 / w));
    if (w > 500 && h > 700 && w >= h)
        return QSize(500, int(h * 500 / w));
    if (w >= 1000 && h >= 700 && w >= h)
        return QSize(int(w * 700 / h), 700);
    if (w >= 500 && h <= 700 && w >= h)
        return QSize(500, int(h * 500 / w));
    if (w <= 500 && h >= 700 && w <= h)
        return QSize(int(w * 700 / h), 700);
    // Rule 6 (w <= 1000 and h <= 700) and what the rules above leave: the picture's own size.
    return QSize(int(w), int(h));
}

} // namespace ColorModes
