#include "PdfKit.h"

#include "AtomicFile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QMap>
#include <QPainter>

#include <hpdf.h>

#include <cmath>

namespace {

constexpr double MaxPagePoints = 14400.0;

struct LoadedImage {
    HPDF_Image image = nullptr;
    double widthPoints = 0;
    double heightPoints = 0;
};

// Dots per inch recorded in a JPEG's JFIF header; 0 when it records none.
void jfifDensity(const QByteArray& jpeg, double* xdpi, double* ydpi)
{
    *xdpi = *ydpi = 0;
    const uchar* p = reinterpret_cast<const uchar*>(jpeg.constData());
    const qsizetype n = jpeg.size();
    if (n < 18 || p[0] != 0xff || p[1] != 0xd8 || p[2] != 0xff || p[3] != 0xe0)
        return;
    if (memcmp(p + 6, "JFIF", 5) != 0)
        return;
    const int unit = p[13];
    const int x = (p[14] << 8) | p[15];
    const int y = (p[16] << 8) | p[17];
    if (x <= 0 || y <= 0)
        return;
    if (unit == 1) {
        *xdpi = x;
        *ydpi = y;
    } else if (unit == 2) {
        *xdpi = x * 2.54;
        *ydpi = y * 2.54;
    }
}

// Qt gives an image that records no resolution the screen's default; such a picture counts as
// 72 dpi, one pixel to a point.
double imageDpi(int dotsPerMeter)
{
    static const int unset = QImage(1, 1, QImage::Format_RGB32).dotsPerMeterX();
    if (dotsPerMeter <= 0 || dotsPerMeter == unset)
        return 72.0;
    return dotsPerMeter * 0.0254;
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

    static void HPDF_STDCALL onError(HPDF_STATUS code, HPDF_STATUS detail, void* user)
    {
        auto* self = static_cast<Private*>(user);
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
            error = QStringLiteral("PDF library error 0x%1").arg(uint(status), 4, 16, QLatin1Char('0'));
        if (doc)
            HPDF_ResetError(doc);
        return false;
    }

    void drop()
    {
        if (doc)
            HPDF_Free(doc);
        doc = nullptr;
        page = nullptr;
        images.clear();
        // Dropping the unfinished file leaves the target as it was.
        output.reset();
    }

    int addImage(HPDF_Image image, int pixelWidth, int pixelHeight, double xdpi, double ydpi)
    {
        if (!image) {
            HPDF_ResetError(doc);
            return -1;
        }
        LoadedImage loaded;
        loaded.image = image;
        loaded.widthPoints = pixelWidth * 72.0 / xdpi;
        loaded.heightPoints = pixelHeight * 72.0 / ydpi;
        const int id = nextImage++;
        images.insert(id, loaded);
        return id;
    }

    int addJpeg(const QByteArray& bytes)
    {
        const HPDF_Image image = HPDF_LoadJpegImageFromMem(
            doc, reinterpret_cast<const HPDF_BYTE*>(bytes.constData()), HPDF_UINT(bytes.size()));
        if (!image) {
            HPDF_ResetError(doc);
            return -1;
        }
        double xdpi, ydpi;
        jfifDensity(bytes, &xdpi, &ydpi);
        if (xdpi <= 0 || ydpi <= 0)
            xdpi = ydpi = 72.0;
        return addImage(image, int(HPDF_Image_GetWidth(image)), int(HPDF_Image_GetHeight(image)),
            xdpi, ydpi);
    }

    int addRaw(const QImage& source)
    {
        if (source.isNull())
            return -1;
        const bool grey = source.isGrayscale();
        QImage img;
        if (source.hasAlphaChannel()) {
            // Transparent parts show as white paper.
            img = QImage(source.size(), QImage::Format_RGB888);
            img.fill(Qt::white);
            img.setDotsPerMeterX(source.dotsPerMeterX());
            img.setDotsPerMeterY(source.dotsPerMeterY());
            QPainter(&img).drawImage(0, 0, source);
        } else {
            img = source;
        }
        img = img.convertToFormat(grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (img.isNull())
            return -1;
        const int rowBytes = img.width() * (grey ? 1 : 3);
        QByteArray packed;
        packed.resize(qsizetype(rowBytes) * img.height());
        for (int y = 0; y < img.height(); ++y)
            memcpy(packed.data() + qsizetype(rowBytes) * y, img.constScanLine(y), size_t(rowBytes));
        const HPDF_Image image
            = HPDF_LoadRawImageFromMem(doc, reinterpret_cast<const HPDF_BYTE*>(packed.constData()),
                HPDF_UINT(img.width()), HPDF_UINT(img.height()),
                grey ? HPDF_CS_DEVICE_GRAY : HPDF_CS_DEVICE_RGB, 8);
        return addImage(image, img.width(), img.height(), imageDpi(source.dotsPerMeterX()),
            imageDpi(source.dotsPerMeterY()));
    }
};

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
    d->error.clear();
    if (path.isEmpty()) {
        d->error = QStringLiteral("No output file");
        return -1;
    }
    auto out = std::make_unique<AtomicFile>(path);
    if (!out->open()) {
        d->error = out->result().detail;
        return -1;
    }
    d->doc = HPDF_New(&Private::onError, d.get());
    if (!d->doc) {
        d->error = QStringLiteral("Out of memory");
        return -1;
    }
    // libharu starts every document at 1.3; the version field is what the header declares.
    d->doc->pdf_version = d->version;
    HPDF_SetCompressionMode(d->doc, HPDF_COMP_ALL);
    d->output = std::move(out);
    return 1;
}

int PdfKit::loadImage(const QString& type, const QString& path, const QString& options)
{
    Q_UNUSED(type)
    Q_UNUSED(options)
    if (!d->doc)
        return -1;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d->error = file.errorString();
        return -1;
    }
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Pages show pictures upright: a JPEG tagged to be turned is decoded and turned.
    reader.setAutoTransform(true);
    if (bytes.startsWith("\xff\xd8")
        && reader.transformation() == QImageIOHandler::TransformationNone) {
        const int id = d->addJpeg(bytes);
        if (id > 0)
            return id;
        // A JPEG libharu cannot take (CMYK, arithmetic coding...) is decoded instead.
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        d->error = QStringLiteral("Cannot read the picture %1: %2").arg(path, reader.errorString());
        return -1;
    }
    return d->addRaw(image);
}

int PdfKit::loadImage(const QImage& image, int jpegQuality)
{
    if (!d->doc || image.isNull())
        return -1;
    if (jpegQuality <= 0)
        return d->addRaw(image);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImage copy = image.isGrayscale() ? image.convertToFormat(QImage::Format_Grayscale8)
                                      : image.convertToFormat(QImage::Format_RGB888);
    if (!copy.save(&buffer, "JPEG", qBound(1, jpegQuality, 100)))
        return -1;
    const int id = d->addJpeg(jpeg);
    if (id < 0)
        return -1;
    // The JPEG records our dpi only when Qt wrote a density; keep the image's own.
    LoadedImage& loaded = d->images[id];
    loaded.widthPoints = image.width() * 72.0 / imageDpi(image.dotsPerMeterX());
    loaded.heightPoints = image.height() * 72.0 / imageDpi(image.dotsPerMeterY());
    return id;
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
    // libharu keeps image data until the document is written; the id just stops being usable.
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

bool PdfKit::close()
{
    if (!d->doc || !d->output)
        return false;
    bool ok = d->check(HPDF_SaveToStream(d->doc));
    if (ok) {
        HPDF_ResetStream(d->doc);
        QByteArray chunk(1 << 16, Qt::Uninitialized);
        for (;;) {
            HPDF_UINT32 size = HPDF_UINT32(chunk.size());
            const HPDF_STATUS status
                = HPDF_ReadFromStream(d->doc, reinterpret_cast<HPDF_BYTE*>(chunk.data()), &size);
            if (size > 0 && !d->output->write(chunk.constData(), size)) {
                ok = false;
                break;
            }
            if (status == HPDF_STREAM_EOF)
                break;
            if (status != HPDF_OK) {
                ok = d->check(status);
                break;
            }
        }
    }
    if (!ok)
        d->output->fail(WriteResult::failed(WriteFailure::Failed, d->error));
    // libharu's own file writing never checks its last flush; this write checks every count.
    const WriteResult written = d->output->commit();
    if (!written.ok()) {
        d->error = written.detail;
        ok = false;
    }
    d->drop();
    return ok;
}

bool PdfKit::isOpen() const { return d->doc != nullptr; }

QString PdfKit::lastError() const { return d->error; }
