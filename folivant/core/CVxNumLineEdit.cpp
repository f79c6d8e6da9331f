#include "CVxNumLineEdit.h"

#include <QKeyEvent>

CVxNumLineEdit::CVxNumLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setMaxLength(7);
    setStyleSheet(QStringLiteral("background-color:rgba(50,50,50,255);"));
}

void CVxNumLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        hide();
        emit returnPressed();
    }
    QLineEdit::keyPressEvent(event);
}

void CVxNumLineEdit::focusOutEvent(QFocusEvent* event)
{
    hide();
    emit returnPressed();
    // The line edit's own handling stops the cursor blinking, which would otherwise wake the
    // program twice a second while the editor is hidden.
    QLineEdit::focusOutEvent(event);
}
