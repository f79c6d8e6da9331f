#include "Imaging.h"

#include <QImageReader>
#include <QImageWriter>
#include <QBuffer>

namespace Imaging {

namespace {

    // The one place a turned picture is written back: encoded in memory, then replaced as a whole
    // through the checked writer, so a full disk never leaves half a picture.
    bool writeInFormat(
        const QImage& image, const QString& path, const QByteArray& format, QString* error)
    {
        auto fail = [error](const QString& text) {
            if (error)
                *error = text;
            return false;
        };
        WriteResult result;
        if (format == "tiff") {
            result = WriteTiffReplacingPage(path, 0, image, path);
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

} // namespace

TurnResult TurnPictureFile(const QString& path, bool clockwise, QString* error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QByteArray format = reader.format();
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = reader.errorString();
        return TurnResult::NotLoaded;
    }
    image = image.transformed(QTransform().rotate(clockwise ? 90 : -90), Qt::FastTransformation);
    return writeInFormat(image, path, format, error) ? TurnResult::Turned : TurnResult::WriteFailed;
}

} // namespace Imaging
