#pragma once

#include <QString>

// A mutex known by name to every process of the user, as the programs use it: created only to
// learn whether another process already holds one of that name. It is an flock on a lock file in
// the per-user runtime folder, so the kernel releases it when the holder dies, also after a crash
// or SIGKILL, and a stale lock file never blocks the next start.
class NamedMutex {
public:
    // Takes the mutex when no other process holds it; the object then holds it until destroyed.
    explicit NamedMutex(const QString& name);
    ~NamedMutex();
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // True when another process (or another object of this one) held it already.
    bool alreadyExisted() const { return existed; }
    bool isHeld() const { return fd >= 0; }

    // Whether someone holds a mutex of this name; leaves nothing held behind.
    static bool Exists(const QString& name);
    static QString LockFilePath(const QString& name);

private:
    int fd = -1;
    bool existed = false;
};
