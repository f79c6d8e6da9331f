// Saves a picture once through the device library, for tests that run it under a file size limit.
//   zelvodllprobe SOURCE TARGET   (the format is TARGET's extension)
// Prints "ok" or "failed" and exits 0 or 1.
#include "ZelvoDll.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    const ZelvoHandle image
        = ZelvoGlobal_CreateImageFromFile(reinterpret_cast<const char16_t*>(args.at(1).utf16()), 0);
    const bool ok = image
        && ZelvoImage_Save(image, reinterpret_cast<const char16_t*>(args.at(2).utf16()), 0) == 1;
    ZelvoImage_Release(image);
    std::printf(ok ? "ok\n" : "failed\n");
    return ok ? 0 : 1;
}
