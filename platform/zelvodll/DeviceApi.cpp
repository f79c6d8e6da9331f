// The ZelvoDevice_ family: what a camera is, its picture controls, and opening its video.

#include "DeviceRegistry.h"
#include "DllObjects.h"
#include "VideoObject.h"

#include <algorithm>

char16_t* NewCallerString(const QString& text); // GlobalApi.cpp

namespace {

// The returned shared_ptr keeps the device object alive for the length of the call, even if its
// handle is released meanwhile. Callers test it for null.
std::shared_ptr<DeviceObject> device(ZelvoHandle handle)
{
    return Lookup<DeviceObject>(handle, Family::Device);
}

// The comparison ignores case, and every other pixel format counts as uncompressed.
bool isCompressed(const CameraFormat& format)
{
    return format.pixelFormat.compare(QLatin1String("MJPG"), Qt::CaseInsensitive) == 0
        || format.pixelFormat.compare(QLatin1String("JPEG"), Qt::CaseInsensitive) == 0;
}

// The sizes a mode may open, largest first; every size when the camera has none of that kind.
QList<QSize> sizesForMode(const CameraInfo& camera, int mode)
{
    QList<QSize> sizes;
    for (const CameraFormat& format : camera.formats) {
        // Any mode value other than ZelvoVideoModeCompressed selects the uncompressed formats.
        const bool wanted = mode == ZelvoVideoModeCompressed ? isCompressed(format) : !isCompressed(format);
        // A camera may list one size under several formats; keeping duplicates would shift the
        // indexes callers pass in.
        if (wanted && !sizes.contains(format.size))
            sizes.append(format.size);
    }
    if (sizes.isEmpty())
        sizes = camera.pictureSizes();
    // The order gives a size index its meaning: 640x480, 1920x1080 and 1280x720 become 1920x1080
    // at 0, 1280x720 at 1 and 640x480 at 2. The stable sort keeps sizes of equal area in the order
    // they were collected.
    std::stable_sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return sizes;
}

// Leaves out untouched when it returns false, so the callers check the result before they use the
// control.
bool toControl(int property, CameraControl* out)
{
    switch (property) {
    case ZelvoControlExposure: *out = CameraControl::Exposure; return true;
    case ZelvoControlBrightness: *out = CameraControl::Brightness; return true;
    case ZelvoControlContrast: *out = CameraControl::Contrast; return true;
    case ZelvoControlSaturation: *out = CameraControl::Saturation; return true;
    case ZelvoControlSharpness: *out = CameraControl::Sharpness; return true;
    default: return false; // ZelvoControlExposurePriority among them: no camera here has it
    }
}

} // namespace

// Answers 1 when the camera's vendor and product are in the camera table, and 0 otherwise, also
// for a handle that names no device.
ZELVO_API int ZelvoDevice_GetZelvoType(ZelvoHandle handle)
{
    const auto dev = device(handle);
    if (!dev)
        return 0;
    return DeviceRegistry::instance().isListed(dev->camera) ? 1 : 0;
}

ZELVO_API char16_t* ZelvoDevice_GetFriendlyName(ZelvoHandle handle)
{
    const auto dev = device(handle);
    return dev ? NewCallerString(dev->camera.name) : nullptr;
}

// The kinds are flags joined by or, so a camera offering both reports both. 0 means an unknown
// handle or a camera without formats.
ZELVO_API int ZelvoDevice_GetSubtype(ZelvoHandle handle)
{
    const auto dev = device(handle);
    if (!dev)
        return 0;
    int subtype = 0;
    for (const CameraFormat& format : dev->camera.formats)
        subtype |= isCompressed(format) ? ZelvoSubtypeCompressed : ZelvoSubtypeUncompressed;
    return subtype;
}

// Checks the handle, the camera's presence and the size index before it creates anything. 0 stands
// for every failure, and a handle is returned only for a video that opened.
ZELVO_API ZelvoHandle ZelvoDevice_CreateVideo(ZelvoHandle handle, int sizeIndex, int mode,
    ZelvoVideoCallback callback, void* callbackUser, ZelvoVideoLostCallback lostCallback,
    void* lostUser, int, int)
{
    const auto dev = device(handle);
    if (!dev || sizeIndex < 0)
        return 0;
    // Only a camera that is plugged in now: the device object may outlive its camera.
    CameraInfo present;
    // The device object holds its own copy of the camera's data, so the registry's current list
    // decides whether it is still plugged in. The sizes below come from that current entry.
    for (int i = 0; i < DeviceRegistry::instance().count(); ++i) {
        if (DeviceRegistry::instance().device(i) == dev->camera)
            present = DeviceRegistry::instance().device(i);
    }
    if (!present.isValid())
        return 0;
    const QList<QSize> sizes = sizesForMode(present, mode);
    QSize size;
    // With known sizes the index must lie inside the list. With none, only index 0 is accepted,
    // and the size passed to open stays the invalid default of QSize.
    if (!sizes.isEmpty()) {
        if (sizeIndex >= sizes.size())
            return 0;
        size = sizes.at(sizeIndex);
    } else if (sizeIndex > 0) {
        return 0;
    }
    auto video = std::make_shared<VideoObject>(dev, callback, callbackUser, lostCallback, lostUser);
    // The handle first, so the object knows the handle its callbacks name.
    const ZelvoHandle id = Issue(Family::Video, video);
    // Without a handle the video is dropped here, as the local shared_ptr goes out of scope.
    if (!id)
        return 0;
    // The handle was issued before opening, so a failure has to take it back, or the table would
    // go on listing a video that never opened.
    if (!video->open(size, nullptr)) {
        HandleTable::instance().release(id, Family::Video);
        return 0;
    }
    return id;
}

// 0 is returned for an unknown handle, property or selector and for a control the camera lacks,
// but it can also be a real value. A caller that must tell them apart can look at the minimum and
// maximum: both being 0 points to a missing control.
ZELVO_API int ZelvoDevice_GetCameraControl(ZelvoHandle handle, int property, int which)
{
    const auto dev = device(handle);
    CameraControl control;
    if (!dev || !toControl(property, &control))
        return 0;
    CameraControls controls(dev->camera);
    CameraControlRange range;
    // The range is asked for first, even for the current value or the automatic state, so a
    // control without a range answers 0 to every selector.
    if (!controls.range(control, &range))
        return 0;
    switch (which) {
    case ZelvoControlMinimum: return range.minimum;
    case ZelvoControlMaximum: return range.maximum;
    case ZelvoControlStep: return range.step;
    case ZelvoControlDefault: return range.defaultValue;
    case ZelvoControlValue: {
        int value = 0;
        return controls.value(control, &value) ? value : 0;
    }
    case ZelvoControlAuto: {
        bool on = false;
        // Only exposure has an automatic state here; for the other controls the answer is 0 and
        // the camera is not asked.
        return control == CameraControl::Exposure && controls.isAutoExposure(&on) && on ? 1 : 0;
    }
    default: return 0;
    }
}

// Returns 1 when the setting was accepted and 0 otherwise.
ZELVO_API int ZelvoDevice_SetCameraControl(ZelvoHandle handle, int property, int value, int automatic)
{
    const auto dev = device(handle);
    CameraControl control;
    if (!dev || !toControl(property, &control))
        return 0;
    CameraControls controls(dev->camera);
    // With automatic exposure the value is ignored. For the other controls automatic has no
    // effect, and the value is set as given.
    if (control == CameraControl::Exposure && automatic)
        return controls.setAutoExposure(true) ? 1 : 0;
    return controls.setValue(control, value) ? 1 : 0;
}

// A call that has already looked the device up holds its own shared_ptr, so the object lasts at
// least until that call ends.
ZELVO_API int ZelvoDevice_Release(ZelvoHandle handle)
{
    return HandleTable::instance().release(handle, Family::Device) ? 1 : 0;
}
