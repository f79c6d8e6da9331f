#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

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

// Limits below size that reach every part of a write: nothing, the first bytes, the middle, and
// the last 16 KiB, which buffered writers hold back until their final flush.
QList<qint64> LimitsBelow(qint64 size);
