// The live view's camera search, its video and picture controls, and the frame hand-over.
#include "VideoWidget.h"

#include "CustomEvents.h"
#include "Folivant.h"
#include "LiveFrame.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "VideoEditWidget.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <new>

namespace {

// A camera that sends no picture within this time counts as refusing to stream.
constexpr int kStartLimitMs = 4000;

bool videoControl(int property, CameraControl* control)
{
    switch (property) {
    case 0:
        *control = CameraControl::Brightness;
        return true;
    case 1:
        *control = CameraControl::Contrast;
        return true;
    case 3:
        *control = CameraControl::Saturation;
        return true;
    case 4:
        *control = CameraControl::Sharpness;
        return true;
    default:
        return false;
    }
}

} // namespace

VideoWidget::VideoWidget(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Overlay = new VideoEditWidget(this);
}

VideoWidget::~VideoWidget()
{
    // A snapshot's file being written is finished; it is listed with the folder next time. Its
    // failure can no longer be shown in a window.
    if (snapshotWrite) {
        snapshotWrite->wait();
        if (!unreportedWriteFailure.isEmpty())
            std::fprintf(stderr, "Folivant: the snapshot could not be written: %s\n",
                qPrintable(unreportedWriteFailure));
    }
    Stop();
    ReleaseGraph();
    // No frame callback runs any more; a frame event still queued goes with the object.
    // The overlay goes first: hiding it while this widget is torn down would write into a
    // half-destroyed owner.
    delete Overlay;
    Overlay = nullptr;
}

const CameraTable& VideoWidget::cameraTable()
{
    static const CameraTable table = CameraTable::load();
    return table;
}

bool VideoWidget::StartVideo()
{
    if (!FindCamera())
        return false;
    if (!BuildGraph())
        return false;
    return Run();
}

bool VideoWidget::StopVideo()
{
    const bool stopped = Stop();
    if (stopped)
        ReleaseGraph();
    return stopped;
}

bool VideoWidget::HasCamera() { return FindCamera(); }

void VideoWidget::ChangeResolution(const QString& size)
{
    // Emptying the resolution list (at exit) says nothing about the camera.
    if (size.isEmpty())
        return;
    SelectedResolution = size;
    Stop();
    ReleaseGraph();
    StartVideo();
}

void VideoWidget::GetFormats(QStringList& out) const { out = Formats; }

bool VideoWidget::FindCamera()
{
    if (!monitor)
        monitor = new CameraMonitor(this);
    if (!monitor->isRunning() && !monitor->start())
        return false;
    const QList<CameraInfo> cameras = monitor->cameras();
    if (cameras.isEmpty()) {
        Prompts::information(nullptr, tr("提示"), tr("找不到设备！"));
        return false;
    }
    const CameraTable& table = cameraTable();
    for (const CameraInfo& camera : cameras) {
        // The ids as the device path spells them, the vendor's at 24 and the product's at 33.
        const QString name = camera.displayName().left(512);
        const QString vendor = name.mid(24, 4);
        const QString product = name.mid(33, 4);
        const CameraTableRow* row = table.find(vendor, product);
        if (!row)
            continue;
        VendorId = vendor;
        ProductId = product;
        CameraClass = row->cameraClass;
        const QSize page = CameraTable::classPictureSize(row->cameraClass);
        if (MainWindowPtr && !page.isEmpty()) {
            MainWindowPtr->PageWidth = page.width();
            MainWindowPtr->PageHeight = page.height();
        }
        if (!CameraStream::canOpen(camera)) {
            Prompts::information(this, tr("错误"), tr("BindToStorage 错误"));
            continue;
        }
        device = camera;
        state = State::CameraHeld;
        return true;
    }
    Prompts::information(nullptr, tr("提示"), tr("找不到设备！"));
    return false;
}

bool VideoWidget::BuildGraph()
{
    if (!device.isValid())
        return false;
    if (!graph) {
        graph = std::make_unique<CameraStream>();
        graph->setStartLimit(kStartLimitMs);
        graph->setFrameCallback([this](const QImage& frame) { OnFrame(frame); });
        connect(graph.get(), &CameraStream::started, this, &VideoWidget::onStarted);
        connect(graph.get(), &CameraStream::failed, this, &VideoWidget::onFailed);
    }
    ConfigureCapture(); // a size the camera lacks leaves it at its own
    state = State::GraphBuilt;
    return true;
}

int VideoWidget::ConfigureCapture()
{
    Formats.clear();
    for (const CameraFormat& format : device.formats)
        if (format.size.width() > 800)
            Formats.append(ResolutionText(format.size));
    streamSize = QSize();
    for (const CameraFormat& format : device.formats) {
        if (ResolutionText(format.size) == SelectedResolution) {
            streamSize = format.size;
            break;
        }
    }
    return 0;
}

bool VideoWidget::Run()
{
    if (state == State::Running)
        return true;
    if (state == State::Paused) {
        paused = false;
        state = State::Running;
        return true;
    }
    QString error;
    const bool opened = graph && (state == State::GraphBuilt || state == State::Stopped)
        && graph->open(device, streamSize, &error);
    if (!opened) {
        Prompts::information(this, tr("错误"), tr("错误信息:\n\n设备已经被其他程序使用."));
        return false;
    }
    firstFrameSeen = false;
    paused = false;
    state = State::Running;
    return true;
}

bool VideoWidget::Pause()
{
    if (state == State::Paused)
        return true;
    if (state != State::Running)
        return false;
    paused = true;
    state = State::Paused;
    return true;
}

bool VideoWidget::Stop()
{
    if (!graph || state == State::Idle || state == State::CameraHeld)
        return true;
    graph->close(); // no frame arrives once it returns
    paused = false;
    state = State::Stopped;
    return true;
}

void VideoWidget::ReleaseGraph()
{
    if (graph)
        graph->close();
    {
        // No frame comes any more: the one still on its way would only be kept until the next
        // video, as would the turned pictures' spare buffers.
        std::lock_guard<std::mutex> lock(handOver);
        if (pendingLive)
            QCoreApplication::removePostedEvents(this, CustomEvents::LiveFrameEvent);
        pendingLive = nullptr;
    }
    pool.release();
    paused = false;
    device = CameraInfo();
    state = State::Idle;
    endSnapshotRequest();
}

// --- Picture controls --------------------------------------------------------------------------

int VideoWidget::GetVideoProperty(int property, int* min, int* max)
{
    CameraControl control;
    if (!videoControl(property, &control) || !device.isValid() || !min || !max)
        return 0;
    const CameraControls controls(device);
    CameraControlRange range;
    if (!controls.range(control, &range))
        return 0;
    int value = 0;
    controls.value(control, &value);
    *min = range.minimum;
    *max = range.maximum;
    return value;
}

int VideoWidget::GetCameraProperty(int property, int* min, int* max)
{
    if (property != 4 || !device.isValid() || !min || !max)
        return 0;
    const CameraControls controls(device);
    CameraControlRange range;
    if (!controls.range(CameraControl::Exposure, &range))
        return 0;
    int value = 0;
    controls.value(CameraControl::Exposure, &value);
    *min = range.minimum;
    *max = range.maximum;
    return value;
}

void VideoWidget::SetVideoProperty(int property, int value)
{
    CameraControl control;
    if (!videoControl(property, &control) || !device.isValid())
        return;
    CameraControls(device).setValue(control, value);
}

void VideoWidget::SetExposure(int value, int flags)
{
    if (!device.isValid())
        return;
    CameraControls controls(device);
    if (flags & 1) {
        controls.setAutoExposure(true);
        return;
    }
    // An exposure time of its own holds only once the camera's automatic exposure is off.
    controls.setAutoExposure(false);
    controls.setValue(CameraControl::Exposure, value);
}

// --- Frames ------------------------------------------------------------------------------------

void VideoWidget::OnFrame(const QImage& frame)
{
    if (paused)
        return; // a paused video sends nothing: the picture stands still
    // While a snapshot's file is written the two cores a document camera's PC may have go to
    // it: the live picture stands still for that moment instead of slowing it down.
    if (writingSnapshot)
        return;
    try {
        const QImage picture = LiveFramePicture(
            frame, CaptureRotation, CaptureGrayOn, CaptureThresholdOn, CaptureThreshold, pool);
        if (picture.isNull())
            return;
        if (SnapshotRequested.exchange(false)) {
            QCoreApplication::postEvent(this, new SnapshotFrameEvent(picture));
            return;
        }
        // One frame waits at most: a GUI thread held up (a question open) finds the newest.
        std::lock_guard<std::mutex> lock(handOver);
        if (pendingLive) {
            pendingLive->Picture = picture;
            ++superseded;
            return;
        }
        pendingLive = new LiveFrameEvent(picture);
        QCoreApplication::postEvent(this, pendingLive);
    } catch (const std::bad_alloc& e) {
        reportOutOfMemory(QString::fromLocal8Bit(e.what()));
    }
}

void VideoWidget::reportOutOfMemory(const QString& what)
{
    // Once per video, on the GUI thread; the frame is lost.
    if (memoryReported.exchange(true))
        return;
    QPointer<VideoWidget> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, what] {
            if (self)
                Prompts::critical(
                    nullptr, QString(), QStringLiteral("Because of this error: ") + what);
        },
        Qt::QueuedConnection);
}

bool VideoWidget::event(QEvent* e)
{
    if (e->type() == CustomEvents::LiveFrameEvent) {
        showFrame(static_cast<LiveFrameEvent*>(e));
        return QWidget::event(e);
    }
    if (e->type() == CustomEvents::SnapshotFrameEvent)
        return saveSnapshot(static_cast<SnapshotFrameEvent*>(e));
    return QWidget::event(e);
}

void VideoWidget::showFrame(LiveFrameEvent* e)
{
    {
        std::lock_guard<std::mutex> lock(handOver);
        if (pendingLive == e)
            pendingLive = nullptr;
        LatestFrame = std::move(e->Picture);
    }
    DisplayFrame = LatestFrame;
    update();
}

void VideoWidget::paintEvent(QPaintEvent* e)
{
    e->accept();
    if (DisplayFrame.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(LiveDisplayRect(size(), DisplayFrame.size()), DisplayFrame);
}

void VideoWidget::resizeEvent(QResizeEvent* e)
{
    Overlay->setGeometry(rect());
    QWidget::resizeEvent(e);
}

void VideoWidget::hideEvent(QHideEvent* e) { QWidget::hideEvent(e); }

// --- Outcome of an open ------------------------------------------------------------------------

void VideoWidget::onStarted()
{
    firstFrameSeen = true;
    memoryReported = false;
}

void VideoWidget::onFailed(const QString&)
{
    if (state != State::Running && state != State::Paused)
        return;
    reportFailure(!firstFrameSeen);
}

void VideoWidget::reportFailure(bool beforeFirstFrame)
{
    // A question open on the GUI thread finishes first; the report follows it.
    if (Prompts::ModalDepth() > 0) {
        QPointer<VideoWidget> self(this);
        QTimer::singleShot(50, this, [self, beforeFirstFrame] {
            if (self && self->IsRunning())
                self->reportFailure(beforeFirstFrame);
        });
        return;
    }
    if (beforeFirstFrame)
        Prompts::information(this, tr("错误"), tr("错误信息:\n\n设备已经被其他程序使用."));
    else
        Prompts::information(this, tr("错误"), tr("视频已中断，请检查设备！"));
    if (Dialog)
        Dialog->PreviewFailed();
    else
        StopVideo();
}
