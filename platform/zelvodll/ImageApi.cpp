// The ZelvoImage_, ZelvoImageList_ and ZelvoRect_ families.

#include "DllObjects.h"
#include "ImageFiles.h"
#include "PagePrinter.h"

#include <cmath>

namespace {

// Gives null for 0, a released handle or one of another family, which the callers turn into their
// 0 result. The shared pointer keeps the object alive until the call returns, even if its handle
// is released meanwhile.
std::shared_ptr<ImageObject> image(ZelvoHandle handle)
{
    return Lookup<ImageObject>(handle, Family::Image);
}

std::shared_ptr<RectObject> rect(ZelvoHandle handle)
{
    return Lookup<RectObject>(handle, Family::Rect);
}

// A resolution outside 1..100000 is refused and leaves the image as it was. The pixels are not
// touched; just the resolution stored with them changes.
int setDpi(ZelvoHandle handle, int dpi, bool horizontal)
{
    const auto img = image(handle);
    if (!img || dpi <= 0 || dpi > 100000)
        return 0;
    // QImage keeps its resolution in whole dots per metre, so 300 dpi becomes 300 / 0.0254 =
    // 11811.02, stored as 11811.
    const int dotsPerMeter = int(std::lround(dpi / 0.0254));
    if (horizontal)
        img->image.setDotsPerMeterX(dotsPerMeter);
    else
        img->image.setDotsPerMeterY(dotsPerMeter);
    return 1;
}

} // namespace

ZELVO_API int ZelvoImage_GetWidth(ZelvoHandle handle)
{
    const auto img = image(handle);
    // 0 stands for a refused handle.
    return img ? img->image.width() : 0;
}

ZELVO_API int ZelvoImage_GetHeight(ZelvoHandle handle)
{
    const auto img = image(handle);
    return img ? img->image.height() : 0;
}

ZELVO_API int ZelvoImage_Resize(ZelvoHandle handle, int width, int height, int)
{
    const auto img = image(handle);
    if (!img || !ImageOps::Resize(img->image, width, height))
        return 0;
    img->changed();
    return 1;
}

ZELVO_API int ZelvoImage_SetXDPI(ZelvoHandle handle, int dpi) { return setDpi(handle, dpi, true); }

ZELVO_API int ZelvoImage_SetYDPI(ZelvoHandle handle, int dpi) { return setDpi(handle, dpi, false); }

ZELVO_API int ZelvoImage_Blend(ZelvoHandle handle, ZelvoHandle destRect, ZelvoHandle source,
    ZelvoHandle sourceRect, int, int)
{
    const auto target = image(handle);
    const auto dst = rect(destRect);
    const auto src = image(source);
    const auto srcRect = rect(sourceRect);
    if (!target || !dst || !src || !srcRect)
        return 0;
    // A copy, so an image blended into itself reads its old pixels.
    const QImage from = src->image;
    // The copy shares its pixels until one side is written. When source and target are the same
    // object, the first write to the target detaches it and the copy keeps the old pixels.
    ImageOps::Blend(target->image, target->kind, dst->rect, from, srcRect->rect);
    target->changed();
    return 1;
}

ZELVO_API int ZelvoImage_AdaptiveThreshold(ZelvoHandle handle, int value)
{
    const auto img = image(handle);
    if (!img)
        return 0;
    // The result is built apart from the picture, so a failure leaves both the pixels and the kind
    // untouched.
    QImage result = ImageOps::AdaptiveThreshold(img->image, value);
    if (result.isNull())
        return 0;
    img->image = std::move(result);
    // The kind has to follow the pixels, because saving and blending go by it.
    img->kind = ImageOps::Kind::BlackWhite;
    img->changed();
    return 1;
}

ZELVO_API int ZelvoImage_Crop(ZelvoHandle handle, ZelvoHandle rectHandle)
{
    const auto img = image(handle);
    const auto r = rect(rectHandle);
    if (!img || !r || !ImageOps::Crop(img->image, r->rect))
        return 0;
    img->changed();
    return 1;
}

ZELVO_API int ZelvoImage_Save(ZelvoHandle handle, const char16_t* path, int quality)
{
    const auto img = image(handle);
    if (!img || !path)
        return 0;
    // The quality goes through unchecked, as Save brings it into range itself.
    return ImageFiles::Save(img->image, img->kind, QString::fromUtf16(path), quality) ? 1 : 0;
}

ZELVO_API int ZelvoImage_AdaptivePrintByDPI(ZelvoHandle handle, int)
{
    const auto img = image(handle);
    return img && PagePrinter::Print(img->image) ? 1 : 0;
}

ZELVO_API int ZelvoImage_Release(ZelvoHandle handle)
{
    // Drops one handle. The object lives on while a list or another handle still holds it.
    return HandleTable::instance().release(handle, Family::Image) ? 1 : 0;
}

ZELVO_API int ZelvoImageList_Add(ZelvoHandle list, ZelvoHandle imageHandle)
{
    const auto l = Lookup<ImageListObject>(list, Family::ImageList);
    const auto img = image(imageHandle);
    if (!l || !img)
        return 0;
    // The list shares the object instead of copying it, so a later crop through the image's handle
    // shows in the list too. Adding an image twice gives two entries.
    l->images.push_back(img);
    return 1;
}

ZELVO_API int ZelvoImageList_GetCount(ZelvoHandle list)
{
    const auto l = Lookup<ImageListObject>(list, Family::ImageList);
    return l ? int(l->images.size()) : 0;
}

ZELVO_API ZelvoHandle ZelvoImageList_GetImage(ZelvoHandle list, int index)
{
    const auto l = Lookup<ImageListObject>(list, Family::ImageList);
    if (!l || index < 0 || index >= int(l->images.size()))
        return 0;
    // Each call issues a new handle to the same shared object, even for an index asked for before,
    // and the caller has to release every one of them.
    return Issue(Family::Image, l->images[size_t(index)]);
}

ZELVO_API int ZelvoImageList_Release(ZelvoHandle list)
{
    // Images in the list go with it unless a handle or another holder keeps them.
    return HandleTable::instance().release(list, Family::ImageList) ? 1 : 0;
}

ZELVO_API int ZelvoRect_GetLeft(ZelvoHandle handle)
{
    const auto r = rect(handle);
    // 0 is also a valid position, so the result alone does not tell a refused handle from a
    // rectangle at the left edge.
    return r ? r->rect.x() : 0;
}

ZELVO_API int ZelvoRect_GetTop(ZelvoHandle handle)
{
    const auto r = rect(handle);
    return r ? r->rect.y() : 0;
}

ZELVO_API int ZelvoRect_GetWidth(ZelvoHandle handle)
{
    const auto r = rect(handle);
    return r ? r->rect.width() : 0;
}

ZELVO_API int ZelvoRect_GetHeight(ZelvoHandle handle)
{
    const auto r = rect(handle);
    return r ? r->rect.height() : 0;
}

ZELVO_API int ZelvoRect_Release(ZelvoHandle handle)
{
    return HandleTable::instance().release(handle, Family::Rect) ? 1 : 0;
}
