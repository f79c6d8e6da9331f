#include "VisualTextEdit.h"

#include <QMouseEvent>
#include <QTextDocument>

namespace {
constexpr int MinimumWidth = 60;
constexpr int MinimumHeight = 15;
}

VisualTextEdit::VisualTextEdit(QWidget* parent)
    : QTextEdit(parent)
{
    setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0);color: rgba(0,0,0,255);"));
    setFocusPolicy(Qt::StrongFocus);
    setWordWrapMode(QTextOption::ManualWrap);
    // The editor is as large as its document: a frame would leave the text less room than that,
    // and the first letters would scroll out of sight while the last are typed.
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoFormatting(QTextEdit::AutoNone);
    QFont f = font();
    f.setPointSize(13);
    setFont(f);
    setMinimumSize(MinimumWidth, MinimumHeight);
    document()->setDocumentMargin(1.0);
    hide();
    connect(this, &QTextEdit::textChanged, this, &VisualTextEdit::textChangedSlot);
}

bool VisualTextEdit::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return QTextEdit::event(event);

    // The layer hands presses over in its own coordinates.
    auto* in = static_cast<QMouseEvent*>(event);
    const QPoint inParent = in->position().toPoint();
    const QPoint local = parentWidget() ? mapFromParent(inParent) : inParent;
    QMouseEvent mapped(type, QPointF(local), mapToGlobal(QPointF(local)), in->button(),
        Qt::NoButton, Qt::NoModifier);
    if (type == QEvent::MouseButtonPress)
        QTextEdit::mousePressEvent(&mapped);
    else if (type == QEvent::MouseMove)
        QTextEdit::mouseMoveEvent(&mapped);
    else
        QTextEdit::mouseReleaseEvent(&mapped);
    return true;
}

void VisualTextEdit::keyPressEvent(QKeyEvent* event) { QTextEdit::keyPressEvent(event); }

void VisualTextEdit::focusOutEvent(QFocusEvent*)
{
    emit sigSendString(toPlainText());
    hide();
}

void VisualTextEdit::textChangedSlot()
{
    // The layer empties a hidden editor before it shows it; that change must not move the box.
    if (!isVisible())
        return;
    document()->adjustSize();
    const QSizeF docSize = document()->size();
    QRect geo(geometry().topLeft(),
        QSize(
            qMax(MinimumWidth, int(docSize.width())), qMax(MinimumHeight, int(docSize.height()))));
    setGeometry(geo);
    emit sigGeometryChanged(geometry());
}
