/*
 * Decodes JPEG bytes held in memory through libjpeg, which fills the rows of a QImage directly.
 * ReadJpeg presets the result and calls decode, which goes from header to limit check, format
 * check, allocation and row loop. Fatal libjpeg errors do not return: they jump back to the setjmp
 * near the top of decode. Each way out of decode destroys the decompressor first.
 */
#include "JpegReader.h"

#include <QImageReader>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

namespace {

// pub must stay the first member: libjpeg only knows its address, and onError casts that back to
// the whole struct.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit never returns, so this jumps to the clean-up branch in decode.
void onError(j_common_ptr cinfo)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

// Warnings and trace messages are dropped, so only errors that reach onError stop a decode.
void onMessage(j_common_ptr, int) { }

bool hasExif(j_decompress_ptr cinfo)
{
    // The list holds only markers that decode asked to keep before reading the header. The length
    // test keeps memcmp inside the marker's data.
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next)
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 && !memcmp(m->data, "Exif\0\0", 6))
            return true;
    return false;
}

// Only plain data lives here: the jump back from libjpeg's error handler skips destructors, so
// the picture is allocated by the caller once the header is known.
struct Header {
    int width = 0;
    int height = 0;
    bool grey = false;
    int dotsPerMeterX = 0;
    int dotsPerMeterY = 0;
};

bool decode(const QByteArray& bytes, QImage* image, JpegResult* result)
{
    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = onError;
    errors.pub.emit_message = onMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.constData()),
        static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&cinfo, JPEG_APP0 + 1, 0xffff);
    jpeg_read_header(&cinfo, TRUE);
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    const bool colour = cinfo.jpeg_color_space == JCS_YCbCr || cinfo.jpeg_color_space == JCS_RGB;
    // A header may claim any size up to 65500 by 65500: the picture, and libjpeg's own buffers for
    // it (a whole-picture coefficient store for progressive files), must stay within the limit
    // that every picture reader of the programs keeps, before anything is allocated.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // Counted in 64 bits, as the product can exceed 32. With a limit of 256 MiB (268,435,456
    // bytes), 10000 by 9000 pixels in colour need 270,000,000 and are refused, while in grey they
    // need 90,000,000 and pass.
    const qint64 pictureBytes = qint64(cinfo.image_width) * cinfo.image_height * (grey ? 1 : 3);
    if (limit > 0 && pictureBytes > limit) {
        *result = JpegResult::TooLarge;
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    if (limit > 0)
        cinfo.mem->max_memory_to_use = static_cast<long>(limit);
    // Tested after the size, so an oversized CMYK or Exif file reports TooLarge and not LeftToQt.
    if ((!grey && !colour) || hasExif(&cinfo)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_start_decompress(&cinfo);
    Header header;
    header.width = int(cinfo.output_width);
    header.height = int(cinfo.output_height);
    header.grey = grey;
    if (cinfo.X_density > 0 && cinfo.Y_density > 0) {
        // Unit 1 is dots per inch, 2 dots per centimetre: 300 dpi gives 300 / 0.0254 + 0.5, cut to
        // 11811. Other units state only a pixel aspect ratio, so they give 0 and the image keeps
        // its default resolution.
        const double perMeter = cinfo.density_unit == 1 ? 1 / 0.0254
            : cinfo.density_unit == 2                   ? 100.0
                                                        : 0.0;
        header.dotsPerMeterX = int(cinfo.X_density * perMeter + 0.5);
        header.dotsPerMeterY = int(cinfo.Y_density * perMeter + 0.5);
    }
    *image = QImage(header.width, header.height,
        header.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    if (image->isNull()) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    uchar* first = image->bits();
    const qsizetype stride = image->bytesPerLine();
    JSAMPROW rows[16];
    // jpeg_read_scanlines may deliver fewer rows than asked for; it advances output_scanline
    // itself, and the row pointers are worked out afresh from that.
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION count = qMin<JDIMENSION>(16, cinfo.output_height - cinfo.output_scanline);
        for (JDIMENSION i = 0; i < count; ++i)
            rows[i] = first + qsizetype(cinfo.output_scanline + i) * stride;
        jpeg_read_scanlines(&cinfo, rows, count);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    if (header.dotsPerMeterX > 0) {
        image->setDotsPerMeterX(header.dotsPerMeterX);
        image->setDotsPerMeterY(header.dotsPerMeterY);
    }
    return true;
}

} // namespace

QImage ReadJpeg(const QByteArray& bytes, JpegResult* result)
{
    JpegResult ignored;
    if (!result)
        result = &ignored;
    *result = JpegResult::LeftToQt;
    QImage image;
    // After a late error the image may be allocated and partly filled; it is dropped here.
    if (!decode(bytes, &image, result))
        return {};
    *result = JpegResult::Read;
    return image;
}
