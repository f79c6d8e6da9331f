/*
 * Draws the live video or a still picture into a child widget that follows its host's size, and
 * turns mouse drags into a selection. showVideo, showImage and showNothing switch the source and
 * first cut the connections to the former video. New frames come in through onFrameReady, which
 * stores the frame and schedules a repaint; paintEvent draws from that stored state. The selection
 * is held as fractions of the picture and turned into pixels through referenceSize(), so it
 * outlives a change of source. The list of views has no lock.
 */
#include "LiveView.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {
QList<LiveView*>& allViews()
{
    // Holds plain pointers: the constructor adds the view and the destructor removes it, so no
    // entry outlives its widget.
    static QList<LiveView*> views;
    return views;
}
const QColor Background(32, 32, 36);
}

void NotifyImageChanged(const ImageObject* image)
{
    for (LiveView* view : allViews()) {
        // Without the null check, a null image would match each view that has no image and repaint
        // it.
        if (image && view->isShowing(image))
            view->update();
    }
}

void ImageObject::changed()
{
    ++revision;
    NotifyImageChanged(this);
}

LiveView::LiveView(QWidget* host)
    : QWidget(host)
{
    // Qt no longer clears the widget before painting, so paintEvent has to cover the whole area
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
    setCursor(Qt::ArrowCursor);
    if (host) {
        host->installEventFilter(this);
        setGeometry(host->rect());
    }
    allViews().append(this);
    show();
}

LiveView::~LiveView() { allViews().removeAll(this); }

bool LiveView::eventFilter(QObject* watched, QEvent* event)
{
    // The host has its new size by the time this event arrives. The base class result is passed
    // on, so the host still handles its own resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void LiveView::showVideo(std::shared_ptr<VideoObject> newVideo, ZelvoHandle newVideoHandle,
    ZelvoViewCallback callback, void* user, ZelvoHandle ownHandle)
{
    // The old connections go first: a late frame of the former video would otherwise run
    // onFrameReady against the new one.
    disconnect(frameConnection);
    disconnect(closedConnection);
    image.reset();
    video = std::move(newVideo);
    videoHandle = newVideoHandle;
    viewCallback = callback;
    viewUser = user;
    viewHandle = ownHandle;
    videoFrame = QImage();
    // The callback is due at the next frameReady that yields a frame, even if a current frame is
    // already at hand and painted now.
    awaitingFirstFrame = video != nullptr;
    if (video) {
        frameConnection
            = connect(video.get(), &VideoObject::frameReady, this, &LiveView::onFrameReady);
        // The video stays set after its stream closes, so only the background shows, while
        // lastVideoSize still gives selections a size.
        closedConnection = connect(video.get(), &VideoObject::streamClosed, this, [this] {
            videoFrame = QImage();
            update();
        });
        videoFrame = video->currentFrame();
        if (!videoFrame.isNull())
            lastVideoSize = videoFrame.size();
        else if (video->frameSize().isValid())
            lastVideoSize = video->frameSize();
    }
    update();
}

void LiveView::showImage(std::shared_ptr<ImageObject> newImage)
{
    disconnect(frameConnection);
    disconnect(closedConnection);
    // Taken before the frame is dropped, so that a selection on a still is reported in video
    // pixels: half the width of a 960-pixel still is 960 after a 1920-pixel video.
    if (video && !videoFrame.isNull())
        lastVideoSize = videoFrame.size();
    video.reset();
    videoHandle = 0;
    videoFrame = QImage();
    awaitingFirstFrame = false;
    image = std::move(newImage);
    update();
}

void LiveView::showNothing()
{
    // Overlay text, message, selection and lastVideoSize are left as they are; only the source
    // goes.
    disconnect(frameConnection);
    disconnect(closedConnection);
    video.reset();
    image.reset();
    videoFrame = QImage();
    awaitingFirstFrame = false;
    update();
}

void LiveView::onFrameReady()
{
    if (!video)
        return;
    videoFrame = video->currentFrame();
    if (videoFrame.isNull())
        return;
    lastVideoSize = videoFrame.size();
    update();
    if (awaitingFirstFrame) {
        // Cleared before the call, so a callback that leads back here does not report the same
        // start twice.
        awaitingFirstFrame = false;
        if (viewCallback) {
            // A callback may release this view; nothing of it is touched afterwards.
            viewCallback(viewHandle, ZelvoViewVideoState, videoHandle, ZelvoViewVideoShowing,
                viewUser);
        }
    }
}

void LiveView::setOverlayText(const QString& newText, const QColor& colour)
{
    text = newText;
    textColour = colour;
    update();
}

void LiveView::setMessage(const QString& newMessage)
{
    message = newMessage;
    update();
}

void LiveView::setSelecting(bool on)
{
    selecting = on;
    // Ends a drag in progress, so its later moves and release are ignored; a selection already
    // made stays.
    dragging = false;
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    update();
}

void LiveView::setSelectionCallback(ZelvoViewSelectionCallback callback, void* user, ZelvoHandle own)
{
    selectionCallback = callback;
    selectionUser = user;
    // The video callback reports the same handle, so this call and showVideo must be given the
    // same one.
    viewHandle = own;
}

QImage LiveView::shownPicture() const
{
    if (video)
        return videoFrame;
    return image ? image->image : QImage();
}

QSize LiveView::referenceSize() const
{
    if (video) {
        const QSize s = videoFrame.isNull() ? video->frameSize() : videoFrame.size();
        if (s.isValid() && !s.isEmpty())
            return s;
    }
    if (lastVideoSize.isValid() && !lastVideoSize.isEmpty())
        return lastVideoSize;
    return image ? image->image.size() : QSize();
}

bool LiveView::selection(QRect* out) const
{
    // Fractions are cut down to whole pixels: x 0.25 and width 0.5 of 1920 give 480 and 960. A
    // sliver of 0.0004 becomes width 0 and counts as no selection, though out has been written by
    // then.
    const QSize ref = referenceSize();
    if (relativeSelection.isEmpty() || !ref.isValid() || ref.isEmpty())
        return false;
    *out = QRect(int(relativeSelection.x() * ref.width()), int(relativeSelection.y() * ref.height()),
        int(relativeSelection.width() * ref.width()), int(relativeSelection.height() * ref.height()));
    return !out->isEmpty();
}

void LiveView::setSelection(const QRect& rect)
{
    const QSize ref = referenceSize();
    if (!ref.isValid() || ref.isEmpty() || rect.isEmpty()) {
        clearSelection();
        return;
    }
    // Parts outside the picture are cut off: x -192 and width 384 on 1920 become 0 to 0.1. A
    // rectangle wholly outside leaves no selection. The selection callback is not called from
    // here, only after a drag.
    relativeSelection = QRectF(double(rect.x()) / ref.width(), double(rect.y()) / ref.height(),
        double(rect.width()) / ref.width(), double(rect.height()) / ref.height())
                            .intersected(QRectF(0, 0, 1, 1));
    update();
}

void LiveView::clearSelection()
{
    relativeSelection = QRectF();
    dragging = false;
    update();
}

QRectF LiveView::pictureRect() const
{
    const QImage picture = shownPicture();
    if (picture.isNull() || width() <= 0 || height() <= 0)
        return QRectF(rect());
    // Small pictures are enlarged too. A 1920 x 1080 frame in an 800 x 600 widget becomes 800 x
    // 450, with bars of 75 above and below.
    QSizeF size = picture.size();
    size.scale(QSizeF(this->size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QPointF LiveView::toRelative(const QPointF& p) const
{
    const QRectF area = pictureRect();
    if (area.width() <= 0 || area.height() <= 0)
        return {};
    // Points on the bars stick to the picture's edge: with that frame, y 30 gives -0.1 and is held
    // at 0.
    return QPointF(qBound(0.0, (p.x() - area.x()) / area.width(), 1.0),
        qBound(0.0, (p.y() - area.y()) / area.height(), 1.0));
}

void LiveView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Background);
    const QImage picture = shownPicture();
    const QRectF area = pictureRect();
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(area, picture);
    }
    if (!relativeSelection.isEmpty()) {
        const QRectF sel(area.x() + relativeSelection.x() * area.width(),
            area.y() + relativeSelection.y() * area.height(), relativeSelection.width() * area.width(),
            relativeSelection.height() * area.height());
        painter.fillRect(sel, QColor(0, 120, 215, 50));
        painter.setPen(QPen(QColor(255, 200, 0), 2, Qt::DashLine));
        painter.drawRect(sel);
    }
    if (!text.isEmpty()) {
        QFont font = painter.font();
        // Text grows with the widget, 40 pixels at a height of 560, but never falls below 14.
        font.setPixelSize(qMax(14, height() / 14));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(textColour);
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    if (!message.isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(qMax(12, height() / 28));
        font.setBold(false);
        painter.setFont(font);
        const int band = painter.fontMetrics().height() * 2;
        const QRect line(0, height() - band, width(), band);
        painter.fillRect(line, QColor(0, 0, 0, 160));
        painter.setPen(Qt::white);
        painter.drawText(line, Qt::AlignCenter, message);
    }
}

void LiveView::mousePressEvent(QMouseEvent* event)
{
    if (!selecting || event->button() != Qt::LeftButton || shownPicture().isNull()) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging = true;
    dragStart = toRelative(event->position());
    // The old selection goes at the press, so a plain click clears it without a callback.
    relativeSelection = QRectF();
    update();
}

void LiveView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging)
        return;
    // Normalising lets the user drag up or to the left as well.
    relativeSelection = QRectF(dragStart, toRelative(event->position())).normalized();
    update();
}

void LiveView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragging || event->button() != Qt::LeftButton)
        return;
    dragging = false;
    relativeSelection = QRectF(dragStart, toRelative(event->position())).normalized();
    if (relativeSelection.width() <= 0 || relativeSelection.height() <= 0)
        relativeSelection = QRectF();
    update();
    // Comes last, with the selection already stored, so the callback can read it through
    // selection().
    if (!relativeSelection.isEmpty() && selectionCallback)
        selectionCallback(viewHandle, ZelvoViewSelectionMade, 0, selectionUser);
}
