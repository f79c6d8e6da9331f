#include "RasterCodecs.h"

#include <QBuffer>
#include <QImageReader>

namespace Imaging {

namespace {

int get16(const uchar* p) { return p[0] | (p[1] << 8); }

// The fewest bytes that can hold the pixels the header declares: all of them uncompressed, one
// packet header and one pixel per 128 pixels run-length encoded (types 9 to 11).
qint64 minimumPixelBytes(const uchar* header)
{
    const qint64 pixels = qint64(get16(header + 12)) * get16(header + 14);
    const int pixelBytes = (header[16] + 7) / 8;
    if (header[2] >= 9)
        return (pixels + 127) / 128 * (1 + pixelBytes);
    return pixels * pixelBytes;
}

} // namespace

bool TgaHeaderFits(const QByteArray& bytes, qint64 fileSize)
{
    constexpr int HeaderSize = 18;
    if (bytes.size() < HeaderSize || fileSize < HeaderSize)
        return false;
    const uchar* header = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 idBytes = header[0];
    // A colour map is of type 1 with entries of 15 to 32 bits. Qt's reader takes a map of depth 0
    // and then spends seconds on a file of a few bytes.
    const int mapType = header[1];
    const int mapDepth = header[7];
    if (mapType > 1
        || (mapType == 1 && mapDepth != 15 && mapDepth != 16 && mapDepth != 24 && mapDepth != 32))
        return false;
    // Pixels of 0 bits cost no bytes, so any size passes below, and Qt's reader spins through
    // them.
    const int depth = header[16];
    if (depth != 8 && depth != 15 && depth != 16 && depth != 24 && depth != 32)
        return false;
    // A picture of no pixels is none; Qt's reader spins on one of no columns.
    if (get16(header + 12) == 0 || get16(header + 14) == 0)
        return false;
    const qint64 mapBytes = header[1] ? qint64(get16(header + 5)) * ((header[7] + 7) / 8) : 0;
    // Such a file is cut short (or not a picture).
    return HeaderSize + idBytes + mapBytes + minimumPixelBytes(header) <= fileSize;
}

QImage DecodeTga(const QByteArray& bytes)
{
    if (!TgaHeaderFits(bytes, bytes.size()))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "tga");
    reader.setAutoTransform(true);
    return reader.read();
}

QByteArray EncodeTga(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    const int h = rgb.height();
    if (w > 0xffff || h > 0xffff)
        return {};

    QByteArray out;
    out.reserve(18 + qsizetype(w) * h * 3 + 26);
    const char header[18] = { 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, char(w & 0xff), char(w >> 8),
        char(h & 0xff), char(h >> 8), 24, 0 };
    out.append(header, sizeof header);
    QByteArray row(w * 3, Qt::Uninitialized);
    for (int y = h - 1; y >= 0; --y) {
        const uchar* src = rgb.constScanLine(y);
        char* dst = row.data();
        for (int x = 0; x < w; ++x) {
            dst[3 * x] = char(src[3 * x + 2]);
            dst[3 * x + 1] = char(src[3 * x + 1]);
            dst[3 * x + 2] = char(src[3 * x]);
        }
        out.append(row);
    }
    // The TGA 2.0 footer (no extension or developer area): readers such as Qt's insist on it.
    out.append(QByteArray(8, '\0'));
    out.append("TRUEVISION-XFILE.", 17);
    out.append('\0');
    return out;
}

} // namespace Imaging
