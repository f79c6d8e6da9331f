#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QPixmap;

// A horizontal slider painted from pictures: a groove and a 17 x 17 handle with three looks
// (1 hover, 2 normal, 3 pressed). While the user drags it reports the value continuously on
// valueChanged; when the drag ends with a changed value it reports the final value once more on
// valueChanged2. setValue never emits.
class CVxSlider : public QWidget {
    Q_OBJECT
public:
    // The number is the owner's count of decimals; the slider itself has no use for it.
    CVxSlider(QWidget* parent, qint16 decimals);
    ~CVxSlider() override;

    // Taken when minimum <= maximum; neither the value nor the handle moves.
    void SetRange(const float& minimum, const float& maximum);
    float GetMinimum() const { return Minimum; }
    float GetMaximum() const { return Maximum; }
    float GetValue() const { return Value; }
    // 1 horizontal; any other value lays out a bare vertical groove that takes no input.
    void SetOrientation(int orientation);
    // The slider takes the pictures over and deletes them.
    void SetHandlePixmaps(QPixmap* hover, QPixmap* pressed, QPixmap* normal);
    void SetGroove(bool usePixmap, QPixmap* groove, QColor color);
    void SetBackgroundColor(const QColor& color);

    // For the owner's layout and for tests.
    QRect GetHandleRect() const { return HandleRect; }
    QRect GetGrooveRect() const { return GrooveRect; }
    int GetHandleState() const { return HandleState; }

public slots:
    void setValue(const float& value);

signals:
    void valueChanged(const float& value, bool final);
    void valueChanged2(const float& value, bool final);
    void BeginChange();
    void EndChange();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeHandle();
    void setHandleState(int state);
    bool takesInput() const;

    float Value = 0.0f;
    float Maximum = 50.0f;
    float Minimum = -50.0f;
    int Orientation = 1;
    float PressValue = 0.0f;
    QRect HandleRect;
    QRect GrooveRect;
    QPixmap* HoverHandlePixmap = nullptr;
    QPixmap* NormalHandlePixmap = nullptr;
    QPixmap* PressedHandlePixmap = nullptr;
    QPixmap* GroovePixmap = nullptr;
    QColor GrooveColor { 168, 168, 168 };
    bool UseGroovePixmap = true;
    QPoint MousePos;
    bool Dragging = false;
    bool HandleFollowsValue = true;
    int HandleState = 2;
};
