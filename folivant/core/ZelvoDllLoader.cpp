/*
 * Calls single functions of a library that may be absent. The device and picture calls follow one
 * path: a local loader object loads the library, resolve() finds the symbol, PathArgument()
 * encodes a path where one is needed, and the outcome becomes a bool or a Result. The local object
 * has to outlive the call through the function pointer, because its destructor releases the
 * library.
 */
#include "ZelvoDllLoader.h"

#include "Codepage.h"
#include "ImageFunctions.h"
#include "PictureReader.h"
#include "ProgramFolder.h"

#include <QFile>
#include <QImage>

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
    // Null stands for both a missing library and a missing symbol; callers that must tell them
    // apart test isLoaded() first.
    return loaded ? library.resolve(symbol) : nullptr;
}

QString ZelvoDllLoader::LibraryName()
{
    return ProgramFolder() + QStringLiteral("/zelvoDll");
}

QByteArray ZelvoDllLoader::PathArgument(const QString& path)
{
    // The library reads up to the first zero, so a path with a zero inside would be cut short
    // there.
    if (path.isEmpty() || path.contains(QChar(0)))
        return QByteArray();
    const QByteArray gbk = ToGbk(path);
    // A path that does not come back as it went (a broken surrogate) would name another file.
    if (FromGbk(gbk) != path)
        return QByteArray();
    return gbk; // QByteArray keeps a terminating zero after its data
}

bool ZelvoDllLoader::IsConnZelvoDevice()
{
    ZelvoDllLoader dll;
    auto call = reinterpret_cast<IsConnZelvoDeviceFunc>(dll.resolve("IsConnZelvoDevice"));
    if (!call)
        return false;
    // The low byte alone decides: 0x01 counts as connected, 0x100 does not.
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
    const QByteArray argument = PathArgument(picturePath);
    if (argument.isEmpty())
        return Result::PathNotEncodable;
    const char* result = call(argument.constData());
    if (!result) {
        *image = QImage();
        return Result::Failed;
    }
    // The result path comes back in the system codepage, although the argument went in as GBK.
    const QString resultPath = FromSystemCodepage(QByteArray(result));
    *image = Imaging::ReadPicture(resultPath).image;
    // Deleted after the read, since the picture is now in memory; this also happens when reading
    // gave a null image.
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
    const QByteArray argument = PathArgument(picturePath);
    if (argument.isEmpty())
        return Result::PathNotEncodable;
    *angle = call(argument.constData());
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
    const QByteArray argument = PathArgument(picturePath);
    if (argument.isEmpty())
        return Result::PathNotEncodable;
    // The function works on a copy, so a failing call cannot leave the caller's box half changed.
    int found[4] = { box[0], box[1], box[2], box[3] };
    if (!call(argument.constData(), found))
        return Result::Failed;
    // The size is taken from found, a true array; box is a pointer here and its sizeof would be
    // that of a pointer.
    std::memcpy(box, found, sizeof found);
    return Result::Done;
}
