// The device library's Sun raster reader on any bytes (standard, run-length and RGB types). A
// picture it reads is written and read again without a change.

#include "FuzzImages.h"
#include "RasterCodecs.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QImage image = Imaging::DecodeSunRaster(Fuzz::Bytes(data, size));
    if (image.isNull())
        return 0;
    FUZZ_CHECK(Fuzz::SamePixels(Imaging::DecodeSunRaster(Imaging::EncodeSunRaster(image)), image));
    return 0;
}
