/*
 * Reports the free space of a file system through Qt, unless a hook is set to answer instead.
 */
#include "FreeBytes.h"

#include <QStorageInfo>

static std::function<qint64(const QString&)>& hook()
{
    static std::function<qint64(const QString&)> current;
    return current;
}

void SetFreeBytesHook(std::function<qint64(const QString&)> h) { hook() = std::move(h); }

qint64 FreeBytes(const QString& path)
{
    // The hook comes before the path check, so it is asked about empty paths too.
    if (hook())
        return hook()(path);
    if (path.isEmpty())
        return -1;
    const QStorageInfo storage(path);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}
