// A picture file of any bytes through the programs' one reading path for user pictures, and the
// loaders that hand a picture over as a 24-bit BMP in memory, under each extension the editor
// meets (the first byte picks it). What they return is whole and of the size they report.

#include "FuzzImages.h"
#include "ImageLoaders.h"
#include "PictureReader.h"

#include <QImageReader>
#include <QtEndian>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    // As the programs do at start.
    QImageReader::setAllocationLimit(1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const extensions[]
        = { "jpg", "png", "bmp", "tif", "gif", "tga", "pcx", "ras", "pgm", "ico", "JPG", "" };
    const char* extension = extensions[data[0] % (sizeof extensions / sizeof *extensions)];
    QString path = Fuzz::Scratch() + QStringLiteral("/picture.") + QLatin1String(extension);
    FUZZ_CHECK(Fuzz::WriteFile(path, data + 1, size - 1));
    QString typed = path;
    FUZZ_CHECK(GetImageTypeFromExtension(typed) >= 0);

    const Imaging::PictureRead read = Imaging::ReadPicture(path);
    FUZZ_CHECK(read.ok() != read.image.isNull());
    FUZZ_CHECK(read.image.isNull() || (read.image.width() > 0 && read.image.height() > 0));

    int width = 0, height = 0, depth = 0, bytes = 0;
    const QByteArray bmp = LoadImageAsBmp(path, width, height, depth, bytes);
    if (!bmp.isEmpty()) {
        FUZZ_CHECK(bmp.startsWith("BM") && bytes == bmp.size());
        FUZZ_CHECK(qFromLittleEndian<quint32>(bmp.constData() + 2) == quint32(bmp.size()));
        FUZZ_CHECK(width > 0 && height > 0);
        FUZZ_CHECK(bmp.size() == 54 + qint64((width * 24 + 31) / 32 * 4) * height);
        const QImage image = LoadImageAsQImage(path);
        if (!image.isNull())
            FUZZ_CHECK(image.size() == QSize(width, height));
        int width8 = 0, height8 = 0, depth8 = 0, bytes8 = 0;
        const QByteArray bmp8 = LoadImageAsBmpWidth8(path, width8, height8, depth8, bytes8);
        FUZZ_CHECK(width8 == width / 8 * 8 && height8 == height && depth8 == depth);
        FUZZ_CHECK(bmp8.size() == 54 + qint64(width8) * 3 * height8 && bytes8 == bmp8.size());
    }
    return 0;
}
