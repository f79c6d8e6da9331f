#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class QProcess;

// A child process whose files may not grow past a limit (as `ulimit -f` sets it), with SIGXFSZ
// ignored so that a write past the limit fails with EFBIG, as a write to a full disk fails with
// ENOSPC. The limit binds the superuser too.
struct LimitedRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray output; // standard output
    QByteArray errors; // standard error
    // Both, for a failure message.
    QByteArray all() const { return output + errors; }
};
LimitedRun RunWithFileSizeLimit(
    const QString& program, const QStringList& arguments, qint64 limitBytes);

// Who sets SIGXFSZ aside: the test for the child, or the child itself (its default, which ends a
// process that writes past the limit, until the program ignores it).
enum class FileSizeSignal { IgnoredForTheChild, LeftToTheChild };

// A process the caller starts whose files may not grow past the limit.
void LimitFileSize(QProcess& process, qint64 limitBytes, FileSizeSignal signal);

// The same as RunWithFileSizeLimit, with the signal left to the program and an environment of its
// own; finished is false when the program was ended by a signal.
LimitedRun RunWithFileSizeLimit(const QString& program, const QStringList& arguments,
    qint64 limitBytes, FileSizeSignal signal, const QProcessEnvironment& environment);

// Limits below size that reach every part of a write: nothing, the first bytes, the middle, and
// the last 16 KiB, which buffered writers hold back until their final flush.
QList<qint64> LimitsBelow(qint64 size);
