// The ZelvoThumbnail_ family: the thumbnail strip's entries, menu and language.

#include "DeviceRegistry.h"
#include "ViewObjects.h"

namespace {
// Gives null when the handle finds no Thumbnail object or when that object's widget pointer is
// null, so the exported functions below need just one test.
ThumbnailStrip* strip(ZelvoHandle handle)
{
    const auto s = Lookup<ThumbnailObject>(handle, Family::Thumbnail);
    return s ? s->widget.data() : nullptr;
}
}

// The meaning of value depends on item: a yes/no switch for ZelvoMenuEnabled, a set of command
// bits for ZelvoMenuCommands. An unknown item returns 0 and changes nothing.
ZELVO_API int ZelvoThumbnail_SetMenuItem(ZelvoHandle handle, int item, int value)
{
    ThumbnailStrip* s = strip(handle);
    if (!s)
        return 0;
    if (item == ZelvoMenuEnabled) {
        s->setMenuEnabled(value != 0);
        return 1;
    }
    if (item == ZelvoMenuCommands) {
        s->setMenuCommands(value);
        return 1;
    }
    return 0;
}

ZELVO_API int ZelvoThumbnail_SetLanguage(ZelvoHandle handle, int language)
{
    ThumbnailStrip* s = strip(handle);
    return s && s->setLanguage(language) ? 1 : 0;
}

ZELVO_API int ZelvoThumbnail_Add(ZelvoHandle handle, const char16_t* path)
{
    ThumbnailStrip* s = strip(handle);
    // A null or empty path is refused here. Beyond that, 1 means the entry was added, not that the
    // file could be read, since its thumbnail arrives later.
    if (!s || !path || !*path)
        return 0;
    s->addPicture(QString::fromUtf16(path));
    return 1;
}

ZELVO_API int ZelvoThumbnail_GetCount(ZelvoHandle handle)
{
    ThumbnailStrip* s = strip(handle);
    return s ? s->count() : 0;
}

ZELVO_API int ZelvoThumbnail_GetCheck(ZelvoHandle handle, int index)
{
    ThumbnailStrip* s = strip(handle);
    // No range check is needed here, because isChecked answers false for an index without an
    // entry.
    return s && s->isChecked(index) ? 1 : 0;
}

ZELVO_API int ZelvoThumbnail_SetCheck(ZelvoHandle handle, int index, int checked)
{
    ThumbnailStrip* s = strip(handle);
    // setChecked ignores a bad index silently, so the range is tested here to let the caller see a
    // 0.
    if (!s || index < 0 || index >= s->count())
        return 0;
    s->setChecked(index, checked != 0);
    return 1;
}

ZELVO_API const char16_t* ZelvoThumbnail_GetFileName(ZelvoHandle handle, int index)
{
    ThumbnailStrip* s = strip(handle);
    if (!s || index < 0 || index >= s->count())
        return nullptr;
    // path() returns a temporary QString, so its text goes through InternText rather than out as a
    // pointer into the temporary.
    return InternText(s->path(index));
}

ZELVO_API int ZelvoThumbnail_Release(ZelvoHandle handle)
{
    return HandleTable::instance().release(handle, Family::Thumbnail) ? 1 : 0;
}
