#pragma once

#include <QRect>
#include <QString>
#include <QTextEdit>

// The small transparent editor in which a text annotation is typed. The annotation layer places
// it over the text box, shows and focuses it; it grows with its text, reports every new geometry
// and hands its text in when it loses the focus.
class VisualTextEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit VisualTextEdit(QWidget* parent = nullptr);

signals:
    void sigSendString(const QString& text);
    void sigGeometryChanged(const QRect& rect);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private slots:
    void textChangedSlot();
};
