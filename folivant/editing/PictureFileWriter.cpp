/*
 * Checks picture, target and format, encodes the picture in memory and hands the finished bytes to
 * the atomic file writer. The target is not touched until encoding has succeeded. WritePictureFile
 * takes the format from the extension and leaves to WritePictureFileAs everything but the
 * multi-page TIFF case.
 */
#include "PictureFileWriter.h"

#include "Imaging.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>

WriteResult WritePictureFile(const QImage& image, const QString& target, const QString& pagesFrom)
{
    if (image.isNull())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("no picture"));
    if (target.isEmpty())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("no file name"));
    // Lower case matches the names Qt lists, so "scan.TIFF" is looked up as "tiff".
    const QByteArray format = QFileInfo(target).suffix().toLower().toLatin1();
    if (format.isEmpty() || !QImageWriter::supportedImageFormats().contains(format))
        return WriteResult::failed(WriteFailure::UnsupportedFormat,
            QStringLiteral("no writer for \"%1\"").arg(QString::fromLatin1(format)));

    // Page index 0 is replaced. A source with a single page has nothing else to keep and takes the
    // ordinary path below.
    if ((format == "tif" || format == "tiff") && !pagesFrom.isEmpty()
        && Imaging::TiffPageCount(pagesFrom) > 1)
        return Imaging::WriteTiffReplacingPage(pagesFrom, 0, image, target);

    return WritePictureFileAs(
        image, target, format, format == "jpg" || format == "jpeg" ? EditedJpegQuality : -1);
}

WriteResult WritePictureFileAs(
    const QImage& image, const QString& target, const QByteArray& format, int quality)
{
    if (image.isNull())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("no picture"));
    if (target.isEmpty())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("no file name"));
    // A given format wins over the extension, so the two may differ.
    const QByteArray name
        = (format.isEmpty() ? QFileInfo(target).suffix().toLatin1() : format).toLower();
    if (name.isEmpty() || !QImageWriter::supportedImageFormats().contains(name))
        return WriteResult::failed(WriteFailure::UnsupportedFormat,
            QStringLiteral("no writer for \"%1\"").arg(QString::fromLatin1(name)));
    // Qt's writers let short writes pass, so they write into memory and the file gets the bytes
    // through the checked writer.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, name);
    // A negative quality is not passed on, which leaves the encoder's default in force.
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image))
        return WriteResult::failed(writer.error() == QImageWriter::UnsupportedFormatError
                ? WriteFailure::UnsupportedFormat
                : WriteFailure::Failed,
            writer.errorString());
    buffer.close();
    return WriteFileAtomically(target, bytes);
}
