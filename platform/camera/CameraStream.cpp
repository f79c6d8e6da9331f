/*
 * Runs one camera at a time through a GStreamer pipeline and hands out its pictures as 32-bit
 * QImages. open() joins a v4l2src or appsrc head to a shared convert-and-appsink tail; frames then
 * arrive on a streaming thread, are repacked through the frame pool and stored under the mutex for
 * the getters. Start and failure reports are queued to the object's own thread and carry a
 * generation number that teardown() raises, so reports of a closed run are dropped. A synthetic
 * camera has one more thread, which pushes drawn pages and has to end before the pipeline goes.
 */
#include "CameraBackend.h"
#include "CameraPrivate.h"

#include <QPointer>
#include <QTimer>

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/video/video.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

// How long a camera may take to send its first frame before its stream counts as failed. Real
// cameras take up to about a second at their largest size.
constexpr int kDefaultStartLimitMs = 5000;

// Returns null when the plugin is absent. Only the first missing element is written to error, so
// several calls can share one string and be checked together afterwards.
GstElement* makeElement(const char* factory, QString* error)
{
    GstElement* e = gst_element_factory_make(factory, nullptr);
    if (!e && error && error->isEmpty())
        *error = QStringLiteral("The GStreamer element \"%1\" is not installed.")
                     .arg(QLatin1String(factory));
    return e;
}

} // namespace

// Looks only at formats of exactly this size. The highest frame rate wins, and at equal rates a
// format other than MJPG is preferred, which saves the decoding: MJPG at 30 and YUYV at 30 give
// YUYV, but MJPG at 30 and YUYV at 5 give MJPG. Without a match the result is a default
// CameraFormat.
CameraFormat PickFormat(const CameraInfo& camera, QSize size)
{
    CameraFormat best;
    for (const CameraFormat& f : camera.formats) {
        if (f.size != size)
            continue;
        // An empty size means nothing is chosen yet. The 0.5 margin makes rates such as 29.97 and
        // 30 count as equal, so that the pixel format decides between them.
        const bool better = best.size.isEmpty() || f.maxFps > best.maxFps + 0.5
            || (qAbs(f.maxFps - best.maxFps) <= 0.5 && best.pixelFormat == QLatin1String("MJPG")
                && f.pixelFormat != QLatin1String("MJPG"));
        if (better)
            best = f;
    }
    return best;
}

// The mutex covers latest, size, count, error, callback and stopPusher. The camera and the
// synthetic settings are written only while no pusher thread runs, which is why that thread may
// read them without the lock.
struct CameraStream::Private {
    CameraStream* q = nullptr;
    CameraInfo camera;
    GstElement* pipeline = nullptr;
    GstElement* appsrc = nullptr; // synthetic camera only
    // Number of the current run. Atomic because post() reads it on streaming threads while
    // teardown() raises it.
    std::atomic<int> generation { 0 };
    FramePool frames; // streaming thread
    QTimer startTimer; // GUI side: the first frame's deadline
    int startLimitMs = kDefaultStartLimitMs;

    mutable std::mutex mutex; // guards what the streaming thread shares with the others
    std::condition_variable changed; // wakes the synthetic pusher
    QImage latest;
    // Holds the size asked for in open(); if that was empty, the first picture fills it in.
    QSize size;
    // Frames of this run. Zero tells fail() and the start timer that nothing has arrived.
    quint64 count = 0;
    // The first error of this run. While it is set, later ones are not reported.
    QString error;
    FrameCallback callback;

    // Synthetic source.
    std::thread pusher;
    bool stopPusher = false; // under mutex
    QSize pageSize;
    double skew = 0;
    int startDelayMs = 0;
    int fps = 30;

    // Reports have to be queued, not handled on the spot: fail() may tear the pipeline down, which
    // joins the streaming threads, and a streaming thread doing that would wait for itself.
    void post(bool isError, const QString& message)
    {
        QPointer<CameraStream> target(q);
        const int run = generation;
        QMetaObject::invokeMethod(
            q,
            [target, run, isError, message] {
                // A report queued in run 4 finds 5 here after a close() and is dropped. Otherwise
                // a late error of the old camera could close the new one.
                if (!target || target->d->generation != run)
                    return;
                if (isError)
                    target->d->fail(message);
                else {
                    target->d->startTimer.stop();
                    emit target->started();
                }
            },
            Qt::QueuedConnection);
    }

    // GUI side. A stream that never delivered closes itself, so the device is free again and
    // isOpen() tells the truth; a stream lost later stays until its owner closes it.
    void fail(const QString& message)
    {
        startTimer.stop();
        bool delivered = false;
        {
            // The lock ends before teardown(), which takes the same non-recursive mutex.
            std::lock_guard<std::mutex> lock(mutex);
            delivered = count > 0;
        }
        if (!delivered) {
            teardown();
            camera = CameraInfo();
        }
        // Emitted last, with the lock released and the state settled, so that a slot may call
        // open() again.
        emit q->failed(message);
    }

    // A frame or an error may have been recorded on another thread while this timeout waited in
    // the event loop, so both are checked under the lock. Storing the message as the error keeps a
    // bus error that comes a moment later from being reported as well.
    void onStartTimeout()
    {
        const QString message = QStringLiteral("The camera sent no picture within %1 seconds.")
                                    .arg(startLimitMs / 1000.0);
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (count > 0 || !error.isEmpty())
                return; // started after all, or its failure is on its way
            error = message;
        }
        fail(message);
    }

    // Runs on the streaming thread. The callback is copied under the lock but called outside it,
    // so it may use latestFrame() or setFrameCallback() without a deadlock. It must not call
    // close(), which waits for this very thread. A callback that was just replaced can still get
    // one frame.
    void deliver(const QImage& image)
    {
        FrameCallback call;
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            latest = image;
            // True only for the frame that raises count from 0 to 1, so started() is posted once a
            // run.
            first = count++ == 0;
            if (size.isEmpty())
                size = image.size();
            call = callback;
        }
        if (first)
            post(false, QString());
        if (call)
            call(image);
    }

    // Copies the picture while the buffer is mapped, because the mapped memory is not valid
    // afterwards. A frame that cannot be mapped or repacked is skipped and the stream goes on;
    // returning anything but GST_FLOW_OK would stop it.
    static GstFlowReturn onNewSample(GstAppSink* sink, gpointer data)
    {
        GstSample* sample = gst_app_sink_pull_sample(sink);
        // Null at the end of the stream or while the sink is shutting down.
        if (!sample)
            return GST_FLOW_OK;
        QImage image;
        GstVideoInfo info;
        GstCaps* caps = gst_sample_get_caps(sample);
        GstBuffer* buffer = gst_sample_get_buffer(sample);
        if (caps && buffer && gst_video_info_from_caps(&info, caps)) {
            GstVideoFrame frame;
            // Maps through the buffer's video meta, so padded rows come with their real stride.
            if (gst_video_frame_map(&frame, &info, buffer, GST_MAP_READ)) {
                // BGRx has a single plane, laid out as Format_RGB32 is on little-endian machines,
                // so repacking copies whole rows and only leaves out the padding.
                image = static_cast<Private*>(data)->frames.repack(
                    static_cast<const uchar*>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                    GST_VIDEO_FRAME_WIDTH(&frame), GST_VIDEO_FRAME_HEIGHT(&frame),
                    GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0));
                gst_video_frame_unmap(&frame);
            }
        }
        // The caps and the buffer are borrowed from the sample, so it is released after their last
        // use. The image has its own memory.
        gst_sample_unref(sample);
        if (!image.isNull())
            static_cast<Private*>(data)->deliver(image);
        return GST_FLOW_OK;
    }

    // Called on whichever thread posts the message, so errors are seen without a GLib main loop.
    // Messages other than errors and end of stream are discarded. With GST_BUS_DROP the bus does
    // not free the message, so the handler does.
    static GstBusSyncReply onBusMessage(GstBus*, GstMessage* message, gpointer data)
    {
        auto* self = static_cast<Private*>(data);
        QString text;
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError* err = nullptr;
            gst_message_parse_error(message, &err, nullptr);
            text = err ? QString::fromUtf8(err->message) : QStringLiteral("The camera failed.");
            g_clear_error(&err);
        } else if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS) {
            text = QStringLiteral("The camera stopped sending pictures.");
        }
        if (!text.isEmpty()) {
            bool report = false;
            {
                std::lock_guard<std::mutex> lock(self->mutex);
                // An end of stream can follow an error; the text that came first is kept.
                if (self->error.isEmpty()) {
                    self->error = text;
                    report = true;
                }
            }
            if (report)
                self->post(true, text);
        }
        gst_message_unref(message);
        return GST_BUS_DROP;
    }

    // The part every camera shares: conversion into 32-bit pixels and the latest-frame sink.
    bool addTail(GstElement* upstream, QString* err)
    {
        GstElement* convert = makeElement("videoconvert", err);
        GstElement* filter = makeElement("capsfilter", err);
        GstElement* sink = makeElement("appsink", err);
        // None of these is in the pipeline yet, so those that were made are released by hand. Once
        // added to the bin they belong to the pipeline and teardown() frees them.
        if (!convert || !filter || !sink) {
            for (GstElement* e : { convert, filter, sink })
                if (e)
                    gst_object_unref(e);
            return false;
        }
        GstCaps* caps = gst_caps_from_string("video/x-raw,format=BGRx");
        g_object_set(filter, "caps", caps, nullptr);
        // The filter has taken its own reference to the caps.
        gst_caps_unref(caps);
        // One frame held at most: a late reader gets the newest frame, never a backlog.
        g_object_set(
            sink, "max-buffers", 1u, "drop", TRUE, "sync", FALSE, "emit-signals", FALSE, nullptr);
        // Direct callbacks replace the signals, which are switched off above. They get a bare
        // pointer to this Private, which holds because teardown() stops the pipeline before the
        // Private goes.
        GstAppSinkCallbacks callbacks {};
        callbacks.new_sample = &Private::onNewSample;
        gst_app_sink_set_callbacks(GST_APP_SINK(sink), &callbacks, this, nullptr);
        // Elements can be linked only once they are in the same bin.
        gst_bin_add_many(GST_BIN(pipeline), convert, filter, sink, nullptr);
        if (!gst_element_link_many(upstream, convert, filter, sink, nullptr)) {
            *err = QStringLiteral("The video conversion could not be linked.");
            return false;
        }
        return true;
    }

    // The caps filter pins the device to the chosen size and pixel format, and MJPG gets a decoder
    // before the shared tail. After a false, open() runs teardown(), so elements already in the
    // pipeline need no cleanup here.
    bool buildCamera(QSize chosen, QString* err)
    {
        GstElement* source = makeElement("v4l2src", err);
        GstElement* filter = makeElement("capsfilter", err);
        if (!source || !filter) {
            for (GstElement* e : { source, filter })
                if (e)
                    gst_object_unref(e);
            return false;
        }
        g_object_set(source, "device", camera.devicePath.toLocal8Bit().constData(), nullptr);
        const CameraFormat format = PickFormat(camera, chosen);
        const bool isJpeg = format.pixelFormat == QLatin1String("MJPG");
        // GStreamer treats MJPG as image/jpeg, while other formats are named inside raw video
        // caps: YUY2 at 1600 x 1200 gives video/x-raw,format=YUY2,width=1600,height=1200. With
        // neither format nor size the camera negotiates freely.
        GstCaps* caps = isJpeg ? gst_caps_new_empty_simple("image/jpeg")
                               : gst_caps_new_empty_simple("video/x-raw");
        if (!isJpeg && !format.pixelFormat.isEmpty())
            gst_caps_set_simple(
                caps, "format", G_TYPE_STRING, format.pixelFormat.toUtf8().constData(), nullptr);
        if (!chosen.isEmpty())
            gst_caps_set_simple(caps, "width", G_TYPE_INT, chosen.width(), "height", G_TYPE_INT,
                chosen.height(), nullptr);
        g_object_set(filter, "caps", caps, nullptr);
        gst_caps_unref(caps);
        gst_bin_add_many(GST_BIN(pipeline), source, filter, nullptr);
        if (!gst_element_link(source, filter)) {
            *err = QStringLiteral("The camera could not be linked.");
            return false;
        }
        GstElement* last = filter;
        if (isJpeg) {
            GstElement* decoder = makeElement("jpegdec", err);
            if (!decoder)
                return false;
            gst_bin_add(GST_BIN(pipeline), decoder);
            // The error text may still be empty here; open() then uses its general message.
            if (!gst_element_link(filter, decoder))
                return false;
            last = decoder;
        }
        return addTail(last, err);
    }

    // The size is not empty here, as open() refuses a synthetic camera without one. All that the
    // pusher thread reads is set before open() starts it.
    bool buildSynthetic(QSize chosen, QString* err)
    {
        GstElement* source = makeElement("appsrc", err);
        if (!source)
            return false;
        const CameraFormat format = PickFormat(camera, chosen);
        // Rounded and kept within 1 to 60, so pushFrames() can divide by it: 29.97 gives 30 and
        // 0.4 gives 1.
        fps = qBound(1, int(format.maxFps + 0.5), 60);
        // The page is drawn on the pusher thread: drawing 5 MP takes a while, as a real camera's
        // start does, and must not hold up the caller.
        pageSize = chosen;
        skew = SyntheticRegistry::skewFromEnvironment();
        startDelayMs = SyntheticRegistry::startDelayFromEnvironment();
        GstCaps* caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "RGB", "width",
            G_TYPE_INT, chosen.width(), "height", G_TYPE_INT, chosen.height(), "framerate",
            GST_TYPE_FRACTION, fps, 1, nullptr);
        // Like a camera: live, stamped on arrival, and an old frame dropped when the reader lags.
        g_object_set(source, "caps", caps, "is-live", TRUE, "format", GST_FORMAT_TIME,
            "do-timestamp", TRUE, "max-buffers", guint64(1), "leaky-type",
            GST_APP_LEAKY_TYPE_DOWNSTREAM, nullptr);
        gst_caps_unref(caps);
        gst_bin_add(GST_BIN(pipeline), source);
        // Borrowed: the pipeline owns the element, so the pointer is good until teardown()
        // releases the pipeline.
        appsrc = source;
        return addTail(source, err);
    }

    // Draws the page once and then sends the same pixels every period until it is stopped, the
    // camera is unplugged or the appsrc refuses a buffer. Failures are posted on the bus, so they
    // reach the owner by the same route as those of a real device.
    void pushFrames()
    {
        using clock = std::chrono::steady_clock;
        // Whole microseconds: 15 frames a second give 66666.
        const auto period = std::chrono::microseconds(1000000 / fps);
        // Taken before the drawing, so drawing counts towards the delay: with a delay of 1000 ms
        // and 300 ms of drawing, the first frame is due after 1000 ms, not 1300.
        const auto firstFrame = clock::now() + std::chrono::milliseconds(startDelayMs);
        const QImage page
            = SyntheticCamera::drawPage(pageSize, skew).convertToFormat(QImage::Format_RGB888);
        // The message copies the error, so it is freed here; posting hands the message itself
        // over.
        auto postError = [this](GstResourceError code, const char* text) {
            GError* e = g_error_new_literal(GST_RESOURCE_ERROR, code, text);
            gst_element_post_message(appsrc, gst_message_new_error(GST_OBJECT(appsrc), e, nullptr));
            g_error_free(e);
        };
        if (page.isNull()) {
            postError(GST_RESOURCE_ERROR_FAILED, "Not enough memory for the picture.");
            return;
        }
        if (SyntheticRegistry::isBusy()) {
            // As v4l2src reports a device that another program streams from.
            postError(GST_RESOURCE_ERROR_BUSY, "The camera is busy: another program uses it.");
            return;
        }
        auto next = std::max(firstFrame, clock::now());
        while (true) {
            {
                std::unique_lock<std::mutex> lock(mutex);
                // Sleeps until the frame is due but wakes at once for teardown(). The predicate
                // also catches a stop that was set before the wait began.
                if (changed.wait_until(lock, next, [this] { return stopPusher; }))
                    return;
            }
            if (!SyntheticRegistry::isPlugged(camera.id)) {
                postError(GST_RESOURCE_ERROR_NOT_FOUND, "The camera was removed.");
                return;
            }
            // The stream stays open but silent, so the start limit can run out. The due time still
            // moves on by a period, or the loop would spin.
            if (SyntheticRegistry::framesHeld()) {
                next = std::max(next + period, clock::now());
                continue;
            }
            auto* keep = new QImage(page); // shares the pixels; freed with the buffer
            // Marked read-only because the buffers share the page's pixels: an element that wants
            // to write has to make a copy.
            GstBuffer* buffer = gst_buffer_new_wrapped_full(GST_MEMORY_FLAG_READONLY,
                const_cast<uchar*>(keep->constBits()), gsize(keep->sizeInBytes()), 0,
                gsize(keep->sizeInBytes()), keep,
                [](gpointer p) { delete static_cast<QImage*>(p); });
            gsize offset[GST_VIDEO_MAX_PLANES] = { 0 };
            // Qt pads rows to a multiple of 4 bytes: a width of 1366 takes 4098 bytes and has a
            // stride of 4100. The video meta passes that stride on.
            gint stride[GST_VIDEO_MAX_PLANES] = { int(keep->bytesPerLine()) };
            gst_buffer_add_video_meta_full(buffer, GST_VIDEO_FRAME_FLAG_NONE, GST_VIDEO_FORMAT_RGB,
                guint(keep->width()), guint(keep->height()), 1, offset, stride);
            // Takes over the buffer whatever the result. Another result than OK means the pipeline
            // is stopping or has ended.
            if (gst_app_src_push_buffer(GST_APP_SRC(appsrc), buffer) != GST_FLOW_OK)
                return;
            // Counted from the due time, not from now, so the time a push takes does not slow the
            // rate.
            next += period;
            const auto now = clock::now();
            if (next < now)
                next = now; // behind: skip, as a camera drops frames rather than bunching them
        }
    }

    // Does no harm when nothing is open, so every failure path may call it. It joins the pusher
    // and the streaming threads and must not run on any of them.
    void teardown()
    {
        ++generation; // queued reports of this run are dropped
        startTimer.stop();
        // The pusher goes first because it uses the appsrc, which dies with the pipeline.
        if (pusher.joinable()) {
            {
                // Set under the mutex, or the pusher could miss it between testing the predicate
                // and falling asleep. The lock is released before join(), as the pusher needs it
                // to wake up.
                std::lock_guard<std::mutex> lock(mutex);
                stopPusher = true;
            }
            changed.notify_all();
            pusher.join();
        }
        if (pipeline) {
            gst_element_set_state(pipeline, GST_STATE_NULL); // joins the streaming threads
            GstBus* bus = gst_element_get_bus(pipeline);
            // The handler holds a bare pointer to this Private, so it is taken off the bus before
            // both are let go.
            gst_bus_set_sync_handler(bus, nullptr, nullptr, nullptr);
            gst_object_unref(bus);
            gst_object_unref(pipeline);
        }
        pipeline = nullptr;
        appsrc = nullptr;
        // Cleared only after the threads have ended, or a last frame could fill these fields
        // again.
        std::lock_guard<std::mutex> lock(mutex);
        latest = QImage();
        size = QSize();
        count = 0;
        error.clear();
        stopPusher = false;
    }
};

CameraStream::CameraStream(QObject* parent)
    : QObject(parent)
    , d(new Private)
{
    d->q = this;
    d->startTimer.setSingleShot(true);
    connect(&d->startTimer, &QTimer::timeout, this, [this] { d->onStartTimeout(); });
}

// The threads use bare pointers into d, so they have to be joined while it still exists.
CameraStream::~CameraStream() { close(); }

// May be called while streaming and holds from the next frame on. The callback runs on the
// streaming thread and stays set across close() and open(); an empty one ends the calls.
void CameraStream::setFrameCallback(FrameCallback callback)
{
    std::lock_guard<std::mutex> lock(d->mutex);
    d->callback = std::move(callback);
}

// True means only that the pipeline was started; started() or failed() tells later how it went. On
// false the stream is closed and error, if given, holds the reason.
bool CameraStream::open(const CameraInfo& camera, QSize size, QString* error)
{
    close();
    QString err;
    auto fail = [&](const QString& message) {
        if (error)
            *error = message;
        d->teardown();
        d->camera = CameraInfo();
        return false;
    };
    if (!CameraBackend::initGstreamer(&err))
        return fail(err);
    if (!camera.isValid() || (!camera.isSynthetic && camera.devicePath.isEmpty()))
        return fail(QStringLiteral("No camera was given."));
    if (camera.isSynthetic && !SyntheticRegistry::isPlugged(camera.id))
        return fail(QStringLiteral("The camera is not connected."));
    if (!canOpen(camera, &err))
        return fail(err);
    const QList<QSize> sizes = camera.pictureSizes();
    // The result is still empty when the camera lists no sizes. A real camera then chooses for
    // itself, but a synthetic one needs a size to draw and is refused below.
    if (size.isEmpty())
        size = sizes.value(0);
    else if (!sizes.isEmpty() && !sizes.contains(size))
        return fail(QStringLiteral("The camera does not offer %1 x %2.")
                        .arg(size.width())
                        .arg(size.height()));
    if (camera.isSynthetic && size.isEmpty())
        return fail(QStringLiteral("No picture size was given."));

    d->camera = camera;
    {
        std::lock_guard<std::mutex> lock(d->mutex);
        d->size = size;
    }
    d->pipeline = gst_pipeline_new("camera");
    GstBus* bus = gst_element_get_bus(d->pipeline);
    // Installed before anything is built or started, so that no early error is missed.
    gst_bus_set_sync_handler(bus, &Private::onBusMessage, d.get(), nullptr);
    gst_object_unref(bus);
    const bool built
        = camera.isSynthetic ? d->buildSynthetic(size, &err) : d->buildCamera(size, &err);
    if (!built)
        return fail(err.isEmpty() ? QStringLiteral("The video path could not be built.") : err);

    // A refused start may already have left its cause in d->error, which says more than the
    // general text. The failed() queued with it is dropped, because fail() raises the generation,
    // so the caller hears of it only through the return value.
    if (gst_element_set_state(d->pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        std::lock_guard<std::mutex> lock(d->mutex);
        err = d->error.isEmpty() ? QStringLiteral("The camera could not be started.") : d->error;
    }
    if (!err.isEmpty())
        return fail(err);
    // Started after the state change, since an appsrc refuses buffers before that.
    if (camera.isSynthetic)
        d->pusher = std::thread([p = d.get()] { p->pushFrames(); });

    // Most failures (busy device, refused format) show only once the camera negotiates, on the
    // streaming thread: they arrive as failed(), as does a camera that stays silent.
    d->startTimer.start(d->startLimitMs);
    return true;
}

// Opens the device for a moment without streaming, which finds a missing node or missing rights at
// once. A busy camera usually passes, as V4L2 lets several programs open one device, and shows
// only when streaming starts.
bool CameraStream::canOpen(const CameraInfo& camera, QString* error)
{
    auto refuse = [&](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!camera.isValid())
        return refuse(QStringLiteral("No camera was given."));
    if (camera.isSynthetic) {
        if (SyntheticRegistry::isUnbindable(camera.id))
            return refuse(QStringLiteral("The camera cannot be opened."));
        return true;
    }
    // O_NONBLOCK keeps the call from waiting on the device, and O_CLOEXEC keeps the descriptor out
    // of child processes.
    const int fd
        = ::open(camera.devicePath.toLocal8Bit().constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(QStringLiteral("The camera cannot be opened: %1")
                          .arg(QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
    return true;
}

// Takes effect at the next open(); a timer already running is left alone.
void CameraStream::setStartLimit(int milliseconds) { d->startLimitMs = qMax(1, milliseconds); }

int CameraStream::startLimit() const { return d->startLimitMs; }

// Also frees the spare frame buffers, which teardown() alone leaves in the pool. Pictures already
// handed out stay valid until their holders drop them.
void CameraStream::close()
{
    d->teardown();
    d->camera = CameraInfo();
    d->frames.release(); // the streaming thread is gone
}

// Also true before the first frame, and after a running stream is lost until its owner closes it.
bool CameraStream::isOpen() const { return d->pipeline != nullptr; }

CameraInfo CameraStream::camera() const { return d->camera; }

QSize CameraStream::frameSize() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->size;
}

// Shares the pixels with the stored frame. The pool reuses a buffer only when its last QImage is
// gone, so the picture does not change under the caller. Null before the first frame and after
// close().
QImage CameraStream::latestFrame() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->latest;
}

quint64 CameraStream::frameCount() const
{
    std::lock_guard<std::mutex> lock(d->mutex);
    return d->count;
}
