#pragma once

#include "Sanitizer.h"

#include <QByteArray>
#include <QFile>

#ifdef ZELVO_TEST_ASAN
#include <cstddef>
// The sanitizer runtime's own count (gcc ships no header that declares it).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

// The process's own memory as the kernel counts it, for the memory tests and benchmarks.
namespace ProcessMemory {

// A size field of /proc/self/status ("VmRSS:", "VmHWM:") in KiB; -1 where it cannot be read.
inline long StatusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

inline long ResidentKb() { return StatusKb("VmRSS:"); }
inline long PeakKb() { return StatusKb("VmHWM:"); }

// Starts the peak resident size afresh, so that what came before does not count.
inline bool ResetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

// Bytes allocated and not yet freed, in every thread, however much of the freed memory the
// allocator keeps resident: what a piece of code still holds, in either build.
inline qint64 AllocatedBytes()
{
#ifdef ZELVO_TEST_ASAN
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

} // namespace ProcessMemory
