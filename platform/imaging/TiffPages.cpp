/*
 * Counts the pages of a TIFF file and rewrites such a file with one page exchanged. Every page is
 * encoded anew: the exchanged one from the image given, the others from what ReadPicture returns
 * for the source. All of them go through one libtiff handle into an AtomicFile, and the outcome is
 * whatever its commit reports after the handle has closed.
 */
#include "Imaging.h"
#include "PictureReader.h"
#include "TiffOutput.h"

#include <QFile>
#include <QImageReader>

#include <cstring>

namespace Imaging {

namespace {

// One page, losslessly: bilevel pages as CCITT G4, grey, RGB and RGBA pages deflated.
bool writeLosslessPage(TIFF* tiff, const QImage& source, int pageIndex, int pageCount)
{
    QImage image;
    uint16_t samples = 1, bits = 8, photometric = PHOTOMETRIC_MINISBLACK,
             compression = COMPRESSION_ADOBE_DEFLATE;
    bool alpha = false;
    if (source.format() == QImage::Format_Mono || source.format() == QImage::Format_MonoLSB) {
        image = source.convertToFormat(QImage::Format_Mono);
        bits = 1;
        compression = COMPRESSION_CCITTFAX4;
        // The bits are written unchanged and the tag tells their meaning: with colour 0 white
        // (255) and colour 1 black (0), the page is tagged min-is-white.
        const bool zeroIsWhite = image.colorCount() >= 2 && qGray(image.color(0)) > qGray(image.color(1));
        photometric = zeroIsWhite ? PHOTOMETRIC_MINISWHITE : PHOTOMETRIC_MINISBLACK;
    } else if (source.format() == QImage::Format_Grayscale8) {
        image = source;
    } else if (source.hasAlphaChannel()) {
        image = source.convertToFormat(QImage::Format_RGBA8888);
        samples = 4;
        photometric = PHOTOMETRIC_RGB;
        alpha = true;
    } else {
        image = source.convertToFormat(QImage::Format_RGB888);
        samples = 3;
        photometric = PHOTOMETRIC_RGB;
    }
    TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, uint32_t(image.width()));
    TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, uint32_t(image.height()));
    TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, bits);
    TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
    TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tiff, TIFFTAG_COMPRESSION, compression);
    if (alpha) {
        // RGBA8888 holds colours not multiplied by alpha, which is what unassociated alpha
        // declares.
        const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
        TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, uint16_t(1), &extra);
    }
    // Pages read by ReadPicture are already upright, so no orientation is carried over.
    TIFFSetField(tiff, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    // The default strip size depends on the row size, so width, bits and samples have to be set
    // before this.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
    TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
    TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(pageIndex), uint16_t(pageCount));
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
        // Dots per metre to dots per inch: 11811 gives about 300.
        TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(image.dotsPerMeterX() * 0.0254));
        TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(image.dotsPerMeterY() * 0.0254));
    }
    QByteArray row(int(TIFFScanlineSize(tiff)), '\0');
    // QImage pads rows to 4 bytes and TIFF does not: 5 RGB pixels are 15 bytes here but 16 in the
    // image. The smaller length keeps the copy inside both buffers.
    const int rowBytes = int(qMin<qsizetype>(row.size(), image.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y) {
        // Compressing encoders may scribble on the row they get, so each gets a copy.
        memcpy(row.data(), image.constScanLine(y), size_t(rowBytes));
        if (TIFFWriteScanline(tiff, row.data(), uint32_t(y), 0) < 0)
            return false;
    }
    // Ends this page and starts an empty directory, which is why each page sets all its tags
    // again.
    return TIFFWriteDirectory(tiff) == 1;
}

} // namespace

int TiffPageCount(const QString& path)
{
    QImageReader reader(path, "tiff");
    if (!reader.canRead())
        return 0;
    // imageCount can be 0 when the reader cannot tell, yet a readable file has at least one page.
    return qMax(1, reader.imageCount());
}

WriteResult WriteTiffReplacingPage(
    const QString& source, int pageIndex, const QImage& page, const QString& target)
{
    if (page.isNull())
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("empty page image"));
    // An unreadable source counts 0 pages, so replacing page 0 writes a new one-page file. Index 2
    // on a one-page source gives 3, and the write then fails at reading the page in between.
    const int count = qMax(TiffPageCount(source), pageIndex + 1);

    AtomicFile file(target);
    if (file.open()) {
        // Scoped to this block so that TIFFClose, which may still write, runs before the commit
        // below.
        TiffHandle tiff = OpenTiffOn(file, QFile::encodeName(target).constData());
        auto fail = [&file](const QString& text) {
            file.fail(WriteResult::failed(WriteFailure::Failed, text));
            return false;
        };
        bool ok = tiff || fail(QStringLiteral("cannot start the TIFF file"));
        for (int i = 0; ok && i < count; ++i) {
            QImage image = page;
            if (i != pageIndex) {
                // A page that cannot be read fails the whole write: the old file keeps every page.
                ReadOptions options;
                options.page = i;
                const PictureRead read = ReadPicture(source, options);
                if (!read.ok()) {
                    ok = fail(QStringLiteral("cannot read page %1: %2").arg(i + 1).arg(read.error));
                    break;
                }
                image = read.image;
            }
            if (!writeLosslessPage(tiff.get(), image, i, count))
                ok = fail(QStringLiteral("cannot write page %1").arg(i + 1));
        }
        // Flushed explicitly because TIFFClose returns no result that could report a failure.
        if (ok && TIFFFlush(tiff.get()) != 1)
            fail(QStringLiteral("cannot finish the TIFF file"));
    }
    return file.commit();
}

} // namespace Imaging
