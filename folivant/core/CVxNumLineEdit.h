#pragma once

#include <QLineEdit>

// The inline editor of the drag number box. Return, Enter and losing the focus hide it and emit
// returnPressed(), so the box takes the typed text whichever way the typing ends.
class CVxNumLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CVxNumLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};
