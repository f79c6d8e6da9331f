#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QtEndian>

// Pictures the editor tests generate.
namespace EditorFixtures {

inline quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    quint32 length = qToBigEndian(quint32(data.size()));
    chunk.append(reinterpret_cast<const char*>(&length), 4);
    const QByteArray body = QByteArray(type, 4) + data;
    chunk.append(body);
    quint32 crc = qToBigEndian(crc32(body));
    chunk.append(reinterpret_cast<const char*>(&crc), 4);
    return chunk;
}

// A PNG file whose header claims the size; its pixel data is a stub. Decoding it would need
// width x height x 4 bytes, which is the point.
inline QByteArray pngHeaderClaiming(quint32 width, quint32 height)
{
    QByteArray ihdr;
    quint32 w = qToBigEndian(width), h = qToBigEndian(height);
    ihdr.append(reinterpret_cast<const char*>(&w), 4);
    ihdr.append(reinterpret_cast<const char*>(&h), 4);
    ihdr.append(char(8)).append(char(2)).append(char(0)).append(char(0)).append(char(0));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr)
        + pngChunk("IDAT", QByteArray("\x78\x9c\x03\x00\x00\x00\x00\x01", 8)) + pngChunk("IEND", {});
}

// A page lit from the left: the paper falls from 250 to 70 and the ink is 45 % of the paper
// around it, so no fixed level separates them.
inline QImage gradientPage(QRect* inkOnDimSide, QRect* paperBand)
{
    QImage page(1200, 900, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const int paper = 250 - 180 * x / (page.width() - 1);
            const bool ink = y >= 60 && y < 860 && (y - 60) % 45 < 5 && x >= 40 && (x - 40) % 56 < 40
                && x < 40 + 20 * 56;
            const int v = ink ? paper * 45 / 100 : paper;
            row[x] = qRgb(v, v, v);
        }
    }
    *inkOnDimSide = QRect(40 + 19 * 56, 60, 40, 5);
    *paperBand = QRect(0, 30, 1200, 20);
    return page;
}

inline double blackShare(const QImage& image, const QRect& area)
{
    int black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++black;
    return double(black) / (area.width() * area.height());
}

// A written page of 1200 x 900 (paper, lines of ink) as a file of the format (a Qt writer's
// name), whole or, with the fraction given, cut short as a copy still writing it leaves it.
inline QByteArray linedPageFile(const char* format, double kept = 1.0)
{
    QImage page(1200, 900, QImage::Format_RGB32);
    page.fill(qRgb(236, 234, 228));
    {
        QPainter painter(&page);
        for (int y = 40; y < 880; y += 40)
            painter.fillRect(QRect(60, y, 1000, 12), QColor(40, 40, 40));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!page.save(&buffer, format, 90))
        return QByteArray();
    return bytes.left(qsizetype(bytes.size() * kept));
}

} // namespace EditorFixtures
