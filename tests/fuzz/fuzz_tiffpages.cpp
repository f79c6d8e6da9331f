// A TIFF file of any bytes through the multi-page reader of saves and turns: a page replaced in a
// file whose pages can all be read gives a file of as many pages, each readable; a turn that fails
// leaves the file as it was, one that succeeds keeps the page count.

#include "FuzzImages.h"
#include "Imaging.h"

#include <QImageReader>

#include <tiffio.h>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    // As the programs do at start.
    QImageReader::setAllocationLimit(1024);
    // Warnings of libtiff on damaged files would fill the log.
    TIFFSetWarningHandler(nullptr);
    TIFFSetErrorHandler(nullptr);
    return 0;
}

static bool everyPageReads(const QString& path, int count)
{
    QImageReader reader(path, "tiff");
    for (int i = 0; i < count; ++i)
        if (!reader.jumpToImage(i) || reader.read().isNull())
            return false;
    return true;
}

static QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const QString source = Fuzz::Scratch() + QStringLiteral("/source.tif");
    const QString target = Fuzz::Scratch() + QStringLiteral("/target.tif");
    FUZZ_CHECK(Fuzz::WriteFile(source, data + 1, size - 1));
    QFile::remove(target);
    const int count = Imaging::TiffPageCount(source);
    FUZZ_CHECK(count >= 0);
    if (count > 0 && count <= 16) {
        QImage page(9, 7, (data[0] & 2) ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        page.fill(Qt::gray);
        const int index = data[0] % 4 < count ? data[0] % 4 : 0;
        const WriteResult written = Imaging::WriteTiffReplacingPage(source, index, page, target);
        if (written.ok()) {
            FUZZ_CHECK(Imaging::TiffPageCount(target) == count);
            FUZZ_CHECK(everyPageReads(target, count));
        } else {
            FUZZ_CHECK(!QFile::exists(target));
        }
    }
    const QByteArray before = readAll(source);
    const Imaging::TurnResult turned = Imaging::TurnPictureFile(source, data[0] & 1);
    if (turned == Imaging::TurnResult::Turned)
        FUZZ_CHECK(count == 0 || Imaging::TiffPageCount(source) == count);
    else
        FUZZ_CHECK(readAll(source) == before);
    return 0;
}
