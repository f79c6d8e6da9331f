#include "ComposePicture.h"

#include "ComposeLayout.h"
#include "ImageLoaders.h"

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

} // namespace ComposePicture
