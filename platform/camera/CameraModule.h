#pragma once

#include "Camera.h"

// The camera layer's devices, streams, controls and synthetic camera live in a library of their
// own, libzelvoCamera.so in the program folder, which the programs open the first time they look
// for a camera: GStreamer, udev and what they bring take longer to load than a window takes to
// show. Its one export gives this table; monitors and streams are handles the table made, whose
// signals arrive through the callbacks given when they were made, on the same thread.
namespace CameraModule {

struct Api {
    int version;

    void* (*createMonitor)(std::function<void(const CameraInfo& camera, bool added)> changed);
    void (*destroyMonitor)(void* monitor);
    bool (*startMonitor)(void* monitor, QString* error);
    void (*stopMonitor)(void* monitor);
    bool (*isMonitorRunning)(const void* monitor);
    QList<CameraInfo> (*cameras)(const void* monitor);
    CameraInfo (*camera)(const void* monitor, const QString& id);

    void* (*createStream)(
        std::function<void()> started, std::function<void(const QString& message)> failed);
    void (*destroyStream)(void* stream);
    void (*setFrameCallback)(void* stream, CameraStream::FrameCallback callback);
    void (*setStartLimit)(void* stream, int milliseconds);
    int (*startLimit)(const void* stream);
    bool (*open)(void* stream, const CameraInfo& camera, QSize size, QString* error);
    bool (*canOpen)(const CameraInfo& camera, QString* error);
    void (*close)(void* stream);
    bool (*isOpen)(const void* stream);
    CameraInfo (*streamCamera)(const void* stream);
    QSize (*frameSize)(const void* stream);
    QImage (*latestFrame)(const void* stream);
    quint64 (*frameCount)(const void* stream);

    bool (*controlRange)(const CameraInfo& camera, CameraControl control, CameraControlRange* out);
    bool (*controlValue)(const CameraInfo& camera, CameraControl control, int* out);
    bool (*setControlValue)(const CameraInfo& camera, CameraControl control, int value);
    bool (*isAutoExposure)(const CameraInfo& camera, bool* on);
    bool (*setAutoExposure)(const CameraInfo& camera, bool on);

    bool (*isSyntheticEnabled)();
    bool (*plug)(quint16 vendorId, quint16 productId);
    bool (*unplug)(quint16 vendorId, quint16 productId);
    void (*unplugAll)();
    QList<CameraInfo> (*plugged)();
    QImage (*drawPage)(QSize size, double skewDegrees);
    void (*setBusy)(bool busy);
    void (*holdFrames)(bool hold);
    void (*setControlMissing)(CameraControl control, bool missing);
    void (*setUnbindable)(quint16 productId, bool unbindable);
};

inline constexpr int ApiVersion = 1;
inline constexpr char Name[] = "zelvoCamera";
inline constexpr char Entry[] = "ZelvoCamera_Api";

} // namespace CameraModule

// The table of the library (a CameraModule::Api), null for a version it does not have; of the one
// type every module entry has, as OpenModule calls it.
extern "C" const void* ZelvoCamera_Api(int version);
