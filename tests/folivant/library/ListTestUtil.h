#pragma once

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include <utime.h>

// A file of the given bytes with the given modification time (seconds since the epoch).
inline bool MakeListFile(
    const QString& path, qint64 mtime, const QByteArray& bytes = "not a picture")
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    struct utimbuf times {
        time_t(mtime), time_t(mtime)
    };
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

// Mouse events straight to the widget: no double-click detection between steps.
inline void SendMouse(QWidget* w, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
    Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

inline void Click(QWidget* w, const QPoint& pos, Qt::KeyboardModifiers mods = Qt::NoModifier,
    Qt::MouseButton button = Qt::LeftButton)
{
    SendMouse(w, QEvent::MouseButtonPress, pos, button, button, mods);
    SendMouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, mods);
}

// Every name a user may type that no command takes: each is refused with a message and changes
// nothing.
inline QList<QPair<const char*, QString>> RefusedNames()
{
    return {
        { "empty", QString("") },
        { "dot", QString(".") },
        { "dot dot", QString("..") },
        { "climbing out", QString("../x") },
        { "slash", QString("a/b") },
        { "backslash", QString("a\\b") },
        { "leading blank", QString(" a") },
        { "hidden", QString(".x") },
        { "control character", QString("a") + QChar(1) + "b" },
        { "256 bytes", QString(256, QChar('a')) },
    };
}
