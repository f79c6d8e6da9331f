// The export of libzelvoCamera.so: the camera layer of CameraMonitor.cpp, CameraStream.cpp,
// CameraControls.cpp and SyntheticCamera.cpp behind a table of plain functions.
#include "CameraModule.h"

namespace {

// The handle must be a pointer createMonitor returned: the cast restores the exact type it was
// made from and checks nothing.
CameraMonitor* monitor(void* handle) { return static_cast<CameraMonitor*>(handle); }
const CameraMonitor* monitor(const void* handle)
{
    return static_cast<const CameraMonitor*>(handle);
}
// Same rule as for monitors: a monitor's handle passed here would be misread without any error.
CameraStream* stream(void* handle) { return static_cast<CameraStream*>(handle); }
const CameraStream* stream(const void* handle) { return static_cast<const CameraStream*>(handle); }

// The entries are matched to the fields of Api by position alone. Two neighbours of the same
// signature, such as controlValue's and isAutoExposure's kind of lambda, are told apart by the
// compiler only if their types differ, so isOpen and isMonitorRunning, which have one type, could
// be swapped unnoticed. The lambdas capture nothing, which is what lets them become plain function
// pointers.
const CameraModule::Api api = {
    CameraModule::ApiVersion,

    [](std::function<void(const CameraInfo&, bool)> changed) -> void* {
        // The monitor has no parent, so the caller owns it through the handle and has to give it
        // back to destroyMonitor.
        auto* m = new CameraMonitor;
        // With the monitor itself as context, the connection and its copy of the callback end when
        // the monitor is deleted.
        QObject::connect(m, &CameraMonitor::cameraAdded, m,
            [changed](const CameraInfo& camera) { changed(camera, true); });
        QObject::connect(m, &CameraMonitor::cameraRemoved, m,
            [changed](const CameraInfo& camera) { changed(camera, false); });
        return m;
    },
    [](void* handle) { delete monitor(handle); },
    [](void* handle, QString* error) { return monitor(handle)->start(error); },
    [](void* handle) { monitor(handle)->stop(); },
    [](const void* handle) { return monitor(handle)->isRunning(); },
    [](const void* handle) { return monitor(handle)->cameras(); },
    [](const void* handle, const QString& id) { return monitor(handle)->camera(id); },

    [](std::function<void()> started, std::function<void(const QString&)> failed) -> void* {
        auto* s = new CameraStream;
        // Both callbacks are connected as they are, since their parameters already match the
        // signals.
        QObject::connect(s, &CameraStream::started, s, started);
        QObject::connect(s, &CameraStream::failed, s, failed);
        return s;
    },
    [](void* handle) { delete stream(handle); },
    [](void* handle, CameraStream::FrameCallback callback) {
        stream(handle)->setFrameCallback(std::move(callback));
    },
    [](void* handle, int milliseconds) { stream(handle)->setStartLimit(milliseconds); },
    [](const void* handle) { return stream(handle)->startLimit(); },
    [](void* handle, const CameraInfo& camera, QSize size, QString* error) {
        return stream(handle)->open(camera, size, error);
    },
    [](const CameraInfo& camera, QString* error) { return CameraStream::canOpen(camera, error); },
    [](void* handle) { stream(handle)->close(); },
    [](const void* handle) { return stream(handle)->isOpen(); },
    [](const void* handle) { return stream(handle)->camera(); },
    [](const void* handle) { return stream(handle)->frameSize(); },
    [](const void* handle) { return stream(handle)->latestFrame(); },
    [](const void* handle) { return stream(handle)->frameCount(); },

    [](const CameraInfo& camera, CameraControl control, CameraControlRange* out) {
        // CameraControls keeps nothing but the camera's record, so a temporary one per call is
        // enough and the table needs no handle for controls.
        return CameraControls(camera).range(control, out);
    },
    [](const CameraInfo& camera, CameraControl control, int* out) {
        return CameraControls(camera).value(control, out);
    },
    [](const CameraInfo& camera, CameraControl control, int value) {
        return CameraControls(camera).setValue(control, value);
    },
    [](const CameraInfo& camera, bool* on) { return CameraControls(camera).isAutoExposure(on); },
    [](const CameraInfo& camera, bool on) { return CameraControls(camera).setAutoExposure(on); },

    [] { return SyntheticCamera::isEnabled(); },
    [](quint16 vendorId, quint16 productId) { return SyntheticCamera::Plug(vendorId, productId); },
    [](quint16 vendorId, quint16 productId) {
        return SyntheticCamera::Unplug(vendorId, productId);
    },
    [] { SyntheticCamera::Unplug(); },
    [] { return SyntheticCamera::plugged(); },
    [](QSize size, double skewDegrees) { return SyntheticCamera::drawPage(size, skewDegrees); },
    [](bool busy) { SyntheticCamera::SetBusy(busy); },
    [](bool hold) { SyntheticCamera::HoldFrames(hold); },
    [](CameraControl control, bool missing) {
        SyntheticCamera::SetControlMissing(control, missing);
    },
    [](quint16 productId, bool unbindable) {
        SyntheticCamera::SetUnbindable(productId, unbindable);
    },
};

} // namespace

// C linkage keeps the name unmangled, so that it can be looked up as the text in
// CameraModule::Entry, and the attribute exports it even when the library is built with hidden
// symbols. The version must match exactly, because a caller with another layout of Api would call
// the wrong entries. The table lies inside the library and is valid only while that stays loaded.
extern "C" __attribute__((visibility("default"))) const void* ZelvoCamera_Api(int version)
{
    return version == CameraModule::ApiVersion ? &api : nullptr;
}
