/*
 * Puts off reading an icon's file by means of a custom icon engine. LazyIcon stores only the path;
 * drawing and measuring calls go through icon(), which reads the file at the first of them and
 * answers from the kept QIcon afterwards. PNG files are read by ReadPng, others by QIcon itself.
 */
#include "LazyIcon.h"

#include <QFile>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>

namespace {

class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(const QString& file)
        : file(file)
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(
        const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Going through icon() loads the file first, so a later first use cannot overwrite the added
    // picture.
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addPixmap(pixmap, mode, state);
    }
    void addFile(
        const QString& name, const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        icon().addFile(name, size, mode, state);
    }
    // Before the load this only looks for the file, so asking does not read it; an existing PNG
    // that cannot be decoded becomes null once loaded.
    bool isNull() override { return loaded ? read.isNull() : !QFile::exists(file); }
    QString key() const override { return QStringLiteral("LazyIconEngine"); }
    // A copy made before the load reads the file again for itself.
    QIconEngine* clone() const override { return new LazyIconEngine(*this); }

private:
    QIcon& icon()
    {
        if (!loaded) {
            read = file.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? QIcon(ReadPng(file))
                                                                             : QIcon(file);
            // Set even when the read failed, so a missing file is not tried again at every paint.
            loaded = true;
        }
        return read;
    }

    QString file;
    QIcon read;
    bool loaded = false;
};

} // namespace

QIcon LazyIcon(const QString& file) { return QIcon(new LazyIconEngine(file)); }

QPixmap ReadPng(const QString& file)
{
    QFile device(file);
    if (!device.open(QIODevice::ReadOnly))
        return QPixmap();
    QImageReader reader(&device, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
