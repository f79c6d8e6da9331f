#pragma once

// GStreamer and udev side of the camera layer; never included outside platform/camera.

#include "Camera.h"

#include <gst/gst.h>

namespace CameraBackend {
bool initGstreamer(QString* error);
QList<CameraFormat> formatsFromCaps(const GstCaps* caps);
// A V4L2 capture device as the layer describes it; invalid for anything else.
CameraInfo infoFromDevice(GstDevice* device);
// USB ids of the device behind a V4L2 node, read from udev.
bool usbIdsOfNode(const QString& devicePath, quint16* vendorId, quint16* productId);
}
