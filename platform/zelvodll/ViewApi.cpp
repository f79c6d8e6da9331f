// The ZelvoView_ family: what the live view shows, its texts and its selection.

#include "ViewObjects.h"

#include <QColor>

namespace {

// Null stands for an unknown handle, one of another family, or a view object whose widget pointer
// is null; callers turn it into a result of 0.
LiveView* view(ZelvoHandle handle)
{
    const auto v = Lookup<ViewObject>(handle, Family::View);
    return v ? v->widget.data() : nullptr;
}

// A null text counts as empty, so callers of SetText and SetMessage may pass null.
QString fromUtf16(const char16_t* text) { return text ? QString::fromUtf16(text) : QString(); }

} // namespace

// A video handle of 0 is a valid request to show nothing and returns 1, with callback and user
// ignored. A handle that is not 0 but finds no video returns 0 and leaves the view as it was.
ZELVO_API int ZelvoView_SelectVideo(ZelvoHandle handle, ZelvoHandle videoHandle,
    ZelvoViewCallback callback, void* user)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    if (!videoHandle) {
        w->showNothing();
        return 1;
    }
    auto video = Lookup<VideoObject>(videoHandle, Family::Video);
    if (!video)
        return 0;
    // The view receives the shared object together with both handles.
    w->showVideo(std::move(video), videoHandle, callback, user, handle);
    return 1;
}

ZELVO_API int ZelvoView_SelectImage(ZelvoHandle handle, ZelvoHandle imageHandle)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    if (!imageHandle) {
        w->showNothing();
        return 1;
    }
    // Looked up before the view is touched, so a bad image handle does not clear what is shown.
    auto image = Lookup<ImageObject>(imageHandle, Family::Image);
    if (!image)
        return 0;
    w->showImage(std::move(image));
    return 1;
}

ZELVO_API int ZelvoView_SetCallback(ZelvoHandle handle, ZelvoViewSelectionCallback callback, void* user)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    // The callback is passed on unchecked, null included, along with this view's handle.
    w->setSelectionCallback(callback, user, handle);
    return 1;
}

ZELVO_API int ZelvoView_SetText(ZelvoHandle handle, const char16_t* text, unsigned int colour)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    // The mask keeps the low 24 bits as red, green and blue: 0xFF102030 becomes red 16, green 32,
    // blue 48, drawn opaque.
    w->setOverlayText(fromUtf16(text), QColor::fromRgb(QRgb(colour & 0xffffff)));
    return 1;
}

ZELVO_API int ZelvoView_SetMessage(ZelvoHandle handle, const char16_t* text)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    w->setMessage(fromUtf16(text));
    return 1;
}

ZELVO_API int ZelvoView_SetState(ZelvoHandle handle, int state)
{
    LiveView* w = view(handle);
    // Unknown states are refused, since the comparison below would otherwise treat them as normal.
    if (!w || (state != ZelvoViewNormal && state != ZelvoViewSelectRect))
        return 0;
    w->setSelecting(state == ZelvoViewSelectRect);
    return 1;
}

// Issues a new rectangle object holding a copy, so later changes of the selection do not alter it.
// A result of 0 means either no view or no selection.
ZELVO_API ZelvoHandle ZelvoView_GetSelectedRect(ZelvoHandle handle)
{
    LiveView* w = view(handle);
    QRect selection;
    if (!w || !w->selection(&selection))
        return 0;
    return Issue(Family::Rect, std::make_shared<RectObject>(selection));
}

ZELVO_API int ZelvoView_SetSelectedRect(ZelvoHandle handle, ZelvoHandle rectHandle)
{
    LiveView* w = view(handle);
    if (!w)
        return 0;
    // A rectangle handle of 0 clears the selection and counts as success, unlike a handle that
    // finds no rectangle.
    if (!rectHandle) {
        w->clearSelection();
        return 1;
    }
    const auto rect = Lookup<RectObject>(rectHandle, Family::Rect);
    if (!rect)
        return 0;
    w->setSelection(rect->rect);
    return 1;
}

ZELVO_API int ZelvoView_Release(ZelvoHandle handle)
{
    // The family is passed along so that the handle is released as a view.
    return HandleTable::instance().release(handle, Family::View) ? 1 : 0;
}
