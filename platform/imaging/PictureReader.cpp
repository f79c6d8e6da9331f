/*
 * Reads pictures from files or memory into upright QImages, and reports their format and size
 * without decoding the pixels. An unscaled first page of a JPEG file goes through JpegRowReader;
 * other reads, and JPEGs that decoder leaves alone, go through QImageReader after WorthDecoding
 * has passed them. ReadPicture takes a FileVersion stamp before it opens the file and compares it
 * after decoding, so a picture counts as complete only if the file stayed the same meanwhile.
 * Sizes given to callers are upright ones, while the decoders work in the stored orientation, so
 * sizes are transposed between the two.
 */
#include "PictureReader.h"

#include "JpegRows.h"
#include "PictureChecks.h"
#include "PictureCompleteness.h"

#include <QBuffer>
#include <QColorSpace>
#include <QFile>
#include <QImageReader>

#include <optional>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Imaging {

namespace {

    // Bytes a picture of this size takes in this format (4 a pixel where the reader does not say).
    qint64 pictureBytes(const QSize& size, QImage::Format format)
    {
        const int bits = format == QImage::Format_Invalid
            ? 32
            : int(QImage::toPixelFormat(format).bitsPerPixel());
        // Each row is rounded up to whole bytes: 10 pixels of 1 bit take 2 bytes. The padding
        // QImage adds to its rows is not counted.
        return (qint64(size.width()) * bits + 7) / 8 * size.height();
    }

    bool withinLimit(const QSize& size, QImage::Format format)
    {
        // The limit is in megabytes, and 0 means none. With 128 it is 134217728 bytes, so 4000 x
        // 3000 pixels of 32 bits (48000000) pass.
        const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
        return limit <= 0 || pictureBytes(size, format) <= limit;
    }

    // A Qt reader on the open file, its handler chosen and the checks made.
    bool openReader(QImageReader& reader, QString& error)
    {
        // Makes read() turn the picture upright. size() still gives the stored size, which is why
        // describe() transposes it.
        reader.setAutoTransform(true);
        if (!WorthDecoding(reader)) {
            error = QStringLiteral(
                "not a picture the programs read, or it claims more than it holds");
            return false;
        }
        return true;
    }

    void describe(PictureInfo& info, QImageReader& reader)
    {
        info.format = reader.format().toLower();
        const QSize stored = reader.size();
        const QImageIOHandler::Transformations turn = reader.transformation();
        info.storedUpright = turn == QImageIOHandler::TransformationNone;
        // The quarter-turn bit is also part of Rotate270 and of the two mirrored quarter turns, so
        // one test covers every case that swaps the sides: 4000 x 3000 stored is then 3000 x 4000
        // upright.
        info.storedTurned = turn.testFlag(QImageIOHandler::TransformationRotate90);
        info.size = info.storedTurned ? stored.transposed() : stored;
    }

} // namespace

// Pages count from 0. A file that can't be opened, fails the checks or lacks the page gives the
// info as it was constructed.
PictureInfo InspectPicture(const QString& path, int page)
{
    PictureInfo info;
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return info;
    // The reader finds the file's name through the QFile it is given, and WorthDecoding looks at
    // that name.
    QImageReader reader(&file);
    QString error;
    if (!openReader(reader, error) || (page > 0 && !reader.jumpToImage(page)))
        return info;
    describe(info, reader);
    // A format that does not tell its size up front is not reported as too large.
    const bool sized = info.size.isValid() && !info.size.isEmpty();
    info.failure = sized && !withinLimit(info.size, reader.imageFormat()) ? ReadFailure::TooLarge
                                                                          : ReadFailure::None;
    return info;
}

namespace {

    // Reads one page through Qt, for files and memory alike. It uses only the page and scaledTo of
    // the options, and leaves judging completeness to its callers.
    PictureRead readFrom(QIODevice& device, const ReadOptions& options)
    {
        PictureRead result;
        auto fail = [&result](ReadFailure failure, const QString& error) {
            result.failure = failure;
            result.error = error;
            return result;
        };
        QImageReader reader(&device);
        QString error;
        if (!openReader(reader, error))
            return fail(ReadFailure::Unreadable, error);
        if (options.page > 0 && !reader.jumpToImage(options.page))
            return fail(
                ReadFailure::Unreadable, QStringLiteral("no page %1").arg(options.page + 1));
        PictureInfo info;
        describe(info, reader);
        result.format = info.format;
        const QImage::Format format = reader.imageFormat();
        // An empty scaledTo means full size. When scaling, both the stored and the wanted size
        // must fit the limit, since either may be the larger one.
        const bool scaled = !options.scaledTo.isEmpty();
        if ((info.size.isValid() && !withinLimit(info.size, format))
            || (scaled && !withinLimit(options.scaledTo, format)))
            return fail(ReadFailure::TooLarge, QStringLiteral("beyond the allocation limit"));

        QImage image;
        if (scaled && info.size.isValid()) {
            // The reader scales before it turns the picture upright.
            reader.setScaledSize(
                info.storedTurned ? options.scaledTo.transposed() : options.scaledTo);
            reader.setQuality(100); // smooth scaling where the reader scales itself
        } else if (!scaled && info.size.isValid() && format != QImage::Format_Invalid) {
            // The reader decodes into an image of its size and format when it is given one.
            image = NewPictureImage(info.storedTurned ? info.size.transposed() : info.size, format);
            if (image.isNull())
                return fail(ReadFailure::NoMemory, QStringLiteral("no memory for the picture"));
        }
        // Where no size or format was known beforehand, image is still null here and the reader
        // allocates its own.
        if (!reader.read(&image) || image.isNull())
            return fail(ReadFailure::Unreadable, reader.errorString());
        // Catches a reader that gave no size beforehand, or that returned another size than asked
        // for. The result has exactly the wanted sides, whatever the proportions.
        if (scaled && image.size() != options.scaledTo)
            image = image.scaled(options.scaledTo, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (image.isNull())
            return fail(ReadFailure::NoMemory, QStringLiteral("no memory for the picture"));
        result.image = std::move(image);
        result.failure = ReadFailure::None;
        return result;
    }

    // A new image in the memory of one no longer needed, which it frees when it goes; nothing of
    // the old picture (resolution, colour profile, texts) comes with it.
    QImage inMemoryOf(QImage&& spare)
    {
        // The old image moves to the heap because its pixels must outlive this call; the cleanup
        // function deletes it with the last user of the new image. The spare must be the sole
        // owner of its pixels, or bits() would copy them first.
        auto* held = new QImage(std::move(spare));
        return QImage(
            held->bits(), held->width(), held->height(), held->bytesPerLine(), held->format(),
            [](void* image) { delete static_cast<QImage*>(image); }, held);
    }

    // Turns a picture decoded as stored upright, as Qt's readers do for an Exif orientation.
    QImage upright(QImage image, int orientation)
    {
        // Values 5 to 8 swap the sides. Orientation 1 and unknown values leave the picture as it
        // is.
        switch (orientation) {
        case 2:
            return std::move(image).mirrored(true, false);
        case 3:
            return std::move(image).mirrored(true, true);
        case 4:
            return std::move(image).mirrored(false, true);
        case 5:
            // Flipping top to bottom and then turning clockwise swaps rows and columns: in a
            // picture of height h, pixel (x, y) goes to (x, h-1-y), then to (y, x).
            return image.mirrored(false, true).transformed(QTransform().rotate(90));
        case 6:
            return image.transformed(QTransform().rotate(90));
        case 7:
            return image.mirrored(true, false).transformed(QTransform().rotate(90));
        case 8:
            return image.transformed(QTransform().rotate(270));
        default:
            return image;
        }
    }

    // A JPEG file through the programs' own decoder, straight into the image it is kept in: no
    // row is converted afterwards, and whether the file held the whole picture comes with the
    // decoding. Nothing for a picture it leaves to Qt's reader (CMYK).
    std::optional<PictureRead> readJpeg(const QString& path, ReadOptions& options)
    {
        // The options come by reference because the recycled image may be moved out of them.
        PictureRead result;
        result.format = "jpeg";
        auto fail = [&result](ReadFailure failure, const QString& error) {
            result.failure = failure;
            result.error = error;
            return result;
        };
        JpegRowReader jpeg(path);
        jpeg.setFormat(options.packedRgb ? QImage::Format_RGB888 : QImage::Format_RGB32, true);
        if (!jpeg.open()) {
            switch (jpeg.failure()) {
            case JpegRowReader::Failure::NotRgb:
                // The recycled image has not been touched yet, and ReadPicture goes on with Qt's
                // reader.
                return std::nullopt;
            case JpegRowReader::Failure::TooLarge:
                return fail(ReadFailure::TooLarge, jpeg.errorString());
            default:
                return fail(ReadFailure::Unreadable, jpeg.errorString());
            }
        }
        // The old memory serves only if size and format match the stored picture and nobody else
        // shares it. A null image is not detached, so it leads to a new one.
        QImage image = options.recycle.size() == jpeg.size()
                && options.recycle.format() == jpeg.format() && options.recycle.isDetached()
            ? inMemoryOf(std::move(options.recycle))
            : NewPictureImage(jpeg.size(), jpeg.format());
        if (image.isNull())
            return fail(ReadFailure::NoMemory, QStringLiteral("no memory for the picture"));
        uchar* const first = image.bits();
        const qsizetype stride = image.bytesPerLine();
        constexpr int Batch = 16;
        uchar* rows[Batch];
        for (int y = 0; y < image.height();) {
            const int count = qMin(Batch, image.height() - y);
            for (int i = 0; i < count; ++i)
                rows[i] = first + (y + i) * stride;
            // readRows may give fewer rows than asked, so y moves on by what came. Zero rows must
            // end the loop, or it would never finish. A height of 100 asks for six batches of 16
            // and one of 4 when each is filled.
            const int read = jpeg.readRows(rows, count);
            if (read == 0)
                return fail(ReadFailure::Unreadable, jpeg.errorString());
            y += read;
        }
        // Complete is kept apart from failure: a picture can be returned and still be marked
        // incomplete. The failure is looked at again because finish() comes after the last row
        // check.
        result.complete = jpeg.finish();
        if (jpeg.failure() != JpegRowReader::Failure::None)
            return fail(ReadFailure::Unreadable, jpeg.errorString());
        const QSize dotsPerMeter = jpeg.dotsPerMeter();
        if (!dotsPerMeter.isEmpty()) {
            image.setDotsPerMeterX(dotsPerMeter.width());
            image.setDotsPerMeterY(dotsPerMeter.height());
        }
        if (const QByteArray profile = jpeg.iccProfile(); !profile.isEmpty())
            image.setColorSpace(QColorSpace::fromIccProfile(profile));
        for (const auto& [key, value] : jpeg.texts())
            image.setText(key, value);
        // Turning may need a second image of the same size, so memory can still run out here.
        result.image = upright(std::move(image), jpeg.orientation());
        if (result.image.isNull())
            return fail(ReadFailure::NoMemory, QStringLiteral("no memory for the picture"));
        result.failure = ReadFailure::None;
        return result;
    }

} // namespace

PictureRead ReadPicture(const QString& path, ReadOptions options)
{
    // Taken before the file is opened, so that a change at any point from here on shows in the
    // comparison.
    const QByteArray stamp = FileVersion(path);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        PictureRead result;
        result.error = path.isEmpty() ? QStringLiteral("no file name") : file.errorString();
        return result;
    }
    // peek() leaves the position at the start for whichever reader follows.
    if (options.scaledTo.isEmpty() && options.page == 0 && file.peek(3) == "\xFF\xD8\xFF") {
        // This path does not go through WorthDecoding, so the check on the claimed size is made
        // here.
        if (!JpegDataFits(file.peek(JpegHeadBytes), file.size())) {
            PictureRead result;
            result.error = QStringLiteral("the picture claims more than the file holds");
            return result;
        }
        // JpegRowReader is given the path, not this open file.
        file.close();
        if (std::optional<PictureRead> jpeg = readJpeg(path, options)) {
            jpeg->complete = jpeg->complete && FileVersion(path) == stamp;
            return *jpeg;
        }
        // Only a JPEG that readJpeg declined gets here; Qt's reader starts again from the first
        // byte.
        file.open(QIODevice::ReadOnly);
    }
    PictureRead result = readFrom(file, options);
    file.close();
    // A file that changed while it was read may hold more or other than what was decoded.
    if (result.ok() && options.scaledTo.isEmpty() && options.page == 0)
        result.complete = PictureFileIsComplete(path) && FileVersion(path) == stamp;
    return result;
}

// JPEG data goes through Qt's reader here too, so packedRgb and recycle have no effect. No stamp
// is needed, as the bytes are already in memory.
PictureRead ReadPictureData(const QByteArray& bytes, const ReadOptions& options)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    PictureRead result = readFrom(buffer, options);
    if (result.ok() && options.scaledTo.isEmpty() && options.page == 0)
        result.complete = PictureBytesAreComplete(bytes);
    return result;
}

// Seven 64-bit values, 56 bytes, meant only to be compared for equality. Device and inode tell a
// file replaced under the same name, size and times one that was rewritten; the change time also
// moves when the modification time is set back. Empty when stat fails.
QByteArray FileVersion(const QString& path)
{
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return QByteArray();
    const qint64 values[] = { qint64(info.st_dev), qint64(info.st_ino), qint64(info.st_size),
        qint64(info.st_mtim.tv_sec), qint64(info.st_mtim.tv_nsec), qint64(info.st_ctim.tv_sec),
        qint64(info.st_ctim.tv_nsec) };
    return QByteArray(reinterpret_cast<const char*>(values), sizeof values);
}

// The pixels are not initialised, so the caller must fill them all.
QImage NewPictureImage(const QSize& size, QImage::Format format)
{
    QImage image(size, format);
    constexpr qsizetype HugePageWorth = 8 * 1024 * 1024;
    // A 1920 x 1080 picture of 32 bits (8294400 bytes) is just below the 8388608 and is returned
    // without advice.
    if (image.isNull() || image.sizeInBytes() < HugePageWorth)
        return image;
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    const quintptr begin = quintptr(image.bits());
    // madvise needs a page-aligned start. Rounding the start up and the end down keeps the advice
    // to pages wholly inside the image: with 4096-byte pages, 0x1010 to 0x5010 becomes 0x2000 to
    // 0x5000.
    const quintptr alignedBegin = (begin + quintptr(pageSize) - 1) & ~quintptr(pageSize - 1);
    const quintptr end = (begin + quintptr(image.sizeInBytes())) & ~quintptr(pageSize - 1);
    // Only advice: without huge pages the image is the same, merely slower to fill.
    if (end > alignedBegin)
        ::madvise(reinterpret_cast<void*>(alignedBegin), end - alignedBegin, MADV_HUGEPAGE);
    return image;
}

} // namespace Imaging
