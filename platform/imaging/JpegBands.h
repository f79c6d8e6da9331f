#pragma once

#include <QByteArray>
#include <QImage>

namespace Imaging {

// Encodes a picture of 32-bit pixels (RGB32 or ARGB32, alpha ignored) as Qt's JPEG writer does
// (baseline, its quality scale, 2x2 chroma sampling, the resolution it records), but cut into
// bands of rows encoded at the same time, up to threads at once, and joined by restart markers:
// the same pixels once decoded, in about the time of one band. Empty for a picture it does not
// take (another format, text or a colour profile to record) or when encoding failed: Qt's writer
// serves then.
QByteArray EncodeJpegInBands(const QImage& picture, int quality, int threads);

} // namespace Imaging
