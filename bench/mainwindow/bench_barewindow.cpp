// The baseline of bench_startup: a bare Qt program that shows an empty QMainWindow maximised and
// says "shown" on standard output once the window has painted for the first time, with the CPU
// time of its main thread and of all its threads until then. A program of its own, linked to Qt
// alone, so it pays only what any Qt program pays to start.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QScreen>

#include <cstdio>

namespace {

double cpuMs(const QString& schedstat)
{
    QFile file(schedstat);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().split(' ').value(0).toDouble() / 1e6;
}

class ShownReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!reported && e->type() == QEvent::Paint && watched->isWidgetType()) {
            reported = true;
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [] {
                    double all = 0;
                    for (const QString& task : QDir(QStringLiteral("/proc/self/task"))
                                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                        all += cpuMs(QStringLiteral("/proc/self/task/") + task
                            + QStringLiteral("/schedstat"));
                    std::printf("shown %.1f %.1f\n",
                        cpuMs(QStringLiteral("/proc/thread-self/schedstat")), all);
                    std::fflush(stdout);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool reported = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ShownReporter reporter;
    app.installEventFilter(&reporter);
    QMainWindow window;
    // Maximised as the main program maximises its window: without a window manager (Xvfb) a
    // maximise request alone leaves the window at its default size, a fraction of the screen.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
