#include "JpegBands.h"

#include "JpegErrors.h"

#include <QColorSpace>
#include <QtMath>

#include <algorithm>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Imaging {

namespace {

    // 2x2 chroma sampling: an MCU covers 16 x 16 pixels.
    constexpr int kMcuSide = 16;
    // A band is one restart interval, whose length in MCUs the file holds in 16 bits.
    constexpr int kMostMcusPerBand = 65535;
    constexpr uchar kMarker = 0xFF;
    constexpr uchar kStartOfFrame = 0xC0;
    constexpr uchar kStartOfScan = 0xDA;
    constexpr uchar kFirstRestart = 0xD0;

    // The resolution as Qt's writer records it: in dots per inch or per centimetre, whichever
    // holds the picture's dots per metre more closely.
    void setDensity(jpeg_compress_struct& cinfo, const QImage& picture)
    {
        const qreal x = picture.dotsPerMeterX(), y = picture.dotsPerMeterY();
        const qreal inch = qAbs(x * 2.54 / 100 - qRound(x * 2.54 / 100))
            + qAbs(y * 2.54 / 100 - qRound(y * 2.54 / 100));
        const qreal cm = (qAbs(x / 100 - qRound(x / 100)) + qAbs(y / 100 - qRound(y / 100))) * 2.54;
        if (inch < cm) {
            cinfo.density_unit = 1;
            cinfo.X_density = UINT16(qRound(x * 2.54 / 100));
            cinfo.Y_density = UINT16(qRound(y * 2.54 / 100));
        } else {
            cinfo.density_unit = 2;
            cinfo.X_density = UINT16((picture.dotsPerMeterX() + 50) / 100);
            cinfo.Y_density = UINT16((picture.dotsPerMeterY() + 50) / 100);
        }
    }

    // libjpeg's output into a byte array that grows as needed.
    struct ByteDestination {
        jpeg_destination_mgr pub; // first: libjpeg hands it back as cinfo->dest
        QByteArray* bytes;
    };

    ByteDestination* destinationOf(j_compress_ptr cinfo)
    {
        return reinterpret_cast<ByteDestination*>(cinfo->dest);
    }

    void initBytes(j_compress_ptr cinfo)
    {
        ByteDestination* dest = destinationOf(cinfo);
        dest->pub.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data());
        dest->pub.free_in_buffer = size_t(dest->bytes->size());
    }

    boolean moreBytes(j_compress_ptr cinfo)
    {
        ByteDestination* dest = destinationOf(cinfo);
        const qsizetype used = dest->bytes->size();
        bool grown = true;
        try {
            dest->bytes->resize(used * 2);
        } catch (const std::bad_alloc&) {
            grown = false;
        }
        // Outside the handler: libjpeg leaves by a jump, which no exception may be alive for.
        if (!grown)
            ERREXIT(cinfo, JERR_OUT_OF_MEMORY);
        dest->pub.next_output_byte = reinterpret_cast<JOCTET*>(dest->bytes->data() + used);
        dest->pub.free_in_buffer = size_t(used);
        return TRUE;
    }

    void endBytes(j_compress_ptr cinfo)
    {
        ByteDestination* dest = destinationOf(cinfo);
        dest->bytes->resize(dest->bytes->size() - qsizetype(dest->pub.free_in_buffer));
    }

    // One band as a JPEG file of its own: rows top to top + rows - 1 of the picture. The first
    // band's file records the restart interval, so a decoder expects a restart marker after it.
    struct Band {
        int top = 0;
        int rows = 0;
        unsigned restartInterval = 0;
        QByteArray bytes; // empty when encoding failed

        void encode(const QImage& picture, int quality)
        {
            jpeg_compress_struct cinfo {};
            JpegErrorManager errors {};
            InitJpegErrors(errors);
            cinfo.err = &errors.pub;
            ByteDestination destination {};
            destination.pub.init_destination = initBytes;
            destination.pub.empty_output_buffer = moreBytes;
            destination.pub.term_destination = endBytes;
            destination.bytes = &bytes;
            // Room for the usual camera picture at quality 100; without it the band is not
            // encoded, and the caller writes the picture the usual way.
            try {
                bytes.resize(qsizetype(picture.width()) * rows * 3 / 2 + 65536);
            } catch (const std::bad_alloc&) {
                bytes.clear();
                return;
            }
            if (setjmp(errors.jump)) {
                jpeg_destroy_compress(&cinfo);
                bytes.clear();
                return;
            }
            jpeg_create_compress(&cinfo);
            cinfo.dest = &destination.pub;
            cinfo.image_width = JDIMENSION(picture.width());
            cinfo.image_height = JDIMENSION(rows);
            cinfo.input_components = 4;
            cinfo.in_color_space = JCS_EXT_BGRX; // QRgb in memory on a little-endian machine
            jpeg_set_defaults(&cinfo);
            setDensity(cinfo, picture);
            jpeg_set_quality(&cinfo, quality, TRUE);
            cinfo.restart_interval = restartInterval;
            jpeg_start_compress(&cinfo, TRUE);
            while (cinfo.next_scanline < cinfo.image_height) {
                // libjpeg takes rows as writable but only reads them.
                JSAMPROW row
                    = const_cast<JSAMPROW>(picture.constScanLine(top + int(cinfo.next_scanline)));
                jpeg_write_scanlines(&cinfo, &row, 1);
            }
            jpeg_finish_compress(&cinfo);
            jpeg_destroy_compress(&cinfo);
        }
    };

    // Where the marker segment of this kind begins in a file libjpeg wrote, -1 when it has none.
    qsizetype segmentAt(const QByteArray& file, uchar kind)
    {
        qsizetype at = 2;
        while (at + 4 <= file.size() && uchar(file[at]) == kMarker) {
            const uchar marker = uchar(file[at + 1]);
            if (marker == kind)
                return at;
            if (marker == kStartOfScan)
                return -1;
            at += 2 + ((uchar(file[at + 2]) << 8) | uchar(file[at + 3]));
        }
        return -1;
    }

    // The coded data of a band's file: after its scan header, before its end marker.
    QByteArray scanData(const QByteArray& file)
    {
        const qsizetype scan = segmentAt(file, kStartOfScan);
        if (scan < 0 || file.size() < scan + 4 || !file.endsWith("\xFF\xD9"))
            return QByteArray();
        const qsizetype data = scan + 2 + ((uchar(file[scan + 2]) << 8) | uchar(file[scan + 3]));
        return file.mid(data, file.size() - 2 - data);
    }

} // namespace

QByteArray EncodeJpegInBands(const QImage& picture, int quality, int threads)
{
    if (picture.format() != QImage::Format_RGB32 && picture.format() != QImage::Format_ARGB32)
        return QByteArray();
    if (!picture.textKeys().isEmpty() || picture.colorSpace().isValid())
        return QByteArray();
    const int width = picture.width(), height = picture.height();
    if (width < 1 || height < 1 || width > JPEG_MAX_DIMENSION || height > JPEG_MAX_DIMENSION)
        return QByteArray();
    quality = quality < 0 ? 75 : std::min(quality, 100);

    // Bands of whole MCU rows, as many as threads, each short enough to be one restart interval.
    const int mcuColumns = (width + kMcuSide - 1) / kMcuSide;
    const int mcuRows = (height + kMcuSide - 1) / kMcuSide;
    threads = std::clamp(threads, 1, mcuRows);
    const int bandMcuRows
        = std::min((mcuRows + threads - 1) / threads, std::max(1, kMostMcusPerBand / mcuColumns));
    const int bandCount = (mcuRows + bandMcuRows - 1) / bandMcuRows;
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int i = 0; i < bandCount; ++i) {
        Band& band = bands[size_t(i)];
        band.top = i * bandMcuRows * kMcuSide;
        band.rows = std::min(height - band.top, bandMcuRows * kMcuSide);
        if (i == 0 && bandCount > 1)
            band.restartInterval = unsigned(bandMcuRows * mcuColumns);
    }

    // Each thread encodes every threads-th band; the calling thread takes the first share.
    auto encodeShare = [&](int first) {
        for (int i = first; i < bandCount; i += threads)
            bands[size_t(i)].encode(picture, quality);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, bandCount); ++t) {
        try {
            helpers.emplace_back(encodeShare, t);
        } catch (const std::system_error&) {
            break; // the bands of the threads not started stay empty: no banded file
        }
    }
    encodeShare(0);
    for (std::thread& helper : helpers)
        helper.join();

    // The first band's file, told the picture's whole height, then each further band's coded
    // data after the restart marker that ends the interval before it.
    QByteArray file = bands.front().bytes;
    const qsizetype frame = segmentAt(file, kStartOfFrame);
    if (frame < 0 || file.size() < frame + 9 || !file.endsWith("\xFF\xD9"))
        return QByteArray();
    file.chop(2);
    file[frame + 5] = char(height >> 8);
    file[frame + 6] = char(height & 0xFF);
    for (int i = 1; i < bandCount; ++i) {
        const QByteArray data = scanData(bands[size_t(i)].bytes);
        if (data.isEmpty())
            return QByteArray();
        file.append(char(kMarker));
        file.append(char(kFirstRestart + ((i - 1) & 7)));
        file.append(data);
    }
    file.append("\xFF\xD9", 2);
    return file;
}

} // namespace Imaging
