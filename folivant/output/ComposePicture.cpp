#include "ComposePicture.h"

#include "ComposeLayout.h"
#include "ImageLoaders.h"
#include "JpegRows.h"

#include <QImageReader>
#include <QPainter>

namespace ComposePicture {

namespace {

    // The size the reader decodes, before the orientation turns it.
    bool turnsAQuarter(const QImageReader& reader)
    {
        return reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    }

} // namespace

Check Inspect(const QString& path, QSize& size)
{
    size = QSize();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty())
        return Check::Unreadable;
    size = turnsAQuarter(reader) ? stored.transposed() : stored;
    return ComposeLayout::CanOpen(size) ? Check::Readable : Check::TooLarge;
}

QImage ReadScaled(const QString& path, const QSize& size)
{
    if (size.isEmpty())
        return QImage();
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || !ComposeLayout::CanOpen(stored))
        return QImage();
    reader.setScaledSize(turnsAQuarter(reader) ? size.transposed() : size);
    reader.setQuality(100); // smooth scaling where the reader scales itself
    QImage image;
    if (!reader.read(&image))
        return QImage();
    if (image.size() != size)
        image = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

QImage ReadWhole(const QString& path)
{
    QImageReader reader(path);
    const QSize stored = reader.size();
    if (stored.isValid() && !ComposeLayout::CanOpen(stored))
        return QImage();
    QImage image = ReadPictureUpright(reader);
    if (image.isNull())
        return image;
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
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() || !ComposeLayout::CanOpen(stored))
        return Status::Unreadable;
    if (reader.format() == "jpeg"
        && reader.transformation() == QImageIOHandler::TransformationNone) {
        auto rows = std::make_unique<Imaging::JpegRowReader>(path);
        if (rows->open() && rows->size() == stored) {
            jpegRow.resize(qsizetype(stored.width()) * 3);
            if (jpegRow.size() != qsizetype(stored.width()) * 3)
                return Status::NoMemory;
            jpeg = std::move(rows);
            pictureSize = stored;
            return Status::Ready;
        }
        // A JPEG libjpeg gives no RGB rows for (CMYK) is read whole by Qt.
    }
    // The reader fills an image of its own size and format when it is given one, so a failed
    // allocation shows here and not as an unreadable file.
    const QImage::Format format = reader.imageFormat();
    if (format != QImage::Format_Invalid) {
        whole = NewPictureImage(stored, format);
        if (whole.isNull())
            return Status::NoMemory;
    }
    if (!reader.read(&whole) || whole.isNull()) {
        whole = QImage();
        return Status::Unreadable;
    }
    pictureSize = whole.size();
    return Status::Ready;
}

bool RowReader::nextBand()
{
    constexpr int Rows = 64;
    bandTop = row;
    const int height = qMin(Rows, whole.height() - row);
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
