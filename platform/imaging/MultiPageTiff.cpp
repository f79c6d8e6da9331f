#include "Imaging.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryFile>

#include <tiffio.h>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace Imaging {

namespace {

    struct TiffCloser {
        void operator()(TIFF* tiff) const { TIFFClose(tiff); }
    };
    using TiffHandle = std::unique_ptr<TIFF, TiffCloser>;

    void setError(QString* error, const QString& text)
    {
        if (error)
            *error = text;
    }

    bool writePage(TIFF* tiff, const QImage& source, int pageIndex, int pageCount)
    {
        const bool grey = source.format() == QImage::Format_Grayscale8;
        const QImage image = grey ? source : source.convertToFormat(QImage::Format_RGB888);
        const int samples = grey ? 1 : 3;

        TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
        TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
        TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
        TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, uint16_t(samples));
        TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, grey ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB);
        TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
        TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(pageIndex), uint16_t(pageCount));
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(image.dotsPerMeterX() * 0.0254));
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(image.dotsPerMeterY() * 0.0254));
        }
        for (int y = 0; y < image.height(); ++y) {
            // libtiff takes a non-const buffer but does not change it for uncompressed pages.
            auto* row = const_cast<uchar*>(image.constScanLine(y));
            if (TIFFWriteScanline(tiff, row, uint32_t(y), 0) < 0)
                return false;
        }
        return TIFFWriteDirectory(tiff) == 1;
    }

    // Gives a finished temporary file the target's name and the permissions a new file would get
    // (or the old file's).
    bool replaceTarget(QTemporaryFile& temp, const QString& path)
    {
        const QFileInfo old(path);
        const QFileDevice::Permissions permissions = old.exists() ? old.permissions()
                                                                  : QFileDevice::ReadOwner
                | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        temp.setPermissions(permissions);
        if (::rename(
                QFile::encodeName(temp.fileName()).constData(), QFile::encodeName(path).constData())
            != 0)
            return false;
        temp.setAutoRemove(false);
        return true;
    }

} // namespace

bool WriteMultiPageTiff(const QString& path, const QList<QImage>& pages, QString* error)
{
    if (pages.isEmpty()) {
        QSaveFile empty(path);
        if (!empty.open(QIODevice::WriteOnly) || !empty.commit()) {
            setError(error, empty.errorString());
            return false;
        }
        return true;
    }
    for (const QImage& page : pages) {
        if (page.isNull()) {
            setError(error, QStringLiteral("empty page image"));
            return false;
        }
    }

    const QFileInfo target(path);
    QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName()
        + QStringLiteral(".XXXXXX"));
    if (!temp.open()) {
        setError(error, temp.errorString());
        return false;
    }
    // libtiff closes the descriptor it gets, so it gets a copy of ours.
    const int fd = ::dup(temp.handle());
    if (fd < 0) {
        setError(error, QStringLiteral("cannot duplicate the file handle"));
        return false;
    }
    TiffHandle tiff(TIFFFdOpen(fd, QFile::encodeName(temp.fileName()).constData(), "w"));
    if (!tiff) {
        ::close(fd);
        setError(error, QStringLiteral("cannot start the TIFF file"));
        return false;
    }
    for (int i = 0; i < pages.size(); ++i) {
        if (!writePage(tiff.get(), pages.at(i), i, int(pages.size()))) {
            setError(error, QStringLiteral("cannot write page %1").arg(i + 1));
            return false;
        }
    }
    // A full disk shows up when the last data and directory go out.
    if (TIFFFlush(tiff.get()) != 1) {
        setError(error, QStringLiteral("cannot finish the TIFF file"));
        return false;
    }
    tiff.reset();
    if (!replaceTarget(temp, path)) {
        setError(error, QStringLiteral("cannot replace %1").arg(path));
        return false;
    }
    return true;
}

} // namespace Imaging
