#include "Imaging.h"
#include "PictureReader.h"

#include <QImageWriter>
#include <QBuffer>

namespace Imaging {

namespace {

    // The one place a turned picture is written back: encoded in memory, then replaced as a whole
    // through the checked writer, so a full disk never leaves half a picture.
    bool writeInFormat(const QImage& image, const QString& source, const QString& path,
        const QByteArray& format, QString* error)
    {
        auto fail = [error](const QString& text) {
            if (error)
                *error = text;
            return false;
        };
        WriteResult result;
        if (format == "tiff") {
            result = WriteTiffReplacingPage(source, 0, image, path);
        } else {
            if (!QImageWriter::supportedImageFormats().contains(format))
                return fail(QStringLiteral("no writer for \"%1\"").arg(QString::fromLatin1(format)));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, format);
            if (format == "jpeg")
                writer.setQuality(95);
            if (!writer.write(image))
                return fail(writer.errorString());
            result = WriteFileAtomically(path, bytes);
        }
        if (!result.ok())
            return fail(result.detail);
        return true;
    }

    // The 8x8 bit block of eight bytes, first byte in the top bits, turned over its diagonal: byte
    // j of the result holds bit j (from the left) of each byte, the first byte's in its top bit.
    quint64 transposeBits(quint64 x)
    {
        quint64 t = (x ^ (x >> 7)) & 0x00AA00AA00AA00AAULL;
        x = x ^ t ^ (t << 7);
        t = (x ^ (x >> 14)) & 0x0000CCCC0000CCCCULL;
        x = x ^ t ^ (t << 14);
        t = (x ^ (x >> 28)) & 0x00000000F0F0F0F0ULL;
        return x ^ t ^ (t << 28);
    }

    uchar reverseBits(uchar b)
    {
        b = uchar((b & 0xF0) >> 4 | (b & 0x0F) << 4);
        b = uchar((b & 0xCC) >> 2 | (b & 0x33) << 2);
        return uchar((b & 0xAA) >> 1 | (b & 0x55) << 1);
    }

    // A quarter turn of a bilevel picture, eight rows by eight columns at a time. Qt turns these
    // a pixel at a time: seconds for a scanned page, and a G4 file of a few hundred bytes can
    // claim a page of hundreds of millions of pixels. The result is what Qt's turn gives.
    QImage turnBilevel(const QImage& source, bool clockwise)
    {
        const QImage image = source.convertToFormat(QImage::Format_Mono);
        const int w = image.width(), h = image.height();
        QImage turned(h, w, QImage::Format_Mono);
        if (turned.isNull())
            return turned;
        turned.setColorTable(image.colorTable());
        turned.fill(0);
        const qsizetype turnedBytes = turned.bytesPerLine();
        for (int y0 = 0; y0 < h; y0 += 8) {
            const uchar* rows[8];
            for (int i = 0; i < 8; ++i)
                rows[i] = y0 + i < h ? image.constScanLine(y0 + i) : nullptr;
            // Where the eight rows land along a turned row: clockwise the last row comes first.
            const int at = clockwise ? h - 8 - y0 : y0;
            for (int k = 0; k < (w + 7) / 8; ++k) {
                quint64 block = 0;
                for (int i = 0; i < 8; ++i)
                    if (rows[i])
                        block |= quint64(rows[i][k]) << (56 - 8 * i);
                if (!block)
                    continue;
                block = transposeBits(block);
                for (int j = 0; j < 8 && 8 * k + j < w; ++j) {
                    uchar bits = uchar(block >> (56 - 8 * j));
                    if (!bits)
                        continue;
                    const int x = 8 * k + j;
                    uchar* line = turned.scanLine(clockwise ? x : w - 1 - x);
                    if (!clockwise) {
                        line[at / 8] = bits;
                        continue;
                    }
                    bits = reverseBits(bits);
                    if (at < 0) {
                        line[0] |= uchar(bits << -at);
                        continue;
                    }
                    line[at / 8] |= uchar(bits >> (at % 8));
                    if (at % 8 && at / 8 + 1 < turnedBytes)
                        line[at / 8 + 1] |= uchar(bits << (8 - at % 8));
                }
            }
        }
        turned.setDotsPerMeterX(image.dotsPerMeterX());
        turned.setDotsPerMeterY(image.dotsPerMeterY());
        turned.setDevicePixelRatio(image.devicePixelRatio());
        for (const QString& key : image.textKeys())
            turned.setText(key, image.text(key));
        return turned.convertToFormat(source.format());
    }

    QImage quarterTurn(const QImage& image, bool clockwise)
    {
        if (image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB)
            return turnBilevel(image, clockwise);
        return image.transformed(QTransform().rotate(clockwise ? 90 : -90), Qt::FastTransformation);
    }

} // namespace

TurnResult TurnPictureFile(const QString& path, bool clockwise, QString* error,
    IncompleteFile incomplete, const QString& target)
{
    auto fail = [error](TurnResult result, const QString& why) {
        if (error)
            *error = why;
        return result;
    };
    PictureRead read = ReadPicture(path);
    if (!read.ok())
        return fail(TurnResult::NotLoaded, read.error);
    if (!read.complete && incomplete == IncompleteFile::Refuse)
        return fail(TurnResult::Incomplete, QStringLiteral("the file holds less than its picture"));
    const QImage image = quarterTurn(read.image, clockwise);
    read.image = QImage();
    if (image.isNull())
        return fail(TurnResult::WriteFailed, QStringLiteral("no memory for the turned picture"));
    const QString written = target.isEmpty() ? path : target;
    return writeInFormat(image, path, written, read.format, error) ? TurnResult::Turned
                                                                   : TurnResult::WriteFailed;
}

} // namespace Imaging
