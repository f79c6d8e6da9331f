// A picture file of any bytes through the header readers that PDF making uses before it decodes
// anything: the format by its first bytes, then the resolution that format records (JFIF or Exif,
// pHYs, the BMP info header, each TIFF page). A resolution is either unset or finite and positive.

#include "FuzzSupport.h"
#include "PictureHeaders.h"

#include <QBuffer>

#include <cmath>

namespace {

void checkDpi(const PictureHeaders::Dpi& dpi)
{
    FUZZ_CHECK(std::isfinite(dpi.x) && std::isfinite(dpi.y));
    if (dpi.isSet())
        FUZZ_CHECK(dpi.x > 0 && dpi.y > 0);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = Fuzz::Bytes(data, size);
    const PictureHeaders::Kind kind = PictureHeaders::Sniff(bytes.left(16));
    FUZZ_CHECK((kind == PictureHeaders::Kind::Unknown) == bytes.isEmpty());
    // Every reader on every input: the sniffing is what the fuzzer learns first, the readers
    // must stand any bytes anyway.
    checkDpi(PictureHeaders::JpegDpi(bytes));
    QBuffer png;
    png.setData(bytes);
    png.open(QIODevice::ReadOnly);
    checkDpi(PictureHeaders::ReadPngDpi(png));
    checkDpi(PictureHeaders::BmpDpi(bytes.left(64)));
    if (kind == PictureHeaders::Kind::Tiff) {
        const QString path = Fuzz::Scratch() + QStringLiteral("/picture.tif");
        FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
        const int pages = PictureHeaders::TiffPageCount(path);
        FUZZ_CHECK(pages >= 0);
        for (int page = 0; page < qMin(pages, 4); ++page)
            checkDpi(PictureHeaders::TiffDpi(path, page));
        checkDpi(PictureHeaders::TiffDpi(path, pages));
    }
    return 0;
}
