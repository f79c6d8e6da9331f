#include "Imaging.h"

#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace Imaging {

namespace {

    // The one place a turned picture is written back.
    bool writeInFormat(
        const QImage& image, const QString& path, const QByteArray& format, QString* error)
    {
        auto fail = [error](const QString& text) {
            if (error)
                *error = text;
            return false;
        };
        if (format == "tiff")
            return WriteTiffReplacingPage(path, 0, image, path, error);
        if (!QImageWriter::supportedImageFormats().contains(format))
            return fail(QStringLiteral("no writer for \"%1\"").arg(QString::fromLatin1(format)));
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return fail(file.errorString());
        QImageWriter writer(&file, format);
        if (format == "jpeg")
            writer.setQuality(95);
        if (!writer.write(image)) {
            file.cancelWriting();
            return fail(writer.errorString());
        }
        if (!file.commit())
            return fail(file.errorString());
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
