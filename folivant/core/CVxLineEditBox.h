#pragma once

#include <QWidget>

class CVxFloatNumEdit;
class CVxSlider;
class QLabel;

// One row of a caption, a slider and a drag number box that stay in step. Every change of
// either control is forwarded as valueChangedSignal (true for a press, a release and a typed
// value, false while dragging), then changed() and valueChange().
class CVxLineEditBox : public QWidget {
    Q_OBJECT
public:
    CVxLineEditBox(QWidget* parent, qint16 decimals, int numberBoxWidth);

    // Each control applies its own test: the number box takes only minimum < maximum.
    void SetRange(const float& minimum, const float& maximum);
    float GetValue() const;
    float GetMinimum() const;
    float GetMaximum() const;
    void SetCaption(const QString& caption);

    CVxFloatNumEdit* NumberBox = nullptr;
    CVxSlider* Slider = nullptr;
    QLabel* CaptionLabel = nullptr;
    int NumberBoxWidth = 0;

public slots:
    void setValue(const float& value);

signals:
    void valueChangedSignal(const float& value, bool final);
    void changed(bool final);
    void valueChange();
    void BeginChange();
    void EndChange();

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void valueChangeSlot(const float& value, bool final);
};
