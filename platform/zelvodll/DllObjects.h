#pragma once

// The plain objects behind image, image list, rectangle and device handles.

#include "HandleTable.h"
#include "ImageOps.h"

#include "Camera.h"

#include <QImage>
#include <QRect>

#include <vector>

class ImageObject : public DllObject {
public:
    ImageObject(QImage picture, ImageOps::Kind pictureKind)
        : image(std::move(picture))
        , kind(pictureKind)
    {
    }
    QImage image;
    ImageOps::Kind kind;
    int revision = 0; // bumped by every change, so views showing it repaint

    void changed();
};

class ImageListObject : public DllObject {
public:
    std::vector<std::shared_ptr<ImageObject>> images;
};

class RectObject : public DllObject {
public:
    explicit RectObject(const QRect& r)
        : rect(r)
    {
    }
    QRect rect;
};

// A camera as it was when the device object was made; stays usable after the camera leaves (its
// controls then fail).
class DeviceObject : public DllObject {
public:
    explicit DeviceObject(const CameraInfo& info)
        : camera(info)
    {
    }
    CameraInfo camera;
};
