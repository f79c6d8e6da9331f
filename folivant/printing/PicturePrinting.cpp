#include "PicturePrinting.h"

#include "AtomicFile.h"
#include "PictureReader.h"
#include "PrintLayout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

void drawPicture(QPainter& painter, const QString& path)
{
    QImage image = Imaging::ReadPicture(path).image;
    if (image.isNull())
        return; // an empty page, and the job goes on
    const PicturePlacement placement = PlacePictureOnPage(image.size(), painter.viewport());
    if (placement.Target.isEmpty())
        return;
    if (placement.Turn)
        image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    painter.drawImage(placement.Target, image);
}

// The picture upright at the size its placement on the area gives it (turned as placed), read
// at that size where the picture is larger; a null image for an empty page.
QImage readPlaced(const QString& path, const QRect& area, PicturePlacement& placement)
{
    const Imaging::PictureInfo info = Imaging::InspectPicture(path);
    if (!info.ok())
        return QImage();
    if (!info.size.isValid() || info.size.isEmpty()) {
        // A reader that cannot tell the size beforehand: the whole picture, scaled after.
        QImage image = Imaging::ReadPicture(path).image;
        placement = PlacePictureOnPage(image.size(), area);
        if (image.isNull() || placement.Target.isEmpty())
            return QImage();
        if (placement.Turn)
            image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
        return image.scaled(
            placement.Target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    placement = PlacePictureOnPage(info.size, area);
    if (placement.Target.isEmpty())
        return QImage();
    const QSize upright
        = placement.Turn ? placement.Target.size().transposed() : placement.Target.size();
    Imaging::ReadOptions options;
    if (upright.width() < info.size.width() && upright.height() < info.size.height())
        options.scaledTo = upright;
    QImage image = Imaging::ReadPicture(path, options).image;
    if (!image.isNull() && placement.Turn)
        image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
    return image;
}

// A finished PDF ends with its end-of-file marker; a write that ran out of space does not.
bool isCompletePdf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 8)
        return false;
    file.seek(qMax<qint64>(0, file.size() - 64));
    return file.readAll().contains("%%EOF");
}

// The printed file on the disk before it takes the old file's name: a crash just after the
// rename must not leave an empty file where the user's PDF was.
bool flushedToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    const bool flushed = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return flushed;
}

QString temporaryNameBeside(const QString& target)
{
    const QString folder = QFileInfo(target).absolutePath() + QLatin1Char('/');
    for (;;) {
        const QString name = folder + NewTemporaryName();
        if (!QFileInfo::exists(name))
            return name;
    }
}

} // namespace

bool DrawPicturePages(
    QPainter& painter, QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            printer->newPage();
        drawPicture(painter, files.at(i));
        if (progress && !progress(i + 1, int(files.size())))
            return false;
    }
    return true;
}

bool DrawPreviewPages(
    QPainter& painter, QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            printer->newPage();
        PicturePlacement placement;
        const QImage image = readPlaced(files.at(i), painter.viewport(), placement);
        if (!image.isNull())
            painter.drawImage(placement.Target, image);
        if (progress && !progress(i + 1, int(files.size())))
            return false;
    }
    return true;
}

PrintResult PrintPictureFiles(
    QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    // A job into a file (PDF, or the printer's own format) is written beside it first.
    const QString target = printer->outputFileName();
    const QPrinter::OutputFormat format = printer->outputFormat();
    QString part;
    if (!target.isEmpty()) {
        part = temporaryNameBeside(target);
        printer->setOutputFileName(part);
        // The temporary name has no ".pdf" to choose the format by.
        printer->setOutputFormat(format);
    }
    auto finish = [&](PrintResult result) {
        if (part.isEmpty())
            return result;
        printer->setOutputFileName(target);
        printer->setOutputFormat(format);
        if (result == PrintResult::Printed && (!isCompletePdf(part) || !flushedToDisk(part)))
            result = PrintResult::Failed;
        if (result == PrintResult::Printed
            && std::rename(
                   QFile::encodeName(part).constData(), QFile::encodeName(target).constData())
                != 0)
            result = PrintResult::Failed;
        if (result != PrintResult::Printed)
            QFile::remove(part);
        else
            flushedToDisk(QFileInfo(target).absolutePath()); // the new name, where the disk allows
        return result;
    };

    QPainter painter;
    if (!painter.begin(printer))
        return finish(PrintResult::NotStarted);
    const bool complete = DrawPicturePages(painter, printer, files, progress);
    const bool ended = painter.end();
    if (!complete)
        return finish(PrintResult::Cancelled);
    if (!ended || printer->printerState() == QPrinter::Error)
        return finish(PrintResult::Failed);
    return finish(PrintResult::Printed);
}
