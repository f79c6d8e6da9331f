/*
 * Turns picture files into QImages and back, choosing a codec for each file. Loading looks at the
 * first bytes, with the extension as a help where those say too little, and leaves the rest to the
 * general picture reader. Saving goes by the extension alone: most formats are encoded in memory
 * and then written in one atomic step, while PDF and JPEG write their own output and return early.
 * Failures come back as a null image or false, with a text for callers that pass an error string.
 */
#include "ImageFiles.h"

#include "AtomicFile.h"
#include "JpegWriter.h"

#include "PdfImageReader.h"
#include "PdfKit.h"
#include "PictureReader.h"
#include "RasterCodecs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>

#include <cstdio>

namespace ImageFiles {

namespace {

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const WriteResult written = WriteFileAtomically(path, bytes);
    if (!written.ok())
        setError(error, written.detail);
    return written.ok();
}

// Encoding into memory first means that a failing encoder never reaches the target file. Empty
// bytes signal the failure to Save.
QByteArray encodeWithQt(const QImage& image, const QByteArray& format, QString* error)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        setError(error, writer.errorString());
        return {};
    }
    return bytes;
}

} // namespace

QImage Load(const QString& path, QString* error)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        setError(error, path.isEmpty() ? QStringLiteral("No file name") : file.errorString());
        return {};
    }
    // Peeking leaves the read position at the start, so the readAll calls below still get the
    // whole file, signature included.
    const QByteArray head = file.peek(8);
    const QString suffix = QFileInfo(path).suffix().toLower();
    QImage image;
    // The signature is tested before any extension, so a PDF under another name is still read as
    // one.
    if (head.startsWith("%PDF")) {
        image = ReadPdfImage(file.readAll());
    } else if (head.startsWith("\x59\xa6\x6a\x95")) {
        image = Imaging::DecodeSunRaster(file.readAll());
    } else if (suffix == QLatin1String("pcx") && head.startsWith('\x0a')) {
        // One leading byte is too weak a sign by itself, so the extension has to agree.
        image = Imaging::DecodePcx(file.readAll());
    } else if (suffix == QLatin1String("tga") && !head.startsWith("\xff\xd8\xff")) {
        // TGA has no signature at its start, so the extension decides, except that a file starting
        // like a JPEG goes to the general reader.
        image = Imaging::DecodeTga(file.readAll());
    } else {
        file.close();
        // A colour JPEG straight into the library's own pixels, without a 32-bit copy on the way.
        Imaging::ReadOptions options;
        options.packedRgb = true;
        const Imaging::PictureRead read = Imaging::ReadPicture(path, options);
        if (!read.ok()) {
            // Callers of the library's C functions get no text: the line says why.
            const QString text = read.failure == Imaging::ReadFailure::TooLarge
                ? QStringLiteral("Picture too large: %1 is beyond the %2 MB a picture may take")
                      .arg(path)
                      .arg(QImageReader::allocationLimit())
                : QStringLiteral("Unreadable picture: %1: %2").arg(path, read.error);
            std::fprintf(stderr, "%s\n", qPrintable(text));
            setError(error, text);
            return {};
        }
        image = read.image;
    }
    // The decoders chosen by signature or extension report failure by a null image without a text,
    // so one is supplied here.
    if (image.isNull())
        setError(error, QStringLiteral("Unreadable picture: %1").arg(path));
    return image;
}

bool Save(const QImage& image, ImageOps::Kind kind, const QString& path, int quality, QString* error)
{
    if (image.isNull() || path.isEmpty()) {
        setError(error, QStringLiteral("Nothing to save"));
        return false;
    }
    // With this and the cap below, 0 becomes 90 and 250 becomes 100.
    if (quality <= 0)
        quality = DefaultJpegQuality;
    quality = qMin(quality, 100);
    const QString suffix = QFileInfo(path).suffix().toLower();
    const bool twoLevel = kind == ImageOps::Kind::BlackWhite;
    QByteArray bytes;

    if (suffix == QLatin1String("tga")) {
        bytes = Imaging::EncodeTga(image);
    } else if (suffix == QLatin1String("pcx")) {
        bytes = Imaging::EncodePcx(image);
    } else if (suffix == QLatin1String("ras")) {
        bytes = Imaging::EncodeSunRaster(image);
    } else if (suffix == QLatin1String("pdf")) {
        // PdfKit writes through its own temporary file.
        PdfKit pdf;
        if (pdf.openFile(path) < 0) {
            setError(error, pdf.lastError());
            return false;
        }
        // The JPEG quality is passed for colour pictures; the other kinds pass 0 and are stored
        // losslessly.
        const int id = pdf.loadImage(image, kind == ImageOps::Kind::Colour ? quality : 0);
        // The steps depend on each other in this order, and the chain stops at the first that
        // fails, so lastError speaks of that step. The 10 by 10 page is just a starting size,
        // which adjustpage fits to the image.
        const bool ok = id > 0 && pdf.beginPageExt(10, 10) && pdf.fitImage(id, 0, 0, "adjustpage")
            && pdf.endPageExt() && pdf.close();
        if (!ok)
            setError(error, pdf.lastError());
        return ok;
    } else {
        QByteArray format;
        if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg"))
            format = "jpeg";
        else if (suffix == QLatin1String("png"))
            format = "png";
        else if (suffix == QLatin1String("bmp"))
            format = "bmp";
        else if (suffix == QLatin1String("tif") || suffix == QLatin1String("tiff"))
            format = "tiff";
        // An unknown or absent extension is refused here, before anything is written.
        if (format.isEmpty()) {
            setError(error, QStringLiteral("Unknown picture format: .%1").arg(suffix));
            return false;
        }
        if (format == "jpeg") {
            AtomicFile file(path);
            if (file.open())
                WriteJpeg(image, quality, file);
            // The commit runs whether or not the file opened, and its result alone decides what is
            // returned.
            const WriteResult written = file.commit();
            if (!written)
                setError(error, written.detail);
            return written.ok();
        }
        QImage out = image;
        // A plain threshold keeps two-level pixels as they are, where a diffusing dither could
        // scatter dots.
        if (twoLevel)
            out = image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
        bytes = encodeWithQt(out, format, error);
    }
    // TGA, PCX, Sun raster and the Qt formats meet here. A text already set by the Qt encoder is
    // more exact and is kept.
    if (bytes.isEmpty()) {
        if (error && error->isEmpty())
            *error = QStringLiteral("The picture cannot be encoded");
        return false;
    }
    return writeAtomically(path, bytes, error);
}

} // namespace ImageFiles
