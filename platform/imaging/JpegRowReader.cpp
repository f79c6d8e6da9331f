/*
 * Decodes a JPEG file row by row with libjpeg and collects its comments, colour profile,
 * orientation and resolution. open() checks the header and starts decoding, readRows() pulls rows,
 * and finish() runs on to the end marker; libjpeg calls fillInput() whenever the current block is
 * used up. The shared state is in Private, where started and failure decide whether the later
 * calls may go on. libjpeg's errors arrive by longjmp, so open(), readRows() and finish() set
 * their own jump target.
 */
#include "JpegErrors.h"
#include "JpegRows.h"

#include <QFile>
#include <QImageReader>
#include <QSysInfo>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// After jpeglib.h, which it needs.
#include <jerror.h>

namespace Imaging {

namespace {

    constexpr size_t Block = 256 * 1024;

    // The file read in blocks. Where it ends before the picture's data does, the decoder is given
    // a made-up end marker (grey below the rows it holds, as Qt's reader gives it), and the file
    // counts as cut short.
    struct Source {
        jpeg_source_mgr pub; // first: libjpeg hands it back as cinfo->src
        int file = -1;
        bool ranOut = false;
        JOCTET buffer[Block];
    };

    // Nothing to prepare: the source starts zeroed, so bytes_in_buffer is 0 and libjpeg's first
    // read goes to fillInput().
    void initSource(j_decompress_ptr) { }

    boolean fillInput(j_decompress_ptr cinfo)
    {
        auto* src = reinterpret_cast<Source*>(cinfo->src);
        ssize_t n;
        do
            n = ::read(src->file, src->buffer, Block);
        while (n < 0 && errno == EINTR);
        // Only EINTR is retried, so the end of the file and other read errors both come here. The
        // warning does not end decoding; ranOut later makes finish() answer false.
        if (n <= 0) {
            src->ranOut = true;
            WARNMS(cinfo, JWRN_JPEG_EOF);
            src->buffer[0] = 0xFF;
            src->buffer[1] = JPEG_EOI;
            n = 2;
        }
        src->pub.next_input_byte = src->buffer;
        src->pub.bytes_in_buffer = size_t(n);
        return TRUE;
    }

    // The skip may reach beyond the block: with 100 bytes left and 250 to skip, 100 are counted
    // off, a block is read and 150 are passed over in it.
    void skipInput(j_decompress_ptr cinfo, long count)
    {
        auto* src = reinterpret_cast<Source*>(cinfo->src);
        while (count > long(src->pub.bytes_in_buffer)) {
            count -= long(src->pub.bytes_in_buffer);
            fillInput(cinfo);
        }
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
    }

    void termSource(j_decompress_ptr) { }

    constexpr int Comment = JPEG_COM;
    constexpr int Exif = JPEG_APP0 + 1;
    constexpr int Profile = JPEG_APP0 + 2;

    // The orientation tag of the first directory of an Exif block; 1 when there is none.
    int exifOrientation(const uchar* data, unsigned length)
    {
        // The 6 bytes of identifier and 8 of TIFF header must be present before they are read.
        // Offsets below count from the TIFF header.
        if (length < 14 || std::memcmp(data, "Exif\0\0", 6) != 0)
            return 1;
        const uchar* tiff = data + 6;
        const unsigned size = length - 6;
        // Anything but 'I' is read as big-endian. The bytes 01 12 give 0x0112 in big-endian order
        // and 0x1201 in little-endian order.
        const bool little = tiff[0] == 'I';
        auto get = [&](unsigned at, int bytes) {
            unsigned value = 0;
            for (int i = 0; i < bytes; ++i)
                value |= unsigned(tiff[at + (little ? i : bytes - 1 - i)]) << (8 * i);
            return value;
        };
        // The directory must leave room for its two-byte entry count. size is at least 8 here, so
        // size - 2 cannot wrap.
        const unsigned directory = get(4, 4);
        if (directory > size - 2)
            return 1;
        const unsigned entries = get(directory, 2);
        for (unsigned i = 0; i < entries; ++i) {
            const unsigned entry = directory + 2 + 12 * i;
            if (entry > size - 12)
                break;
            if (get(entry, 2) == 0x0112) {
                // The value lies 8 bytes into the entry, after tag, type and count.
                const unsigned orientation = get(entry + 8, 2);
                return orientation >= 1 && orientation <= 8 ? int(orientation) : 1;
            }
        }
        return 1;
    }

} // namespace

struct JpegRowReader::Private {
    QString path;
    int file = -1;
    jpeg_decompress_struct cinfo {};
    JpegErrorManager errors {};
    Source source {};
    bool created = false;
    bool started = false;
    Failure failure = Failure::None;
    QImage::Format colour = QImage::Format_RGB888;
    bool keepGrey = false;
    QImage::Format format = QImage::Format_Invalid;
    int orientation = 1;
    QByteArray iccProfile;
    QList<QPair<QString, QString>> texts;
    QSize dotsPerMeter;
    QString error;

    ~Private()
    {
        // created is set only after jpeg_create_decompress returns, so a struct that was never set
        // up is not destroyed.
        if (created)
            jpeg_destroy_decompress(&cinfo);
        if (file >= 0)
            ::close(file);
    }

    // Without a text, the error is the message that libjpeg's error exit formatted before jumping.
    bool fail(Failure why, const QString& text = QString())
    {
        failure = why;
        error = text.isEmpty() ? QString::fromLocal8Bit(errors.message) : text;
        return false;
    }

    // The markers Qt's reader takes beside the pixels, read as it reads them.
    void takeMarkers()
    {
        // The list is libjpeg's memory and is released when decoding finishes, so what is kept is
        // copied out here.
        for (jpeg_saved_marker_ptr m = cinfo.marker_list; m; m = m->next) {
            if (m->marker == Comment) {
                const QString text = QString::fromUtf8(
                    reinterpret_cast<const char*>(m->data), qsizetype(m->data_length));
                // A key may not contain a space. "Title: Cat" has its colon at 5 and first space
                // at 6, giving Title and Cat; "My note: x" has a space at 2, before the colon at
                // 7, and is kept whole as Description.
                const qsizetype colon = text.indexOf(QLatin1String(": "));
                if (colon < 0 || text.indexOf(QLatin1Char(' ')) < colon)
                    texts.append({ QStringLiteral("Description"), text });
                else
                    texts.append({ text.left(colon), text.mid(colon + 2) });
            } else if (m->marker == Exif && orientation == 1) {
                orientation = exifOrientation(m->data, m->data_length);
            } else if (m->marker == Profile && m->data_length > 128 + 4 + 14
                && std::memcmp(m->data, "ICC_PROFILE", 12) == 0) {
                // The 14 bytes left out are the name with its closing zero and two bytes for part
                // number and part count. Parts are joined in file order.
                iccProfile.append(
                    reinterpret_cast<const char*>(m->data) + 14, qsizetype(m->data_length) - 14);
            }
        }
        // Unit 1 is dots per inch, unit 2 dots per centimetre. Fractions are cut, not rounded: 72
        // per inch gives 2834.
        if (cinfo.density_unit == 1) {
            dotsPerMeter
                = QSize(int(100. * cinfo.X_density / 2.54), int(100. * cinfo.Y_density / 2.54));
        } else if (cinfo.density_unit == 2) {
            dotsPerMeter = QSize(int(100. * cinfo.X_density), int(100. * cinfo.Y_density));
        }
    }
};

JpegRowReader::JpegRowReader(const QString& path)
    : d(std::make_unique<Private>())
{
    d->path = path;
}

JpegRowReader::~JpegRowReader() = default;

void JpegRowReader::setFormat(QImage::Format colour, bool keepGrey)
{
    d->colour = colour == QImage::Format_RGB32 ? colour : QImage::Format_RGB888;
    d->keepGrey = keepGrey;
}

bool JpegRowReader::open()
{
    // A second call does not start again; it tells whether decoding is under way, so it is false
    // after finish().
    if (d->created)
        return d->started && d->failure == Failure::None;
    d->file = ::open(QFile::encodeName(d->path).constData(), O_RDONLY | O_CLOEXEC);
    if (d->file < 0)
        return d->fail(Failure::Unreadable, QStringLiteral("Cannot open %1").arg(d->path));
    jpeg_decompress_struct& cinfo = d->cinfo;
    InitJpegErrors(d->errors);
    // Must be set before jpeg_create_decompress, which can itself report an error and keeps this
    // pointer when it clears cinfo.
    cinfo.err = &d->errors.pub;
    if (setjmp(d->errors.jump))
        return d->fail(Failure::Unreadable);
    jpeg_create_decompress(&cinfo);
    d->created = true;
    d->source.file = d->file;
    d->source.pub.init_source = initSource;
    d->source.pub.fill_input_buffer = fillInput;
    d->source.pub.skip_input_data = skipInput;
    d->source.pub.resync_to_restart = jpeg_resync_to_restart;
    d->source.pub.term_source = termSource;
    cinfo.src = &d->source.pub;
    // libjpeg drops these markers unless told to save them before the header is read.
    jpeg_save_markers(&cinfo, Comment, 0xFFFF);
    jpeg_save_markers(&cinfo, Exif, 0xFFFF);
    jpeg_save_markers(&cinfo, Profile, 0xFFFF);
    jpeg_read_header(&cinfo, TRUE);
    const bool grey = cinfo.jpeg_color_space == JCS_GRAYSCALE;
    if (!grey && cinfo.jpeg_color_space != JCS_YCbCr && cinfo.jpeg_color_space != JCS_RGB)
        return d->fail(Failure::NotRgb, QStringLiteral("Not an RGB or grey JPEG"));
    d->format = grey && d->keepGrey ? QImage::Format_Grayscale8 : d->colour;
    // A header may claim any size up to 65500 x 65500: the picture, and libjpeg's own buffers for
    // it (a whole-picture store of coefficients for a progressive file), must stay within the
    // limit every picture reader of the programs keeps, before anything is allocated.
    const qint64 limit = qint64(QImageReader::allocationLimit()) * 1024 * 1024;
    // The cast makes the product 64-bit: 65500 x 65500 pixels of 32 bits come to 17,161,000,000
    // bytes. A limit of 0 turns off both this check and the cap on libjpeg's memory.
    const qint64 bytes = qint64(cinfo.image_width) * cinfo.image_height
        * QImage::toPixelFormat(d->format).bitsPerPixel() / 8;
    if (limit > 0 && bytes > limit)
        return d->fail(Failure::TooLarge, QStringLiteral("Beyond the allocation limit"));
    if (limit > 0)
        cinfo.mem->max_memory_to_use = long(limit);
    // Format_RGB32 is the number 0xffRRGGBB, whose bytes lie B, G, R, A on a little-endian machine
    // and A, R, G, B on a big-endian one.
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    cinfo.out_color_space = d->format == QImage::Format_Grayscale8 ? JCS_GRAYSCALE
        : d->format == QImage::Format_RGB888                       ? JCS_RGB
        : littleEndian                                             ? JCS_EXT_BGRA
                                                                   : JCS_EXT_ARGB;
    d->takeMarkers();
    jpeg_start_decompress(&cinfo);
    d->started = true;
    return true;
}

JpegRowReader::Failure JpegRowReader::failure() const { return d->failure; }

QSize JpegRowReader::size() const
{
    if (!d->started)
        return QSize();
    return QSize(int(d->cinfo.output_width), int(d->cinfo.output_height));
}

QImage::Format JpegRowReader::format() const { return d->format; }

bool JpegRowReader::readRow(unsigned char* row) { return readRows(&row, 1) == 1; }

int JpegRowReader::readRows(unsigned char** rows, int count)
{
    jpeg_decompress_struct& cinfo = d->cinfo;
    if (!d->started || d->failure != Failure::None || count <= 0)
        return 0;
    // The jump target set by open() ended with that call. After a jump the value of read cannot be
    // relied on, so 0 is returned even if some rows were stored.
    if (setjmp(d->errors.jump)) {
        d->fail(Failure::Unreadable);
        return 0;
    }
    int read = 0;
    // libjpeg may give fewer rows than asked for, hence the loop.
    while (read < count && cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION got = jpeg_read_scanlines(&cinfo, rows + read, JDIMENSION(count - read));
        if (got == 0)
            break;
        read += int(got);
    }
    return read;
}

bool JpegRowReader::finish()
{
    jpeg_decompress_struct& cinfo = d->cinfo;
    if (!d->started || d->failure != Failure::None || cinfo.output_scanline < cinfo.output_height)
        return false;
    if (setjmp(d->errors.jump))
        return d->fail(Failure::Unreadable);
    // May still call fillInput() and so set ranOut, which is why ranOut is tested only afterwards.
    jpeg_finish_decompress(&cinfo);
    d->started = false;
    return !d->source.ranOut;
}

int JpegRowReader::orientation() const { return d->orientation; }
QByteArray JpegRowReader::iccProfile() const { return d->iccProfile; }
QList<QPair<QString, QString>> JpegRowReader::texts() const { return d->texts; }
QSize JpegRowReader::dotsPerMeter() const { return d->dotsPerMeter; }
QString JpegRowReader::errorString() const { return d->error; }

} // namespace Imaging
