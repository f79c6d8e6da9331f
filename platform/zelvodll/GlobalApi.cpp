// The ZelvoGlobal_ family: devices, object creation, strings and the capture sound.

#include "CaptureSound.h"
#include "DeviceRegistry.h"
#include "DllObjects.h"
#include "ImageFiles.h"
#include "PagePrinter.h"
#include "PictureReader.h"
#include "VideoObject.h"
#include "ViewObjects.h"

#include <QString>

#include <mutex>
#include <set>

namespace {

QString fromUtf16(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

// Strings handed out for the caller to free; anything else given back is refused.
std::set<char16_t*>& outstandingStrings()
{
    static std::set<char16_t*>* strings = new std::set<char16_t*>;
    return *strings;
}

} // namespace

char16_t* NewCallerString(const QString& text)
{
    auto* copy = new char16_t[size_t(text.size()) + 1];
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), copy);
    copy[text.size()] = 0;
    outstandingStrings().insert(copy);
    return copy;
}

ViewObject::~ViewObject()
{
    // The widget may be inside one of its own event handlers (a callback released the view).
    if (widget)
        widget->deleteLater();
}

ThumbnailObject::~ThumbnailObject()
{
    if (widget)
        widget->deleteLater();
}

ZELVO_API int ZelvoGlobal_InitDevs(ZelvoDeviceCallback callback, void* user)
{
    return DeviceRegistry::instance().start(callback, user);
}

ZELVO_API int ZelvoGlobal_DeinitDevs()
{
    DeviceRegistry::instance().stop();
    return 1;
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateDevice(int deviceClass, int index)
{
    if (deviceClass != ZelvoDeviceClassVideo)
        return 0;
    const CameraInfo camera = DeviceRegistry::instance().device(index);
    if (!camera.isValid())
        return 0;
    return Issue(Family::Device, std::make_shared<DeviceObject>(camera));
}

ZELVO_API const char16_t* ZelvoGlobal_GetDisplayName(int deviceClass, int index)
{
    if (deviceClass != ZelvoDeviceClassVideo)
        return nullptr;
    return DeviceRegistry::instance().displayName(index);
}

ZELVO_API int ZelvoGlobal_DestroyString(char16_t* text)
{
    if (!text || outstandingStrings().erase(text) == 0)
        return 0;
    delete[] text;
    return 1;
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateView(QWidget* host, int, int)
{
    if (!host)
        return 0;
    return Issue(Family::View, std::make_shared<ViewObject>(new LiveView(host)));
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateThumbnail(QWidget* host, int, int checkBoxes)
{
    if (!host)
        return 0;
    return Issue(Family::Thumbnail,
        std::make_shared<ThumbnailObject>(new ThumbnailStrip(host, checkBoxes != 0)));
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateImage(int width, int height, int format)
{
    if (format < ZelvoImageBlackWhite || format > ZelvoImageColour)
        return 0;
    const auto kind = ImageOps::Kind(format);
    QImage image = ImageOps::NewImage(width, height, kind);
    if (image.isNull())
        return 0;
    return Issue(Family::Image, std::make_shared<ImageObject>(std::move(image), kind));
}

namespace {

// The last picture read, shared (not copied) with every image made from it: reading the same
// file again unchanged (the print preview does at every step of its slider) costs a look at the
// file's record, not a decoding. A file written since (renamed over, or rewritten in place) has
// another record and is read anew.
struct LastRead {
    QString path;
    QByteArray stamp;
    QImage image;
    ImageOps::Kind kind = ImageOps::Kind::Colour;
};
std::mutex lastReadMutex;
LastRead lastRead;

constexpr qsizetype MaxSharedBytes = qsizetype(64) << 20;

} // namespace

ZELVO_API ZelvoHandle ZelvoGlobal_CreateImageFromFile(const char16_t* path, int)
{
    const QString file = fromUtf16(path);
    const QByteArray stamp = file.isEmpty() ? QByteArray() : Imaging::FileVersion(file);
    if (!stamp.isEmpty()) {
        std::lock_guard<std::mutex> lock(lastReadMutex);
        if (lastRead.path == file && lastRead.stamp == stamp && !lastRead.image.isNull())
            return Issue(
                Family::Image, std::make_shared<ImageObject>(lastRead.image, lastRead.kind));
    }
    const QImage picture = ImageFiles::Load(file);
    if (picture.isNull())
        return 0;
    const ImageOps::Kind kind = ImageOps::KindOfPicture(picture);
    QImage image = ImageOps::ConvertTo(picture, kind);
    if (image.isNull())
        return 0;
    {
        std::lock_guard<std::mutex> lock(lastReadMutex);
        lastRead = LastRead();
        // A file that changed while it was read is not the one the stamp names.
        if (!stamp.isEmpty() && stamp == Imaging::FileVersion(file)
            && image.sizeInBytes() <= MaxSharedBytes)
            lastRead = LastRead { file, stamp, image, kind };
    }
    return Issue(Family::Image, std::make_shared<ImageObject>(std::move(image), kind));
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateImageList()
{
    return Issue(Family::ImageList, std::make_shared<ImageListObject>());
}

ZELVO_API ZelvoHandle ZelvoGlobal_CreateRect(int left, int top, int width, int height)
{
    return Issue(Family::Rect, std::make_shared<RectObject>(QRect(left, top, width, height)));
}

ZELVO_API int ZelvoGlobal_PlayCaptureVoice()
{
    CaptureSound::Play();
    return 1;
}

ZELVO_API int ZelvoGlobal_BeginPrintJob(QPrinter* printer)
{
    return PagePrinter::BeginJob(printer) ? 1 : 0;
}

ZELVO_API int ZelvoGlobal_EndPrintJob() { return PagePrinter::EndJob() ? 1 : 0; }
