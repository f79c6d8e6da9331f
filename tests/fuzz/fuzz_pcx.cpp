// The device library's PCX reader on any bytes. A picture it reads is written and read again
// without a change.

#include "FuzzImages.h"
#include "RasterCodecs.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = Imaging::DecodePcx(Fuzz::Bytes(data, size));
    if (image.isNull())
        return 0;
    FUZZ_CHECK(Fuzz::SamePixels(Imaging::DecodePcx(Imaging::EncodePcx(image)), image));
    return 0;
}
