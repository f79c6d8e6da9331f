#include "HandleTable.h"

#include <atomic>

namespace {
std::atomic<int> objectCount { 0 };
}

DllObject::DllObject() { ++objectCount; }

DllObject::~DllObject() { --objectCount; }

int DllObject::liveObjects() { return objectCount; }

HandleTable& HandleTable::instance()
{
    // Never destroyed: objects may still be named at exit, and their teardown (camera streams,
    // widgets) must not run after the application object is gone.
    static HandleTable* table = new HandleTable;
    return *table;
}

ZelvoHandle HandleTable::add(Family family, std::shared_ptr<DllObject> object)
{
    if (!object)
        return 0;
    QMutexLocker lock(&mutex);
    if (nextId == 0) // all 2^32 - 1 ids used: refuse rather than hand out a released one again
        return 0;
    const ZelvoHandle id = nextId++;
    ++object->handleCount;
    if (!object->firstHandle)
        object->firstHandle = id;
    entries.emplace(id, Entry { family, std::move(object) });
    return id;
}

std::shared_ptr<DllObject> HandleTable::find(ZelvoHandle handle, Family family) const
{
    if (!handle)
        return nullptr;
    QMutexLocker lock(&mutex);
    const auto it = entries.find(handle);
    if (it == entries.end() || it->second.family != family)
        return nullptr;
    return it->second.object;
}

bool HandleTable::release(ZelvoHandle handle, Family family)
{
    std::shared_ptr<DllObject> object;
    {
        QMutexLocker lock(&mutex);
        const auto it = entries.find(handle);
        if (!handle || it == entries.end() || it->second.family != family)
            return false;
        object = std::move(it->second.object);
        entries.erase(it);
        --object->handleCount;
    }
    // Outside the lock: the object's teardown may call back into the table.
    if (object->handleCount == 0)
        object->lastHandleReleased();
    return true;
}

int HandleTable::liveHandles() const
{
    QMutexLocker lock(&mutex);
    return int(entries.size());
}
