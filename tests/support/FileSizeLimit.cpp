#include "FileSizeLimit.h"

#include <QProcess>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

LimitedRun RunWithFileSizeLimit(
    const QString& program, const QStringList& arguments, qint64 limitBytes)
{
    QProcess process;
    process.setChildProcessModifier([limitBytes] {
        const rlimit limit { rlim_t(limitBytes), rlim_t(limitBytes) };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_IGN);
    });
    process.start(program, arguments);
    LimitedRun run;
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

QList<qint64> LimitsBelow(qint64 size)
{
    QList<qint64> limits { 0, 512, size / 2 };
    for (qint64 back : { 16384, 4096, 1 })
        limits << size - back;
    limits.erase(std::remove_if(
                     limits.begin(), limits.end(), [size](qint64 l) { return l < 0 || l >= size; }),
        limits.end());
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    return limits;
}
