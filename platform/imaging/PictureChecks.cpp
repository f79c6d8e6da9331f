#include "PictureChecks.h"
#include "RasterCodecs.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImageReader>

#include <cstdlib>

namespace Imaging {

namespace {

    int get16(const uchar* p) { return (p[0] << 8) | p[1]; }

    // Bits each block takes at least, by frame type; 0 where no floor is known.
    int leastBitsPerBlock(int marker)
    {
        switch (marker) {
        case 0xc0: // baseline
        case 0xc1: // extended sequential
            return 2;
        case 0xc2: // progressive
            return 1;
        default:
            return 0;
        }
    }

    bool isFrame(int marker)
    {
        return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8
            && marker != 0xcc;
    }

    // The fewest bytes the coded blocks of the frame take, as the decoder counts them (each
    // component's blocks, before any padding to whole units); 0 for a frame it would refuse anyway.
    qint64 leastCodedBytes(const uchar* frame, int length, int bitsPerBlock)
    {
        if (length < 6)
            return 0;
        const qint64 height = get16(frame + 1);
        const qint64 width = get16(frame + 3);
        const int components = frame[5];
        if (height == 0 || width == 0 || components == 0 || length < 6 + 3 * components)
            return 0;
        int maxH = 0, maxV = 0;
        for (int i = 0; i < components; ++i) {
            const int h = frame[6 + 3 * i + 1] >> 4, v = frame[6 + 3 * i + 1] & 15;
            if (h < 1 || h > 4 || v < 1 || v > 4)
                return 0;
            maxH = std::max(maxH, h);
            maxV = std::max(maxV, v);
        }
        qint64 blocks = 0;
        for (int i = 0; i < components; ++i) {
            const int h = frame[6 + 3 * i + 1] >> 4, v = frame[6 + 3 * i + 1] & 15;
            const qint64 across = (width * h + maxH * 8 - 1) / (maxH * 8);
            const qint64 down = (height * v + maxV * 8 - 1) / (maxV * 8);
            blocks += across * down;
        }
        return blocks * bitsPerBlock / 8;
    }

    // The first bytes of the device. Qt's TGA reader, asked whether it can read the content, keeps
    // the header it read and leaves the device after it: what lies there is no header.
    QByteArray head(QIODevice* device, qint64 bytes)
    {
        const qint64 at = device->pos();
        if (at == 0 || device->isSequential() || !device->seek(0))
            return device->peek(bytes);
        const QByteArray first = device->peek(bytes);
        device->seek(at);
        return first;
    }

    // A BMP's file header and the fields of its info header up to the compression.
    constexpr qint64 BmpHeadBytes = 54;

    int getLe16(const uchar* p) { return p[0] | (p[1] << 8); }
    quint32 getLe32(const uchar* p)
    {
        return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
    }

    // The most pixels that bytes of LZW data can give: each code takes at least two bits and
    // stands for at most 4096 pixels.
    qint64 mostGifPixels(qint64 bytes) { return bytes * 4 * 4096; }

} // namespace

bool WorthDecoding(QImageReader& reader)
{
    // Qt asks the reader a file's name gives first, and its GIF reader, asked whether it can read,
    // decodes up to the first picture and fills whatever screen any six bytes claim. A file named
    // .gif that does not start as a GIF is therefore judged by its content alone.
    const QString name = reader.fileName();
    if (!name.isEmpty()
        && QFileInfo(name).suffix().compare(QLatin1String("gif"), Qt::CaseInsensitive) == 0) {
        QFile file(name);
        const QByteArray signature = file.open(QIODevice::ReadOnly) ? file.read(6) : QByteArray();
        if (signature != "GIF87a" && signature != "GIF89a")
            reader.setDecideFormatFromContent(true);
    }
    // A format given by the caller stands as it was spelt.
    QByteArray format = reader.format().toLower();
    // No reader takes the content: Qt would still hand the file to the reader its name gives.
    if (format.isEmpty())
        return false;
    if (format == "jpg")
        format = "jpeg";
    // Qt's MNG reader pads the rows a damaged file leaves out: seconds for a hundred bytes that
    // claim a tall picture. The programs list no MNG; the content picks the reader, so a file named
    // .png may hold one.
    if (format == "mng")
        return false;
    QIODevice* device = reader.device();
    if (!device)
        return true;
    if (format == "tga")
        return TgaHeaderFits(head(device, 18), device->size());
    if (format == "jpeg")
        return JpegDataFits(head(device, JpegHeadBytes), device->size());
    if (format == "gif")
        return GifDataFits(head(device, GifHeadBytes), device->size());
    if (format == "bmp")
        return BmpDataFits(head(device, BmpHeadBytes), device->size());
    return true;
}

bool BmpDataFits(const QByteArray& head, qint64 fileSize)
{
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    if (head.size() < 26 || !head.startsWith("BM"))
        return true;
    const quint32 headerSize = getLe32(bytes + 14);
    qint64 width = 0, height = 0;
    int bitsPerPixel = 0;
    quint32 compression = 0;
    if (headerSize == 12) {
        width = getLe16(bytes + 18);
        height = getLe16(bytes + 20);
        bitsPerPixel = getLe16(bytes + 24);
    } else if (headerSize >= 40 && head.size() >= 34) {
        width = qint32(getLe32(bytes + 18));
        height = qint32(getLe32(bytes + 22));
        bitsPerPixel = getLe16(bytes + 28);
        compression = getLe32(bytes + 30);
    } else {
        return true;
    }
    // Run-length coding may skip whole rows in four bytes: no floor for it.
    if (compression != 0 && compression != 3)
        return true;
    const qint64 rowBytes = (std::abs(width) * bitsPerPixel + 31) / 32 * 4;
    // Rows times row bytes may not fit in 64 bits: the rows the file holds are counted instead.
    return rowBytes == 0 || std::abs(height) <= 2 * fileSize / rowBytes;
}

bool GifDataFits(const QByteArray& head, qint64 fileSize)
{
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const qsizetype size = head.size();
    if (size < 13 || !(head.startsWith("GIF87a") || head.startsWith("GIF89a")))
        return true;
    const qint64 most = mostGifPixels(fileSize);
    const qint64 screenWidth = getLe16(bytes + 6), screenHeight = getLe16(bytes + 8);
    if (screenWidth * screenHeight > most)
        return false;
    // The first frame: after the global colour table and any extension blocks.
    qsizetype at = 13;
    if (bytes[10] & 0x80)
        at += 3 * (qsizetype(1) << ((bytes[10] & 7) + 1));
    while (at < size && bytes[at] == 0x21) {
        at += 2;
        while (at < size && bytes[at] != 0)
            at += bytes[at] + 1;
        ++at;
    }
    if (at + 10 > size || bytes[at] != 0x2c)
        return true;
    const qint64 left = getLe16(bytes + at + 1), top = getLe16(bytes + at + 3);
    const qint64 width = getLe16(bytes + at + 5), height = getLe16(bytes + at + 7);
    // A screen side of 0 is taken from the first frame, its offset included.
    const qint64 filledWidth = screenWidth ? screenWidth : left + width;
    const qint64 filledHeight = screenHeight ? screenHeight : top + height;
    return width * height <= most && filledWidth * filledHeight <= most;
}

bool JpegDataFits(const QByteArray& head, qint64 fileSize)
{
    const auto* bytes = reinterpret_cast<const uchar*>(head.constData());
    const qsizetype size = head.size();
    if (size < 2 || bytes[0] != 0xff || bytes[1] != 0xd8)
        return true;
    // The markers up to the frame header, found as the decoder finds them: bytes between segments
    // are skipped, and so are fill bytes and stuffed zeros.
    qsizetype at = 2;
    while (at < size) {
        if (bytes[at] != 0xff) {
            ++at;
            continue;
        }
        while (at < size && bytes[at] == 0xff)
            ++at;
        if (at >= size)
            return true;
        const int marker = bytes[at++];
        if (marker == 0)
            continue;
        // Markers without a segment; a scan or the end before any frame is no picture.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7))
            continue;
        if (marker == 0xd8 || marker == 0xd9 || marker == 0xda || at + 2 > size)
            return true;
        const int length = get16(bytes + at);
        // A length that does not cover itself skips nothing: the decoder goes on from after it.
        if (length < 2) {
            at += 2;
            continue;
        }
        if (isFrame(marker)) {
            const int bitsPerBlock = leastBitsPerBlock(marker);
            if (bitsPerBlock == 0 || at + length > size)
                return true;
            return fileSize >= leastCodedBytes(bytes + at + 2, length - 2, bitsPerBlock);
        }
        at += length;
    }
    return true;
}

} // namespace Imaging
