#pragma once

// Inside the camera layer only: helpers shared by its parts and checked directly by its tests.

#include "Camera.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

// Repacks a stream's frames, rows of `stride` bytes (padded) of 4-byte pixels, into tightly packed
// images whose buffers are used again once every QImage sharing them is gone, so a running stream
// neither allocates nor faults in a new 20 MB picture per frame. A frame handed out keeps its
// buffer for as long as anyone holds it: its pixels never change under its holders. Frames may
// outlive the pool. repack() may run on any one thread at a time.
class FramePool {
public:
    explicit FramePool(int spareBuffers = 3);
    ~FramePool();
    FramePool(const FramePool&) = delete;
    FramePool& operator=(const FramePool&) = delete;

    QImage repack(const uchar* data, int width, int height, int stride); // Format_RGB32
    int allocatedCount() const { return allocated; } // buffers allocated since construction

    struct Shared;

private:
    std::shared_ptr<Shared> shared;
    std::atomic<int> allocated { 0 };
};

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
}

namespace SyntheticControls {
bool range(const QString& id, CameraControl control, CameraControlRange* out);
bool value(const QString& id, CameraControl control, int* out);
bool setValue(const QString& id, CameraControl control, int value);
bool isAuto(const QString& id, bool* on);
bool setAuto(const QString& id, bool on);
void reset(const QString& id);
}
