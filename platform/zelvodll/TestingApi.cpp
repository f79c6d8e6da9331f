// Hooks for the library's tests.

#include "ZelvoDllTesting.h"

#include "CaptureSound.h"
#include "DeviceRegistry.h"
#include "PagePrinter.h"
#include "ThumbnailStrip.h"
#include "VideoObject.h"
#include "ViewObjects.h"

ZELVO_API int ZelvoTest_LiveHandleCount() { return HandleTable::instance().liveHandles(); }

ZELVO_API int ZelvoTest_LiveObjectCount() { return DllObject::liveObjects(); }

ZELVO_API void ZelvoTest_PrintToPdf(const char16_t* path)
{
    // A null path becomes an empty one, which sends printing back to the printer.
    PagePrinter::SetPdfOutput(path ? QString::fromUtf16(path) : QString());
}

// Counts printed pages, not jobs: a job of three pages adds three.
ZELVO_API int ZelvoTest_PrintJobCount() { return PagePrinter::JobCount(); }

ZELVO_API QWidget* ZelvoTest_Widget(ZelvoHandle handle)
{
    // The handle is tried as a view first, then as a thumbnail strip; one of neither family gives
    // null.
    if (const auto v = Lookup<ViewObject>(handle, Family::View))
        return v->widget.data();
    if (const auto s = Lookup<ThumbnailObject>(handle, Family::Thumbnail))
        return s->widget.data();
    return nullptr;
}

ZELVO_API const char16_t* ZelvoTest_ViewText(ZelvoHandle handle)
{
    const auto v = Lookup<ViewObject>(handle, Family::View);
    // Null means that the handle is no view or its widget is gone, which differs from a view with
    // empty text.
    if (!v || !v->widget)
        return nullptr;
    return InternText(v->widget->overlayText());
}

ZELVO_API const char16_t* ZelvoTest_CaptureSoundPath() { return InternText(CaptureSound::FilePath()); }

ZELVO_API int ZelvoTest_CaptureSoundCount() { return CaptureSound::PlayCount(); }

ZELVO_API int ZelvoTest_VideoFrameCounts(
    ZelvoHandle handle, unsigned long long* worked, unsigned long long* superseded)
{
    const auto v = Lookup<VideoObject>(handle, Family::Video);
    // For a handle that is no video the result is 0 and neither output is written. Each pointer
    // may be null when that count is not wanted.
    if (!v)
        return 0;
    if (worked)
        *worked = v->framesWorked();
    if (superseded)
        *superseded = v->framesSuperseded();
    return 1;
}

ZELVO_API int ZelvoTest_PlugCamera(unsigned short vendorId, unsigned short productId)
{
    return SyntheticCamera::Plug(vendorId, productId) ? 1 : 0;
}

ZELVO_API int ZelvoTest_UnplugCamera(unsigned short vendorId, unsigned short productId)
{
    return SyntheticCamera::Unplug(vendorId, productId) ? 1 : 0;
}

ZELVO_API void ZelvoTest_SetVideoStartLimit(int milliseconds)
{
    // Set without a handle, so it is not tied to one video.
    VideoObject::setStartLimit(milliseconds);
}

ZELVO_API int ZelvoTest_ReadThumbnail(const char16_t* path)
{
    // Gives 1 only when a picture could be read; a null path gives 0 without trying to read.
    return path && !ThumbnailStrip::ReadThumbnail(QString::fromUtf16(path)).isNull() ? 1 : 0;
}
