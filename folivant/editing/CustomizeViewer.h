#pragma once

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGraphicsView>
#include <QPixmap>
#include <QPoint>

class PixWidget;
class QGraphicsProxyWidget;
class QGraphicsScene;

// Program-wide rotation of the picture item in degrees; only ResetView, RotateLeft and RotateRight
// change it, and it is never reduced modulo 360.
extern int ViewRotationAngle;

// The central view: a graphics view whose scene holds the picture editor as its one item. It
// zooms, turns and pans that item, and in tool mode hands every mouse event to the annotation
// layer in the editor's own pixels. The main window drives the editor only through this class.
class CustomizeViewer : public QGraphicsView {
    Q_OBJECT
public:
    explicit CustomizeViewer(QWidget* parent = nullptr);
    ~CustomizeViewer() override;

    // The picture's zoom when the view is reset (a picture shown anew).
    static constexpr float ResetScale = 2.0f;

    PixWidget* Editor() const { return editor; }
    QGraphicsProxyWidget* PictureItem() const { return pictureItem; }
    float Scale() const { return scale; }

    void LoadPicture(const QString& path);
    void SetToolType(const int& tool);
    void SetPenColor(const QColor& color);
    QColor GetPenColor() const;
    void SetPenWidth(int width);
    void SetTextFont(const QFont& font);
    QFont GetTextFont() const;
    void DeleteSelectedShapes();
    void ClearShapes();
    bool HasShapes() const;
    void CutRegion();
    bool SaveToFile(const QString& path);
    bool SaveCurrent();
    bool SaveOverOwnFile();
    void ResetView();
    // Scrolls a picture shown anew so that its top lies at the view's top when it is taller than
    // the view (a page is read from its top), or its middle at the view's middle otherwise.
    void ShowPictureTop();
    void ZoomIn();
    void ZoomOut();
    void RotateLeft();
    void RotateRight();

public slots:
    void SetCurItemData(void* data);
    void SetCurItemData2(const QString& path);
    void* GetCurItemData();
    QString GetCurItemPath();
    void SetRemarkPixSlot(const QPixmap& picture);
    void AddRemarkAreaSlot(const float& factor, bool unused);
    void DoThreshold(bool on);
    void DoGray(bool on);
    void DoReverse(bool on);
    // Offers to save the shown edits under the path. False only when the user wanted them saved
    // and the write failed: the edits are then kept, and the caller should keep the picture shown.
    bool SaveChangedImage(const QString& path);
    void DoAdapThresh(bool on);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointF toEditor(const QPoint& viewPos) const;
    bool insidePicture(const QPointF& itemPos) const;
    void forward(QEvent::Type type, const QPointF& itemPos, Qt::MouseButton button);
    void applyScale();
    void centreOrigin();

    QGraphicsScene* scene = nullptr;
    QGraphicsProxyWidget* pictureItem = nullptr;
    PixWidget* editor = nullptr;
    QPoint pressPosition;
    QPoint lastMovePosition;
    bool dragging = false;
    float dragOffsetX = 0.0f;
    float dragOffsetY = 0.0f;
    float scale = ResetScale;
    QPixmap background;
};
