#pragma once

#include <QString>

#include <functional>

// The bytes free for this user on the file system that holds the folder; -1 when that cannot be
// read (the folder is missing or the file system does not say).
qint64 FreeBytes(const QString& path);

// While a hook is set (tests), FreeBytes asks it instead of the file system; nullptr removes it.
void SetFreeBytesHook(std::function<qint64(const QString&)> hook);
