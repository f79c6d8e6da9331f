/*
 * Encodes a QImage as JPEG through libjpeg into the caller's AtomicFile. WriteJpeg settles on a
 * pixel layout libjpeg can read, converting the picture if needed, and encode sets the parameters
 * and feeds the rows. A libjpeg error jumps back into encode, which hands its text out through a
 * plain char buffer; WriteJpeg then marks the file as failed and reports the reason.
 */
#include "JpegWriter.h"

#include "JpegErrors.h"
#include "JpegFileDestination.h"

#include <csetjmp>
#include <cstdio>
#include <memory>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace {

// The colour space libjpeg-turbo reads the image's rows in, with no conversion of ours.
bool inputSpace(QImage::Format format, J_COLOR_SPACE* space, int* components)
{
    switch (format) {
    case QImage::Format_Grayscale8:
        *space = JCS_GRAYSCALE;
        *components = 1;
        return true;
    case QImage::Format_RGB888:
        *space = JCS_RGB;
        *components = 3;
        return true;
    case QImage::Format_BGR888:
        *space = JCS_EXT_BGR;
        *components = 3;
        return true;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    // These formats are 32-bit words, whose bytes lie as blue, green, red, unused only on
    // little-endian machines. The fourth byte is ignored, so alpha is dropped without blending.
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
        *space = JCS_EXT_BGRX;
        *components = 4;
        return true;
#endif
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
        *space = JCS_EXT_RGBX;
        *components = 4;
        return true;
    // Leaves space and components untouched, so the caller must ask again after converting.
    default:
        return false;
    }
}

// Only plain data lives here: the jump back from libjpeg's error handler skips destructors.
bool encode(const QImage& image, J_COLOR_SPACE space, int components, int quality,
    Imaging::JpegFileDestination* dest, AtomicFile& file, char* message)
{
    jpeg_compress_struct cinfo;
    Imaging::JpegErrorManager errors;
    Imaging::InitJpegErrors(errors);
    cinfo.err = &errors.pub;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&cinfo);
        // Copied out because errors ends with this call; message must have room for
        // JMSG_LENGTH_MAX characters.
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", errors.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    Imaging::AttachJpegFile(cinfo, *dest, file);

    cinfo.image_width = JDIMENSION(image.width());
    cinfo.image_height = JDIMENSION(image.height());
    cinfo.input_components = components;
    cinfo.in_color_space = space;
    // Needs in_color_space set beforehand, and resets quality and density, so both are set after
    // it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        cinfo.density_unit = 1;
        // Dots per metre become dots per inch: 11811 * 0.0254 is 299.9994, rounded to 300. The
        // clamp fits the 16-bit header field and keeps a tiny resolution from becoming 0.
        cinfo.X_density = UINT16(qBound(1, qRound(image.dotsPerMeterX() * 0.0254), 65535));
        cinfo.Y_density = UINT16(qBound(1, qRound(image.dotsPerMeterY() * 0.0254), 65535));
    }
    jpeg_start_compress(&cinfo, TRUE);
    const uchar* first = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    JSAMPROW rows[16];
    // libjpeg advances next_scanline by the rows it took. A picture of 100 rows goes in as six
    // groups of 16 and one of 4.
    while (cinfo.next_scanline < cinfo.image_height) {
        const JDIMENSION count = qMin<JDIMENSION>(16, cinfo.image_height - cinfo.next_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            // libjpeg takes rows as writable but only reads them.
            rows[i] = const_cast<JSAMPROW>(first + qsizetype(cinfo.next_scanline + i) * stride);
        jpeg_write_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

bool WriteJpeg(const QImage& source, int quality, AtomicFile& file, QString* error)
{
    J_COLOR_SPACE space = JCS_RGB;
    int components = 3;
    // The usual pictures go in as they are; anything else is converted first.
    const QImage image = inputSpace(source.format(), &space, &components)
        ? source
        : source.convertToFormat(
            source.isGrayscale() ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    // The second inputSpace call sets space and components for the converted picture; for one used
    // as it was, it repeats the same values.
    if (image.isNull() || !inputSpace(image.format(), &space, &components)) {
        if (error)
            *error = QStringLiteral("The picture cannot be encoded");
        return false;
    }
    // On the heap: its buffer is larger than a worker thread's stack should carry.
    const auto dest = std::make_unique<Imaging::JpegFileDestination>();
    char message[JMSG_LENGTH_MAX] = {};
    if (encode(image, space, components, qBound(1, quality, 100), dest.get(), file, message))
        return true;
    // An error already recorded in the file takes precedence over libjpeg's message. It is read
    // before file.fail below records the failure.
    const QString reason
        = file.result().ok() ? QString::fromLocal8Bit(message) : file.result().detail;
    file.fail(WriteResult::failed(WriteFailure::Failed, reason));
    if (error)
        *error = reason;
    return false;
}
