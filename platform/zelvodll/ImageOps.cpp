#include "ImageOps.h"

#include <QPainter>

#include <vector>

namespace ImageOps {

QImage::Format FormatOf(Kind kind)
{
    return kind == Kind::Colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8;
}

QImage NewImage(int width, int height, Kind kind)
{
    if (width <= 0 || height <= 0)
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
    QImage scaled
        = image.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return false;
    if (scaled.format() != image.format())
        scaled = scaled.convertToFormat(image.format());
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
        const QImage src = ConvertTo(source.copy(srcPart), targetKind);
        const int offX = dst.x() - dstPart.toRect().x();
        const int offY = dst.y() - dstPart.toRect().y();
        const int bpp = targetKind == Kind::Colour ? 3 : 1;
        for (int y = 0; y < dst.height(); ++y) {
            memcpy(target.scanLine(dst.y() + y) + dst.x() * bpp,
                src.constScanLine(offY + y) + offX * bpp, size_t(dst.width() * bpp));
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

QImage AdaptiveThreshold(const QImage& image, int value)
{
    if (image.isNull())
        return {};
    value = qBound(5, value, 95);
    const QImage grey = ConvertTo(image, Kind::Grey);
    const int w = grey.width();
    const int h = grey.height();
    const int side = qMax(15, qMin(w, h) / 8) | 1;
    const int r = side / 2;

    // Summed-area table, one row and column of zeros in front.
    std::vector<quint64> sum(size_t(w + 1) * size_t(h + 1), 0);
    for (int y = 0; y < h; ++y) {
        const uchar* row = grey.constScanLine(y);
        quint64 line = 0;
        quint64* cur = &sum[size_t(y + 1) * (w + 1)];
        const quint64* above = &sum[size_t(y) * (w + 1)];
        for (int x = 0; x < w; ++x) {
            line += row[x];
            cur[x + 1] = above[x + 1] + line;
        }
    }
    // t percent in fixed point: black when g * 200 * count < sum * (200 - 2t), 2t = 60 - value.
    const qint64 factor = 200 - (60 - value);
    QImage out(w, h, QImage::Format_Grayscale8);
    if (out.isNull())
        return {};
    out.setDotsPerMeterX(image.dotsPerMeterX());
    out.setDotsPerMeterY(image.dotsPerMeterY());
    for (int y = 0; y < h; ++y) {
        const int y0 = qMax(0, y - r), y1 = qMin(h, y + r + 1);
        const uchar* row = grey.constScanLine(y);
        uchar* dst = out.scanLine(y);
        const quint64* top = &sum[size_t(y0) * (w + 1)];
        const quint64* bottom = &sum[size_t(y1) * (w + 1)];
        for (int x = 0; x < w; ++x) {
            const int x0 = qMax(0, x - r), x1 = qMin(w, x + r + 1);
            const qint64 count = qint64(x1 - x0) * (y1 - y0);
            const qint64 total = qint64(bottom[x1] - bottom[x0] - top[x1] + top[x0]);
            dst[x] = qint64(row[x]) * 200 * count < total * factor ? 0 : 255;
        }
    }
    return out;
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
