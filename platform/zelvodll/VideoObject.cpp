#include "VideoObject.h"

VideoObject::VideoObject(std::shared_ptr<DeviceObject> dev, ZelvoVideoCallback cb, void* cbUser,
    ZelvoVideoLostCallback lostCb, void* lostCbUser)
    : device(std::move(dev))
    , callback(cb)
    , callbackUser(cbUser)
    , lostCallback(lostCb)
    , lostUser(lostCbUser)
{
}

VideoObject::~VideoObject() { close(); }

namespace {
int startLimitMs = 0; // 0: the camera layer's own
}

void VideoObject::setStartLimit(int milliseconds) { startLimitMs = qMax(0, milliseconds); }

bool VideoObject::open(QSize size, QString* error)
{
    stream = std::make_unique<CameraStream>();
    stream->setFrameCallback([this](const QImage& f) { onFrame(f); });
    if (startLimitMs > 0)
        stream->setStartLimit(startLimitMs);
    // The stream opens without waiting for the camera; "ready" and "lost" come through the event
    // loop, never inside the call that opened the video, so a caller's callback never runs before
    // it has its handle. They are queued once more so that a callback may release the video (and
    // with it the stream that signalled).
    connect(stream.get(), &CameraStream::started, this, [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (callback && isOpen())
                    callback(firstHandle, ZelvoVideoReady, callbackUser);
            },
            Qt::QueuedConnection);
    });
    connect(stream.get(), &CameraStream::failed, this, [this](const QString&) {
        // A camera that sends nothing is reported as lost, never as ready; and only once.
        if (!lostCallback || lostReported)
            return;
        lostReported = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (lostCallback && handleCount > 0)
                    lostCallback(firstHandle, lostUser);
            },
            Qt::QueuedConnection);
    });
    if (!stream->open(device->camera, size, error)) {
        stream.reset();
        return false;
    }
    openedSize = stream->frameSize();
    return true;
}

void VideoObject::close()
{
    const bool wasOpen = stream != nullptr;
    if (stream)
        stream->close(); // no frame callback after this
    stream.reset();
    deskew.reset();
    callback = nullptr;
    lostCallback = nullptr;
    {
        QMutexLocker lock(&frameMutex);
        frame = QImage();
    }
    if (wasOpen)
        emit streamClosed();
}

bool VideoObject::isOpen() const { return stream && stream->isOpen(); }

QImage VideoObject::currentFrame() const
{
    QMutexLocker lock(&frameMutex);
    return frame;
}

QSize VideoObject::frameSize() const
{
    QMutexLocker lock(&frameMutex);
    return frame.isNull() ? openedSize : frame.size();
}

void VideoObject::enableDeskew(bool restart)
{
    if (restart)
        deskewRestart = true;
    deskewOn = true;
}

void VideoObject::disableDeskew() { deskewOn = false; }

void VideoObject::onFrame(const QImage& raw)
{
    QImage shown = raw;
    if (deskewOn) {
        if (!deskew)
            deskew = std::make_unique<DeskewTracker>();
        if (deskewRestart.exchange(false))
            deskew->restart();
        shown = deskew->straighten(raw);
    } else {
        deskew.reset(); // switched on again, it starts afresh
    }
    {
        QMutexLocker lock(&frameMutex);
        frame = shown;
    }
    ++worked;
    if (notifyPending.exchange(true)) {
        ++superseded;
    } else {
        QMetaObject::invokeMethod(
            this,
            [this] {
                notifyPending = false;
                emit frameReady();
            },
            Qt::QueuedConnection);
    }
}
