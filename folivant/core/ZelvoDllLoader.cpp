#include "ZelvoDllLoader.h"

#include "Codepage.h"
#include "ImageFunctions.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <cstring>

ZelvoDllLoader::ZelvoDllLoader()
    : library(LibraryName())
{
    // The library also holds video and widget code that must never be unmapped while in use.
    library.setLoadHints(QLibrary::PreventUnloadHint);
    loaded = library.load();
}

ZelvoDllLoader::~ZelvoDllLoader()
{
    if (loaded)
        library.unload();
}

QFunctionPointer ZelvoDllLoader::resolve(const char* symbol)
{
    return loaded ? library.resolve(symbol) : nullptr;
}

QString ZelvoDllLoader::LibraryName()
{
    return ProgramFolder() + QStringLiteral("/zelvoDll");
}

bool ZelvoDllLoader::MakePathBuffer(const QString& path, char (&buffer)[260])
{
    std::memset(buffer, 0, sizeof buffer);
    const QByteArray gbk = ToGbk(path);
    if (gbk.size() >= int(sizeof buffer))
        return false;
    std::memcpy(buffer, gbk.constData(), size_t(gbk.size()));
    return true;
}

bool ZelvoDllLoader::IsConnZelvoDevice()
{
    ZelvoDllLoader dll;
    auto call = reinterpret_cast<IsConnZelvoDeviceFunc>(dll.resolve("IsConnZelvoDevice"));
    if (!call)
        return false;
    return (call() & 0xFF) != 0;
}

ZelvoDllLoader::Result ZelvoDllLoader::AdaptiveThresh(const QString& picturePath, QImage* image)
{
    ZelvoDllLoader dll;
    if (!dll.isLoaded())
        return Result::NoLibrary;
    auto call = reinterpret_cast<AdaptiveThreshFunc>(dll.resolve("AdaptiveThresh"));
    if (!call)
        return Result::NoFunction;
    char buffer[260];
    if (!MakePathBuffer(picturePath, buffer))
        return Result::PathTooLong;
    const char* result = call(buffer);
    if (!result) {
        *image = QImage();
        return Result::Failed;
    }
    const QString resultPath = FromSystemCodepage(QByteArray(result));
    QImageReader reader(resultPath);
    *image = reader.read();
    QFile::remove(resultPath);
    return image->isNull() ? Result::Failed : Result::Done;
}

ZelvoDllLoader::Result ZelvoDllLoader::GetDeskewAngle(const QString& picturePath, float* angle)
{
    *angle = 0.0f;
    ZelvoDllLoader dll;
    if (!dll.isLoaded())
        return Result::NoLibrary;
    auto call = reinterpret_cast<GetDeskewAngleFunc>(dll.resolve("GetDeskewAngle"));
    if (!call)
        return Result::NoFunction;
    char buffer[260];
    if (!MakePathBuffer(picturePath, buffer))
        return Result::PathTooLong;
    *angle = call(buffer);
    return Result::Done;
}

ZelvoDllLoader::Result ZelvoDllLoader::AutoCropImage(const QString& picturePath, int box[4])
{
    ZelvoDllLoader dll;
    if (!dll.isLoaded())
        return Result::NoLibrary;
    auto call = reinterpret_cast<AutoCropImageFunc>(dll.resolve("AutoCropImage"));
    if (!call)
        return Result::NoFunction;
    char buffer[260];
    if (!MakePathBuffer(picturePath, buffer))
        return Result::PathTooLong;
    int found[4] = { box[0], box[1], box[2], box[3] };
    if (!call(buffer, found))
        return Result::Failed;
    std::memcpy(box, found, sizeof found);
    return Result::Done;
}
