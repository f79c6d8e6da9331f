#include "JpegRows.h"

#include "JpegErrors.h"
#include "JpegFileDestination.h"

namespace Imaging {

namespace {

    void onError(j_common_ptr cinfo)
    {
        auto* errors = reinterpret_cast<JpegErrorManager*>(cinfo->err);
        (*cinfo->err->format_message)(cinfo, errors->message);
        std::longjmp(errors->jump, 1);
    }

    void onMessage(j_common_ptr, int) { }

} // namespace

void InitJpegErrors(JpegErrorManager& errors)
{
    jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.emit_message = onMessage;
    errors.message[0] = '\0';
}

// --- Writer -------------------------------------------------------------------------------

struct JpegRowWriter::Private {
    jpeg_compress_struct cinfo {};
    JpegErrorManager errors {};
    JpegFileDestination destination {};
    bool created = false;
    bool started = false;
    bool failed = false;
    QString error;

    ~Private()
    {
        if (created)
            jpeg_destroy_compress(&cinfo);
    }

    bool fail()
    {
        failed = true;
        error = QString::fromLocal8Bit(errors.message);
        return false;
    }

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
        jpeg_set_defaults(&cinfo);
        jpeg_set_quality(&cinfo, quality, TRUE);
        if (dotsPerMeter > 0) {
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
    if (d->cinfo.next_scanline < d->cinfo.image_height) {
        d->error = QStringLiteral("Rows are missing");
        d->failed = true;
        return false;
    }
    if (setjmp(d->errors.jump))
        return d->fail();
    jpeg_finish_compress(&d->cinfo);
    d->started = false;
    return true;
}

QString JpegRowWriter::errorString() const { return d->error; }

} // namespace Imaging
