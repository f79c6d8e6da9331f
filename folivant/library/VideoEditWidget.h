#pragma once

#include <QPoint>
#include <QWidget>

class VideoWidget;

// The transparent overlay over the live view on which the user draws the crop rectangle, or drags
// one of its sides. The rectangle is the live view's LiveCropRect; while the user draws, the live
// picture stands still.
class VideoEditWidget : public QWidget {
    Q_OBJECT
public:
    explicit VideoEditWidget(VideoWidget* owner);

    bool Pressed = false;
    bool EdgeGrabbed = false;
    QPoint PressPos;
    QPoint CurrentPos;
    int GrabbedSide = 0; // 0 none, 1 top, 2 right, 3 left, 4 bottom
    VideoWidget* Owner = nullptr;
    bool LiveRunning = true;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void pauseOwner();
    void setViewCursor(Qt::CursorShape shape);
};
