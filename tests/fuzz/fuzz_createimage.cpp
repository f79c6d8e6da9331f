// A picture file of any bytes opened through the device library's CreateImageFromFile, under each
// extension the print tool saves with: the library picks its reader from the content and the
// extension, and a picture it opens has a usable size.

#include "FuzzSupport.h"
#include "ZelvoDll.h"

#include <QImageReader>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    QImageReader::setAllocationLimit(1024);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    static const char* const extensions[]
        = { "bmp", "jpg", "png", "tif", "tga", "pcx", "ras", "pdf", "gif", "" };
    const char* extension = extensions[data[0] % (sizeof extensions / sizeof *extensions)];
    const QString path = Fuzz::Scratch() + QStringLiteral("/picture.") + QLatin1String(extension);
    FUZZ_CHECK(Fuzz::WriteFile(path, data + 1, size - 1));
    const ZelvoHandle image
        = ZelvoGlobal_CreateImageFromFile(reinterpret_cast<const char16_t*>(path.utf16()), 0);
    if (image) {
        FUZZ_CHECK(ZelvoImage_GetWidth(image) > 0 && ZelvoImage_GetHeight(image) > 0);
        FUZZ_CHECK(ZelvoImage_Release(image) == 1);
    }
    return 0;
}
