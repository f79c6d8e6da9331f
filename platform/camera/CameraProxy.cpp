// The camera layer as the programs see it: the calls of Camera.h passed to libzelvoCamera.so,
// opened from the program folder the first time one is made. Without the library no camera is
// found and every call fails with the reason.
#include "CameraModule.h"

#include "Module.h"

namespace {

// Null when the library or its table cannot be had; the reason then goes to error, if one was
// given.
const CameraModule::Api* module(QString* error = nullptr)
{
    return OpenModuleTable<CameraModule::Api>(
        CameraModule::Name, CameraModule::Entry, CameraModule::ApiVersion, error);
}

// Asks for the module once more just to learn the reason, as the constructors do not keep it. The
// result is always false, so that callers can return it directly.
bool missing(QString* error)
{
    QString why;
    module(&why);
    if (error)
        *error = QStringLiteral("The camera library cannot be loaded: ") + why;
    return false;
}

} // namespace

// Unlike the struct of the same name in CameraMonitor.cpp, this one holds no list or state, only
// the table and the library's monitor behind the handle.
struct CameraMonitor::Private {
    const CameraModule::Api* api = nullptr;
    void* handle = nullptr;
};

CameraMonitor::CameraMonitor(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->api = module();
    // Without the library the handle stays null, and the methods below test the handle alone: it
    // is only ever set when api is.
    if (d->api)
        d->handle = d->api->createMonitor([this](const CameraInfo& camera, bool added) {
            // Turns the single callback of the table back into the two signals. It captures this
            // object, so the library's monitor must not outlive it.
            if (added)
                emit cameraAdded(camera);
            else
                emit cameraRemoved(camera);
        });
}

// Destroying the library's monitor here ends the callbacks into this object before its own parts
// go.
CameraMonitor::~CameraMonitor()
{
    if (d->handle)
        d->api->destroyMonitor(d->handle);
}

bool CameraMonitor::start(QString* error)
{
    // Only start() explains a missing library; the getters below answer with empty values.
    return d->handle ? d->api->startMonitor(d->handle, error) : missing(error);
}

void CameraMonitor::stop()
{
    if (d->handle)
        d->api->stopMonitor(d->handle);
}

bool CameraMonitor::isRunning() const { return d->handle && d->api->isMonitorRunning(d->handle); }

QList<CameraInfo> CameraMonitor::cameras() const
{
    // Without a handle this is an empty list, the same answer as when no camera is plugged.
    return d->handle ? d->api->cameras(d->handle) : QList<CameraInfo>();
}

CameraInfo CameraMonitor::camera(const QString& id) const
{
    return d->handle ? d->api->camera(d->handle, id) : CameraInfo();
}

// The counterpart of the monitor's struct: the frames, the size and the open state stay on the
// library's side.
struct CameraStream::Private {
    const CameraModule::Api* api = nullptr;
    void* handle = nullptr;
};

CameraStream::CameraStream(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->api = module();
    // The lambdas relay the library's signals as this object's own and, like the monitor's
    // callback, depend on the destructor to end them.
    if (d->api)
        d->handle = d->api->createStream(
            [this] { emit started(); }, [this](const QString& message) { emit failed(message); });
}

CameraStream::~CameraStream()
{
    if (d->handle)
        d->api->destroyStream(d->handle);
}

void CameraStream::setFrameCallback(FrameCallback callback)
{
    // The callback is moved on to the library's stream; without one it is dropped, as no frame
    // could come.
    if (d->handle)
        d->api->setFrameCallback(d->handle, std::move(callback));
}

void CameraStream::setStartLimit(int milliseconds)
{
    if (d->handle)
        d->api->setStartLimit(d->handle, milliseconds);
}

// Gives 0 without the library, whatever limit was set before, since setStartLimit keeps no copy
// here.
int CameraStream::startLimit() const { return d->handle ? d->api->startLimit(d->handle) : 0; }

bool CameraStream::open(const CameraInfo& camera, QSize size, QString* error)
{
    return d->handle ? d->api->open(d->handle, camera, size, error) : missing(error);
}

bool CameraStream::canOpen(const CameraInfo& camera, QString* error)
{
    // Static, so there is no handle to test and the table is fetched for the call.
    const CameraModule::Api* api = module();
    return api ? api->canOpen(camera, error) : missing(error);
}

void CameraStream::close()
{
    if (d->handle)
        d->api->close(d->handle);
}

bool CameraStream::isOpen() const { return d->handle && d->api->isOpen(d->handle); }

CameraInfo CameraStream::camera() const
{
    return d->handle ? d->api->streamCamera(d->handle) : CameraInfo();
}

QSize CameraStream::frameSize() const { return d->handle ? d->api->frameSize(d->handle) : QSize(); }

QImage CameraStream::latestFrame() const
{
    // A null image stands for a missing library, so callers have to check isNull() before using
    // it.
    return d->handle ? d->api->latestFrame(d->handle) : QImage();
}

quint64 CameraStream::frameCount() const { return d->handle ? d->api->frameCount(d->handle) : 0; }

// Only stores the record; the library is not asked for until a control is used.
CameraControls::CameraControls(const CameraInfo& camera)
    : info(camera)
{
}

CameraControls::~CameraControls() = default;

bool CameraControls::range(CameraControl control, CameraControlRange* out) const
{
    // The record is sent along each time, as the library builds a new CameraControls per call. A
    // missing library gives plain false and leaves out untouched, so it looks the same as a
    // control the camera lacks.
    const CameraModule::Api* api = module();
    return api && api->controlRange(info, control, out);
}

bool CameraControls::value(CameraControl control, int* out) const
{
    const CameraModule::Api* api = module();
    return api && api->controlValue(info, control, out);
}

bool CameraControls::setValue(CameraControl control, int value)
{
    // False covers both a missing library and a refused value; there is no error text to tell them
    // apart.
    const CameraModule::Api* api = module();
    return api && api->setControlValue(info, control, value);
}

bool CameraControls::isAutoExposure(bool* on) const
{
    // When this returns false, on has not been written for want of a library, so it must not be
    // read as "manual".
    const CameraModule::Api* api = module();
    return api && api->isAutoExposure(info, on);
}

bool CameraControls::setAutoExposure(bool on)
{
    const CameraModule::Api* api = module();
    return api && api->setAutoExposure(info, on);
}

bool SyntheticCamera::isEnabled()
{
    // Also false without the library, so callers see synthetic cameras as switched off.
    const CameraModule::Api* api = module();
    return api && api->isSyntheticEnabled();
}

bool SyntheticCamera::Plug(quint16 vendorId, quint16 productId)
{
    // The plugged cameras are kept by the library, where its monitors and streams see them;
    // nothing is recorded on this side.
    const CameraModule::Api* api = module();
    return api && api->plug(vendorId, productId);
}

bool SyntheticCamera::Unplug(quint16 vendorId, quint16 productId)
{
    const CameraModule::Api* api = module();
    return api && api->unplug(vendorId, productId);
}

void SyntheticCamera::Unplug()
{
    // Having no result to return, this and the setters below quietly do nothing without the
    // library.
    if (const CameraModule::Api* api = module())
        api->unplugAll();
}

QList<CameraInfo> SyntheticCamera::plugged()
{
    const CameraModule::Api* api = module();
    return api ? api->plugged() : QList<CameraInfo>();
}

QImage SyntheticCamera::drawPage(QSize size, double skewDegrees)
{
    // The page is drawn inside the library, so even this needs it loaded; otherwise the image is
    // null.
    const CameraModule::Api* api = module();
    return api ? api->drawPage(size, skewDegrees) : QImage();
}

void SyntheticCamera::SetBusy(bool busy)
{
    if (const CameraModule::Api* api = module())
        api->setBusy(busy);
}

void SyntheticCamera::HoldFrames(bool hold)
{
    if (const CameraModule::Api* api = module())
        api->holdFrames(hold);
}

void SyntheticCamera::SetControlMissing(CameraControl control, bool missing)
{
    // Inside this body the name missing is the parameter, which hides the helper function above.
    if (const CameraModule::Api* api = module())
        api->setControlMissing(control, missing);
}

void SyntheticCamera::SetUnbindable(quint16 productId, bool unbindable)
{
    if (const CameraModule::Api* api = module())
        api->setUnbindable(productId, unbindable);
}
