#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>

#include <cstdio>

#include <sched.h>
#include <unistd.h>

// On a shared machine a ratio means little without the load it was measured under and the
// processors it ran on.

// The load averages over 1, 5 and 15 minutes as /proc/loadavg gives them, e.g. "3.10 2.75 2.60".
inline QByteArray MachineLoad()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return "unknown";
    const QList<QByteArray> fields = file.readLine().simplified().split(' ');
    return fields.size() >= 3 ? fields[0] + ' ' + fields[1] + ' ' + fields[2] : "unknown";
}

// E.g. "at the start: machine load 3.10 2.75 2.60, on 2 of 8 processors (pinned)".
inline void PrintMachineLoad(const char* when)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int usable = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    const long all = sysconf(_SC_NPROCESSORS_ONLN);
    std::printf("%s: machine load %s, on %d of %ld processors%s\n", when,
        MachineLoad().constData(), usable, all,
        usable < all ? " (pinned)" : " (not pinned: goals are stated for taskset -c 0,1)");
}
