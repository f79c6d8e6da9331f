// Live path of the device library: frames in from the synthetic camera, converted, straightened
// when deskew is on, and shown in the library's live view (offscreen). First at 2592 x 1944, opened
// once and then opened again as a re-plug does; then at 1920 x 1080 with deskew off and on.
// Reports frames worked and shown per second, frames replaced before the GUI thread took them, and
// CPU time per frame. Goals: the second open at 2592 x 1944 within 10 % of the first open's frames
// shown per second; 25 frames a second shown at 1920 x 1080 in both runs.
//
//   taskset -c 0,1 bench_zelvodll_live [seconds per run, default 10]

#include "LiveRig.h"

#include <cstdlib>

namespace {

struct Run {
    double wall = 0, cpu = 0;
    quint64 worked = 0, superseded = 0;
    int paints = 0;
};

Run measure(LiveRig::Live& live, int seconds)
{
    Run r;
    const quint64 worked0 = live.worked(), superseded0 = live.superseded();
    const int paints0 = live.painted.paints;
    const double cpu0 = LiveRig::cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    LiveRig::wait(seconds * 1000);
    r.wall = clock.elapsed() / 1000.0;
    r.cpu = LiveRig::cpuSeconds() - cpu0;
    r.worked = live.worked() - worked0;
    r.superseded = live.superseded() - superseded0;
    r.paints = live.painted.paints - paints0;
    return r;
}

double shownFps(const Run& r) { return r.paints / r.wall; }

void print(const char* name, const Run& r)
{
    std::printf("%s\n", name);
    std::printf("  frames worked %.1f fps\n", r.worked / r.wall);
    std::printf("  frames shown  %.1f fps\n", shownFps(r));
    // One frame waits at most: a newer one replaces it instead of queueing behind it.
    std::printf("  replaced      %llu frame(s) before the view took them\n",
        static_cast<unsigned long long>(r.superseded));
    std::printf("  cpu per frame %.2f ms (%.0f%% of one core)\n",
        r.worked ? r.cpu * 1000 / r.worked : 0.0, r.cpu / r.wall * 100);
}

bool report(const char* name, const Run& r)
{
    print(name, r);
    const bool ok = shownFps(r) >= 25;
    std::printf("  %s: 25 fps shown at 1920 x 1080\n", ok ? "PASS" : "FAIL");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    LiveRig::prepareEnvironment();
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(2, std::atoi(argv[1])) : 10;
    LiveRig::adviseOnCores(argv[0]);

    // The largest size first: the first video of the process, then the same camera opened again.
    const QSize largest(2592, 1944);
    LiveRig::Live live;
    if (!live.start(largest))
        return 2;
    std::printf("view 960x540, %d s per run\n", seconds);
    LiveRig::wait(1000);
    const Run first = measure(live, seconds);
    if (!live.open(largest))
        return 2;
    LiveRig::wait(1000);
    const Run again = measure(live, seconds);

    if (!live.open(QSize(1920, 1080)))
        return 2;
    LiveRig::wait(1000);
    const Run off = measure(live, seconds);

    ZelvoVideo_EnableDeskew(live.video, 1);
    LiveRig::wait(2000); // the first angle is found and the page cut
    const Run on = measure(live, seconds);
    std::printf("deskewed frame  %dx%d\n", ZelvoVideo_GetWidth(live.video),
        ZelvoVideo_GetHeight(live.video));

    print("2592x1944, first open", first);
    print("2592x1944, opened again", again);
    const double ratio = shownFps(first) > 0 ? shownFps(again) / shownFps(first) : 0;
    const bool okAgain = ratio >= 0.9;
    std::printf("  %s: opened again %.2fx the first open's frames shown (goal at least 0.90x)\n",
        okAgain ? "PASS" : "FAIL", ratio);
    const bool okOff = report("1920x1080, deskew off", off);
    const bool okOn = report("1920x1080, deskew on", on);
    return okAgain && okOff && okOn ? 0 : 1;
}
