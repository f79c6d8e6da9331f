#include "Imaging.h"
#include "TiffOutput.h"

#include <QFile>

namespace Imaging {

namespace {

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

} // namespace

WriteResult WriteMultiPageTiff(const QString& path, const QList<QImage>& pages)
{
    for (const QImage& page : pages) {
        if (page.isNull())
            return WriteResult::failed(WriteFailure::Failed, QStringLiteral("empty page image"));
    }
    AtomicFile file(path);
    if (!pages.isEmpty() && file.open()) {
        TiffHandle tiff = OpenTiffOn(file, QFile::encodeName(path).constData());
        if (!tiff)
            file.fail(WriteResult::failed(
                WriteFailure::Failed, QStringLiteral("cannot start the TIFF file")));
        for (int i = 0; tiff && i < pages.size(); ++i) {
            if (!writePage(tiff.get(), pages.at(i), i, int(pages.size()))) {
                file.fail(WriteResult::failed(
                    WriteFailure::Failed, QStringLiteral("cannot write page %1").arg(i + 1)));
                break;
            }
        }
        // A full disk often shows only when the last data and directory go out; the file has
        // seen that write fail even where libtiff does not say so.
        if (tiff && TIFFFlush(tiff.get()) != 1)
            file.fail(WriteResult::failed(
                WriteFailure::Failed, QStringLiteral("cannot finish the TIFF file")));
    }
    // An empty list gives an empty file.
    return pages.isEmpty() ? WriteFileAtomically(path, QByteArray()) : file.commit();
}

} // namespace Imaging
