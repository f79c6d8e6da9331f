#pragma once

// Timing work against its baseline in interleaved pairs: each run times the work and its baseline
// one right after the other (which one first alternates), so a burst of load on a shared machine
// falls on both alike; the ratio is the median of the runs' own ratios. The machine's load and the
// processors the benchmark may use are printed beside, as what the figures were measured under.

#include "MachineLoad.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace Bench {

// Milliseconds the call takes.
inline double Ms(const std::function<void()>& call)
{
    QElapsedTimer timer;
    timer.start();
    call();
    return timer.nsecsElapsed() / 1e6;
}

// Milliseconds a program takes as a whole process, started and waited for; -1 when it fails.
inline double ProcessMs(const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

struct Pairs {
    double work = 0; // median milliseconds
    double baseline = 0;
    double ratio = 0; // median of the runs' ratios
    bool failed = false; // a run gave a negative time (a process failed)
};

// work and baseline each return the milliseconds of their timed part (setup they do untimed).
inline Pairs InterleavedPairs(
    int runs, const std::function<double()>& work, const std::function<double()>& baseline)
{
    std::vector<double> works, baselines, ratios;
    Pairs result;
    for (int run = 0; run < runs; ++run) {
        double w = 0, b = 0;
        if (run % 2 == 0) {
            w = work();
            b = baseline();
        } else {
            b = baseline();
            w = work();
        }
        if (w < 0 || b <= 0) {
            result.failed = true;
            return result;
        }
        works.push_back(w);
        baselines.push_back(b);
        ratios.push_back(w / b);
    }
    result.work = Median(works);
    result.baseline = Median(baselines);
    result.ratio = Median(ratios);
    return result;
}

// One line: the medians, the ratio of the pairs and the goal, met or not.
inline bool Report(const char* what, const Pairs& pairs, double goal)
{
    const bool met = !pairs.failed && pairs.ratio < goal;
    std::printf("%-36s %9.1f ms  baseline %8.1f ms  ratio %5.2f  goal < %-5.2f %s\n", what,
        pairs.work, pairs.baseline, pairs.ratio, goal, met ? "met" : "NOT MET");
    return met;
}

} // namespace Bench
