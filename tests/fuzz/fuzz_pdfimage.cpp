// The device library's reader of its own one-picture PDF files on any bytes.

#include "FuzzSupport.h"
#include "PdfImageReader.h"

#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    QImageReader::setAllocationLimit(1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = ReadPdfImage(Fuzz::Bytes(data, size));
    if (!image.isNull())
        FUZZ_CHECK(image.width() > 0 && image.height() > 0);
    return 0;
}
