#include "PdfKit.h"

#include "PictureHeaders.h"
#include "PictureReader.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>

#include <hpdf.h>
#include <hpdf_doc.h>
#include <hpdf_error.h>
#include <hpdf_objects.h>
#include <hpdf_streams.h>

#include <limits>

using PictureHeaders::Dpi;

namespace {

constexpr double MaxPagePoints = 14400.0;
// The document goes to the file in pieces of this size.
constexpr int OutputChunk = 1 << 20;
// Headers of a JPEG that is decoded (Exif and colour profiles come before the picture data).
constexpr qint64 JpegHeaderBytes = 1 << 20;

struct LoadedImage {
    HPDF_Image image = nullptr;
    double widthPoints = 0;
    double heightPoints = 0;
};

// A picture whose data goes into the document only while the document is written: a JPEG file
// read again as it stands, or any other picture decoded then and stored losslessly.
struct DelayedPicture {
    QString path;
    qint64 size = 0;
    QByteArray version; // of the file when it was added (Imaging::FileVersion)
    bool jpeg = false;
    int page = 0; // of a multi-page file, from 0
    QSize pixels; // as the page shows it (upright)
};

// Qt gives an image that records no resolution the screen's default; an image handed over in
// memory counts as 72 dpi then, one pixel to a point.
double imageDpi(int dotsPerMeter)
{
    static const int unset = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    if (dotsPerMeter <= 0 || dotsPerMeter == unset)
        return 72.0;
    return dotsPerMeter * 0.0254;
}

// The most bytes one decoded picture may take: Qt's own limit for reading pictures.
qint64 decodeLimit()
{
    const int megabytes = QImageReader::allocationLimit();
    return megabytes <= 0 ? std::numeric_limits<qint64>::max() : qint64(megabytes) << 20;
}

// The bytes of a JPEG file up to its picture data, read in growing pieces; empty when they do not
// end within JpegHeaderBytes.
QByteArray readJpegHeader(QFile& file)
{
    QByteArray head;
    for (qint64 want = 64 * 1024;; want *= 4) {
        want = qMin(want, JpegHeaderBytes);
        const QByteArray more = file.read(want - head.size());
        head += more;
        if (const qsizetype length = PictureHeaders::JpegHeaderLength(head); length > 0) {
            head.truncate(length);
            return head;
        }
        if (head.size() < want || want >= JpegHeaderBytes)
            return QByteArray();
    }
}

bool tooLarge(QSize size) { return qint64(size.width()) * size.height() * 4 > decodeLimit(); }

// "page=N" of an option list; 1 when absent, 0 when malformed.
int pageOption(const QString& options)
{
    static const QRegularExpression page(QStringLiteral("(?:^|\\s)page\\s*=\\s*(\\S+)"));
    const auto match = page.match(options);
    if (!match.hasMatch())
        return 1;
    bool ok = false;
    const int n = match.captured(1).toInt(&ok);
    return ok && n >= 1 ? n : 0;
}

// Pages show pictures as the eye sees them: transparent parts on white paper, grey stays grey.
QImage pagePixels(const QImage& source)
{
    const bool grey = source.isGrayscale();
    if (!source.hasAlphaChannel())
        return source.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    QImage flat(source.size(), QImage::Format_RGB888);
    if (flat.isNull())
        return flat;
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, source);
    return grey ? flat.convertToFormat(QImage::Format_Grayscale8) : flat;
}

// Appends the picture's rows, packed, as 8-bit grey or RGB samples. A band of rows at a time is
// converted, so memory holds the picture and its samples, not a third copy.
HPDF_STATUS writeRows(HPDF_Stream stream, const QImage& picture, bool grey)
{
    constexpr int Band = 64;
    const int rowBytes = picture.width() * (grey ? 1 : 3);
    for (int top = 0; top < picture.height(); top += Band) {
        QImage band = picture.copy(0, top, picture.width(), qMin(Band, picture.height() - top));
        band = pagePixels(band);
        if (grey && band.format() != QImage::Format_Grayscale8)
            band = band.convertToFormat(QImage::Format_Grayscale8);
        else if (!grey && band.format() != QImage::Format_RGB888)
            band = band.convertToFormat(QImage::Format_RGB888);
        if (band.isNull())
            return HPDF_FAILD_TO_ALLOC_MEM;
        for (int y = 0; y < band.height(); ++y) {
            const HPDF_STATUS status = HPDF_Stream_Write(stream,
                reinterpret_cast<const HPDF_BYTE*>(band.constScanLine(y)), HPDF_UINT(rowBytes));
            if (status != HPDF_OK)
                return status;
        }
    }
    return HPDF_OK;
}

} // namespace

struct PdfKit::Private {
    HPDF_Doc doc = nullptr;
    HPDF_Page page = nullptr;
    std::unique_ptr<AtomicFile> output;
    QMap<int, LoadedImage> images;
    int nextImage = 1;
    HPDF_PDFVer version = HPDF_VER_14;
    QString error;
    Failure failure = Failure::None;
    QString errorPicture;
    WriteResult writeResult;

    QHash<HPDF_Dict, DelayedPicture> delayed;
    std::function<bool(int, int)> progress;
    int written = 0;
    QByteArray pending; // document bytes not yet handed to the file

    // The document being written on this thread: libharu's hooks carry no user pointer.
    static thread_local Private* writing;

    static void HPDF_STDCALL onError(HPDF_STATUS code, HPDF_STATUS detail, void* user)
    {
        auto* self = static_cast<Private*>(user);
        if (self->failure != Failure::None)
            return; // our own reason says more
        self->error = QStringLiteral("PDF library error 0x%1 (detail %2)")
                          .arg(uint(code), 4, 16, QLatin1Char('0'))
                          .arg(uint(detail));
    }

    // Runs a libharu call's aftermath: false, with the error kept, when the call failed.
    bool check(HPDF_STATUS status)
    {
        if (status == HPDF_OK)
            return true;
        if (error.isEmpty())
            error = QStringLiteral("PDF library error 0x%1")
                        .arg(uint(status), 4, 16, QLatin1Char('0'));
        if (failure == Failure::None)
            failure = Failure::Other;
        if (doc)
            HPDF_ResetError(doc);
        return false;
    }

    int fail(Failure kind, const QString& message, const QString& picture = QString())
    {
        failure = kind;
        error = message;
        errorPicture = picture;
        if (doc)
            HPDF_ResetError(doc);
        return -1;
    }

    void clearFailure()
    {
        failure = Failure::None;
        error.clear();
        errorPicture.clear();
    }

    void drop()
    {
        endSource();
        if (doc)
            HPDF_Free(doc);
        doc = nullptr;
        page = nullptr;
        images.clear();
        delayed.clear();
        pending.clear();
        readBuffer.clear();
        // Dropping the unfinished file leaves the target as it was.
        output.reset();
    }

    int addImage(HPDF_Image image, Dpi dpi)
    {
        if (!dpi.isSet())
            dpi = { 72.0, 72.0 };
        LoadedImage loaded;
        loaded.image = image;
        loaded.widthPoints = HPDF_Image_GetWidth(image) * 72.0 / dpi.x;
        loaded.heightPoints = HPDF_Image_GetHeight(image) * 72.0 / dpi.y;
        const int id = nextImage++;
        images.insert(id, loaded);
        return id;
    }

    void delay(HPDF_Image image, const DelayedPicture& picture)
    {
        image->before_write_fn = &Private::beforeWrite;
        image->after_write_fn = &Private::afterWrite;
        delayed.insert(image, picture);
    }

    // A JPEG goes in as it stands: libharu reads its header now, and its bytes go to the document
    // straight from the file when the document is written.
    int addJpegFile(
        const QString& path, const QByteArray& bytes, qint64 size, const QByteArray& version)
    {
        const HPDF_Image image = HPDF_LoadJpegImageFromMem(
            doc, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
        if (!image) {
            HPDF_ResetError(doc);
            return -1;
        }
        HPDF_MemStream_FreeData(image->stream);
        DelayedPicture picture;
        picture.path = path;
        picture.size = size;
        picture.version = version;
        picture.jpeg = true;
        delay(image, picture);
        return addImage(image, PictureHeaders::JpegDpi(bytes));
    }

    // Any other picture: only its header is read now; it is decoded, and its pixels stored
    // losslessly, when the document is written, one picture at a time.
    int addDecoded(const QString& path, const QByteArray& version, int page, Dpi dpi)
    {
        const Imaging::PictureInfo header = Imaging::InspectPicture(path, page - 1);
        const QSize size = header.size;
        if (header.failure == Imaging::ReadFailure::Unreadable || !size.isValid() || size.isEmpty())
            return fail(Failure::Picture,
                QStringLiteral("Cannot read the picture %1 (page %2)").arg(path).arg(page), path);
        if (!header.ok() || tooLarge(size))
            return fail(Failure::PictureTooLarge,
                QStringLiteral("The picture %1 is too large").arg(path), path);
        if (header.storedTurned)
            std::swap(dpi.x, dpi.y);
        // A stand-in of one pixel; its size and samples are set when it is written.
        const HPDF_BYTE pixel[3] = { 255, 255, 255 };
        const HPDF_Image image = HPDF_LoadRawImageFromMem(doc, pixel, 1, 1, HPDF_CS_DEVICE_RGB, 8);
        if (!image || HPDF_Dict_AddNumber(image, "Width", HPDF_INT(size.width())) != HPDF_OK
            || HPDF_Dict_AddNumber(image, "Height", HPDF_INT(size.height())) != HPDF_OK) {
            HPDF_ResetError(doc);
            return fail(Failure::Other, QStringLiteral("Out of memory"));
        }
        HPDF_MemStream_FreeData(image->stream);
        DelayedPicture picture;
        picture.path = path;
        picture.version = version;
        picture.page = page - 1;
        picture.pixels = size;
        delay(image, picture);
        return addImage(image, dpi);
    }

    // libharu's stream writer: the document goes to the checked file in large pieces.
    static HPDF_STATUS writeOut(HPDF_Stream stream, const HPDF_BYTE* data, HPDF_UINT size)
    {
        auto* self = static_cast<Private*>(stream->attr);
        self->pending.append(reinterpret_cast<const char*>(data), qsizetype(size));
        if (self->pending.size() >= OutputChunk && !self->flush())
            return HPDF_SetError(stream->error, HPDF_FILE_IO_ERROR, 0);
        return HPDF_OK;
    }

    bool flush()
    {
        if (pending.isEmpty())
            return true;
        const bool ok = output->write(pending.constData(), pending.size());
        // Emptied, not freed: fresh memory for every piece would cost more than the copy.
        pending.resize(0);
        return ok;
    }

    static HPDF_STATUS beforeWrite(HPDF_Dict obj)
    {
        Private* self = writing;
        if (!self)
            return HPDF_SetError(obj->error, HPDF_INVALID_OPERATION, 0);
        const auto it = self->delayed.constFind(obj);
        if (it == self->delayed.constEnd())
            return HPDF_SetError(obj->error, HPDF_INVALID_OPERATION, 0);
        const DelayedPicture& picture = it.value();
        if (self->progress && !self->progress(self->written, int(self->delayed.size()))) {
            self->fail(Failure::Cancelled, QStringLiteral("Cancelled"));
            return HPDF_SetError(obj->error, HPDF_INVALID_OPERATION, 1);
        }
        // Replaced (renamed over) or rewritten since, also at the same size and time.
        if (picture.version.isEmpty() || Imaging::FileVersion(picture.path) != picture.version) {
            self->fail(Failure::PictureChanged,
                QStringLiteral("The picture %1 changed while the PDF was written")
                    .arg(picture.path),
                picture.path);
            return HPDF_SetError(obj->error, HPDF_FILE_IO_ERROR, 2);
        }
        const HPDF_STATUS status
            = picture.jpeg ? self->streamJpeg(obj, picture) : decode(obj, picture);
        if (status != HPDF_OK) {
            self->fail(Failure::Picture,
                QStringLiteral("Cannot read the picture %1").arg(picture.path), picture.path);
            return HPDF_SetError(obj->error, status, 3);
        }
        return HPDF_OK;
    }

    static HPDF_STATUS decode(HPDF_Dict obj, const DelayedPicture& picture)
    {
        Imaging::ReadOptions options;
        options.page = picture.page;
        const QImage image = Imaging::ReadPicture(picture.path, options).image;
        if (image.isNull() || image.size() != picture.pixels)
            return HPDF_FILE_IO_ERROR;
        const bool grey = image.isGrayscale();
        if (HPDF_Dict_AddName(obj, "ColorSpace", grey ? "DeviceGray" : "DeviceRGB") != HPDF_OK)
            return HPDF_FAILD_TO_ALLOC_MEM;
        HPDF_MemStream_FreeData(obj->stream);
        return writeRows(obj->stream, image, grey);
    }

    // A JPEG file handed to libharu as the source of its image stream: the file's bytes go from
    // one read buffer to the document as they stand, without a copy of the whole in memory.
    struct JpegSource {
        explicit JpegSource(QByteArray& buffer)
            : buffer(buffer)
        {
        }
        QFile file;
        qint64 size = 0;
        qint64 left = 0; // bytes of the file not yet read
        qint64 handed = 0; // bytes given to libharu
        QByteArray& buffer; // the document's one read buffer
        qsizetype at = 0;
        qsizetype filled = 0;
    };

    static HPDF_STATUS readSource(HPDF_Stream stream, HPDF_BYTE* ptr, HPDF_UINT* size)
    {
        auto* source = static_cast<JpegSource*>(stream->attr);
        HPDF_UINT given = 0;
        while (given < *size) {
            if (source->at == source->filled) {
                if (source->left == 0)
                    break;
                const qint64 n = source->file.read(
                    source->buffer.data(), qMin<qint64>(source->buffer.size(), source->left));
                if (n <= 0) {
                    *size = given;
                    return HPDF_FILE_IO_ERROR; // the file ended early or cannot be read
                }
                source->left -= n;
                source->filled = qsizetype(n);
                source->at = 0;
            }
            const qsizetype n = qMin<qsizetype>(*size - given, source->filled - source->at);
            memcpy(ptr + given, source->buffer.constData() + source->at, size_t(n));
            source->at += n;
            given += HPDF_UINT(n);
        }
        *size = given;
        source->handed += given;
        return source->handed == source->size ? HPDF_STREAM_EOF : HPDF_OK;
    }

    // libharu rewinds a source before it copies it; the data is read once, from the start.
    static HPDF_STATUS seekSource(HPDF_Stream stream, HPDF_INT pos, HPDF_WhenceMode mode)
    {
        const auto* source = static_cast<const JpegSource*>(stream->attr);
        if (mode == HPDF_SEEK_SET && pos == 0 && source->handed == 0)
            return HPDF_OK;
        return HPDF_SetError(stream->error, HPDF_INVALID_OPERATION, 0);
    }

    static HPDF_INT32 tellSource(HPDF_Stream stream)
    {
        return HPDF_INT32(static_cast<const JpegSource*>(stream->attr)->handed);
    }

    static HPDF_UINT32 sizeSource(HPDF_Stream stream)
    {
        return HPDF_UINT32(static_cast<const JpegSource*>(stream->attr)->size);
    }

    std::unique_ptr<JpegSource> source;
    QByteArray readBuffer;
    HPDF_Dict sourceOwner = nullptr; // the image whose stream is the source while it is written
    HPDF_Stream ownStream = nullptr; // that image's own stream meanwhile

    HPDF_STATUS streamJpeg(HPDF_Dict obj, const DelayedPicture& picture)
    {
        endSource();
        HPDF_MemStream_FreeData(obj->stream);
        if (readBuffer.size() != OutputChunk)
            readBuffer.resize(OutputChunk);
        auto next = std::make_unique<JpegSource>(readBuffer);
        next->file.setFileName(picture.path);
        if (!next->file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return HPDF_FILE_OPEN_ERROR;
        next->size = picture.size;
        next->left = picture.size;
        const HPDF_Stream reader = HPDF_CallbackReader_New(
            obj->mmgr, &readSource, &seekSource, &tellSource, &sizeSource, next.get());
        if (!reader)
            return HPDF_FAILD_TO_ALLOC_MEM;
        source = std::move(next);
        sourceOwner = obj;
        ownStream = obj->stream;
        obj->stream = reader;
        return HPDF_OK;
    }

    // Gives the image its own stream back and lets the file go.
    void endSource()
    {
        if (!sourceOwner)
            return;
        HPDF_Stream_Free(sourceOwner->stream);
        sourceOwner->stream = ownStream;
        sourceOwner = nullptr;
        ownStream = nullptr;
        source.reset();
    }

    static HPDF_STATUS afterWrite(HPDF_Dict obj)
    {
        Private* self = writing;
        if (!self)
            return HPDF_OK;
        const auto it = self->delayed.constFind(obj);
        if (it == self->delayed.constEnd())
            return HPDF_OK;
        // The data of a written picture is let go at once, so memory holds one at a time.
        if (self->sourceOwner == obj) {
            const bool complete = self->source->handed == self->source->size;
            self->endSource();
            if (!complete) {
                self->fail(Failure::Picture,
                    QStringLiteral("Cannot read the picture %1").arg(it.value().path),
                    it.value().path);
                return HPDF_SetError(obj->error, HPDF_FILE_IO_ERROR, 4);
            }
        }
        HPDF_MemStream_FreeData(obj->stream);
        ++self->written;
        return HPDF_OK;
    }
};

thread_local PdfKit::Private* PdfKit::Private::writing = nullptr;

PdfKit::PdfKit()
    : d(std::make_unique<Private>())
{
}

PdfKit::~PdfKit() { d->drop(); }

bool PdfKit::setParameter(const QString& key, const QString& value)
{
    if (key.compare(QLatin1String("compatibility"), Qt::CaseInsensitive) != 0) {
        d->error = QStringLiteral("Unknown parameter: ") + key;
        return false;
    }
    static const QMap<QString, HPDF_PDFVer> versions { { QStringLiteral("1.3"), HPDF_VER_13 },
        { QStringLiteral("1.4"), HPDF_VER_14 }, { QStringLiteral("1.5"), HPDF_VER_15 },
        { QStringLiteral("1.6"), HPDF_VER_16 }, { QStringLiteral("1.7"), HPDF_VER_17 } };
    const auto it = versions.find(value.trimmed());
    if (it == versions.end()) {
        d->error = QStringLiteral("Unknown compatibility: ") + value;
        return false;
    }
    d->version = it.value();
    if (d->doc)
        d->doc->pdf_version = d->version;
    return true;
}

int PdfKit::openFile(const QString& path)
{
    d->drop();
    d->clearFailure();
    d->writeResult = WriteResult::success();
    if (path.isEmpty()) {
        d->writeResult
            = WriteResult::failed(WriteFailure::Failed, QStringLiteral("No output file"));
        return d->fail(Failure::Output, d->writeResult.detail);
    }
    auto out = std::make_unique<AtomicFile>(path);
    if (!out->open()) {
        d->writeResult = out->result();
        return d->fail(Failure::Output, out->result().detail);
    }
    d->doc = HPDF_New(&Private::onError, d.get());
    if (!d->doc)
        return d->fail(Failure::Other, QStringLiteral("Out of memory"));
    // libharu starts every document at 1.3; the version field is what the header declares.
    d->doc->pdf_version = d->version;
    HPDF_SetCompressionMode(d->doc, HPDF_COMP_ALL);
    d->output = std::move(out);
    return 1;
}

int PdfKit::pageCount(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    if (PictureHeaders::Sniff(file.peek(16)) == PictureHeaders::Kind::Tiff)
        return PictureHeaders::TiffPageCount(path);
    file.close();
    // A picture too large to decode is still a page: loading it says why it is refused.
    return Imaging::InspectPicture(path).failure == Imaging::ReadFailure::Unreadable ? 0 : 1;
}

int PdfKit::loadImage(const QString& type, const QString& path, const QString& options)
{
    Q_UNUSED(type)
    if (!d->doc)
        return -1;
    d->clearFailure();
    const int page = pageOption(options);
    if (page < 1)
        return d->fail(Failure::Other, QStringLiteral("Bad option list: ") + options);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return d->fail(Failure::Picture,
            QStringLiteral("Cannot read the picture %1: %2").arg(path, file.errorString()), path);
    const QByteArray version = Imaging::FileVersion(path);
    const qint64 fileSize = file.size();
    const QByteArray head = file.peek(64);
    Dpi dpi;
    switch (PictureHeaders::Sniff(head)) {
    case PictureHeaders::Kind::Unknown:
        return d->fail(Failure::Picture, QStringLiteral("The picture %1 is empty").arg(path), path);
    case PictureHeaders::Kind::Jpeg: {
        if (page == 1) {
            // The header says all the page needs; a header that cannot be found within its limit
            // sends the whole file through the same checks.
            QByteArray bytes = readJpegHeader(file);
            if (bytes.isEmpty() && file.seek(0))
                bytes = file.readAll();
            QBuffer buffer;
            buffer.setData(bytes);
            buffer.open(QIODevice::ReadOnly);
            QImageReader reader(&buffer);
            // Pages show pictures upright: a JPEG tagged to be turned is decoded and turned.
            reader.setAutoTransform(true);
            if (reader.transformation() == QImageIOHandler::TransformationNone) {
                const int id = d->addJpegFile(path, bytes, fileSize, version);
                if (id > 0)
                    return id;
                // A JPEG libharu cannot take (arithmetic coding...) is decoded instead.
            }
            dpi = PictureHeaders::JpegDpi(bytes);
        } else {
            dpi = PictureHeaders::JpegDpi(file.read(JpegHeaderBytes));
        }
        break;
    }
    case PictureHeaders::Kind::Png:
        dpi = PictureHeaders::ReadPngDpi(file);
        break;
    case PictureHeaders::Kind::Bmp:
        dpi = PictureHeaders::BmpDpi(head);
        break;
    case PictureHeaders::Kind::Tiff:
        dpi = PictureHeaders::TiffDpi(path, page - 1);
        break;
    case PictureHeaders::Kind::Other:
        break;
    }
    file.close();
    return d->addDecoded(path, version, page, dpi);
}

int PdfKit::loadImage(const QImage& image, int jpegQuality)
{
    if (!d->doc || image.isNull())
        return -1;
    d->clearFailure();
    const Dpi dpi { imageDpi(image.dotsPerMeterX()), imageDpi(image.dotsPerMeterY()) };
    if (jpegQuality <= 0) {
        const QImage pixels = pagePixels(image);
        if (pixels.isNull())
            return -1;
        const bool grey = pixels.format() == QImage::Format_Grayscale8;
        const int rowBytes = pixels.width() * (grey ? 1 : 3);
        QByteArray packed;
        packed.resize(qsizetype(rowBytes) * pixels.height());
        for (int y = 0; y < pixels.height(); ++y)
            memcpy(
                packed.data() + qsizetype(rowBytes) * y, pixels.constScanLine(y), size_t(rowBytes));
        const HPDF_Image loaded = HPDF_LoadRawImageFromMem(d->doc,
            reinterpret_cast<const HPDF_BYTE*>(packed.constData()), HPDF_UINT(pixels.width()),
            HPDF_UINT(pixels.height()), grey ? HPDF_CS_DEVICE_GRAY : HPDF_CS_DEVICE_RGB, 8);
        if (!loaded) {
            HPDF_ResetError(d->doc);
            return -1;
        }
        return d->addImage(loaded, dpi);
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage copy = image.isGrayscale() ? image.convertToFormat(QImage::Format_Grayscale8)
                                      : image.convertToFormat(QImage::Format_RGB888);
    if (!copy.save(&buffer, "JPEG", qBound(1, jpegQuality, 100)))
        return -1;
    const HPDF_Image loaded = HPDF_LoadJpegImageFromMem(
        d->doc, reinterpret_cast<const HPDF_BYTE*>(jpeg.constData()), HPDF_UINT(jpeg.size()));
    if (!loaded) {
        HPDF_ResetError(d->doc);
        return -1;
    }
    return d->addImage(loaded, dpi);
}

bool PdfKit::beginPageExt(double width, double height, const QString& options)
{
    Q_UNUSED(options)
    if (!d->doc)
        return false;
    if (d->page)
        endPageExt();
    d->page = HPDF_AddPage(d->doc);
    if (!d->page)
        return d->check(HPDF_GetError(d->doc));
    const double w = qBound(3.0, width, MaxPagePoints);
    const double h = qBound(3.0, height, MaxPagePoints);
    return d->check(HPDF_Page_SetWidth(d->page, HPDF_REAL(w)))
        && d->check(HPDF_Page_SetHeight(d->page, HPDF_REAL(h)));
}

bool PdfKit::fitImage(int image, double x, double y, const QString& options)
{
    if (!d->doc || !d->page || !d->images.contains(image))
        return false;
    const LoadedImage& loaded = d->images[image];
    double w = loaded.widthPoints;
    double h = loaded.heightPoints;
    const bool adjustPage = options.split(QLatin1Char(' '), Qt::SkipEmptyParts)
                                .contains(QLatin1String("adjustpage"), Qt::CaseInsensitive);
    if (adjustPage) {
        const double scale = qMin(1.0, qMin(MaxPagePoints / (x + w), MaxPagePoints / (y + h)));
        x *= scale;
        y *= scale;
        w *= scale;
        h *= scale;
        if (!d->check(HPDF_Page_SetWidth(d->page, HPDF_REAL(qMax(3.0, x + w))))
            || !d->check(HPDF_Page_SetHeight(d->page, HPDF_REAL(qMax(3.0, y + h)))))
            return false;
    }
    return d->check(HPDF_Page_DrawImage(
        d->page, loaded.image, HPDF_REAL(x), HPDF_REAL(y), HPDF_REAL(w), HPDF_REAL(h)));
}

void PdfKit::closeImage(int image)
{
    // libharu keeps the image until the document is written; the id just stops being usable.
    d->images.remove(image);
}

bool PdfKit::endPageExt(const QString& options)
{
    Q_UNUSED(options)
    if (!d->page)
        return false;
    d->page = nullptr;
    return true;
}

void PdfKit::setWriteProgress(std::function<bool(int, int)> progress)
{
    d->progress = std::move(progress);
}

bool PdfKit::close()
{
    if (!d->doc || !d->output)
        return false;
    d->clearFailure();
    // libharu's own file writing never checks its last flush; the document goes through the
    // checked writer instead, piece by piece, without a copy of the whole in memory.
    d->doc->stream = HPDF_CallbackWriter_New(d->doc->mmgr, &Private::writeOut, d.get());
    bool ok = d->doc->stream != nullptr;
    HPDF_STATUS status = HPDF_OK;
    if (ok) {
        d->written = 0;
        d->pending.reserve(OutputChunk + (1 << 16));
        Private::writing = d.get();
        status = HPDF_SaveToStream(d->doc);
        Private::writing = nullptr;
        ok = status == HPDF_OK && d->failure == Failure::None && d->flush();
    }
    if (!ok) {
        const WriteResult file = d->output->result();
        if (!file.ok()) {
            d->writeResult = file;
            d->fail(Failure::Output, file.detail);
        } else if (d->failure == Failure::None) {
            d->check(status == HPDF_OK ? HPDF_INVALID_OPERATION : status);
        }
        d->output->discard();
    } else {
        const WriteResult committed = d->output->commit();
        if (!committed.ok()) {
            d->writeResult = committed;
            d->fail(Failure::Output, committed.detail);
            ok = false;
        }
    }
    d->drop();
    return ok;
}

bool PdfKit::isOpen() const { return d->doc != nullptr; }

QString PdfKit::lastError() const { return d->error; }

PdfKit::Failure PdfKit::lastFailure() const { return d->failure; }

QString PdfKit::lastErrorPicture() const { return d->errorPicture; }

WriteResult PdfKit::lastWriteResult() const { return d->writeResult; }
