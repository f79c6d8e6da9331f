#pragma once

#include "DeskewTracker.h"
#include "DllObjects.h"

#include <QMutex>
#include <QObject>

#include <atomic>

// A camera's live video: the camera stream, the frame as the callers see it (straightened when
// deskew is on), and the video callbacks. Frames are worked on the streaming thread; the GUI
// thread hears of a new one through frameReady(), at most one notice queued at a time.
class VideoObject : public QObject, public DllObject {
    Q_OBJECT
public:
    VideoObject(std::shared_ptr<DeviceObject> device, ZelvoVideoCallback callback,
        void* callbackUser, ZelvoVideoLostCallback lostCallback, void* lostUser);
    ~VideoObject() override;

    // Starts the camera without waiting for it; "video ready" follows with the first frame, or the
    // lost callback when the camera refuses or stays silent.
    bool open(QSize size, QString* error);
    static void setStartLimit(int milliseconds); // for tests; 0: the camera layer's default
    void close(); // the stream stops; the last frame is dropped
    void lastHandleReleased() override { close(); }
    bool isOpen() const;

    QImage currentFrame() const; // null before the first frame
    QSize frameSize() const; // of the current frame, else the size opened

    void enableDeskew(bool restart);
    void disableDeskew();
    bool isDeskewOn() const { return deskewOn; }

    // Frames worked since the video opened, and those of them replaced before the GUI thread took
    // them (the library's test hooks report these).
    quint64 framesWorked() const { return worked; }
    quint64 framesSuperseded() const { return superseded; }

    std::shared_ptr<DeviceObject> device;

signals:
    void frameReady();
    void streamClosed();

private:
    void onFrame(const QImage& frame); // streaming thread

    std::unique_ptr<CameraStream> stream;
    ZelvoVideoCallback callback;
    void* callbackUser;
    ZelvoVideoLostCallback lostCallback;
    void* lostUser;

    mutable QMutex frameMutex;
    QImage frame;
    QSize openedSize;
    std::atomic<bool> notifyPending { false };
    std::atomic<quint64> worked { 0 };
    std::atomic<quint64> superseded { 0 };
    std::atomic<bool> deskewOn { false };
    std::atomic<bool> deskewRestart { false };
    std::unique_ptr<DeskewTracker> deskew; // streaming thread only, while deskew is on
    bool lostReported = false;
};
