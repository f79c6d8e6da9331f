/*
 * Reads and sets camera controls, through V4L2 ioctls on the device node or, for a synthetic
 * camera, through SyntheticControls under its id. CameraControls calls on a real camera open a
 * Node of their own and close it on return, so no descriptor is shared between calls. Callers see
 * exposure as whole log2 seconds, which the functions at the top convert to and from the driver's
 * units. On the V4L2 path a failure returns false and leaves the output as it was.
 */
#include "CameraPrivate.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Rounds to the nearest power of two: 156 units are 0.0156 s, whose log2 is about -6.002, so the
// result is -6. Zero and negative units count as 1, as they have no logarithm, and give -13.
int ExposureLog2FromV4l2(int units)
{
    return int(std::lround(std::log2(std::max(units, 1) * 1e-4)));
}

// The inverse up to rounding: -6 gives 10000 / 64 = 156.25, so 156 units. Results below one unit
// become 1, as -14 does with 0.61.
int ExposureV4l2FromLog2(int log2Seconds)
{
    const double units = std::ldexp(1e4, qBound(-30, log2Seconds, 30));
    // The upper bound keeps the value within int before the cast: an exponent of 30 gives about
    // 1.07e13 units and ends at 2147483647.
    return int(std::lround(qBound(1.0, units, 2147483647.0)));
}

void ExposureRangeFromV4l2(int minUnits, int maxUnits, int* minLog2, int* maxLog2)
{
    // Rounding inwards, up for the minimum and down for the maximum, keeps the ends settable: 3 to
    // 2047 units become -11 to -3, that is 5 to 1250 units. The 1e-9 saves a limit that is an
    // exact power of two from floating point error.
    int lo = int(std::ceil(std::log2(std::max(minUnits, 1) * 1e-4) - 1e-9));
    int hi = int(std::floor(std::log2(std::max(maxUnits, 1) * 1e-4) + 1e-9));
    if (hi < lo) // a range narrower than one step: the nearest whole step
        lo = hi = ExposureLog2FromV4l2(maxUnits);
    *minLog2 = lo;
    *maxLog2 = hi;
}

namespace {

// The device node, opened for one call and closed again, as the controls are used seldom.
class Node {
public:
    explicit Node(const QString& path)
    {
        if (!path.isEmpty())
            fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    }
    ~Node()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // A copy would close the same descriptor twice.
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    bool isOpen() const { return fd >= 0; }
    int call(unsigned long request, void* arg) const
    {
        // A signal can interrupt the ioctl before it has done its work, so that one error is
        // retried and others go to the caller.
        int r;
        do
            r = ::ioctl(fd, request, arg);
        while (r < 0 && errno == EINTR);
        return r;
    }
    bool query(quint32 id, v4l2_queryctrl* out) const
    {
        *out = {};
        out->id = id;
        // A control the driver knows but marks as disabled counts as absent.
        return call(VIDIOC_QUERYCTRL, out) == 0 && !(out->flags & V4L2_CTRL_FLAG_DISABLED);
    }
    bool get(quint32 id, int* value) const
    {
        v4l2_control c {};
        c.id = id;
        if (call(VIDIOC_G_CTRL, &c) != 0)
            return false;
        *value = c.value;
        return true;
    }
    bool set(quint32 id, int value) const
    {
        v4l2_control c {};
        c.id = id;
        c.value = value;
        return call(VIDIOC_S_CTRL, &c) == 0;
    }
    bool hasMenuItem(quint32 id, int index) const
    {
        v4l2_querymenu m {};
        m.id = id;
        m.index = quint32(index);
        return call(VIDIOC_QUERYMENU, &m) == 0;
    }

private:
    int fd = -1;
};

quint32 v4l2Id(CameraControl control)
{
    switch (control) {
    case CameraControl::Brightness:
        return V4L2_CID_BRIGHTNESS;
    case CameraControl::Contrast:
        return V4L2_CID_CONTRAST;
    case CameraControl::Saturation:
        return V4L2_CID_SATURATION;
    case CameraControl::Sharpness:
        return V4L2_CID_SHARPNESS;
    case CameraControl::Exposure:
        return V4L2_CID_EXPOSURE_ABSOLUTE;
    }
    return 0;
}

} // namespace

CameraControls::CameraControls(const CameraInfo& camera)
    : info(camera)
{
}

CameraControls::~CameraControls() = default;

bool CameraControls::range(CameraControl control, CameraControlRange* out) const
{
    if (!out)
        return false;
    if (info.isSynthetic)
        return SyntheticControls::range(info.id, control, out);
    Node node(info.devicePath);
    v4l2_queryctrl q;
    if (!node.isOpen() || !node.query(v4l2Id(control), &q))
        return false;
    CameraControlRange r;
    if (control == CameraControl::Exposure) {
        ExposureRangeFromV4l2(q.minimum, q.maximum, &r.minimum, &r.maximum);
        // Rounding to nearest can fall outside the inward-rounded range: with a minimum of 3
        // units, a default of 3 rounds to -12 and is raised to -11.
        r.defaultValue = qBound(r.minimum, ExposureLog2FromV4l2(q.default_value), r.maximum);
        v4l2_queryctrl a;
        r.hasAuto = node.query(V4L2_CID_EXPOSURE_AUTO, &a);
    } else {
        r.minimum = q.minimum;
        r.maximum = q.maximum;
        r.step = std::max(int(q.step), 1);
        r.defaultValue = q.default_value;
    }
    *out = r;
    return true;
}

bool CameraControls::value(CameraControl control, int* out) const
{
    if (!out)
        return false;
    if (info.isSynthetic)
        return SyntheticControls::value(info.id, control, out);
    Node node(info.devicePath);
    int v = 0;
    if (!node.isOpen() || !node.get(v4l2Id(control), &v))
        return false;
    *out = control == CameraControl::Exposure ? ExposureLog2FromV4l2(v) : v;
    return true;
}

bool CameraControls::setValue(CameraControl control, int value)
{
    if (info.isSynthetic)
        return SyntheticControls::setValue(info.id, control, value);
    Node node(info.devicePath);
    v4l2_queryctrl q;
    if (!node.isOpen() || !node.query(v4l2Id(control), &q))
        return false;
    int v = value;
    if (control == CameraControl::Exposure) {
        // Most cameras ignore or refuse an absolute exposure while they choose it themselves.
        v4l2_queryctrl a;
        // The outcome of this switch is not checked; the result of the call comes from the
        // exposure write alone.
        if (node.query(V4L2_CID_EXPOSURE_AUTO, &a))
            node.set(V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL);
        v = ExposureV4l2FromLog2(value);
    }
    // Values beyond the device's range are cut to its limit: -6 is 156 units, which a range of 200
    // to 220 turns into 200.
    return node.set(q.id, qBound(q.minimum, v, q.maximum));
}

bool CameraControls::isAutoExposure(bool* on) const
{
    if (!on)
        return false;
    if (info.isSynthetic)
        return SyntheticControls::isAuto(info.id, on);
    Node node(info.devicePath);
    int mode = 0;
    if (!node.isOpen() || !node.get(V4L2_CID_EXPOSURE_AUTO, &mode))
        return false;
    *on = mode != V4L2_EXPOSURE_MANUAL;
    return true;
}

bool CameraControls::setAutoExposure(bool on)
{
    if (info.isSynthetic)
        return SyntheticControls::setAuto(info.id, on);
    Node node(info.devicePath);
    v4l2_queryctrl q;
    if (!node.isOpen() || !node.query(V4L2_CID_EXPOSURE_AUTO, &q))
        return false;
    if (!on)
        return node.set(q.id, V4L2_EXPOSURE_MANUAL);
    // USB video class cameras usually offer only aperture priority as their automatic mode.
    for (int mode : { int(V4L2_EXPOSURE_AUTO), int(V4L2_EXPOSURE_APERTURE_PRIORITY),
             int(V4L2_EXPOSURE_SHUTTER_PRIORITY) }) {
        // The menu can have gaps between its limits: with limits 0 to 3 and only items 1 and 3,
        // automatic mode 0 is in range but has no item, so aperture priority, 3, is set.
        if (mode >= q.minimum && mode <= q.maximum && node.hasMenuItem(q.id, mode))
            return node.set(q.id, mode);
    }
    return false;
}
