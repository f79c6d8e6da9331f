#pragma once

// Files of the fuzz corpus that once kept a reader busy for seconds or had it allocate what a
// hostile header claims: written back as the fuzz target saw them and read in a limited child,
// they must be refused at once and small.

#include "ResourceLimit.h"

#include <QFile>
#include <QString>
#include <QtTest>

#include <functional>

// Writes file of the fuzz target's corpus to path without its first byte (the byte that picked
// the name), reads it with refuses (true when the file is refused) in a child held to 5 CPU
// seconds and addressMb of address space, and fails the current test unless the child refused it
// within a CPU second and residentMb of memory.
inline void CheckCorpusFileRefusedQuickly(const char* fuzzTarget, const QString& file,
    const QString& path, const std::function<bool(const QString&)>& refuses, long addressMb,
    long residentMb)
{
    const QString source = qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/tests/fuzz/corpus/"
        + QLatin1String(fuzzTarget) + QLatin1Char('/') + file;
    QFile in(source);
    QFile out(path);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)
        || out.write(in.readAll().mid(1)) < 0 || !out.flush()) {
        QTest::qFail(qPrintable("cannot copy " + source + " to " + path), __FILE__, __LINE__);
        return;
    }
    out.close();
    const LimitedRun run = RunLimited([&] { return refuses(path) ? 0 : 1; }, 5, addressMb);
    QTest::qVerify(run.exited, "run.exited", "killed by the CPU or memory limit", __FILE__,
        __LINE__)
        && QTest::qCompare(run.exitCode, 0, "run.exitCode", "0", __FILE__, __LINE__)
        && QTest::qVerify(run.cpuSeconds < 1, "run.cpuSeconds < 1",
            qPrintable(QString::number(run.cpuSeconds)), __FILE__, __LINE__)
        && QTest::qVerify(run.maxResidentMb < residentMb, "run.maxResidentMb < residentMb",
            qPrintable(QString::number(run.maxResidentMb)), __FILE__, __LINE__);
}
