// A picture file of any bytes read as text recognition reads it, without the engine: the headers,
// then each page decoded, turned upright and prepared for the engine (straightened, its light
// evened out, the paper found on the desk). The first byte picks the file's extension and whether
// the page is wanted as a picture too (a searchable PDF's page). A picture the headers accept has
// pages of the sizes they give, turned as the file says; a prepared page holds both pictures, and
// the paper lies inside the picture the engine reads.

#include "FuzzSupport.h"
#include "OcrEngine.h"
#include "PageReader.h"

#include <QImageReader>

#include <leptonica/allheaders.h>

namespace {

// Pages beyond this are left to the engine's tests: each takes seconds and gigabytes under the
// sanitizers, where the programs allow 268 million pixels.
constexpr qint64 MaxFuzzedPixels = 4 << 20;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    // As the programs do at start; the orientation is read through Qt.
    QImageReader::setAllocationLimit(1024);
    // Leptonica's complaints about broken files would flood the log.
    setMsgSeverity(L_SEVERITY_NONE);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const extensions[] = { "jpg", "png", "tif", "bmp", "gif", "pgm", "webp" };
    constexpr size_t count = sizeof extensions / sizeof *extensions;
    const bool forPicture = data[0] / count % 2;
    const QString path
        = Fuzz::Scratch() + QStringLiteral("/page.") + QLatin1String(extensions[data[0] % count]);
    FUZZ_CHECK(Fuzz::WriteFile(path, data + 1, size - 1));

    QList<QSize> pages;
    Ocr::Failure failure;
    if (!Ocr::InspectPicture(path, &pages, &failure)) {
        FUZZ_CHECK(failure.error == Ocr::Error::PictureUnreadable
            || failure.error == Ocr::Error::PictureTooLarge);
        FUZZ_CHECK(failure.path == path);
        return 0;
    }
    FUZZ_CHECK(!pages.isEmpty());
    FUZZ_CHECK(Ocr::CountPages({ path }, nullptr) == pages.size());
    for (const QSize& header : pages) {
        FUZZ_CHECK(header.width() > 0 && header.height() > 0);
        FUZZ_CHECK(qint64(header.width()) * header.height() <= Ocr::MaxPicturePixels);
        if (qint64(header.width()) * header.height() > MaxFuzzedPixels)
            return 0;
    }
    for (int page = 0; page < pages.size(); ++page) {
        Ocr::UprightPage read = Ocr::ReadUprightPage(path, page);
        if (!read.pix)
            continue;
        // The pixels the header promised, turned upright (a TIFF file's own orientation is
        // applied as it is read): no page beyond the size limit.
        const QSize header = pages.at(page);
        const QSize size(pixGetWidth(read.pix.get()), pixGetHeight(read.pix.get()));
        FUZZ_CHECK(size == header || size == header.transposed());

        const Ocr::PreparedPage prepared = Ocr::PreparePage(std::move(read.pix), forPicture, {});
        FUZZ_CHECK(prepared.shown && prepared.read);
        FUZZ_CHECK(std::abs(prepared.straightenedDegrees) <= 12);
        const QRect whole(
            0, 0, pixGetWidth(prepared.read.get()), pixGetHeight(prepared.read.get()));
        FUZZ_CHECK(prepared.area.isEmpty() || whole.contains(prepared.area));
        FUZZ_CHECK(!prepared.lightEvened || pixGetDepth(prepared.read.get()) == 8);
    }
    return 0;
}
