/*
 * Reads and writes JPEG files one row at a time as 24-bit RGB. On the reading side, open() starts
 * libjpeg on a source that fread fills in blocks, and readRow() takes one decoded row per call. On
 * the writing side, the constructor sets up the encoder on the caller's AtomicFile, writeRow()
 * feeds it, and finish() must follow the last row to flush the rest. Both sides keep created,
 * started and failed flags in their Private, and once failed is set no more rows pass.
 */
#include "JpegRows.h"

#include "JpegErrors.h"
#include "JpegFileDestination.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Imaging {

namespace {

    constexpr size_t Block = 256 * 1024;

    // --- Source: the file read in blocks ------------------------------------------------

    struct Source {
        jpeg_source_mgr pub;
        std::FILE* file;
        JOCTET buffer[Block];
    };

    // The source is zeroed with Private, so libjpeg finds no bytes at first and calls fillInput().
    void initSource(j_decompress_ptr) { }

    boolean fillInput(j_decompress_ptr cinfo)
    {
        auto* src = reinterpret_cast<Source*>(cinfo->src);
        size_t n = std::fread(src->buffer, 1, Block, src->file);
        if (n == 0) {
            // A file that ends early is finished from a made-up end marker, grey below the
            // rows it holds, as Qt's reader gives it.
            WARNMS(cinfo, JWRN_JPEG_EOF);
            src->buffer[0] = 0xFF;
            src->buffer[1] = JPEG_EOI;
            n = 2;
        }
        src->pub.next_input_byte = src->buffer;
        src->pub.bytes_in_buffer = n;
        return TRUE;
    }

    void skipInput(j_decompress_ptr cinfo, long count)
    {
        auto* src = reinterpret_cast<Source*>(cinfo->src);
        // Each pass uses up what is left of the block and reads the next, so the position may end
        // several blocks on.
        while (count > long(src->pub.bytes_in_buffer)) {
            count -= long(src->pub.bytes_in_buffer);
            fillInput(cinfo);
        }
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
    }

    // The file stays open here; ~Private closes it.
    void termSource(j_decompress_ptr) { }

} // namespace

// --- Reader -------------------------------------------------------------------------------

struct JpegRowReader::Private {
    QString path;
    std::FILE* file = nullptr;
    jpeg_decompress_struct cinfo {};
    JpegErrors errors {};
    Source source {};
    bool created = false;
    bool started = false;
    bool failed = false;
    QString error;

    ~Private()
    {
        if (created)
            jpeg_destroy_decompress(&cinfo);
        if (file)
            std::fclose(file);
    }

    // For use after a jump: JpegErrorExit() has left libjpeg's message in errors, and the false
    // can be returned directly.
    bool fail()
    {
        failed = true;
        error = QString::fromLocal8Bit(errors.message);
        return false;
    }
};

JpegRowReader::JpegRowReader(const QString& path)
    : d(std::make_unique<Private>())
{
    d->path = path;
}

JpegRowReader::~JpegRowReader() = default;

bool JpegRowReader::open()
{
    if (d->created)
        return d->started && !d->failed;
    d->file = std::fopen(QFile::encodeName(d->path).constData(), "rb");
    if (!d->file) {
        d->error = QStringLiteral("Cannot open %1").arg(d->path);
        d->failed = true;
        return false;
    }
    jpeg_decompress_struct& cinfo = d->cinfo;
    InitJpegErrors(d->errors);
    // Comes before jpeg_create_decompress, which can already fail and keeps err while it clears
    // the rest of cinfo. src is set after it for the same reason.
    cinfo.err = &d->errors.pub;
    if (setjmp(d->errors.jump))
        return d->fail();
    jpeg_create_decompress(&cinfo);
    d->created = true;
    d->source.file = d->file;
    d->source.pub.init_source = initSource;
    d->source.pub.fill_input_buffer = fillInput;
    d->source.pub.skip_input_data = skipInput;
    d->source.pub.resync_to_restart = jpeg_resync_to_restart;
    d->source.pub.term_source = termSource;
    cinfo.src = &d->source.pub;
    jpeg_read_header(&cinfo, TRUE);
    if (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_YCbCr
        && cinfo.jpeg_color_space != JCS_RGB) {
        d->error = QStringLiteral("Not an RGB or grey JPEG");
        d->failed = true;
        return false;
    }
    // Has to be set between reading the header, which picks a default, and jpeg_start_decompress,
    // which fixes the output layout. Grey pictures are widened to three equal samples.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    if (cinfo.output_components != 3) {
        d->error = QStringLiteral("Not an RGB or grey JPEG");
        d->failed = true;
        return false;
    }
    d->started = true;
    return true;
}

QSize JpegRowReader::size() const
{
    if (!d->started)
        return QSize();
    return QSize(int(d->cinfo.output_width), int(d->cinfo.output_height));
}

bool JpegRowReader::readRow(unsigned char* row)
{
    if (!d->started || d->failed || d->cinfo.output_scanline >= d->cinfo.output_height)
        return false;
    // A jump target is valid only while the function that set it is running, so the one from
    // open() cannot serve here.
    if (setjmp(d->errors.jump))
        return d->fail();
    JSAMPROW rows[1] = { row };
    return jpeg_read_scanlines(&d->cinfo, rows, 1) == 1;
}

QString JpegRowReader::errorString() const { return d->error; }

// --- Writer -------------------------------------------------------------------------------

struct JpegRowWriter::Private {
    jpeg_compress_struct cinfo {};
    JpegErrors errors {};
    JpegFileDestination destination {};
    bool created = false;
    bool started = false;
    bool failed = false;
    QString error;

    ~Private()
    {
        // Frees the encoder even when rows are missing or a call failed; the file is left to its
        // owner.
        if (created)
            jpeg_destroy_compress(&cinfo);
    }

    bool fail()
    {
        failed = true;
        error = QString::fromLocal8Bit(errors.message);
        return false;
    }

    // Neither opens nor commits file, so the caller does both. A failure stays in failed and
    // error, where the later calls find it.
    bool start(AtomicFile& file, const QSize& size, int quality, int dotsPerMeter)
    {
        InitJpegErrors(errors);
        cinfo.err = &errors.pub;
        if (setjmp(errors.jump))
            return fail();
        jpeg_create_compress(&cinfo);
        created = true;
        AttachJpegFile(cinfo, destination, file);
        cinfo.image_width = JDIMENSION(size.width());
        cinfo.image_height = JDIMENSION(size.height());
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
        // Needs in_color_space to be set already, and resets the density, so the resolution is
        // filled in after it.
        jpeg_set_defaults(&cinfo);
        // TRUE holds the quantisation values to the 8 bits baseline JPEG allows, even at low
        // quality.
        jpeg_set_quality(&cinfo, quality, TRUE);
        if (dotsPerMeter > 0) {
            // JPEG stores the density in 16 bits. 11811 dots per metre times 0.0254 is 299.9994,
            // rounded to 300 per inch; a tiny positive value becomes 1 and not 0.
            const int dpi = qBound(1, qRound(dotsPerMeter * 0.0254), 65535);
            cinfo.density_unit = 1;
            cinfo.X_density = UINT16(dpi);
            cinfo.Y_density = UINT16(dpi);
        }
        jpeg_start_compress(&cinfo, TRUE);
        started = true;
        return true;
    }
};

JpegRowWriter::JpegRowWriter(AtomicFile& file, const QSize& size, int quality, int dotsPerMeter)
    : d(std::make_unique<Private>())
{
    // Checked before libjpeg is set up, so a refused size writes nothing to the file. An empty
    // size is one with a side of 0 or less.
    if (size.isEmpty() || size.width() > JPEG_MAX_DIMENSION || size.height() > JPEG_MAX_DIMENSION) {
        d->failed = true;
        d->error = QStringLiteral("No JPEG file can hold a picture of this size");
        return;
    }
    d->start(file, size, quality, dotsPerMeter);
}

JpegRowWriter::~JpegRowWriter() = default;

bool JpegRowWriter::writeRow(const unsigned char* row)
{
    if (!d->started || d->failed || d->cinfo.next_scanline >= d->cinfo.image_height)
        return false;
    if (setjmp(d->errors.jump))
        return d->fail();
    // libjpeg takes rows as writable but only reads them.
    JSAMPROW rows[1] = { const_cast<JSAMPROW>(row) };
    return jpeg_write_scanlines(&d->cinfo, rows, 1) == 1;
}

bool JpegRowWriter::finish()
{
    if (!d->started || d->failed)
        return false;
    // libjpeg would report missing rows as an error of its own; testing first gives a clearer
    // message.
    if (d->cinfo.next_scanline < d->cinfo.image_height) {
        d->error = QStringLiteral("Rows are missing");
        d->failed = true;
        return false;
    }
    if (setjmp(d->errors.jump))
        return d->fail();
    // Writes the last data and the end marker through termDestination(), so a write error can
    // still show here and jump back.
    jpeg_finish_compress(&d->cinfo);
    // From here on writeRow() and a second finish() return false.
    d->started = false;
    return true;
}

QString JpegRowWriter::errorString() const { return d->error; }

} // namespace Imaging
