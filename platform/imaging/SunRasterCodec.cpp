/*
 * Converts between QImage and Sun raster bytes held in memory. Both directions share one layout:
 * eight big-endian 32-bit words, an optional colour map stored plane by plane, then rows padded to
 * an even length. The encoder writes uncompressed rows only. The decoder checks the header against
 * the bytes it was given, unpacks runs where the type asks for it, then copies row by row into a
 * new image.
 */
#include "RasterCodecs.h"

#include <QtEndian>

#include <limits>

namespace Imaging {

namespace {

constexpr quint32 Magic = 0x59a66a95;
enum { TypeOld = 0, TypeStandard = 1, TypeByteEncoded = 2, TypeRgb = 3 };
enum { MapNone = 0, MapRgb = 1 };

void put32(QByteArray& out, quint32 value)
{
    char b[4];
    qToBigEndian(value, b);
    out.append(b, 4);
}

} // namespace

QByteArray EncodeSunRaster(const QImage& image)
{
    if (image.isNull())
        return {};
    // Bilevel images count as grey too, so they grow to 8 bits a pixel instead of 24.
    const bool grey = image.format() == QImage::Format_Grayscale8
        || image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB;
    const QImage src
        = image.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    const int w = src.width();
    const int h = src.height();
    const int depth = grey ? 8 : 24;
    // Adding 1 and clearing the low bit rounds up to even: 3 colour pixels take 9 bytes and give
    // 10, 4 take 12 and stay 12.
    const qint64 rowBytes = ((qint64(w) * depth / 8) + 1) & ~qint64(1); // rows padded to 16 bits
    const qint64 length = rowBytes * h;
    if (length > 0x7fffffff)
        return {};

    QByteArray out;
    out.reserve(32 + (grey ? 768 : 0) + int(length));
    put32(out, Magic);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put32(out, quint32(depth));
    put32(out, quint32(length));
    put32(out, TypeStandard);
    put32(out, grey ? MapRgb : MapNone);
    put32(out, grey ? 768 : 0);
    if (grey) {
        // The map holds all reds, then all greens, then all blues, so a grey ramp is 0 to 255
        // written three times.
        for (int c = 0; c < 3; ++c)
            for (int i = 0; i < 256; ++i)
                out.append(char(i));
    }
    // Zero-filled once and reused: the loops below write pixel bytes only, so a padding byte stays
    // 0 in each row.
    QByteArray row(int(rowBytes), '\0');
    for (int y = 0; y < h; ++y) {
        const uchar* s = src.constScanLine(y);
        char* d = row.data();
        if (grey) {
            memcpy(d, s, size_t(w));
        } else {
            for (int x = 0; x < w; ++x) {
                d[3 * x] = char(s[3 * x + 2]);
                d[3 * x + 1] = char(s[3 * x + 1]);
                d[3 * x + 2] = char(s[3 * x]);
            }
        }
        out.append(row);
    }
    return out;
}

QImage DecodeSunRaster(const QByteArray& bytes)
{
    if (bytes.size() < 32)
        return {};
    const uchar* d = reinterpret_cast<const uchar*>(bytes.constData());
    // The length word, field 4, is not consulted; the space needed is worked out from width,
    // height and depth.
    auto field = [d](int i) { return qFromBigEndian<quint32>(d + 4 * i); };
    if (field(0) != Magic)
        return {};
    const quint32 w = field(1), h = field(2), depth = field(3), type = field(5);
    const quint32 mapType = field(6), mapLength = field(7);
    if (w == 0 || h == 0 || w > 65535 || h > 65535 || (depth != 8 && depth != 24))
        return {};
    if (type != TypeOld && type != TypeStandard && type != TypeByteEncoded && type != TypeRgb)
        return {};
    if (mapType != MapNone && mapType != MapRgb)
        return {};
    // Must come before the map is read or skipped, since both the palette and the pixel pointer
    // rely on mapLength lying inside the input.
    if (qint64(mapLength) > bytes.size() - 32)
        return {};

    const uchar* map = d + 32;
    QList<QRgb> palette;
    if (depth == 8) {
        // A map of 768 bytes has 256 entries, so colour 5 takes its red from byte 5, green from
        // 261 and blue from 517. Without entries the indices are read as grey levels; with a short
        // map the rest become black, so each pixel value has a colour.
        const int entries = mapType == MapRgb ? int(mapLength / 3) : 0;
        for (int i = 0; i < 256; ++i) {
            if (i < entries)
                palette.append(qRgb(map[i], map[entries + i], map[2 * entries + i]));
            else if (entries == 0)
                palette.append(qRgb(i, i, i));
            else
                palette.append(qRgb(0, 0, 0));
        }
    }

    const qint64 rowBytes = ((qint64(w) * depth / 8) + 1) & ~qint64(1);
    const qint64 needed = rowBytes * h;
    QByteArray pixels;
    const uchar* data = map + mapLength;
    const qint64 available = bytes.size() - 32 - qint64(mapLength);
    if (type == TypeByteEncoded) {
        // Three bytes of a run give at most 256 pixel bytes: a header that promises more than the
        // data can hold is refused before it turns into an allocation.
        if (needed > (available / 3 + 1) * 256 || needed > std::numeric_limits<int>::max())
            return {};
        pixels.reserve(int(needed));
        qint64 pos = 0;
        while (pixels.size() < needed && pos < available) {
            const uchar c = data[pos++];
            // 0x80 is the escape byte. 80 00 stands for one literal 0x80, and 80 04 FF for five
            // bytes of FF; any other byte stands for itself.
            if (c != 0x80) {
                pixels.append(char(c));
            } else {
                if (pos >= available)
                    return {};
                const int count = data[pos++];
                if (count == 0) {
                    pixels.append(char(0x80));
                } else {
                    if (pos >= available)
                        return {};
                    // The run is cut to what is still needed, so the buffer never outgrows its
                    // reservation.
                    pixels.append(qMin<qint64>(count + 1, needed - pixels.size()), char(data[pos++]));
                }
            }
        }
        if (pixels.size() < needed)
            return {};
        data = reinterpret_cast<const uchar*>(pixels.constData());
    } else if (available < needed) {
        return {};
    }

    QImage img(int(w), int(h), depth == 8 ? QImage::Format_Indexed8 : QImage::Format_RGB888);
    if (img.isNull())
        return {};
    if (depth == 8)
        img.setColorTable(palette);
    // Copied by row because the strides differ: the file pads rows to 2 bytes, QImage to 4.
    for (quint32 y = 0; y < h; ++y) {
        const uchar* s = data + rowBytes * y;
        uchar* t = img.scanLine(int(y));
        if (depth == 8) {
            memcpy(t, s, w);
        } else if (type == TypeRgb) {
            memcpy(t, s, size_t(w) * 3);
        } else {
            for (quint32 x = 0; x < w; ++x) {
                t[3 * x] = s[3 * x + 2];
                t[3 * x + 1] = s[3 * x + 1];
                t[3 * x + 2] = s[3 * x];
            }
        }
    }
    // A map of greys only comes back as Grayscale8, so a grey image keeps its format through the
    // encoder and back.
    if (depth == 8 && img.allGray())
        return img.convertToFormat(QImage::Format_Grayscale8);
    return img;
}

} // namespace Imaging
