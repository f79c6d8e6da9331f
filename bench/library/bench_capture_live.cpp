// The capture dialog's live view on the synthetic camera, run by hand, pinned to two cores:
//   taskset -c 0,1 bench_capture_live [seconds] [memory seconds]   (default 6 and 60; 300 is the
//   full memory run; BENCH_VERBOSE=1 prints the memory after each re-open)
// Goals: at 1920 x 1080, turned a quarter, grey: 25 frames a second shown, at most one frame
// waiting for the GUI thread, CPU per frame under 1.5x the camera layer alone (its stream handing
// frames to the GUI thread one at a time, drawn view-sized, as bench_camera_live does) in the same
// run; the dialog opened again at 2592 x 1944 shows within 1.1x the frames of its first open;
// resident memory grows by less than 10 MB over 20 re-opens spread over the memory run.

#include "CaptureBench.h"

#include "Camera.h"
#include "ProcessMemory.h"

#include <QPainter>
#include <QThread>

#include <cstdio>
#include <mutex>

using namespace capturebench;

namespace {

// Counts what reaches the live view: frames taken by the GUI thread.
struct FrameCounter : QObject {
    int live = 0;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == CustomEvents::LiveFrameEvent)
            ++live;
        else if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct Rates {
    double fpsShown = 0;
    double paintsPerSecond = 0;
    double cpuPerFrameMs = 0; // process CPU over the frames that came in
    quint64 superseded = 0;
};

Rates MeasureDialog(Capture& c, FrameCounter& counter, int seconds)
{
    WaitFor([] { return false; }, 500); // settle
    const int shownBefore = counter.live;
    const int paintsBefore = counter.paints;
    const quint64 supersededBefore = c.live->FramesSuperseded();
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    WaitFor([] { return false; }, seconds * 1000);
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = CpuSeconds() - cpuBefore;
    Rates r;
    const double shown = counter.live - shownBefore;
    r.superseded = c.live->FramesSuperseded() - supersededBefore;
    // Every frame of the camera is either taken by the GUI thread or replaced before it is.
    const double in = shown + double(r.superseded);
    r.fpsShown = shown / wall;
    r.paintsPerSecond = (counter.paints - paintsBefore) / wall;
    r.cpuPerFrameMs = in > 0 ? cpu * 1000 / in : 0;
    return r;
}

// The camera layer alone at the same size: the baseline of the CPU per frame.
Rates MeasureCameraLayer(const QSize& size, int seconds)
{
    Rates r;
    CameraMonitor monitor;
    if (!monitor.start())
        return r;
    CameraInfo camera;
    for (const CameraInfo& info : monitor.cameras())
        if (info.isSynthetic)
            camera = info;
    struct {
        std::mutex mutex;
        QImage frame;
        bool pending = false;
    } slot;
    QImage view(960, 540, QImage::Format_RGB32);
    int shown = 0;
    QObject receiver;
    CameraStream stream;
    stream.setFrameCallback([&](const QImage& frame) {
        bool post = false;
        {
            std::lock_guard<std::mutex> lock(slot.mutex);
            if (slot.pending)
                ++r.superseded;
            slot.frame = frame;
            post = !slot.pending;
            slot.pending = true;
        }
        if (post)
            QMetaObject::invokeMethod(
                &receiver,
                [&] {
                    QImage frame;
                    {
                        std::lock_guard<std::mutex> lock(slot.mutex);
                        frame = slot.frame;
                        slot.frame = QImage();
                        slot.pending = false;
                    }
                    QPainter p(&view);
                    p.drawImage(view.rect(), frame);
                    ++shown;
                },
                Qt::QueuedConnection);
    });
    bool started = false;
    QObject::connect(&stream, &CameraStream::started, [&] { started = true; });
    QString error;
    if (!stream.open(camera, size, &error) || !WaitFor([&] { return started; }, 10000)) {
        std::printf("camera layer: %s\n", qPrintable(error));
        return r;
    }
    WaitFor([] { return false; }, 500);
    const quint64 inBefore = stream.frameCount();
    const int shownBefore = shown;
    const double cpuBefore = CpuSeconds();
    QElapsedTimer clock;
    clock.start();
    WaitFor([] { return false; }, seconds * 1000);
    const double wall = clock.nsecsElapsed() / 1e9;
    const double cpu = CpuSeconds() - cpuBefore;
    const double in = double(stream.frameCount() - inBefore);
    stream.close();
    r.fpsShown = (shown - shownBefore) / wall;
    r.cpuPerFrameMs = in > 0 ? cpu * 1000 / in : 0;
    return r;
}

bool Report(const char* what, bool pass)
{
    std::printf("%s: %s\n", pass ? "PASS" : "FAIL", what);
    return pass;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    PrepareEnvironment(dir);
    QApplication app(argc, argv);
    UseBuiltProgramFolder();
    const int seconds = argc > 1 ? std::max(2, atoi(argv[1])) : 6;
    const int memorySeconds = argc > 2 ? std::max(20, atoi(argv[2])) : 60;
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    LoadLanguage(QStringLiteral("1"));
    const QString folder = dir.filePath("capture");
    QDir().mkpath(folder);
    if (QThread::idealThreadCount() > 2)
        std::printf("note: %d cores visible; the goals are stated for two (taskset -c 0,1)\n",
            QThread::idealThreadCount());

    const QString large = QStringLiteral("2592 X 1944");
    const QString hd = QStringLiteral("1920 X 1080");
    Capture c(folder);
    FrameCounter counter;
    c.live->installEventFilter(&counter);
    c.dialog->resize(1280, 800);

    // The process's first video, at the camera's largest size, as the dialog is opened.
    CaptureRotation = 1;
    if (!c.Open(large)) {
        std::printf("no video at %s\n", qPrintable(large));
        return 2;
    }
    const Rates fresh = MeasureDialog(c, counter, seconds);

    // 1920 x 1080, a quarter turn, grey.
    c.dialog->setGrayScaleSlot(Qt::Checked);
    c.dialog->ResolutionList->setCurrentText(hd);
    if (!c.ShowsSize(hd)) {
        std::printf("no video at %s\n", qPrintable(hd));
        return 2;
    }
    const Rates live = MeasureDialog(c, counter, seconds);

    // A blocked GUI thread (a question open) finds one frame waiting, however long it was away.
    QCoreApplication::processEvents();
    const int before = counter.live;
    const quint64 supersededBefore = c.live->FramesSuperseded();
    QThread::msleep(400);
    QCoreApplication::sendPostedEvents(c.live);
    const int waiting = counter.live - before;
    const quint64 replacedMeanwhile = c.live->FramesSuperseded() - supersededBefore;

    // Closed and opened again at the largest size, still grey.
    c.dialog->setGrayScaleSlot(Qt::Unchecked);
    c.Close();
    if (!c.Open(large)) {
        std::printf("no video when opened again\n");
        return 2;
    }
    const Rates reopened = MeasureDialog(c, counter, seconds);
    c.Close();

    const Rates layer = MeasureCameraLayer(QSize(1920, 1080), seconds);

    // Memory over repeated re-opens, after a warm-up open.
    const int reopens = 20;
    c.Open(hd);
    WaitFor([] { return false; }, 1000);
    c.Close();
    const bool verbose = qEnvironmentVariableIntValue("BENCH_VERBOSE") != 0;
    const long rssStart = ProcessMemory::ResidentKb();
    long rssPeak = rssStart;
    QElapsedTimer memoryClock;
    memoryClock.start();
    for (int i = 0; i < reopens; ++i) {
        if (!c.Open(i % 2 ? hd : large)) {
            std::printf("re-open %d failed\n", i + 1);
            return 2;
        }
        const qint64 until = qint64(memorySeconds) * 1000 * (i + 1) / reopens;
        WaitFor([&] { return memoryClock.elapsed() >= until; }, memorySeconds * 1000);
        rssPeak = std::max(rssPeak, ProcessMemory::ResidentKb());
        c.Close();
        if (verbose)
            std::printf("re-open %2d at %s: %ld KB after closing\n", i + 1,
                qPrintable(i % 2 ? hd : large), ProcessMemory::ResidentKb());
    }
    const long rssEnd = ProcessMemory::ResidentKb();
    Prompts::setHandler(nullptr);

    std::printf("fresh open %s      %.1f fps shown, %.2f ms CPU per frame\n", qPrintable(large),
        fresh.fpsShown, fresh.cpuPerFrameMs);
    std::printf("opened again %s    %.1f fps shown, %.2f ms CPU per frame (%.2fx)\n",
        qPrintable(large), reopened.fpsShown, reopened.cpuPerFrameMs,
        fresh.cpuPerFrameMs > 0 ? reopened.cpuPerFrameMs / fresh.cpuPerFrameMs : 0.0);
    std::printf("dialog %s, turned, grey   %.1f fps shown (%.1f paints/s), %llu superseded, "
                "%.2f ms CPU per frame\n",
        qPrintable(hd), live.fpsShown, live.paintsPerSecond,
        static_cast<unsigned long long>(live.superseded), live.cpuPerFrameMs);
    std::printf("camera layer alone %s     %.1f fps shown, %.2f ms CPU per frame\n", qPrintable(hd),
        layer.fpsShown, layer.cpuPerFrameMs);
    const double cpuRatio = layer.cpuPerFrameMs > 0 ? live.cpuPerFrameMs / layer.cpuPerFrameMs : 99;
    std::printf("cpu per frame ratio            %.2fx\n", cpuRatio);
    std::printf("after a 400 ms stall           %d frame(s) waiting, %llu replaced meanwhile\n",
        waiting, static_cast<unsigned long long>(replacedMeanwhile));
    std::printf("resident memory                %ld KB after warm-up, %ld KB after %d re-opens "
                "over %d s (peak %ld KB): %+ld KB\n",
        rssStart, rssEnd, reopens, memorySeconds, rssPeak, rssEnd - rssStart);
    if (memorySeconds < 300)
        std::printf("note: a short memory run; give 300 as the second argument for the full one\n");
    if (prompts.asked)
        std::printf("note: %d prompt(s) answered on the way\n", prompts.asked);

    bool ok = true;
    ok &= Report("25 fps shown at 1920 x 1080, turned, grey", live.fpsShown >= 25);
    ok &= Report("at most one frame waiting", waiting <= 1);
    ok &= Report("CPU per frame under 1.5x the camera layer alone", cpuRatio <= 1.5);
    ok &= Report("opened again within 1.1x of the first open's frames shown",
        reopened.fpsShown * 1.1 >= fresh.fpsShown);
    ok &= Report("resident memory grows by less than 10 MB", rssEnd - rssStart < 10 * 1024);
    return ok ? 0 : 1;
}
