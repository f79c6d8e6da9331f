#pragma once

#include "DllObjects.h"
#include "VideoObject.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

// The live view: a widget filling its host that shows the live video or a still image scaled to
// fit on a dark background, a large overlay text, a message line at the bottom and, in selection
// state, the rectangle the user drags. The selection is kept relative to the picture shown and
// reported in the pixels of a frame of the video (see referenceSize()).
class LiveView : public QWidget {
    Q_OBJECT
public:
    explicit LiveView(QWidget* host);
    ~LiveView() override;

    void showVideo(std::shared_ptr<VideoObject> video, ZelvoHandle videoHandle,
        ZelvoViewCallback callback, void* user, ZelvoHandle viewHandle);
    void showImage(std::shared_ptr<ImageObject> image);
    void showNothing();
    void setOverlayText(const QString& text, const QColor& colour);
    void setMessage(const QString& text);
    void setSelecting(bool on);
    void setSelectionCallback(ZelvoViewSelectionCallback callback, void* user, ZelvoHandle viewHandle);

    // In reference pixels; false when there is no selection or nothing to relate it to.
    bool selection(QRect* out) const;
    void setSelection(const QRect& rect);
    void clearSelection();

    // The size selections are expressed in: the frame of the video shown, else of the video last
    // shown, else the image shown.
    QSize referenceSize() const;

    const QString& overlayText() const { return text; }
    const QString& messageText() const { return message; }
    bool isSelecting() const { return selecting; }
    QImage shownPicture() const;
    bool isShowing(const ImageObject* shown) const { return image.get() == shown; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void onFrameReady();
    QRectF pictureRect() const; // where the picture lies in the widget
    QPointF toRelative(const QPointF& widgetPoint) const;

    std::shared_ptr<VideoObject> video;
    ZelvoHandle videoHandle = 0;
    std::shared_ptr<ImageObject> image;
    QImage videoFrame;
    QSize lastVideoSize;
    ZelvoViewCallback viewCallback = nullptr;
    void* viewUser = nullptr;
    bool awaitingFirstFrame = false;
    ZelvoViewSelectionCallback selectionCallback = nullptr;
    void* selectionUser = nullptr;
    ZelvoHandle viewHandle = 0;
    QMetaObject::Connection frameConnection, closedConnection;

    QString text;
    QColor textColour;
    QString message;
    bool selecting = false;
    bool dragging = false;
    QPointF dragStart;
    QRectF relativeSelection; // 0..1 of the picture; empty when none
};

// Tells every view showing an image that it changed.
void NotifyImageChanged(const ImageObject* image);
