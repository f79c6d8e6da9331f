/*
 * Checks picture files and decodes them scaled, whole or row by row, with Inspect() as the gate
 * for the first two. RowReader has two sources behind one row counter: a JPEG decoder that fills
 * jpegRow, or a whole image from which nextBand() converts pieces. open() chooses the source and
 * sets the size; until it has returned Ready, nextRow() gives null.
 */
#include "ComposePicture.h"

#include "ComposeLayout.h"
#include "JpegRows.h"
#include "PictureReader.h"

#include <QPainter>

namespace ComposePicture {

Check Inspect(const QString& path, QSize& size)
{
    const Imaging::PictureInfo info = Imaging::InspectPicture(path);
    // The size survives every failure but Unreadable, so a picture that is too large can still
    // report its dimensions. Any failure that comes with a size counts as TooLarge below.
    size = info.failure == Imaging::ReadFailure::Unreadable ? QSize() : info.size;
    if (size.isEmpty())
        return Check::Unreadable;
    return info.ok() && ComposeLayout::CanOpen(size) ? Check::Readable : Check::TooLarge;
}

QImage ReadScaled(const QString& path, const QSize& size)
{
    QSize stored;
    if (size.isEmpty() || Inspect(path, stored) != Check::Readable)
        return QImage();
    Imaging::ReadOptions options;
    options.scaledTo = size;
    return Imaging::ReadPicture(path, options).image;
}

QImage ReadWhole(const QString& path)
{
    QSize stored;
    if (Inspect(path, stored) == Check::TooLarge)
        return QImage();
    QImage image = Imaging::ReadPicture(path).image;
    if (image.isNull())
        return image;
    // RGB888 has no alpha, so transparent parts are blended onto white before the conversion drops
    // it.
    if (image.hasAlphaChannel()) {
        QImage onWhite(image.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, image);
        painter.end();
        image = onWhite;
    }
    return image.convertToFormat(QImage::Format_RGB888);
}

RowReader::RowReader(const QString& path)
    : path(path)
{
}

RowReader::~RowReader() = default;

RowReader::Status RowReader::open()
{
    const Imaging::PictureInfo info = Imaging::InspectPicture(path);
    if (!info.ok() || !ComposeLayout::CanOpen(info.size))
        return Status::Unreadable;
    if (info.format == "jpeg" && info.storedUpright) {
        auto rows = std::make_unique<Imaging::JpegRowReader>(path);
        if (rows->open() && rows->size() == info.size) {
            jpegRow.resize(qsizetype(info.size.width()) * 3);
            if (jpegRow.size() != qsizetype(info.size.width()) * 3)
                return Status::NoMemory;
            // Set only once the decoder and its row buffer are ready, because nextRow() chooses
            // its source by this pointer. A decoder that does not open, or disagrees on the size,
            // leaves it null and the picture is read whole.
            jpeg = std::move(rows);
            pictureSize = info.size;
            return Status::Ready;
        }
        // A JPEG libjpeg gives no RGB rows for (CMYK) is read whole.
    }
    Imaging::PictureRead read = Imaging::ReadPicture(path);
    if (read.failure == Imaging::ReadFailure::NoMemory)
        return Status::NoMemory;
    if (!read.ok())
        return Status::Unreadable;
    whole = std::move(read.image);
    pictureSize = whole.size();
    return Status::Ready;
}

bool RowReader::nextBand()
{
    constexpr int Rows = 64;
    bandTop = row;
    // The last band is shorter: 150 rows come as 64, 64 and 22.
    const int height = qMin(Rows, whole.height() - row);
    // part only points into whole's pixels, and an RGB888 band keeps doing so; whole must stay
    // unchanged while rows are handed out.
    const QImage part(
        whole.constScanLine(row), whole.width(), height, whole.bytesPerLine(), whole.format());
    if (whole.hasAlphaChannel()) {
        QImage onWhite(part.size(), QImage::Format_RGB32);
        if (onWhite.isNull())
            return false;
        onWhite.fill(Qt::white);
        QPainter painter(&onWhite);
        painter.drawImage(0, 0, part);
        painter.end();
        band = onWhite.convertToFormat(QImage::Format_RGB888);
    } else if (whole.format() == QImage::Format_RGB888) {
        band = part;
    } else {
        band = part.convertToFormat(QImage::Format_RGB888);
    }
    return !band.isNull();
}

const uchar* RowReader::nextRow()
{
    // Null means the end as well as a failed read, so a caller tells them apart by counting rows
    // against size().
    if (row >= pictureSize.height())
        return nullptr;
    if (jpeg) {
        if (!jpeg->readRow(reinterpret_cast<uchar*>(jpegRow.data())))
            return nullptr;
        ++row;
        return reinterpret_cast<const uchar*>(jpegRow.constData());
    }
    if ((band.isNull() || row >= bandTop + band.height()) && !nextBand())
        return nullptr;
    return band.constScanLine(row++ - bandTop);
}

} // namespace ComposePicture
