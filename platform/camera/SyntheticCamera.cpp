/*
 * Provides cameras made of software: a process-wide registry of plugged cameras, the page they
 * show, faults that can be switched on, and controls with stored values. Plugging and unplugging
 * change the registry under its mutex and tell the listeners, while a stream asks by id whether
 * its camera is still there. An environment variable switches it all on; without it the registry
 * shows no cameras. Faults are atomic or have their own mutex, since they are read on other
 * threads.
 */
#include "CameraPrivate.h"

#include <QHash>
#include <QPainter>
#include <QRandomGenerator>

#include <atomic>
#include <mutex>
#include <vector>

namespace {

struct Registry {
    std::mutex mutex;
    bool seeded = false; // the default camera is plugged the first time the variable is seen
    QList<CameraInfo> plugged;
    std::vector<std::pair<const void*, SyntheticRegistry::Listener>> listeners;

    // Caller holds the mutex.
    void seed()
    {
        // Called at each entry point and not at program start, so the variable may be set late.
        // Once seeded, a default camera that was unplugged does not come back by itself.
        if (!seeded && SyntheticCamera::isEnabled()) {
            seeded = true;
            plugged.append(
                SyntheticRegistry::makeInfo(SyntheticCamera::VendorId, SyntheticCamera::ProductId));
        }
    }
    // The caller holds the mutex here too. A listener must therefore not call back into the
    // registry: the mutex is not recursive, and the call would deadlock.
    void notify(const CameraInfo& camera, bool added)
    {
        for (auto& l : listeners)
            l.second(camera, added);
    }
};

Registry& registry()
{
    // Built on first use, so it does not depend on the order in which other static objects are
    // made.
    static Registry r;
    return r;
}

// Test faults; read on the streaming threads.
std::atomic<bool> busyFault { false };
std::atomic<bool> holdFault { false };
std::atomic<unsigned> missingControls { 0 }; // one bit a CameraControl
// Separate from the registry's mutex, so asking for this fault never waits for listeners.
std::mutex unbindableMutex;
QList<quint16> unbindableProducts;

// A control with the number 3 gives 8. The numbers have to stay below 32 for the shift to be
// defined.
unsigned controlBit(CameraControl control) { return 1u << unsigned(control); }
bool isMissing(CameraControl control) { return missingControls & controlBit(control); }

// One format for each size, in the RGB layout that the stream declares for its appsrc.
QList<CameraFormat> syntheticFormats()
{
    const QString rgb = QStringLiteral("RGB");
    return {
        { QSize(2592, 1944), rgb, 15 },
        { QSize(2048, 1536), rgb, 15 },
        { QSize(1920, 1080), rgb, 30 },
        { QSize(1600, 1200), rgb, 30 },
        { QSize(1280, 720), rgb, 30 },
        { QSize(640, 480), rgb, 30 },
    };
}

} // namespace

namespace SyntheticRegistry {

// The id depends only on vendor and product, so Unplug() can rebuild it to find the camera. Its
// prefix marks it as synthetic for the controls, and its last part is what isUnbindable()
// compares.
CameraInfo makeInfo(quint16 vendorId, quint16 productId)
{
    CameraInfo info;
    info.vendorId = vendorId;
    info.productId = productId;
    info.id = QStringLiteral("synthetic:") + info.vendorIdText() + QLatin1Char(':')
        + info.productIdText();
    info.name = QStringLiteral("Synthetic document camera");
    info.isSynthetic = true;
    info.formats = syntheticFormats();
    return info;
}

// Registers the listener and returns the cameras already plugged in one locked step, so the caller
// neither misses a camera nor hears of one twice. The key only serves to find the listener again.
QList<CameraInfo> addListener(const void* key, Listener listener)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    r.listeners.emplace_back(key, std::move(listener));
    return SyntheticCamera::isEnabled() ? r.plugged : QList<CameraInfo>();
}

// Waits for a notification running on another thread, because that holds the same mutex. After the
// return no listener with this key is called, and its owner may go.
void removeListener(const void* key)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    for (auto it = r.listeners.begin(); it != r.listeners.end();) {
        if (it->first == key)
            it = r.listeners.erase(it);
        else
            ++it;
    }
}

// A stream asks this before each frame, so unplugging ends it at the next one.
bool isPlugged(const QString& id)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    if (!SyntheticCamera::isEnabled())
        return false;
    for (const CameraInfo& c : r.plugged)
        if (c.id == id)
            return true;
    return false;
}

// Degrees from -45 to 45. Anything else counts as no skew and is not clamped: 3.5 stays 3.5, while
// 60 gives 0. A NaN fails the comparison and gives 0 as well.
double skewFromEnvironment()
{
    bool ok = false;
    const double skew = qEnvironmentVariable("ZELVO_SYNTHETIC_SKEW").trimmed().toDouble(&ok);
    return ok && qAbs(skew) <= 45 ? skew : 0;
}

bool isBusy() { return busyFault; }

bool framesHeld() { return holdFault; }

bool isUnbindable(const QString& id)
{
    std::lock_guard<std::mutex> lock(unbindableMutex);
    // The fault is set by product alone, so only the end of the id is compared, whatever the
    // vendor. The number is padded to four hex digits: product 26 becomes ":001a".
    for (quint16 product : unbindableProducts)
        if (id.endsWith(
                QLatin1Char(':') + QStringLiteral("%1").arg(product, 4, 16, QLatin1Char('0'))))
            return true;
    return false;
}

// Unlike the skew, a value out of range is clamped: -5 gives 0, and more than an hour gives one
// hour.
int startDelayFromEnvironment()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("ZELVO_SYNTHETIC_START_MS", &ok);
    return ok ? qBound(0, ms, 3600 * 1000) : 0;
}

} // namespace SyntheticRegistry

// Read anew at each call, so a change of the variable takes effect at once.
bool SyntheticCamera::isEnabled()
{
    return qEnvironmentVariableIntValue("ZELVO_SYNTHETIC_CAMERA") == 1;
}

// False when the synthetic cameras are off or this one is already plugged. The registry's mutex is
// held while reset() takes the control mutex; the control functions never take them the other way
// round.
bool SyntheticCamera::Plug(quint16 vendorId, quint16 productId)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    if (!isEnabled())
        return false;
    const CameraInfo info = SyntheticRegistry::makeInfo(vendorId, productId);
    if (r.plugged.contains(info))
        return false;
    SyntheticControls::reset(info.id); // a camera plugged in again starts from its defaults
    r.plugged.append(info);
    r.notify(info, true);
    return true;
}

bool SyntheticCamera::Unplug(quint16 vendorId, quint16 productId)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    const QString id = SyntheticRegistry::makeInfo(vendorId, productId).id;
    for (int i = 0; i < r.plugged.size(); ++i) {
        if (r.plugged.at(i).id == id) {
            // Taken out of the list before the listeners are told. An open stream is not closed
            // from here; it notices by itself through isPlugged().
            const CameraInfo gone = r.plugged.takeAt(i);
            r.notify(gone, false);
            return true;
        }
    }
    return false;
}

void SyntheticCamera::Unplug()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    // Each round shortens the list before it notifies, so every camera is reported once and the
    // loop ends.
    while (!r.plugged.isEmpty())
        r.notify(r.plugged.takeFirst(), false);
}

QList<CameraInfo> SyntheticCamera::plugged()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.seed();
    return isEnabled() ? r.plugged : QList<CameraInfo>();
}

// The same size and skew always give the same picture. The result is null for an empty size or
// when memory is short, which the stream reports as an error.
QImage SyntheticCamera::drawPage(QSize size, double skewDegrees)
{
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(QColor(40, 42, 46));

    // An upright A4 sheet filling most of the frame's height, as under a document camera.
    const double pageH = size.height() * 0.86;
    // A4 is 1.4142 times as high as wide: a frame of 2592 x 1944 gets a sheet of about 1182 x
    // 1672. The limit of 0.9 matters only in narrow, upright frames.
    const double pageW = qMin(pageH / 1.4142, size.width() * 0.9);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The origin moves to the centre before the turn, so the sheet turns about its own middle.
    // Everything below is drawn around 0, 0.
    p.translate(size.width() / 2.0, size.height() / 2.0);
    p.rotate(skewDegrees); // positive turns clockwise on the screen
    const QRectF page(-pageW / 2, -pageH / 2, pageW, pageH);
    p.fillRect(page, QColor(250, 250, 246));

    // Lines of "words": dark bars of varying length, the same on every frame.
    QRandomGenerator gen(1234);
    const double margin = pageW * 0.09;
    const double lineStep = pageH / 42.0;
    const double barH = lineStep * 0.45;
    const QColor ink(30, 30, 34);
    for (double y = page.top() + margin; y + barH < page.bottom() - margin; y += lineStep) {
        double x = page.left() + margin;
        // About one line in ten stops short by 40 percent of the page width, like the end of a
        // paragraph.
        const double lineEnd = page.right() - margin - (gen.bounded(10) == 0 ? pageW * 0.4 : 0);
        while (true) {
            // bounded(30) gives 0 to 29, so a bar is 0.6 to 3.5 line steps wide. The first one
            // that does not fit ends the line and leaves a ragged right edge.
            const double w = lineStep * (0.6 + gen.bounded(30) / 10.0);
            if (x + w > lineEnd)
                break;
            p.fillRect(QRectF(x, y, w, barH), ink);
            x += w + lineStep * 0.35;
        }
    }
    p.end();
    return image;
}

// Read once when a stream starts, so one that is already running goes on.
void SyntheticCamera::SetBusy(bool busy) { busyFault = busy; }

// Read before each frame, so it also silences a running stream and lets it go on later.
void SyntheticCamera::HoldFrames(bool hold) { holdFault = hold; }

void SyntheticCamera::SetControlMissing(CameraControl control, bool missing)
{
    if (missing)
        missingControls |= controlBit(control);
    else
        missingControls &= ~controlBit(control);
}

// Removed first, so a product is listed once however often it is set and a single call clears it.
// canOpen() reads the list, so open() fails at once.
void SyntheticCamera::SetUnbindable(quint16 productId, bool unbindable)
{
    std::lock_guard<std::mutex> lock(unbindableMutex);
    unbindableProducts.removeAll(productId);
    if (unbindable)
        unbindableProducts.append(productId);
}

namespace SyntheticControls {

namespace {
    // Holds only values that were set; the others are read as the default of their range.
    struct State {
        QHash<int, int> values;
        bool autoExposure = true;
    };
    std::mutex controlMutex;
    // The caller holds controlMutex for as long as it uses an entry, since an insertion may move
    // the others.
    QHash<QString, State>& states()
    {
        static QHash<QString, State> s;
        return s;
    }
    CameraControlRange rangeOf(CameraControl control)
    {
        switch (control) {
        case CameraControl::Brightness:
        case CameraControl::Contrast:
        case CameraControl::Saturation:
            return { 0, 255, 1, 128, false };
        case CameraControl::Sharpness:
            return { 0, 7, 1, 3, false };
        case CameraControl::Exposure:
            return { -13, -1, 1, -6, true };
        }
        return {};
    }
    bool known(const QString& id) { return id.startsWith(QLatin1String("synthetic:")); }
    // Gate for all control calls. It goes by the id's prefix and the missing-control fault and
    // does not ask the registry, so it needs no lock.
    bool present(const QString& id, CameraControl control)
    {
        return known(id) && !isMissing(control);
    }
} // namespace

bool range(const QString& id, CameraControl control, CameraControlRange* out)
{
    if (!present(id, control) || !out)
        return false;
    *out = rangeOf(control);
    return true;
}

bool value(const QString& id, CameraControl control, int* out)
{
    if (!present(id, control) || !out)
        return false;
    std::lock_guard<std::mutex> lock(controlMutex);
    *out = states()[id].values.value(int(control), rangeOf(control).defaultValue);
    return true;
}

// A value out of range is clamped, not refused: a brightness of 300 is stored as 255. Setting the
// exposure also turns automatic exposure off.
bool setValue(const QString& id, CameraControl control, int v)
{
    if (!present(id, control))
        return false;
    const CameraControlRange r = rangeOf(control);
    std::lock_guard<std::mutex> lock(controlMutex);
    State& s = states()[id];
    s.values.insert(int(control), qBound(r.minimum, v, r.maximum));
    if (control == CameraControl::Exposure)
        s.autoExposure = false;
    return true;
}

// Automatic mode belongs to the exposure control and is missing together with it.
bool isAuto(const QString& id, bool* on)
{
    if (!present(id, CameraControl::Exposure) || !on)
        return false;
    std::lock_guard<std::mutex> lock(controlMutex);
    *on = states()[id].autoExposure;
    return true;
}

// Leaves the stored exposure value untouched.
bool setAuto(const QString& id, bool on)
{
    if (!present(id, CameraControl::Exposure))
        return false;
    std::lock_guard<std::mutex> lock(controlMutex);
    states()[id].autoExposure = on;
    return true;
}

// Dropping the entry is enough: the next access makes a new one with automatic exposure on and no
// stored values.
void reset(const QString& id)
{
    std::lock_guard<std::mutex> lock(controlMutex);
    states().remove(id);
}

} // namespace SyntheticControls
