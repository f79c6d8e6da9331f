#include "PictureCompleteness.h"

#include <QFile>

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

bool bytesAreComplete(const uchar* data, qint64 size)
{
    if (size < 2 || data[0] != Marker || data[1] != StartOfImage)
        return true;
    return jpegRunsToItsEnd(data, size);
}

} // namespace

bool PictureBytesAreComplete(const QByteArray& bytes)
{
    return bytesAreComplete(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
}

bool PictureFileIsComplete(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    if (size <= 0)
        return true;
    if (const uchar* mapped = file.map(0, size))
        return bytesAreComplete(mapped, size);
    return PictureBytesAreComplete(file.readAll());
}
