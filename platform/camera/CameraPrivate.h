#pragma once

// Inside the camera layer only: helpers shared by its parts and checked directly by its tests.

#include "Camera.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Picture formats of a caps description as GStreamer writes it ("image/jpeg, width=...; ...").
QList<CameraFormat> FormatsFromCapsText(const QString& caps);
// The format a stream of that size uses: the fastest; raw before JPEG when equally fast.
CameraFormat PickFormat(const CameraInfo& camera, QSize size);

// Exposure in log2 seconds against V4L2's absolute exposure in 100 microsecond units.
int ExposureLog2FromV4l2(int units);
int ExposureV4l2FromLog2(int log2Seconds);
// A V4L2 exposure range in log2 seconds, kept inside the device's own range.
void ExposureRangeFromV4l2(int minUnits, int maxUnits, int* minLog2, int* maxLog2);

namespace SyntheticRegistry {
using Listener = std::function<void(const CameraInfo& camera, bool added)>;
// Registers a listener for plug and unplug and returns the cameras plugged at that moment.
QList<CameraInfo> addListener(const void* key, Listener listener);
void removeListener(const void* key);
bool isPlugged(const QString& id);
CameraInfo makeInfo(quint16 vendorId, quint16 productId);
double skewFromEnvironment();
int startDelayFromEnvironment(); // milliseconds before the first frame, 0 when not set
// The test faults of SyntheticCamera.
bool isBusy();
bool framesHeld();
bool isUnbindable(const QString& id);
}

namespace SyntheticControls {
bool range(const QString& id, CameraControl control, CameraControlRange* out);
bool value(const QString& id, CameraControl control, int* out);
bool setValue(const QString& id, CameraControl control, int value);
bool isAuto(const QString& id, bool* on);
bool setAuto(const QString& id, bool on);
void reset(const QString& id);
}
