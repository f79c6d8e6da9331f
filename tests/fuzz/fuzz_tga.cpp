// TGA as the device library reads it (Qt's reader behind a check of the header). A picture read is
// written with the library's encoder and read again without a change.

#include "FuzzImages.h"
#include "RasterCodecs.h"

#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    // As the programs do at start.
    QImageReader::setAllocationLimit(1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = Imaging::DecodeTga(Fuzz::Bytes(data, size));
    if (image.isNull())
        return 0;
    FUZZ_CHECK(Fuzz::SamePixels(Imaging::DecodeTga(Imaging::EncodeTga(image)),
        image.convertToFormat(QImage::Format_RGB888)));
    return 0;
}
