// Memory of the device library's live path over a long run: 1920 x 1080 video of the synthetic
// camera shown in the live view with deskew on (the print tool's default), resident memory sampled
// from /proc. Goal: it grows by less than 10 MB from the end of the warm-up to the end of the run.
//
//   taskset -c 0,1 bench_zelvodll_memory [seconds, default 300]

#include "LiveRig.h"
#include "ProcessMemory.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    LiveRig::prepareEnvironment();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(10, std::atoi(argv[1])) : 300;
    LiveRig::adviseOnCores(argv[0]);

    LiveRig::Live live;
    if (!live.start())
        return 2;
    ZelvoVideo_EnableDeskew(live.video, 1);
    // Warm-up: caches, pools and the allocator's arenas fill during the first seconds.
    LiveRig::wait(qMin(10, seconds / 10) * 1000);
    const double start = (ProcessMemory::ResidentKb() / 1024.0);
    const quint64 worked0 = live.worked();
    std::printf("run             %d s of 1920x1080 live video, deskew on\n", seconds);
    std::printf("resident        %.1f MB after warm-up\n", start);

    double peak = start;
    const int samples = 10;
    for (int i = 1; i <= samples; ++i) {
        LiveRig::wait(seconds * 1000 / samples);
        const double now = (ProcessMemory::ResidentKb() / 1024.0);
        peak = qMax(peak, now);
        std::printf("  %4d s        %.1f MB (%+.1f)\n", seconds * i / samples, now, now - start);
        std::fflush(stdout);
    }
    const double end = (ProcessMemory::ResidentKb() / 1024.0);
    std::printf("frames worked   %llu\n", static_cast<unsigned long long>(live.worked() - worked0));
    std::printf("growth          %+.1f MB (peak %+.1f MB)\n", end - start, peak - start);
    const bool ok = end - start < 10;
    std::printf("%s: resident memory grows by less than 10 MB\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
