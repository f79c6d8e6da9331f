/*
 * Turns what GStreamer and udev report about a capture device into the plain CameraInfo and
 * CameraFormat values of the camera layer. infoFromDevice settles the device node first, and only
 * for a /dev/video path goes on to the name, the USB ids and the formats. The ids come from udev,
 * with the GStreamer device properties as the second source; the formats come from the device's
 * caps, flattened into one entry per size and pixel format. FormatsFromCapsText sends caps written
 * as text down the same path, starting GStreamer first.
 */
#include "CameraBackend.h"

#include <QFileInfo>

#include <libudev.h>

#include <algorithm>
#include <mutex>

namespace CameraBackend {

bool initGstreamer(QString* error)
{
    // ok and reason are written only inside call_once, so any thread may read them afterwards
    // without a lock. A failed start is not tried again: later calls return false with the same
    // reason.
    static std::once_flag once;
    static bool ok = false;
    static QString reason;
    std::call_once(once, [] {
        GError* err = nullptr;
        ok = gst_init_check(nullptr, nullptr, &err);
        if (!ok) {
            reason
                = err ? QString::fromUtf8(err->message) : QStringLiteral("GStreamer did not start");
            g_clear_error(&err);
        }
    });
    if (!ok && error)
        *error = reason;
    return ok;
}

namespace {

    // The largest value an integer field allows, whether it is fixed, a range or a list.
    int largestInt(const GValue* value)
    {
        if (!value)
            return 0;
        if (G_VALUE_HOLDS_INT(value))
            return g_value_get_int(value);
        // The upper bound stands for the whole range: [ 16, 1920 ] gives 1920.
        if (GST_VALUE_HOLDS_INT_RANGE(value))
            return gst_value_get_int_range_max(value);
        if (GST_VALUE_HOLDS_LIST(value)) {
            int best = 0;
            // List items may themselves be ranges, hence the recursion; { 640, 1280 } gives 1280.
            for (guint i = 0; i < gst_value_list_get_size(value); ++i)
                best = std::max(best, largestInt(gst_value_list_get_value(value, i)));
            return best;
        }
        return 0;
    }

    // Frames per second as a decimal, so 30000/1001 gives about 29.97. An absent or unreadable
    // field gives 0, which CameraFormat::maxFps uses for an unstated rate.
    double largestFraction(const GValue* value)
    {
        if (!value)
            return 0;
        if (GST_VALUE_HOLDS_FRACTION(value)) {
            const int den = gst_value_get_fraction_denominator(value);
            return den ? double(gst_value_get_fraction_numerator(value)) / den : 0;
        }
        // The range's maximum is itself a fraction value, so the branch above converts it.
        if (GST_VALUE_HOLDS_FRACTION_RANGE(value))
            return largestFraction(gst_value_get_fraction_range_max(value));
        if (GST_VALUE_HOLDS_LIST(value)) {
            double best = 0;
            for (guint i = 0; i < gst_value_list_get_size(value); ++i)
                best = std::max(best, largestFraction(gst_value_list_get_value(value, i)));
            return best;
        }
        return 0;
    }

    // One string gives one name, a list gives its names in order. Anything else gives no names,
    // which makes formatsFromCaps skip the structure.
    QStringList rawFormats(const GValue* value)
    {
        QStringList out;
        if (!value)
            return out;
        if (G_VALUE_HOLDS_STRING(value))
            out << QString::fromUtf8(g_value_get_string(value));
        else if (GST_VALUE_HOLDS_LIST(value))
            for (guint i = 0; i < gst_value_list_get_size(value); ++i)
                out << rawFormats(gst_value_list_get_value(value, i));
        return out;
    }

    QString stringProperty(const GstStructure* props, const char* key)
    {
        if (!props)
            return QString();
        const gchar* s = gst_structure_get_string(props, key);
        return s ? QString::fromUtf8(s) : QString();
    }

    bool parseHexId(const QString& text, quint16* out)
    {
        bool ok = false;
        const uint v = text.trimmed().toUInt(&ok, 16);
        // Rejected here because the cast would cut off the high bits: 10000 hexadecimal would
        // become 0.
        if (!ok || v > 0xffff)
            return false;
        *out = quint16(v);
        return true;
    }

} // namespace

QList<CameraFormat> formatsFromCaps(const GstCaps* caps)
{
    QList<CameraFormat> out;
    if (!caps || gst_caps_is_any(caps))
        return out;
    for (guint i = 0; i < gst_caps_get_size(caps); ++i) {
        const GstStructure* s = gst_caps_get_structure(caps, i);
        const char* mediaType = gst_structure_get_name(s);
        QStringList names;
        if (g_str_equal(mediaType, "image/jpeg"))
            names << QStringLiteral("MJPG");
        else if (g_str_equal(mediaType, "video/x-raw"))
            names = rawFormats(gst_structure_get_value(s, "format"));
        // Compressed streams other than JPEG need decoders the live path does not use.
        const QSize size(largestInt(gst_structure_get_value(s, "width")),
            largestInt(gst_structure_get_value(s, "height")));
        // QSize::isEmpty() holds when either side is 0 or less, so a structure missing its width
        // or height is dropped too.
        if (names.isEmpty() || size.isEmpty())
            continue;
        const double fps = largestFraction(gst_structure_get_value(s, "framerate"));
        for (const QString& name : names) {
            auto same
                = [&](const CameraFormat& f) { return f.size == size && f.pixelFormat == name; };
            // The same size and format can occur in several structures, for instance at 15 and at
            // 30 frames a second. They become one entry with 30, at the place where the pair first
            // appeared.
            auto it = std::find_if(out.begin(), out.end(), same);
            if (it == out.end())
                out.append(CameraFormat { size, name, fps });
            else
                it->maxFps = std::max(it->maxFps, fps);
        }
    }
    return out;
}

bool usbIdsOfNode(const QString& devicePath, quint16* vendorId, quint16* productId)
{
    // udev looks the node up by its kernel name, "video0" for "/dev/video0".
    const QByteArray sysname = QFileInfo(devicePath).fileName().toUtf8();
    if (sysname.isEmpty())
        return false;
    udev* context = udev_new();
    if (!context)
        return false;
    bool found = false;
    udev_device* node
        = udev_device_new_from_subsystem_sysname(context, "video4linux", sysname.constData());
    if (node) {
        // Not owned: freed with the child.
        udev_device* usb = udev_device_get_parent_with_subsystem_devtype(node, "usb", "usb_device");
        if (usb) {
            // Both strings belong to the udev device, so they are parsed before node is released.
            const char* v = udev_device_get_sysattr_value(usb, "idVendor");
            const char* p = udev_device_get_sysattr_value(usb, "idProduct");
            found = v && p && parseHexId(QString::fromLatin1(v), vendorId)
                && parseHexId(QString::fromLatin1(p), productId);
        }
        udev_device_unref(node);
    }
    udev_unref(context);
    return found;
}

CameraInfo infoFromDevice(GstDevice* device)
{
    CameraInfo info;
    if (!device)
        return info;
    GstStructure* props = gst_device_get_properties(device);
    QString path;
    // Not every device class has this property, and g_object_get complains about an unknown one,
    // so it is looked up first.
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(device), "device-path")) {
        gchar* p = nullptr;
        g_object_get(device, "device-path", &p, nullptr);
        path = QString::fromUtf8(p);
        g_free(p);
    }
    if (path.isEmpty())
        path = stringProperty(props, "api.v4l2.path");
    if (path.isEmpty())
        path = stringProperty(props, "device.path");
    // Any other path leaves the id empty, so the caller gets a CameraInfo whose isValid() is
    // false.
    if (path.startsWith(QLatin1String("/dev/video"))) {
        info.id = path;
        info.devicePath = path;
        gchar* name = gst_device_get_display_name(device);
        info.name = QString::fromUtf8(name);
        g_free(name);
        if (!usbIdsOfNode(path, &info.vendorId, &info.productId)) {
            // Parsed into locals so that the properties supply either both ids or neither.
            quint16 v = 0, p = 0;
            if (parseHexId(stringProperty(props, "device.vendor.id"), &v)
                && parseHexId(stringProperty(props, "device.product.id"), &p)) {
                info.vendorId = v;
                info.productId = p;
            }
        }
        // The caps reference is ours to release; null is allowed and gives no formats.
        GstCaps* caps = gst_device_get_caps(device);
        info.formats = formatsFromCaps(caps);
        if (caps)
            gst_caps_unref(caps);
    }
    if (props)
        gst_structure_free(props);
    return info;
}

} // namespace CameraBackend

QList<CameraFormat> FormatsFromCapsText(const QString& text)
{
    if (!CameraBackend::initGstreamer(nullptr))
        return {};
    // Text that does not parse gives null caps, and so an empty list.
    GstCaps* caps = gst_caps_from_string(text.toUtf8().constData());
    const QList<CameraFormat> formats = CameraBackend::formatsFromCaps(caps);
    if (caps)
        gst_caps_unref(caps);
    return formats;
}
