// The ZelvoVideo_ family: the current frame, its size and deskew.

#include "VideoObject.h"

namespace {
// The returned shared pointer keeps the video object alive for the length of the call, even if its
// last handle is released meanwhile.
std::shared_ptr<VideoObject> video(ZelvoHandle handle)
{
    return Lookup<VideoObject>(handle, Family::Video);
}
}

// Takes a snapshot: the current frame, straightened if deskew was on when it arrived, is converted
// to colour and issued as a new image. The two unnamed parameters have no effect. Before the first
// frame the result is 0.
ZELVO_API ZelvoHandle ZelvoVideo_CreateImage(ZelvoHandle handle, int, ZelvoHandle)
{
    const auto v = video(handle);
    if (!v)
        return 0;
    const QImage frame = v->currentFrame();
    if (frame.isNull())
        return 0;
    QImage image = ImageOps::ConvertTo(frame, ImageOps::Kind::Colour);
    if (image.isNull())
        return 0;
    return Issue(Family::Image, std::make_shared<ImageObject>(std::move(image), ImageOps::Kind::Colour));
}

ZELVO_API int ZelvoVideo_GetWidth(ZelvoHandle handle)
{
    const auto v = video(handle);
    // Before the first frame this is the width the stream was opened with, so it can change once
    // frames arrive.
    return v ? v->frameSize().width() : 0;
}

ZELVO_API int ZelvoVideo_GetHeight(ZelvoHandle handle)
{
    const auto v = video(handle);
    return v ? v->frameSize().height() : 0;
}

ZELVO_API int ZelvoVideo_EnableDeskew(ZelvoHandle handle, int restart)
{
    const auto v = video(handle);
    if (!v)
        return 0;
    // Takes effect with the next frame. A restart of 0 lets a running tracker go on with what it
    // has.
    v->enableDeskew(restart != 0);
    return 1;
}

ZELVO_API int ZelvoVideo_DisableDeskew(ZelvoHandle handle)
{
    const auto v = video(handle);
    if (!v)
        return 0;
    v->disableDeskew();
    return 1;
}

// Changes nothing; the result just tells whether the handle is a video.
ZELVO_API int ZelvoVideo_DisableDelBkColor(ZelvoHandle handle) { return video(handle) ? 1 : 0; }

ZELVO_API ZelvoHandle ZelvoVideo_GetDevice(ZelvoHandle handle)
{
    const auto v = video(handle);
    // The new handle refers to the same device object that the video shares, not to a copy.
    return v ? Issue(Family::Device, v->device) : 0;
}

ZELVO_API int ZelvoVideo_Release(ZelvoHandle handle)
{
    return HandleTable::instance().release(handle, Family::Video) ? 1 : 0;
}
