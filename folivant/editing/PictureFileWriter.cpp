#include "PictureFileWriter.h"

#include "Imaging.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QSaveFile>

bool WritePictureFile(const QImage& image, const QString& target, const QString& pagesFrom,
    QString* error)
{
    auto fail = [error](const QString& text) {
        if (error)
            *error = text;
        return false;
    };
    if (image.isNull())
        return fail(QStringLiteral("no picture"));
    if (target.isEmpty())
        return fail(QStringLiteral("no file name"));
    const QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return fail(QStringLiteral("no writer for \"%1\"").arg(QString::fromLatin1(format)));

    if ((format == "tif" || format == "tiff") && !pagesFrom.isEmpty()
        && Imaging::TiffPageCount(pagesFrom) > 1)
        return Imaging::WriteTiffReplacingPage(pagesFrom, 0, image, target, error);

    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        return fail(writer.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
