#pragma once

// What both live benchmarks of the device library share: the synthetic camera's video (1920 x 1080
// unless asked otherwise) shown in the library's live view, offscreen, driven through the library's
// own interface as the print tool drives it.

#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <sched.h>

namespace LiveRig {

inline double cpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// Before QApplication: the synthetic camera with a page skewed as a real one lies, offscreen.
inline void prepareEnvironment()
{
    qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    if (qEnvironmentVariableIsEmpty("ZELVO_SYNTHETIC_SKEW"))
        qputenv("ZELVO_SYNTHETIC_SKEW", "5");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// The goals are stated for two cores; say so when the run is not pinned that way.
inline void adviseOnCores(const char* program)
{
    cpu_set_t set;
    CPU_ZERO(&set);
    const int cores = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    std::printf("cores           %d\n", cores);
    if (cores != 2)
        std::printf("advice          run pinned to two cores: taskset -c 0,1 %s\n", program);
}

// Runs the event loop for a while, sleeping between events (so the wait costs no CPU itself).
inline void wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Counts the paints of the view: each one puts the newest frame on screen.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

struct Live {
    QWidget host;
    ZelvoHandle view = 0;
    ZelvoHandle device = 0;
    ZelvoHandle video = 0;
    PaintCounter painted;

    ~Live()
    {
        ZelvoView_Release(view);
        ZelvoVideo_Release(video);
        ZelvoDevice_Release(device);
        ZelvoGlobal_DeinitDevs();
    }

    // Opens the camera at 1920 x 1080 and shows it; false (with a message) when it cannot.
    bool start(QSize size = QSize(1920, 1080))
    {
        host.resize(960, 540); // a live view as large as the print tool's
        host.show();
        view = ZelvoGlobal_CreateView(&host, 0, 0);
        if (ZelvoGlobal_InitDevs(nullptr, nullptr) < 1 || !view) {
            std::fprintf(stderr, "no camera\n");
            return false;
        }
        device = ZelvoGlobal_CreateDevice(ZelvoDeviceClassVideo, 0);
        ZelvoTest_Widget(view)->installEventFilter(&painted);
        return open(size);
    }

    // Closes the video shown, if any, and opens the camera again at the size. Sizes are picked by
    // their place among the camera's, largest first; the first open that gives the size is kept.
    bool open(QSize size)
    {
        if (video) {
            ZelvoView_SelectVideo(view, 0, nullptr, nullptr);
            ZelvoVideo_Release(video);
            video = 0;
        }
        for (int index = 0; index < 8 && !video; ++index) {
            const ZelvoHandle v = ZelvoDevice_CreateVideo(device, index, ZelvoVideoModeUncompressed,
                nullptr, nullptr, nullptr, nullptr, 0, 0);
            if (!v)
                break;
            if (ZelvoVideo_GetWidth(v) == size.width() && ZelvoVideo_GetHeight(v) == size.height())
                video = v;
            else
                ZelvoVideo_Release(v);
        }
        if (!video) {
            std::fprintf(
                stderr, "the camera does not offer %d x %d\n", size.width(), size.height());
            return false;
        }
        ZelvoView_SelectVideo(view, video, nullptr, nullptr);
        return true;
    }

    quint64 worked() const
    {
        unsigned long long n = 0;
        ZelvoTest_VideoFrameCounts(video, &n, nullptr);
        return n;
    }
    quint64 superseded() const
    {
        unsigned long long n = 0;
        ZelvoTest_VideoFrameCounts(video, nullptr, &n);
        return n;
    }
};

} // namespace LiveRig
