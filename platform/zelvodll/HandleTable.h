#pragma once

#include "ZelvoDll.h"

#include <QMutex>

#include <memory>
#include <unordered_map>

// The families of the device library's handles.
enum class Family { Device = 1, Video, View, Thumbnail, Image, ImageList, Rect };

// Base of every object a handle can name. handleCount counts the caller's handles to it; other
// objects may hold it alive after the last handle is gone.
class DllObject {
public:
    DllObject();
    virtual ~DllObject();
    DllObject(const DllObject&) = delete;
    DllObject& operator=(const DllObject&) = delete;

    // The caller released its last handle.
    virtual void lastHandleReleased() { }

    int handleCount = 0;
    ZelvoHandle firstHandle = 0; // the handle the object was created with; callbacks name it
    static int liveObjects();
};

// Handles are ids in one table; an id is never given out twice while the library is loaded, so a
// released id stays refused.
class HandleTable {
public:
    static HandleTable& instance();

    ZelvoHandle add(Family family, std::shared_ptr<DllObject> object);
    std::shared_ptr<DllObject> find(ZelvoHandle handle, Family family) const;
    template <class T> std::shared_ptr<T> get(ZelvoHandle handle, Family family) const
    {
        return std::static_pointer_cast<T>(find(handle, family));
    }
    bool release(ZelvoHandle handle, Family family);
    int liveHandles() const;

private:
    struct Entry {
        Family family;
        std::shared_ptr<DllObject> object;
    };
    mutable QMutex mutex;
    std::unordered_map<ZelvoHandle, Entry> entries;
    ZelvoHandle nextId = 1;
};

// Shorthands for the API files.
template <class T> std::shared_ptr<T> Lookup(ZelvoHandle handle, Family family)
{
    return HandleTable::instance().get<T>(handle, family);
}
inline ZelvoHandle Issue(Family family, std::shared_ptr<DllObject> object)
{
    return HandleTable::instance().add(family, std::move(object));
}
