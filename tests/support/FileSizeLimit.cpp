/*
 * Runs programs under a cap on file size and picks caps worth trying. The shorter run function
 * hands its defaults to the longer one, which installs the cap through LimitFileSize, starts the
 * program and collects its result. Callers with their own QProcess must call LimitFileSize before
 * start().
 */
#include "FileSizeLimit.h"

#include <QProcess>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

void LimitFileSize(QProcess& process, qint64 limitBytes, FileSizeSignal signal)
{
    // Runs in the child between fork and exec, so the parent keeps its own limit and signal
    // handling.
    process.setChildProcessModifier([limitBytes, signal] {
        const rlimit limit { rlim_t(limitBytes), rlim_t(limitBytes) };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // A disposition set to "ignore" survives exec: a child that is to show its own must start
        // from the default, whatever the test runner left.
        ::signal(SIGXFSZ, signal == FileSizeSignal::IgnoredForTheChild ? SIG_IGN : SIG_DFL);
    });
}

LimitedRun RunWithFileSizeLimit(const QString& program, const QStringList& arguments,
    qint64 limitBytes, FileSizeSignal signal, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    LimitFileSize(process, limitBytes, signal);
    process.start(program, arguments);
    LimitedRun run;
    // A timeout, a failed start or death by signal all leave finished false; exitCode means
    // something only when it is true.
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}

LimitedRun RunWithFileSizeLimit(
    const QString& program, const QStringList& arguments, qint64 limitBytes)
{
    return RunWithFileSizeLimit(program, arguments, limitBytes, FileSizeSignal::IgnoredForTheChild,
        QProcessEnvironment::systemEnvironment());
}

QList<qint64> LimitsBelow(qint64 size)
{
    QList<qint64> limits { 0, 512, size / 2 };
    for (qint64 back : { 16384, 4096, 1 })
        limits << size - back;
    // Small sizes push candidates out of range: 5000 leaves 0, 512, 904, 2500 and 4999, while 0
    // leaves none.
    limits.erase(std::remove_if(
                     limits.begin(), limits.end(), [size](qint64 l) { return l < 0 || l >= size; }),
        limits.end());
    // unique drops only neighbouring duplicates, so the sort comes first.
    std::sort(limits.begin(), limits.end());
    limits.erase(std::unique(limits.begin(), limits.end()), limits.end());
    return limits;
}
