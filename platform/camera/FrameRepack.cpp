#include "CameraPrivate.h"

#include <cstring>

QImage RepackRows(const uchar* data, int width, int height, int stride)
{
    if (!data || width <= 0 || height <= 0 || stride < width * 4)
        return QImage();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const qsizetype rowBytes = qsizetype(width) * 4;
    if (stride == rowBytes && image.bytesPerLine() == rowBytes) {
        std::memcpy(image.bits(), data, size_t(rowBytes) * height);
    } else {
        for (int y = 0; y < height; ++y)
            std::memcpy(image.scanLine(y), data + qsizetype(y) * stride, size_t(rowBytes));
    }
    return image;
}
