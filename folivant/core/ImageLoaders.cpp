/*
 * Turns a picture file into a 24-bit BMP in memory and classes paths by extension. Both BMP
 * loaders read through loadPicture and write through buildBmp, differing only in width and row
 * length; LoadImageAsQImage decodes that BMP again. After a failed read, width, height and
 * byteSize keep the caller's values.
 */
#include "ImageLoaders.h"

#include "PictureReader.h"

#include <QHash>
#include <QtEndian>

namespace {

constexpr int kBmpHeaderBytes = 54;

const QHash<QString, int>& typeTable()
{
    static const QHash<QString, int> table {
        { "bmp", 1 },
        { "jpg", 3 },
        { "jpeg", 3 },
        { "gif", 2 },
        { "png", 4 },
        { "ico", 5 },
        { "tiff", 6 },
        { "tif", 6 },
        { "tga", 7 },
        { "pcx", 8 },
        { "wbmp", 9 },
        { "wmf", 10 },
        { "emf", 10 },
        { "j2k", 11 },
        { "jbg", 12 },
        { "jp2", 13 },
        { "jpc", 14 },
        { "j2c", 14 },
        { "pgx", 15 },
        { "pnm", 16 },
        { "pgm", 16 },
        { "ppm", 16 },
        { "ras", 17 },
    };
    return table;
}

template <typename T> void put(QByteArray& bytes, int offset, T value)
{
    qToLittleEndian(value, bytes.data() + offset);
}

bool loadPicture(const QString& path, QImage& picture, int& bitDepth)
{
    picture = Imaging::ReadPicture(path).image;
    if (picture.isNull())
        return false;
    // Read before the conversion, after which the depth would be 24 for every picture.
    bitDepth = picture.depth();
    picture = picture.convertToFormat(QImage::Format_RGB888);
    return !picture.isNull();
}

// A 24-bit BMP of the picture's first width columns, rows bottom-up, each row rowBytes long.
QByteArray buildBmp(const QImage& picture, int width, int rowBytes)
{
    const int height = picture.height();
    // Computed in 64 bits so that a huge picture is refused with an empty array instead of
    // wrapping round.
    const qint64 total = kBmpHeaderBytes + qint64(rowBytes) * height;
    if (total > std::numeric_limits<int>::max())
        return QByteArray();
    QByteArray bmp(int(total), '\0');
    bmp[0] = 'B';
    bmp[1] = 'M';
    put<quint32>(bmp, 2, quint32(total));
    // The pixels start after the 14-byte file header and the 40-byte info header.
    put<quint32>(bmp, 10, kBmpHeaderBytes);
    put<quint32>(bmp, 14, 40);
    put<qint32>(bmp, 18, width);
    put<qint32>(bmp, 22, height);
    put<quint16>(bmp, 26, 1);
    put<quint16>(bmp, 28, 24);
    put<quint32>(bmp, 30, 0);
    put<quint32>(bmp, 34, quint32(qint64(width) * height * 3));
    for (int y = 0; y < height; ++y) {
        // The picture's top row goes last in the file, and each pixel turns from RGB to BGR.
        // Padding bytes keep the zeros the array was filled with.
        const uchar* src = picture.constScanLine(y);
        auto* dst = reinterpret_cast<uchar*>(bmp.data()) + kBmpHeaderBytes
            + qint64(height - 1 - y) * rowBytes;
        for (int x = 0; x < width; ++x) {
            dst[3 * x] = src[3 * x + 2];
            dst[3 * x + 1] = src[3 * x + 1];
            dst[3 * x + 2] = src[3 * x];
        }
    }
    return bmp;
}

} // namespace

int GetImageTypeFromExtension(QString& path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == path.size() - 1)
        return 1;
    const QString extension = path.mid(dot + 1).toLower();
    path.replace(dot + 1, extension.size(), extension);
    return typeTable().value(extension, 0);
}

QByteArray LoadImageAsBmp(
    const QString& path, int& width, int& height, int& bitDepth, int& byteSize)
{
    QImage picture;
    if (!loadPicture(path, picture, bitDepth))
        return QByteArray();
    width = picture.width();
    height = picture.height();
    // Rounds the row up to four bytes: width 5 needs 15 bytes, and (120 + 31) / 32 * 4 gives 16.
    const QByteArray bmp = buildBmp(picture, width, ((width * 24 + 31) / 32) * 4);
    byteSize = int(bmp.size());
    return bmp;
}

QByteArray LoadImageAsBmpWidth8(
    const QString& path, int& width, int& height, int& bitDepth, int& byteSize)
{
    QImage picture;
    if (!loadPicture(path, picture, bitDepth))
        return QByteArray();
    // Width 13 becomes 8, a row of 24 bytes. Eight pixels always fill a multiple of four bytes, so
    // no padding is needed.
    width = picture.width() / 8 * 8;
    height = picture.height();
    const QByteArray bmp = buildBmp(picture, width, width * 3);
    byteSize = int(bmp.size());
    return bmp;
}

QImage LoadImageAsQImage(const QString& path)
{
    int width = 0, height = 0, bitDepth = 0, byteSize = 0;
    const QByteArray bmp = LoadImageAsBmp(path, width, height, bitDepth, byteSize);
    if (bmp.isEmpty())
        return QImage();
    // Tests the source's depth, as the BMP itself is always 24-bit; a 16-bit picture ends here.
    if (bitDepth != 1 && bitDepth != 8 && bitDepth != 24 && bitDepth != 32)
        return QImage();
    return QImage::fromData(bmp, "BMP");
}
