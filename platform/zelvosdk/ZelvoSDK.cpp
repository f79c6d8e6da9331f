#include "ZelvoSDK.h"

#include <QGuiApplication>
#include <QScreen>

int GetSysScreenSize(int* width, int* height)
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const QSize size = screen ? screen->geometry().size() : QSize(0, 0);
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    return screen ? 1 : 0;
}
