/*
 * Keeps a live list of cameras from two sources, a GStreamer device monitor and SyntheticRegistry.
 * start() fills the list with what is already there, without signals. Later changes from either
 * source go through post(), which queues them to the monitor's own thread, where apply() edits the
 * list and emits the signal. The running flag and the generation number decide whether a queued
 * change still counts.
 */
#include "CameraBackend.h"
#include "CameraPrivate.h"

#include <QPointer>

#include <atomic>

struct CameraMonitor::Private {
    CameraMonitor* q = nullptr;
    GstDeviceMonitor* monitor = nullptr;
    GstBus* bus = nullptr;
    bool running = false;
    std::atomic<int> generation { 0 }; // changes of an earlier run are not applied to a later one
    QList<CameraInfo> list;

    // Any thread: hands a change over to the monitor's own thread.
    void post(const CameraInfo& camera, bool added)
    {
        QPointer<CameraMonitor> target(q);
        // The run is noted when the change is posted: one from run 1 still queued after stop() and
        // start() meets generation 2 and is dropped.
        const int run = generation;
        QMetaObject::invokeMethod(
            q,
            [target, camera, added, run] {
                if (target && target->d->generation == run)
                    target->d->apply(camera, added);
            },
            Qt::QueuedConnection);
    }

    void apply(const CameraInfo& camera, bool added)
    {
        // Changes still queued after stop() end here, as do devices infoFromDevice could not
        // describe.
        if (!running || !camera.isValid())
            return;
        // A camera can be in the initial list and also be announced as added; the lookup by id
        // keeps it from being listed or signalled twice.
        const int at = list.indexOf(camera);
        if (added && at < 0) {
            list.append(camera);
            emit q->cameraAdded(camera);
        } else if (!added && at >= 0) {
            // The signal carries the record kept in the list, not the one built from the removal
            // message.
            const CameraInfo gone = list.takeAt(at);
            emit q->cameraRemoved(gone);
        }
    }

    // Runs on the device provider's thread.
    static GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer data)
    {
        auto* self = static_cast<Private*>(data);
        GstDevice* device = nullptr;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_ADDED) {
            gst_message_parse_device_added(message, &device);
            self->post(CameraBackend::infoFromDevice(device), true);
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_DEVICE_REMOVED) {
            gst_message_parse_device_removed(message, &device);
            self->post(CameraBackend::infoFromDevice(device), false);
        }
        // Parsing handed over a reference of its own; for other message types the pointer is still
        // null.
        if (device)
            gst_object_unref(device);
        // A handler that drops a message has to release it itself. Dropping also keeps messages
        // from piling up on the bus, which nothing here reads.
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    void startDevices()
    {
        monitor = gst_device_monitor_new();
        gst_device_monitor_add_filter(monitor, "Video/Source", nullptr);
        // Other providers (PipeWire) hide the V4L2 one; their devices are the same nodes.
        gst_device_monitor_set_show_all_devices(monitor, TRUE);
        bus = gst_device_monitor_get_bus(monitor);
        // Set before the start, so that no early message passes by the handler.
        gst_bus_set_sync_handler(bus, &Private::onBusMessage, this, nullptr);
        if (!gst_device_monitor_start(monitor)) {
            qWarning("camera: the device monitor did not start; only synthetic cameras are listed");
            // The failure stays in here: start() still succeeds, with the synthetic cameras alone.
            stopDevices();
            return;
        }
        GList* devices = gst_device_monitor_get_devices(monitor);
        // The list comes newest first.
        devices = g_list_reverse(devices);
        for (GList* l = devices; l; l = l->next) {
            const CameraInfo info = CameraBackend::infoFromDevice(GST_DEVICE(l->data));
            if (info.isValid() && !list.contains(info))
                list.append(info);
        }
        g_list_free_full(devices, gst_object_unref);
    }

    void stopDevices()
    {
        // Null after a failed start, when the cleanup has already been done.
        if (!monitor)
            return;
        // Stopping joins the providers' threads, so no handler runs once it returns.
        gst_device_monitor_stop(monitor);
        gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
        gst_object_unref(bus);
        gst_object_unref(monitor);
        bus = nullptr;
        monitor = nullptr;
    }
};

CameraMonitor::CameraMonitor(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    d->q = this;
}

// The registry and the bus handler hold raw pointers to the private data, so both must be detached
// before it is freed.
CameraMonitor::~CameraMonitor() { stop(); }

bool CameraMonitor::start(QString* error)
{
    if (d->running)
        return true;
    if (!CameraBackend::initGstreamer(error))
        return false;
    d->list.clear();
    d->running = true;
    // Raised before the listener is registered, so that changes posted from then on carry the new
    // run.
    ++d->generation;
    // Replaces the whole list, so it has to come before startDevices(), which appends to it.
    d->list = SyntheticRegistry::addListener(
        d.get(), [this](const CameraInfo& camera, bool added) { d->post(camera, added); });
    d->startDevices();
    return true;
}

void CameraMonitor::stop()
{
    if (!d->running)
        return;
    d->running = false;
    SyntheticRegistry::removeListener(d.get());
    d->stopDevices();
    d->list.clear();
}

bool CameraMonitor::isRunning() const { return d->running; }

QList<CameraInfo> CameraMonitor::cameras() const { return d->list; }

CameraInfo CameraMonitor::camera(const QString& id) const
{
    for (const CameraInfo& c : d->list)
        if (c.id == id)
            return c;
    return CameraInfo();
}
