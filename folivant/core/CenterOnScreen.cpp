/*
 * Places widgets by the primary screen's geometry: centring uses the whole screen, maximising the
 * area that panels leave free. A null widget is ignored, and without a screen nothing is centred.
 */
#include "CenterOnScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void CenterOnScreen(QWidget* widget)
{
    if (!widget)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QPoint centre = screen->geometry().center();
    widget->move(centre.x() - widget->width() / 2, centre.y() - widget->height() / 2);
}

void ShowMaximizedOnScreen(QWidget* widget)
{
    if (!widget)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        widget->setGeometry(screen->availableGeometry());
    widget->showMaximized();
}
