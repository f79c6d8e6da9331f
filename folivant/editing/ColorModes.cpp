#include "ColorModes.h"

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

// The loops keep the size in locals: a call into Qt per pixel stops the compiler from
// vectorising them (four to ten times slower on a 12 MP page).
void Invert(QImage& image)
{
    ToPlainRgb(image);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] ^= 0x00FFFFFFu;
    }
}

static inline int grayOf(QRgb p)
{
    return (int(qRed(p)) * 11 + int(qGreen(p)) * 16 + int(qBlue(p)) * 5) / 32;
}

void Gray(QImage& image)
{
    ToPlainRgb(image);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const unsigned g = unsigned(grayOf(row[x]));
            row[x] = 0xFF000000u | (g << 16) | (g << 8) | g;
        }
    }
}

void Threshold(QImage& image, quint8 level)
{
    ToPlainRgb(image);
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            row[x] = grayOf(row[x]) <= level ? 0xFF000000u : 0xFFFFFFFFu;
    }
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
