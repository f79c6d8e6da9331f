#pragma once

#include <QEvent>
#include <QGraphicsView>
#include <QPoint>

class PreVideoDlg;
class QGraphicsProxyWidget;
class QGraphicsScene;
class VideoWidget;

// The capture dialog's preview area: a graphics view whose scene holds the live view as one item.
// It zooms the item, moves it by dragging in move mode and, in crop mode, hands the mouse to the
// live view's crop rectangle. It owns its scene, and through it the live view.
class VideoView : public QGraphicsView {
    Q_OBJECT
public:
    explicit VideoView(QWidget* parent = nullptr);
    ~VideoView() override;

    VideoWidget* LiveView = nullptr;
    QGraphicsScene* Scene = nullptr;
    QGraphicsProxyWidget* Proxy = nullptr;
    QPoint PressPos;
    QPoint LastPos;
    bool Pressed = false;
    float GrabOffsetX = 0;
    float GrabOffsetY = 0;
    bool HasGrabOffset = false; // a press on the item has set the offset
    float Scale = 1.0f;
    bool MoveMode = true;

public slots:
    void ZoomIn();
    void ZoomOut();
    void CutSlot();
    void MoveSlot();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    QPointF itemPos(const QPointF& viewPos) const;
    void applyScale();
    void sendToOverlay(QEvent::Type type, const QPointF& p, Qt::MouseButton button);
    PreVideoDlg* dialog() const;
};
