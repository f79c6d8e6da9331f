#include "PictureCompleteness.h"

#include <QFile>

#include <cstdlib>
#include <cstring>

namespace Imaging {

namespace {

    constexpr uchar Marker = 0xFF;
    constexpr uchar StartOfImage = 0xD8;
    constexpr uchar EndOfImage = 0xD9;
    constexpr uchar StartOfScan = 0xDA;

    bool standsAlone(uchar marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

    // The JPEG structure from the byte after the start-of-image marker: true when the end-of-image
    // marker is reached inside the data.
    bool jpegRunsToItsEnd(const uchar* data, qint64 size)
    {
        qint64 at = 2;
        for (;;) {
            if (at >= size || data[at] != Marker)
                return false;
            while (at < size && data[at] == Marker) // fill bytes
                ++at;
            if (at >= size)
                return false;
            const uchar marker = data[at++];
            if (marker == EndOfImage)
                return true;
            if (standsAlone(marker))
                continue;
            if (at + 2 > size)
                return false;
            const int length = (data[at] << 8) | data[at + 1];
            if (length < 2 || at + length > size)
                return false;
            at += length;
            if (marker != StartOfScan)
                continue;
            // Coded data up to the next marker; 0xFF 0x00 is a coded 0xFF and the restart markers
            // belong to the data.
            for (;;) {
                while (at < size && data[at] != Marker)
                    ++at;
                if (at + 1 >= size)
                    return false;
                const uchar next = data[at + 1];
                if (next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == Marker) {
                    at += next == Marker ? 1 : 2;
                    continue;
                }
                break;
            }
        }
    }

    quint32 le16(const uchar* p) { return quint32(p[0]) | quint32(p[1]) << 8; }
    quint32 le32(const uchar* p) { return le16(p) | le16(p + 2) << 16; }

    // Run-length coded rows from start: the end-of-picture code, or the last row, must be reached.
    bool bmpRunsReachTheEnd(const uchar* data, qint64 size, qint64 at, qint64 rows, bool fourBit)
    {
        qint64 row = 0;
        while (row < rows) {
            if (at + 2 > size)
                return false;
            const int count = data[at], code = data[at + 1];
            at += 2;
            if (count > 0)
                continue; // a run of one colour
            if (code == 0) { // end of a row
                ++row;
            } else if (code == 1) { // end of the picture
                return true;
            } else if (code == 2) { // a move right and down
                if (at + 2 > size)
                    return false;
                row += data[at + 1];
                at += 2;
            } else { // code pixels stored as they are, padded to whole 16-bit words
                const qint64 bytes = fourBit ? (code + 1) / 2 : code;
                at += (bytes + 1) & ~qint64(1);
                if (at > size)
                    return false;
            }
        }
        return true;
    }

    // data holds the file's first available bytes (all of them where its rows are run-length
    // coded); size is the file's.
    bool bmpIsComplete(const uchar* data, qint64 available, qint64 size)
    {
        if (available < 26)
            return false;
        const quint32 headerSize = le32(data + 14);
        qint64 width = 0, height = 0;
        int bitsPerPixel = 0;
        quint32 compression = 0, coloursUsed = 0;
        int paletteEntry = 4;
        if (headerSize == 12) {
            width = le16(data + 18);
            height = le16(data + 20);
            bitsPerPixel = int(le16(data + 24));
            paletteEntry = 3;
        } else if (headerSize >= 40 && available >= 50) {
            width = qint32(le32(data + 18));
            height = qint32(le32(data + 22));
            bitsPerPixel = int(le16(data + 28));
            compression = le32(data + 30);
            coloursUsed = le32(data + 46);
        } else {
            return size >= 14 + qint64(headerSize);
        }
        width = std::abs(width);
        height = std::abs(height);
        // The rows start where the file header says; a header that points into itself is passed
        // over as a reader does, with the palette behind it.
        qint64 start = le32(data + 10);
        if (start < 14 + qint64(headerSize)) {
            const qint64 colours = coloursUsed ? coloursUsed
                : bitsPerPixel <= 8            ? qint64(1) << bitsPerPixel
                                               : 0;
            start = 14 + qint64(headerSize) + colours * paletteEntry;
        }
        if (compression == 1 || compression == 2)
            return bmpRunsReachTheEnd(data, available, start, height, compression == 2);
        if (compression != 0 && compression != 3 && compression != 6)
            return true; // no reader of the programs takes it
        const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
        // Counted in rows: the product of a hostile header's sides need not fit.
        return rowBytes == 0 || (size >= start && height <= (size - start) / rowBytes);
    }

    // The first frame's coded data must end within the file: that frame is the picture shown.
    bool gifIsComplete(const uchar* data, qint64 size)
    {
        if (size < 13)
            return false;
        qint64 at = 13;
        if (data[10] & 0x80)
            at += 3 * (qint64(1) << ((data[10] & 7) + 1));
        // Data blocks, each led by its length, up to the empty one.
        auto skipBlocks = [&]() {
            while (at < size && data[at] != 0)
                at += data[at] + 1;
            ++at;
            return at <= size;
        };
        while (at < size) {
            const uchar introducer = data[at];
            if (introducer == 0x3B) // the end, before any frame: no picture, nothing cut
                return true;
            if (introducer == 0x21) {
                at += 2;
                if (!skipBlocks())
                    return false;
            } else if (introducer == 0x2C) {
                if (at + 10 > size)
                    return false;
                const uchar flags = data[at + 9];
                at += 10;
                if (flags & 0x80)
                    at += 3 * (qint64(1) << ((flags & 7) + 1));
                ++at; // the LZW code size
                return at <= size && skipBlocks();
            } else {
                return true; // not a structure a reader follows further
            }
        }
        return false;
    }

    // The number after the first occurrence of the name in the text; -1 when there is none.
    qint64 definedNumber(const QByteArray& text, const char* name)
    {
        qsizetype at = text.indexOf(name);
        if (at < 0)
            return -1;
        at += qsizetype(std::strlen(name));
        while (at < text.size() && (text.at(at) == ' ' || text.at(at) == '\t'))
            ++at;
        qint64 value = -1;
        while (at < text.size() && text.at(at) >= '0' && text.at(at) <= '9' && value < (1 << 20))
            value = (value < 0 ? 0 : value * 10) + (text.at(at++) - '0');
        return value;
    }

    bool xbmIsComplete(const uchar* data, qint64 size)
    {
        const QByteArray text = QByteArray::fromRawData(reinterpret_cast<const char*>(data), size);
        const qint64 width = definedNumber(text, "_width"), height = definedNumber(text, "_height");
        const qsizetype open = text.indexOf('{');
        if (width < 0 || height < 0)
            return true;
        if (open < 0)
            return false;
        const qint64 needed = (width + 7) / 8 * height;
        qint64 found = 0;
        for (qsizetype at = text.indexOf("0x", open); at >= 0 && found < needed;
             at = text.indexOf("0x", at + 2))
            ++found;
        return found >= needed;
    }

} // namespace

bool PictureDataIsComplete(const uchar* data, qint64 size)
{
    if (size >= 2 && data[0] == Marker && data[1] == StartOfImage)
        return jpegRunsToItsEnd(data, size);
    if (size < 4)
        return true;
    if (data[0] == 'B' && data[1] == 'M')
        return bmpIsComplete(data, size, size);
    if (std::memcmp(data, "GIF8", 4) == 0)
        return gifIsComplete(data, size);
    if (std::memcmp(data, "#def", 4) == 0)
        return xbmIsComplete(data, size);
    return true;
}

bool PictureBytesAreComplete(const QByteArray& bytes)
{
    return PictureDataIsComplete(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

// Read, not mapped: a file cut shorter by another program while it is looked at must not take
// the program down. Only the formats whose structure tells are read whole.
bool PictureFileIsComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    const QByteArray head = file.peek(54);
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    // A plain BMP tells by its header and size alone; its rows are the bulk of a large file.
    if (head.size() == 54 && head.startsWith("BM") && le32(bytes + 14) >= 40
        && le32(bytes + 30) != 1 && le32(bytes + 30) != 2)
        return bmpIsComplete(bytes, head.size(), size);
    const bool told = head.startsWith("\xFF\xD8") || head.startsWith("BM")
        || head.startsWith("GIF8") || head.startsWith("#def");
    return !told || PictureBytesAreComplete(file.readAll());
}

} // namespace Imaging
