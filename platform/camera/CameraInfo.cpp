/*
 * Derives display texts and distinct picture sizes from a camera's record, and defines when two
 * records mean the same camera.
 */
#include "Camera.h"

#include <algorithm>

namespace {
QString hex4(quint16 v) { return QStringLiteral("%1").arg(v, 4, 16, QLatin1Char('0')); }
}

QString CameraInfo::vendorIdText() const { return hex4(vendorId); }

QString CameraInfo::productIdText() const { return hex4(productId); }

QString CameraInfo::displayName() const
{
    return QStringLiteral("@device:pnp:\\\\?\\usb#vid_") + vendorIdText() + QStringLiteral("&pid_")
        + productIdText() + QStringLiteral("&mi_00#") + id;
}

QList<QSize> CameraInfo::pictureSizes() const
{
    QList<QSize> sizes;
    for (const CameraFormat& f : formats)
        if (!sizes.contains(f.size))
            sizes.append(f.size);
    // Largest area first; sizes of equal area keep the order of the formats.
    std::stable_sort(sizes.begin(), sizes.end(), [](const QSize& a, const QSize& b) {
        return qint64(a.width()) * a.height() > qint64(b.width()) * b.height();
    });
    return sizes;
}

// Only the id counts, so CameraMonitor's list finds a camera even if its formats differ.
bool operator==(const CameraInfo& a, const CameraInfo& b) { return a.id == b.id; }
