#pragma once

#include <QPixmap>
#include <QWidget>

// A push button painted entirely from pictures: normal, hover, pressed and disabled looks, an
// optional checked state (toggle or latch), an id and a tag for its owner, and an optional caption
// over a three-piece background. It reports the mouse through its own three signals; it takes no
// keyboard focus and has no shortcut.
class BmpPushButton : public QWidget {
    Q_OBJECT
public:
    enum LookState { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

    explicit BmpPushButton(QWidget* parent = nullptr);
    ~BmpPushButton() override;

    // The whole-button pictures of the four looks. The button keeps the pointers, not copies:
    // the caller keeps the pictures alive as long as the button. Null: that look draws no picture.
    void SetPixmaps(const QPixmap* normal, const QPixmap* hover, const QPixmap* pressed,
        const QPixmap* disabled);

    void SetButtonEnabled(bool enabled);
    bool IsButtonEnabled() const { return Enabled; }

    // 0 push button, 1 toggle, 2 latch; any other value is a plain push button too.
    void SetCheckMode(int mode);
    int GetCheckMode() const { return CheckMode; }
    virtual void SetChecked(bool checked);
    virtual bool IsChecked() const { return Checked; }

    virtual void SetButtonId(int id) { Id = id; }
    virtual int GetButtonId() const { return Id; }
    void SetTag(int tag) { Tag = tag; }
    int GetTag() const { return Tag; }

    // The caption, an 8-bit zero-terminated string; at most 127 bytes are kept, cut on a UTF-8
    // character boundary. Switches caption mode on.
    void SetText(const char* text);
    const char* GetText() const { return Caption; }
    void SetFontSize(const int& pointSize);

    // The current look (LookState).
    int GetState() const { return State; }

    // A one-pixel raised frame: white along the top and left, black along the bottom and right.
    void DrawFrame(QPainter* painter, const QRect& r);

signals:
    void buttonPressed();
    void buttonClicked();
    void buttonMouseRClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawSlices(QPainter& painter, int state);
    bool keepsCheckedLook() const { return Checkable && Checked; }

    int Id = -1;
    bool Checked = false;
    int State = Normal;
    bool Checkable = false;
    bool Enabled = true;
    const QPixmap* HoverPixmap = nullptr;
    const QPixmap* PressedPixmap = nullptr;
    const QPixmap* DisabledPixmap = nullptr;
    const QPixmap* NormalPixmap = nullptr;
    int CheckMode = 0;
    int Tag = 0;
    bool CaptionMode = false;
    char Caption[128] = {};
    int FontSize = 10;
    // Left caps, middle strips and right caps of the slice background, each indexed by look.
    QPixmap LeftSlices[4];
    QPixmap MiddleSlices[4];
    QPixmap RightSlices[4];
};
