#pragma once

// For the programs the start-up library test starts: at the first paint of a main window the
// process prints the shared libraries it has mapped, "library NAME" a line, then "end", and ends.
// Read behind the paint, before anything that start-up leaves for after it.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QSet>

#include <cstdio>
#include <cstdlib>

class FirstPaintLibraries : public QObject {
public:
    static void install()
    {
        QCoreApplication::instance()->installEventFilter(new FirstPaintLibraries);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!reported && e->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow*>(static_cast<QWidget*>(watched)->window())) {
            reported = true;
            QMetaObject::invokeMethod(QCoreApplication::instance(), &report, Qt::QueuedConnection);
        }
        return false;
    }

private:
    static void report()
    {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.open(QIODevice::ReadOnly | QIODevice::Text))
            std::_Exit(3);
        QSet<QString> seen;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const int slash = line.indexOf('/');
            if (slash < 0 || !line.contains(".so"))
                continue;
            const QString name = QFileInfo(QString::fromLocal8Bit(line.mid(slash))).fileName();
            if (!seen.contains(name)) {
                seen.insert(name);
                std::printf("library %s\n", qPrintable(name));
            }
        }
        std::printf("end\n");
        std::fflush(stdout);
        std::_Exit(0);
    }

    bool reported = false;
};
