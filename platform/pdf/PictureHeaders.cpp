/*
 * Reads a picture's format, resolution and page count from its headers, without decoding pixels.
 * Sniff tells the format from the signature; the resolution readers take bytes already in memory
 * (JPEG, BMP), a device positioned at the start of the file (PNG) or a path that libtiff opens
 * (TIFF). They all answer in dots per inch, and an unset Dpi covers a value that is absent, zero,
 * in an unknown unit or cut short. Lengths and offsets found in JPEG and Exif data are checked
 * against the buffer before they are followed.
 */
#include "PictureHeaders.h"

#include <QFile>
#include <QIODevice>
#include <QtEndian>

#include <tiffio.h>

#include <cstring>
#include <memory>

namespace PictureHeaders {

namespace {

    constexpr double InchesPerMetre = 39.37007874015748;

    Dpi fromUnits(double x, double y, int unit)
    {
        // unit: 1 inch, 2 centimetre
        Dpi dpi;
        // One missing axis makes the whole resolution unset, so callers never get half a pair.
        if (x <= 0 || y <= 0)
            return dpi;
        // Dots per centimetre become dots per inch: 118 per centimetre gives 118 * 2.54 = 299.72.
        const double scale = unit == 2 ? 2.54 : 1.0;
        dpi.x = x * scale;
        dpi.y = y * scale;
        return dpi;
    }

    // X and Y resolution of IFD0 in an Exif block (the bytes after "Exif\0\0").
    Dpi exifDpi(const uchar* tiff, qsizetype n)
    {
        if (n < 8)
            return {};
        // The block is laid out as a TIFF file: "II" or "MM" sets the byte order of all numbers
        // after it, and offsets count from this first byte.
        const bool little = tiff[0] == 'I' && tiff[1] == 'I';
        if (!little && !(tiff[0] == 'M' && tiff[1] == 'M'))
            return {};
        auto u16 = [&](qsizetype at) -> quint32 {
            return little ? qFromLittleEndian<quint16>(tiff + at)
                          : qFromBigEndian<quint16>(tiff + at);
        };
        auto u32 = [&](qsizetype at) -> quint32 {
            return little ? qFromLittleEndian<quint32>(tiff + at)
                          : qFromBigEndian<quint32>(tiff + at);
        };
        const quint32 ifd = u32(4);
        if (ifd < 8 || qsizetype(ifd) + 2 > n)
            return {};
        const quint32 count = u16(ifd);
        double x = 0, y = 0;
        int unit = 2; // inch when the tag is missing
        for (quint32 i = 0; i < count; ++i) {
            // The directory is a 2-byte count followed by 12-byte entries: tag (2), type (2),
            // value count (4), value or offset (4). With ifd at 8, entry 1 starts at 8 + 2 + 12 =
            // 22.
            const qsizetype entry = qsizetype(ifd) + 2 + qsizetype(i) * 12;
            if (entry + 12 > n)
                break;
            const quint32 tag = u16(entry);
            const quint32 type = u16(entry + 2);
            if ((tag == 0x011A || tag == 0x011B) && type == 5) { // RATIONAL
                // A RATIONAL takes 8 bytes and does not fit the 4-byte value field, so the field
                // holds the offset of numerator and denominator.
                const quint32 at = u32(entry + 8);
                if (qsizetype(at) + 8 > n)
                    continue;
                // 72000 over 1000 gives 72; a zero denominator gives 0, which fromUnits turns into
                // unset.
                const quint32 den = u32(at + 4);
                const double value = den ? double(u32(at)) / den : 0;
                (tag == 0x011A ? x : y) = value;
            } else if (tag == 0x0128 && type == 3) { // SHORT
                // A SHORT fits in the entry itself, in the first two bytes of the value field.
                unit = int(u16(entry + 8));
            }
        }
        // The tag counts 2 for inch and 3 for centimetre, while fromUnits takes 1 and 2 as JFIF
        // does.
        if (unit == 2)
            return fromUnits(x, y, 1);
        if (unit == 3)
            return fromUnits(x, y, 2);
        return {};
    }

    struct TiffCloser {
        void operator()(TIFF* t) const { TIFFClose(t); }
    };

    std::unique_ptr<TIFF, TiffCloser> openTiff(const QString& path)
    {
        return std::unique_ptr<TIFF, TiffCloser>(
            TIFFOpen(QFile::encodeName(path).constData(), "r"));
    }

} // namespace

Kind Sniff(const QByteArray& head)
{
    if (head.startsWith("\xff\xd8\xff"))
        return Kind::Jpeg;
    if (head.startsWith("\x89PNG\r\n\x1a\n"))
        return Kind::Png;
    if (head.startsWith("BM"))
        return Kind::Bmp;
    // The explicit length is needed because these signatures contain a zero byte, at which a plain
    // C string would end.
    if (head.startsWith(QByteArray("II*\0", 4)) || head.startsWith(QByteArray("MM\0*", 4)))
        return Kind::Tiff;
    return head.isEmpty() ? Kind::Unknown : Kind::Other;
}

Dpi JpegDpi(const QByteArray& jpeg)
{
    const uchar* p = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    // Kept aside while the walk goes on: a JFIF density with a real unit returns at once and wins,
    // even if it comes after the Exif segment.
    Dpi exif;
    qsizetype at = 2;
    while (at + 4 <= n && p[at] == 0xff) {
        const int marker = p[at + 1];
        if (marker == 0xda || marker == 0xd9) // picture data follows: no more headers
            break;
        // The length counts its own two bytes but not the marker: 00 10 means 16, so 14 bytes of
        // body, and the next marker is 18 bytes after this one.
        const qsizetype length = (qsizetype(p[at + 2]) << 8) | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            break;
        const uchar* body = p + at + 4;
        const qsizetype size = length - 2;
        if (marker == 0xe0 && size >= 12 && std::memcmp(body, "JFIF", 5) == 0) {
            const int unit = body[7];
            const int x = (body[8] << 8) | body[9];
            const int y = (body[10] << 8) | body[11];
            // Unit 0 gives only the pixel shape, so the walk goes on to look for Exif.
            if (unit == 1 || unit == 2)
                return fromUnits(x, y, unit);
        } else if (marker == 0xe1 && !exif.isSet() && size > 6
            && std::memcmp(body, "Exif\0\0", 6) == 0) {
            exif = exifDpi(body + 6, size - 6);
        }
        at += 2 + length;
    }
    return exif;
}

qsizetype JpegHeaderLength(const QByteArray& jpeg)
{
    const uchar* p = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 4 || p[0] != 0xff || p[1] != 0xd8)
        return 0;
    qsizetype at = 2;
    while (at + 4 <= n) {
        if (p[at] != 0xff)
            return 0;
        const int marker = p[at + 1];
        if (marker == 0xff) { // fill bytes before a marker
            ++at;
            continue;
        }
        if (marker == 0xd9 || (marker >= 0xd0 && marker <= 0xd7) || marker == 0x01)
            return 0; // no segment of its own where a header is expected
        const qsizetype length = (qsizetype(p[at + 2]) << 8) | p[at + 3];
        if (length < 2)
            return 0;
        at += 2 + length;
        // The compressed data starts right after the scan header; if that header itself runs past
        // the bytes given, the answer is 0.
        if (marker == 0xda)
            return at <= n ? at : 0;
    }
    return 0;
}

Dpi ReadPngDpi(QIODevice& file)
{
    if (file.read(8) != QByteArray("\x89PNG\r\n\x1a\n", 8))
        return {};
    // pHYs comes before the first picture data.
    for (int chunks = 0; chunks < 100000; ++chunks) {
        // Each chunk is a 4-byte big-endian length, a 4-byte type, the data and a 4-byte checksum.
        const QByteArray head = file.read(8);
        if (head.size() != 8)
            return {};
        const quint32 length = qFromBigEndian<quint32>(head.constData());
        const QByteArray type = head.mid(4, 4);
        if (type == "IDAT" || type == "IEND")
            return {};
        if (type == "pHYs") {
            const QByteArray body = file.read(9);
            // Unit 1 is the metre; with any other, the numbers give only a ratio.
            if (body.size() < 9 || body[8] != 1)
                return {};
            const quint32 x = qFromBigEndian<quint32>(body.constData());
            const quint32 y = qFromBigEndian<quint32>(body.constData() + 4);
            if (x == 0 || y == 0)
                return {};
            // 2835 pixels per metre come out as about 72 dots per inch.
            return { x / InchesPerMetre, y / InchesPerMetre };
        }
        // The length leaves out the checksum, hence the 4 more bytes to reach the next chunk.
        if (!file.seek(file.pos() + qint64(length) + 4))
            return {};
    }
    return {};
}

Dpi BmpDpi(const QByteArray& head)
{
    // BITMAPFILEHEADER (14 bytes), then an info header of at least 40 bytes.
    if (head.size() < 54 || !head.startsWith("BM"))
        return {};
    // The info header starts at byte 14, and its resolution fields lie 24 and 28 bytes in, at 38
    // and 42. A shorter, older header has no such fields.
    const quint32 infoSize = qFromLittleEndian<quint32>(head.constData() + 14);
    if (infoSize < 40)
        return {};
    const qint32 x = qFromLittleEndian<qint32>(head.constData() + 38);
    const qint32 y = qFromLittleEndian<qint32>(head.constData() + 42);
    if (x <= 0 || y <= 0)
        return {};
    return { x / InchesPerMetre, y / InchesPerMetre };
}

int TiffPageCount(const QString& path)
{
    auto tiff = openTiff(path);
    if (!tiff)
        return 0;
    int pages = 0;
    // Opening the file has already read the first directory, so it is counted before asking for
    // the next.
    do {
        ++pages;
    } while (pages < 100000 && TIFFReadDirectory(tiff.get()));
    return pages;
}

Dpi TiffDpi(const QString& path, int page)
{
    auto tiff = openTiff(path);
    if (!tiff || page < 0 || !TIFFSetDirectory(tiff.get(), tdir_t(page)))
        return {};
    float x = 0, y = 0;
    uint16_t unit = RESUNIT_INCH;
    if (!TIFFGetField(tiff.get(), TIFFTAG_XRESOLUTION, &x)
        || !TIFFGetField(tiff.get(), TIFFTAG_YRESOLUTION, &y))
        return {};
    // A file without the unit tag gets the TIFF default, inch; the resolution tags above have no
    // default and must be present.
    TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_INCH)
        return fromUnits(x, y, 1);
    if (unit == RESUNIT_CENTIMETER)
        return fromUnits(x, y, 2);
    return {};
}

} // namespace PictureHeaders
