#pragma once

#include <QFile>

#include <cstdio>

// The machine's load averages (1, 5 and 15 minutes) as /proc/loadavg gives them: on a shared
// machine a ratio means little without the load it was measured under.
inline void PrintMachineLoad(const char* when)
{
    QFile file(QStringLiteral("/proc/loadavg"));
    QByteArray load = file.open(QIODevice::ReadOnly) ? file.readLine() : QByteArray("unknown");
    const QList<QByteArray> fields = load.simplified().split(' ');
    if (fields.size() >= 3)
        load = fields[0] + ' ' + fields[1] + ' ' + fields[2];
    std::printf("machine load %s: %s\n", when, load.constData());
}
