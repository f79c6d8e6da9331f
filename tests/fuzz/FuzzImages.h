#pragma once

// What the picture fuzz targets share.

#include "FuzzSupport.h"

#include <QImage>

namespace Fuzz {

// Two pictures that show the same colours, whatever their formats.
inline bool SamePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB888) == b.convertToFormat(QImage::Format_RGB888);
}

} // namespace Fuzz
