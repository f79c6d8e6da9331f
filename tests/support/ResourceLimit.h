#pragma once

// Runs a piece of work in a forked child under a CPU-time limit (and, outside the sanitizer build,
// an address-space limit), and tells how it ended and what it cost: a reader that spins or
// allocates what a hostile header claims is then a failed check, not a hung or swapping test.

#include "Sanitizer.h"

#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

struct LimitedRun {
    bool exited = false; // ended by itself (not killed by a limit or a signal)
    int exitCode = -1;
    double cpuSeconds = 0;
    long maxResidentMb = 0;
};

// The child runs body and exits with its result. Plain work only: the child must not wait on
// anything another thread of the parent held.
inline LimitedRun RunLimited(const std::function<int()>& body, int cpuSeconds, long addressMb)
{
    const pid_t child = fork();
    if (child == 0) {
        rlimit cpu { rlim_t(cpuSeconds), rlim_t(cpuSeconds) };
        setrlimit(RLIMIT_CPU, &cpu);
#ifndef ZELVO_TEST_ASAN
        // The sanitizer reserves terabytes of address space for its shadow; there the resident
        // size below is the measure.
        rlimit as { rlim_t(addressMb) << 20, rlim_t(addressMb) << 20 };
        setrlimit(RLIMIT_AS, &as);
#else
        (void)addressMb;
#endif
        _exit(body());
    }
    LimitedRun run;
    int status = 0;
    rusage usage {};
    if (child < 0 || wait4(child, &status, 0, &usage) != child)
        return run;
    run.exited = WIFEXITED(status);
    run.exitCode = run.exited ? WEXITSTATUS(status) : -1;
    run.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.maxResidentMb = usage.ru_maxrss / 1024;
    return run;
}
