#pragma once

// Small helpers shared by the device library's tests.

#include "ZelvoDll.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QString>

#include <cmath>

inline const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// The pixels of a library image, read back through a lossless file.
inline QImage Pixels(ZelvoHandle image, const QString& folder)
{
    const QString path = folder + QStringLiteral("/pixels.png");
    if (!ZelvoImage_Save(image, U(path), 0))
        return {};
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// A library image made from a QImage, through a lossless file.
inline ZelvoHandle FromQImage(const QImage& image, const QString& folder)
{
    const QString path = folder + QStringLiteral("/source.png");
    if (!image.save(path))
        return 0;
    return ZelvoGlobal_CreateImageFromFile(U(path), 0);
}

// Angle in degrees of the text lines of a page picture, by the projection profile of its dark
// marks: the angle at which the marks' rows pile up most sharply. Measured on the middle of the
// picture so the page's edges do not count.
inline double MeasuredSkew(const QImage& picture)
{
    const QImage grey = picture.scaledToWidth(640, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_Grayscale8);
    QList<QPointF> marks;
    const int x0 = grey.width() / 5, x1 = grey.width() * 4 / 5;
    const int y0 = grey.height() / 5, y1 = grey.height() * 4 / 5;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (grey.constScanLine(y)[x] < 100)
                marks.append(QPointF(x, y));
    double best = 0, bestScore = -1;
    for (int step = -100; step <= 100; ++step) {
        const double a = step * 0.1 * M_PI / 180;
        QHash<int, int> bins;
        for (const QPointF& p : marks)
            ++bins[int(std::floor(p.y() * std::cos(a) - p.x() * std::sin(a)))];
        double score = 0;
        for (int n : bins)
            score += double(n) * n;
        if (score > bestScore) {
            bestScore = score;
            best = step * 0.1;
        }
    }
    return best;
}
