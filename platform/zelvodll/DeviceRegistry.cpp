#include "DeviceRegistry.h"

#include <QCoreApplication>

#include <set>
#include <string>

const char16_t* InternText(const QString& text)
{
    // Node-based, so a text keeps its address; each distinct text is kept once.
    static std::set<std::u16string>* texts = new std::set<std::u16string>;
    const auto it
        = texts->insert(std::u16string(reinterpret_cast<const char16_t*>(text.utf16()), size_t(text.size())));
    return it.first->c_str();
}

DeviceRegistry& DeviceRegistry::instance()
{
    // Never destroyed: it must not tear GStreamer down after the application object is gone.
    static DeviceRegistry* registry = new DeviceRegistry;
    return *registry;
}

DeviceRegistry::DeviceRegistry()
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

int DeviceRegistry::start(ZelvoDeviceCallback newCallback, void* newUser)
{
    callback = newCallback;
    user = newUser;
    if (!monitor) {
        monitor = new CameraMonitor(this);
        connect(monitor, &CameraMonitor::cameraAdded, this, &DeviceRegistry::onAdded);
        connect(monitor, &CameraMonitor::cameraRemoved, this, &DeviceRegistry::onRemoved);
    }
    if (!running) {
        if (!monitor->start())
            return -1;
        running = true;
        devices = monitor->cameras();
    }
    // The cameras present now are reported before the call returns.
    const QList<CameraInfo> present = devices;
    for (int i = 0; i < present.size(); ++i) {
        if (callback)
            callback(ZelvoDeviceClassVideo, i, ZelvoDeviceArrived, user);
    }
    return int(present.size());
}

void DeviceRegistry::stop()
{
    if (monitor)
        monitor->stop();
    running = false;
    callback = nullptr;
    user = nullptr;
    devices.clear();
}

CameraInfo DeviceRegistry::device(int index) const
{
    return index >= 0 && index < devices.size() ? devices.at(index) : CameraInfo();
}

const char16_t* DeviceRegistry::displayName(int index) const
{
    if (index < 0 || index >= devices.size())
        return nullptr;
    return InternText(devices.at(index).displayName());
}

bool DeviceRegistry::isListed(const CameraInfo& camera) const
{
    // Read at each question, so a camera a user adds to the table counts without a restart.
    return CameraTable::load().find(camera.vendorId, camera.productId) != nullptr;
}

void DeviceRegistry::onAdded(const CameraInfo& camera)
{
    if (!running || devices.contains(camera))
        return;
    devices.append(camera);
    if (callback)
        callback(ZelvoDeviceClassVideo, int(devices.size()) - 1, ZelvoDeviceArrived, user);
}

void DeviceRegistry::onRemoved(const CameraInfo& camera)
{
    const int index = int(devices.indexOf(camera));
    if (!running || index < 0)
        return;
    // Reported while the camera is still at its place, then dropped.
    if (callback)
        callback(ZelvoDeviceClassVideo, index, ZelvoDeviceRemoved, user);
    const int now = int(devices.indexOf(camera));
    if (now >= 0)
        devices.removeAt(now);
}
