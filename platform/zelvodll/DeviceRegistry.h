#pragma once

#include "ZelvoDll.h"

#include "Camera.h"

#include <QObject>

// The cameras the library knows, in arrival order, and the caller's device callback. Arrivals and
// removals after the start come from the camera monitor on the GUI thread.
class DeviceRegistry : public QObject {
    Q_OBJECT
public:
    static DeviceRegistry& instance();

    int start(ZelvoDeviceCallback callback, void* user); // cameras found, -1 on failure
    void stop();
    bool isRunning() const { return running; }

    int count() const { return int(devices.size()); }
    CameraInfo device(int index) const; // invalid when out of range
    const char16_t* displayName(int index) const;
    bool isListed(const CameraInfo& camera) const; // in cameras.ini

private:
    DeviceRegistry();
    void onAdded(const CameraInfo& camera);
    void onRemoved(const CameraInfo& camera);

    CameraMonitor* monitor = nullptr;
    QList<CameraInfo> devices;
    ZelvoDeviceCallback callback = nullptr;
    void* user = nullptr;
    bool running = false;
};

// Library-owned UTF-16 text that stays valid while the library is loaded.
const char16_t* InternText(const QString& text);
