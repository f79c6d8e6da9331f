/*
 * Builds a small fixed-size window with a text above an animation, and ties the animation's
 * running to the window's show and hide events.
 */
#include "InfoDlg.h"

#include <QLabel>
#include <QMovie>

InfoDlg::InfoDlg(const QString& text, QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr("Message"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(200, 70);

    TextLabel = new QLabel(text, this);
    PictureLabel = new QLabel(this);
    Movie = new QMovie(QStringLiteral(":/Folivant/picture/Wait.gif"));
    PictureLabel->setMovie(Movie);

    const int w = width();
    const int h = height();
    // At 200 by 70 the text gets 160 by 35 at (20, 0), the animation 140 by 21 at (30, 42).
    TextLabel->setGeometry(int(0.1 * w), 0, int(0.8 * w), int(0.5 * h));
    PictureLabel->setGeometry(int(0.15 * w), int(0.6 * h), int(0.7 * w), int(0.3 * h));
}

// setMovie does not take ownership and the movie has no parent; the labels are children and go
// with the window.
InfoDlg::~InfoDlg() { delete Movie; }

void InfoDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Movie->start();
}

void InfoDlg::hideEvent(QHideEvent* event)
{
    Movie->stop();
    QWidget::hideEvent(event);
}
