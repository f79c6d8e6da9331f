#pragma once

#include "AtomicFile.h"
#include "Camera.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>

class CameraTable;
class LiveFrameEvent;
class PreVideoDlg;
class QThread;
class SnapshotFrameEvent;
class VideoEditWidget;
class VideoView;

// The capture dialog's live camera view. It finds one of the camera table's cameras, runs its
// video (the "graph": the camera stream and the frame work behind it), shows each frame turned and
// in the dialog's colour mode, and saves a frame when asked (a snapshot) into a file that it adds
// to the main window's first list. Its crop rectangle overlay picks the part of the frame a
// snapshot keeps.
//
// Opening never waits for the camera: StartVideo() is true once the video is on its way; a camera
// that refuses, stays silent or is lost later is reported then, and the dialog is told.
class VideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit VideoWidget(QWidget* parent = nullptr);
    ~VideoWidget() override;

    // The video, from idle to running.
    bool StartVideo();
    bool StopVideo();
    bool HasCamera();
    void ChangeResolution(const QString& size);
    void GetFormats(QStringList& out) const;
    bool FindCamera();
    bool BuildGraph();
    int ConfigureCapture(); // 0 on success
    bool Run();
    bool Pause();
    bool Stop();
    void ReleaseGraph();
    bool IsRunning() const { return state == State::Running || state == State::Paused; }

    // Picture controls: 0 brightness, 1 contrast, 3 saturation, 4 sharpness; exposure 4. A getter
    // leaves min and max as they are when the camera lacks the control.
    int GetVideoProperty(int property, int* min, int* max);
    int GetCameraProperty(int property, int* min, int* max);
    void SetVideoProperty(int property, int value);
    void SetExposure(int value, int flags); // flags 2: manual, 1: automatic

    // Snapshots: the next frame is saved under path (an empty path is ignored).
    void RequestSnapshot(const QString& path);
    float GetSkewAngle(const QImage& picture);
    void RemoveBlackEdges(QImage& picture);

    // Camera thread: one frame of the camera, turned and coloured, handed to the GUI thread.
    void OnFrame(const QImage& frame);

    // The accepted camera's USB ids as its device path spells them, and its class.
    QString ProductId;
    QString VendorId;
    int CameraClass = 0;
    QStringList Formats; // "1600 X 1200", once per format the camera offers over 800 wide
    QString SelectedResolution = QStringLiteral("1600 X 1200");
    QImage LatestFrame; // the picture of the last frame event
    QImage DisplayFrame; // what the view paints
    VideoEditWidget* Overlay = nullptr;
    // The crop rectangle in view pixels, as the overlay draws it (corners in any order).
    QRect LiveCropRect { QPoint(0, 0), QPoint(0, 0) };
    QString SnapshotPath;
    std::atomic<bool> SnapshotRequested { false };
    // The preview area that holds the view, and the dialog around it; set by the preview area.
    QPointer<VideoView> HostView;
    QPointer<PreVideoDlg> Dialog;

    // Buffers the frame work has allocated (turned and coloured pictures come from a pool).
    int FrameBuffersAllocated() const { return pool.allocatedCount(); }
    int SpareFrameBuffers() const { return pool.spareCount(); } // none once the video is released
    // Frames replaced in the hand-over before the GUI thread took them.
    quint64 FramesSuperseded() const { return superseded; }
    const CameraInfo& Device() const { return device; }

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    enum class State { Idle, CameraHeld, GraphBuilt, Running, Paused, Stopped };

    void showFrame(LiveFrameEvent* e);
    bool saveSnapshot(SnapshotFrameEvent* e);
    bool writeSnapshot(QImage picture, const QString& path);
    void scaleSnapshotForShowing(const QImage& picture);
    void finishSnapshot(
        const QString& path, const QImage& picture, bool replaced, const WriteResult& written);
    void listSnapshot(const QString& path, bool replaced);
    void endSnapshotRequest();
    void onStarted();
    void onFailed(const QString& message);
    void reportFailure(bool beforeFirstFrame);
    void reportOutOfMemory(const QString& what);
    static const CameraTable& cameraTable();

    State state = State::Idle;
    CameraInfo device;
    QSize streamSize; // the format applied; empty: the camera's own
    CameraMonitor* monitor = nullptr; // started by the first search
    std::unique_ptr<CameraStream> graph; // kept across opens
    bool firstFrameSeen = false;
    std::atomic<bool> paused { false };
    FramePool pool { 3 };
    std::mutex handOver;
    LiveFrameEvent* pendingLive = nullptr; // posted and not yet delivered; under handOver
    std::atomic<quint64> superseded { 0 };
    std::atomic<bool> memoryReported { false };
    bool savingSnapshot = false; // a snapshot's question or save is under way
    // The snapshot's file being encoded and written beside the GUI thread, and the copy the
    // central view will paint of it, scaled meanwhile.
    std::unique_ptr<QThread> snapshotWrite;
    std::atomic<bool> writingSnapshot { false };
    QPixmap snapshotShownCopy;
    // Set by the writing thread, read once it has ended.
    QString unreportedWriteFailure;
};
