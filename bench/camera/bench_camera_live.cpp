// Live path of the camera layer at 1920 x 1080: frames in from the synthetic camera through the
// real conversion pipeline, handed to the GUI thread one at a time and drawn into a view-sized
// picture. Reports how long open() holds the calling thread and when the first frame arrives,
// frames per second, frames superseded in the hand-over and CPU time per frame.
//
//   ZELVO_SYNTHETIC_CAMERA is set here; run pinned, e.g. taskset -c 0,1 bench_camera_live [seconds]

#include "Camera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// The hand-over slot between the streaming thread and the GUI thread: one frame at most.
struct Slot {
    std::mutex mutex;
    QImage frame;
    bool pending = false;
    int replaced = 0; // frames superseded before the GUI thread took them
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int seconds = argc > 1 ? qMax(2, atoi(argv[1])) : 10;
    const QSize size(1920, 1080);

    CameraMonitor monitor;
    if (!monitor.start() || monitor.cameras().isEmpty()) {
        std::fprintf(stderr, "no camera\n");
        return 2;
    }
    CameraInfo camera;
    for (const CameraInfo& c : monitor.cameras())
        if (c.isSynthetic)
            camera = c;

    Slot slot;
    QImage view(960, 540, QImage::Format_RGB32);
    std::atomic<int> shown { 0 };
    QObject receiver;
    CameraStream stream;
    stream.setFrameCallback([&](const QImage& frame) {
        bool post = false;
        {
            std::lock_guard<std::mutex> lock(slot.mutex);
            if (slot.pending)
                ++slot.replaced;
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

    QString error;
    bool started = false;
    QObject::connect(&stream, &CameraStream::started, [&] { started = true; });
    QElapsedTimer opening;
    opening.start();
    if (!stream.open(camera, size, &error)) {
        std::fprintf(stderr, "open failed: %s\n", qPrintable(error));
        return 2;
    }
    const double openMs = opening.nsecsElapsed() / 1e6;
    while (!started && opening.elapsed() < 10000)
        app.processEvents(QEventLoop::AllEvents, 5);
    const double firstFrameMs = opening.nsecsElapsed() / 1e6;
    // Settle, then measure.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        app.processEvents(QEventLoop::AllEvents, 50);
    const quint64 inBefore = stream.frameCount();
    const int shownBefore = shown;
    const double cpuBefore = cpuSeconds();
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double wall = clock.elapsed() / 1000.0;
    const double cpu = cpuSeconds() - cpuBefore;
    const double framesIn = double(stream.frameCount() - inBefore);
    const double framesShown = shown - shownBefore;
    stream.close();

    const double fpsIn = framesIn / wall, fpsShown = framesShown / wall;
    std::printf("size            %dx%d\n", size.width(), size.height());
    // The GUI thread is free again once open() returns; the camera starts on its own.
    std::printf("open returns    after %.1f ms\n", openMs);
    std::printf("first frame     after %.1f ms\n", firstFrameMs);
    std::printf("frames in       %.1f fps\n", fpsIn);
    std::printf("frames shown    %.1f fps\n", fpsShown);
    // The sink holds one frame and the hand-over slot one: a late GUI thread loses old frames.
    std::printf("superseded      %d frame(s) before they were shown\n", slot.replaced);
    std::printf("cpu per frame   %.2f ms (%.0f%% of one core)\n",
        framesIn > 0 ? cpu * 1000 / framesIn : 0.0, cpu / wall * 100);
    const bool ok = fpsShown >= 25 && openMs < 50;
    std::printf("%s: sustains 25 fps with at most one frame waiting; open() returns within 50 ms\n",
        ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
