#include "ImageFunctions.h"

#include "AtomicFile.h"
#include "Camera.h"

#include "Codepage.h"
#include "PictureReader.h"
#include "ProgramFolder.h"
#include "Sauvola.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSet>
#include <QTextStream>

#include <leptonica/allheaders.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <unistd.h>

namespace {

struct PixDeleter {
    void operator()(PIX* pix) const { pixDestroy(&pix); }
};
using PixPtr = std::unique_ptr<PIX, PixDeleter>;

struct BoxaDeleter {
    void operator()(BOXA* boxa) const { boxaDestroy(&boxa); }
};
using BoxaPtr = std::unique_ptr<BOXA, BoxaDeleter>;

// The same ceiling the programs give Qt's image reader: larger pictures are refused, not decoded.
constexpr qint64 MaxPixels = (qint64(1) << 30) / 4;

void quietLeptonica()
{
    static std::once_flag once;
    std::call_once(once, [] { setMsgSeverity(L_SEVERITY_NONE); });
}

QString pathFromGbk(const char* gbkPath)
{
    if (!gbkPath || !*gbkPath)
        return QString();
    return FromGbk(QByteArray(gbkPath, int(std::strlen(gbkPath))));
}

// Reads the picture through the programs' one reader of user pictures, upright (an orientation
// tag applied), as the programs show it.
QImage readImage(const QString& path)
{
    if (path.isEmpty())
        return QImage();
    const QSize size = Imaging::InspectPicture(path).size;
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPixels)
        return QImage();
    QImage image = Imaging::ReadPicture(path).image;
    if (image.isNull() || qint64(image.width()) * image.height() > MaxPixels)
        return QImage();
    return image;
}

// The picture as black (1) and white (0) by Sauvola's local threshold, with a window that follows
// the picture's size so a camera page and a small scan both keep their strokes.
QImage binarize(const QImage& image)
{
    const QImage grey = Sauvola::ToGrey(image);
    if (grey.isNull())
        return QImage();
    return Sauvola::Binarize(grey, Sauvola::RadiusFor(grey.size()));
}

// Leptonica keeps bytes in big-endian order inside its 32-bit words; rows are copied and swapped.
PixPtr toPix(const QImage& image, int depth)
{
    PixPtr pix(pixCreate(image.width(), image.height(), depth));
    if (!pix)
        return nullptr;
    const int wpl = pixGetWpl(pix.get());
    const size_t rowBytes = size_t((image.width() * depth + 7) / 8);
    l_uint32* data = pixGetData(pix.get());
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(data + size_t(y) * wpl, image.constScanLine(y), rowBytes);
    pixEndianByteSwap(pix.get());
    return pix;
}

// A private folder for result files; whatever the callers leave in it goes when the library does.
class ResultFolder {
public:
    ~ResultFolder()
    {
        if (!path.empty())
            QDir(QString::fromStdString(path)).removeRecursively();
    }
    std::string get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (path.empty()) {
            std::string pattern = (QDir::tempPath() + QStringLiteral("/zelvoDll-XXXXXX")).toStdString();
            if (mkdtemp(pattern.data()))
                path = pattern;
        }
        return path;
    }

private:
    std::mutex mutex;
    std::string path;
};

ResultFolder& resultFolder()
{
    static ResultFolder folder;
    return folder;
}

bool writeBmp(const QImage& image, const std::string& folder, std::string* written)
{
    std::string name = folder + "/adaptive-XXXXXX.bmp";
    const int fd = mkstemps(name.data(), 4);
    if (fd < 0)
        return false;
    ::close(fd);
    // The name is ours now; the picture replaces the empty file whole or not at all.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool ok = QImageWriter(&buffer, "bmp").write(image)
        && WriteFileAtomically(QString::fromStdString(name), bytes).ok();
    if (!ok) {
        std::remove(name.c_str());
        return false;
    }
    *written = name;
    return true;
}

struct UsbId {
    quint16 vendor;
    quint16 product;
    bool operator==(const UsbId& o) const { return vendor == o.vendor && product == o.product; }
};

bool parseHex(QString text, quint16* value)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const unsigned v = text.toUInt(&ok, 16);
    if (!ok || v > 0xFFFF)
        return false;
    *value = static_cast<quint16>(v);
    return true;
}

// The camera table: one camera a line, its USB vendor and product id first (hex), then whatever
// else the line carries. Sections, comments and lines without two ids are passed over.
QList<UsbId> connectedUsbDevices()
{
    QList<UsbId> ids;
    const QString root = QStringLiteral("/sys/bus/usb/devices");
    const QStringList entries = QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        QFile vendorFile(root + QLatin1Char('/') + entry + QStringLiteral("/idVendor"));
        QFile productFile(root + QLatin1Char('/') + entry + QStringLiteral("/idProduct"));
        if (!vendorFile.open(QIODevice::ReadOnly) || !productFile.open(QIODevice::ReadOnly))
            continue;
        UsbId id {};
        if (parseHex(QString::fromLatin1(vendorFile.readAll()).trimmed(), &id.vendor)
            && parseHex(QString::fromLatin1(productFile.readAll()).trimmed(), &id.product))
            ids.append(id);
    }
    return ids;
}

} // namespace

extern "C" {

int IsConnZelvoDevice(void)
{
    try {
        if (qgetenv("ZELVO_SYNTHETIC_CAMERA") == "1")
            return 1;
        const CameraTable table = CameraTable::load();
        for (const UsbId& id : connectedUsbDevices())
            if (table.find(id.vendor, id.product))
                return 1;
        return 0;
    } catch (...) {
        return 0;
    }
}

const char* AdaptiveThresh(const char* gbkPath)
{
    thread_local std::string result;
    try {
        const QImage bw = binarize(readImage(pathFromGbk(gbkPath)));
        if (bw.isNull())
            return nullptr;
        const std::string folder = resultFolder().get();
        if (folder.empty() || !writeBmp(bw, folder, &result))
            return nullptr;
        return result.c_str();
    } catch (...) {
        return nullptr;
    }
}

float GetDeskewAngle(const char* gbkPath)
{
    try {
        quietLeptonica();
        const QImage bw = binarize(readImage(pathFromGbk(gbkPath)));
        if (bw.isNull())
            return 0.0f;
        PixPtr pix = toPix(bw, 1);
        if (!pix)
            return 0.0f;
        l_float32 angle = 0.0f, confidence = 0.0f;
        if (pixFindSkew(pix.get(), &angle, &confidence) != 0)
            return 0.0f;
        return angle;
    } catch (...) {
        return 0.0f;
    }
}

int AutoCropImage(const char* gbkPath, int* box)
{
    if (!box)
        return 0;
    try {
        quietLeptonica();
        const QImage image = readImage(pathFromGbk(gbkPath));
        if (image.isNull())
            return 0;
        PixPtr grey = toPix(Sauvola::ToGrey(image), 8);
        if (!grey)
            return 0;
        int w = 0, h = 0;
        pixGetDimensions(grey.get(), &w, &h, nullptr);
        // The page is found on a small copy; its box is scaled back to the picture's pixels.
        const int factor = std::max(1, std::max(w, h) / 800);
        PixPtr small(factor > 1 ? pixScaleByIntSampling(grey.get(), factor) : pixClone(grey.get()));
        grey.reset();
        if (!small)
            return 0;
        int sw = 0, sh = 0;
        pixGetDimensions(small.get(), &sw, &sh, nullptr);
        PIX* dark = nullptr;
        if (sw < 16 || sh < 16
            || pixOtsuAdaptiveThreshold(small.get(), sw, sh, 0, 0, 0.1f, nullptr, &dark) != 0 || !dark)
            return 0;
        PixPtr bright(pixInvert(nullptr, dark));
        pixDestroy(&dark);
        if (!bright)
            return 0;
        // Specks and thin lines are not the page.
        PixPtr opened(pixOpenBrick(nullptr, bright.get(), 3, 3));
        if (!opened)
            return 0;
        BoxaPtr boxes(pixConnCompBB(opened.get(), 8));
        if (!boxes)
            return 0;
        qint64 bestArea = 0;
        int bx = 0, by = 0, bw = 0, bh = 0;
        for (int i = 0; i < boxaGetCount(boxes.get()); ++i) {
            int x = 0, y = 0, cw = 0, ch = 0;
            if (boxaGetBoxGeometry(boxes.get(), i, &x, &y, &cw, &ch) != 0)
                continue;
            if (qint64(cw) * ch > bestArea) {
                bestArea = qint64(cw) * ch;
                bx = x, by = y, bw = cw, bh = ch;
            }
        }
        if (bestArea * 100 < qint64(sw) * sh)
            return 0;
        box[0] = bx * factor;
        box[1] = by * factor;
        box[2] = std::min(w - 1, (bx + bw) * factor - 1);
        box[3] = std::min(h - 1, (by + bh) * factor - 1);
        // The last scaled cell may not reach the picture's edge though the page does.
        if (bx + bw == sw)
            box[2] = w - 1;
        if (by + bh == sh)
            box[3] = h - 1;
        return 1;
    } catch (...) {
        return 0;
    }
}

} // extern "C"
