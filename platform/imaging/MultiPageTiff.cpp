/*
 * Writes a list of pictures as the pages of one uncompressed TIFF file. TiffPageWriter opens the
 * file at the first Append(), writes a directory per page, and ends with either Commit() or
 * Abort(), whichever comes first. Failures are recorded in the AtomicFile, whose result Append()
 * checks before it goes on, so a failed page stops those after it. WriteMultiPageTiff() runs the
 * whole sequence for pages already in memory.
 */
#include "Imaging.h"
#include "TiffOutput.h"

#include <QFile>

namespace Imaging {

namespace {

    bool writePage(TIFF* tiff, const QImage& source, int pageIndex, int pageCount)
    {
        const bool grey = source.format() == QImage::Format_Grayscale8;
        // Grey pages keep one byte per pixel; other formats become three bytes in the order R, G,
        // B.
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
        // The default strip size is worked out from the row length, so width, bits, samples and
        // planar layout must be set before it.
        TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tiff, 0));
        TIFFSetField(tiff, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // The index counts from 0, while the error text in Append() counts from 1.
        TIFFSetField(tiff, TIFFTAG_PAGENUMBER, uint16_t(pageIndex), uint16_t(pageCount));
        if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
            TIFFSetField(tiff, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
            // Stored as a fraction, not rounded: 11811 dots per metre becomes about 299.9994 per
            // inch.
            TIFFSetField(tiff, TIFFTAG_XRESOLUTION, float(image.dotsPerMeterX() * 0.0254));
            TIFFSetField(tiff, TIFFTAG_YRESOLUTION, float(image.dotsPerMeterY() * 0.0254));
        }
        for (int y = 0; y < image.height(); ++y) {
            // libtiff takes a non-const buffer but does not change it for uncompressed pages.
            auto* row = const_cast<uchar*>(image.constScanLine(y));
            // libtiff takes only the bytes the tags call for, so QImage's row padding stays out:
            // an RGB row 5 pixels wide is 15 bytes of a 16-byte scan line.
            if (TIFFWriteScanline(tiff, row, uint32_t(y), 0) < 0)
                return false;
        }
        // Closes this page's directory and starts an empty one, which is why writePage() sets the
        // tags afresh for each page.
        return TIFFWriteDirectory(tiff) == 1;
    }

} // namespace

struct TiffPageWriter::Private {
    explicit Private(const QString& target)
        : path(target)
        , file(target)
    {
    }
    QString path;
    AtomicFile file;
    // Declared after file, so it is destroyed first, while the file it was opened on still exists.
    TiffHandle tiff;
    int pageCount = 0;
    int written = 0;
    bool finished = false;
};

TiffPageWriter::TiffPageWriter(const QString& path, int pageCount)
    : d(std::make_unique<Private>(path))
{
    d->pageCount = qMax(0, pageCount);
}

// Does nothing after Commit(), which has set finished; otherwise the unfinished file is discarded.
TiffPageWriter::~TiffPageWriter() { Abort(); }

bool TiffPageWriter::Append(const QImage& page)
{
    if (d->finished || !d->file.result().ok())
        return false;
    // A null page counts as a failure of the whole file, not as a page to skip.
    if (page.isNull()) {
        d->file.fail(WriteResult::failed(WriteFailure::Failed, QStringLiteral("empty page image")));
        return false;
    }
    if (!d->tiff) {
        if (!d->file.open())
            return false;
        d->tiff = OpenTiffOn(d->file, QFile::encodeName(d->path).constData());
        if (!d->tiff) {
            d->file.fail(WriteResult::failed(
                WriteFailure::Failed, QStringLiteral("cannot start the TIFF file")));
            return false;
        }
    }
    if (!writePage(d->tiff.get(), page, d->written, d->pageCount)) {
        d->file.fail(WriteResult::failed(
            WriteFailure::Failed, QStringLiteral("cannot write page %1").arg(d->written + 1)));
        return false;
    }
    // Counts complete pages only, and gives the next page its index.
    ++d->written;
    return true;
}

WriteResult TiffPageWriter::Commit()
{
    if (d->finished)
        return WriteResult::failed(WriteFailure::Failed, QStringLiteral("already finished"));
    d->finished = true;
    if (d->tiff) {
        // A full disk often shows only when the last data and directory go out; the file has
        // seen that write fail even where libtiff does not say so.
        if (TIFFFlush(d->tiff.get()) != 1)
            d->file.fail(WriteResult::failed(
                WriteFailure::Failed, QStringLiteral("cannot finish the TIFF file")));
        // The handle must be closed before commit(), as closing it may still write to the file.
        d->tiff.reset();
    } else if (d->file.result().ok()) {
        // No page: an empty file.
        d->file.open();
    }
    return d->file.commit();
}

void TiffPageWriter::Abort()
{
    if (d->finished)
        return;
    d->finished = true;
    // Closed before discard(), so libtiff no longer holds a file that is being given up.
    d->tiff.reset();
    d->file.discard();
}

int TiffPageWriter::PagesWritten() const { return d->written; }

WriteResult TiffPageWriter::Result() const { return d->file.result(); }

WriteResult WriteMultiPageTiff(const QString& path, const QList<QImage>& pages)
{
    // Looks at the whole list before a writer exists, so a null page anywhere means that nothing
    // is written.
    for (const QImage& page : pages) {
        if (page.isNull())
            return WriteResult::failed(WriteFailure::Failed, QStringLiteral("empty page image"));
    }
    TiffPageWriter writer(path, int(pages.size()));
    for (const QImage& page : pages) {
        // The failure is already recorded in the writer's file, so Commit() is still called to
        // return the result.
        if (!writer.Append(page))
            break;
    }
    return writer.Commit();
}

} // namespace Imaging
