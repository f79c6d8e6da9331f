// A launching program: starts Folivant with "ID||FOLDER", where ID is its own window id on the
// window bus, and prints the answer it receives ("answer DWDATA BYTES") or "timeout".
// Usage: zelvoLauncher PROGRAM FOLDER [SECONDS]
#include "WindowBus.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: zelvoLauncher PROGRAM FOLDER [SECONDS]\n");
        return 2;
    }
    WindowBus::Endpoint endpoint(QStringLiteral("zelvoLauncher"));
    QObject::connect(&endpoint, &WindowBus::Endpoint::messageReceived, &app,
        [&](const WindowBus::Message& m) {
            std::fprintf(stdout, "answer %llu %s\n", static_cast<unsigned long long>(m.dwData),
                m.bytes.constData());
            std::fflush(stdout);
            app.exit(0);
        });
    qint64 pid = 0;
    if (!QProcess::startDetached(args.at(1),
            { QString::number(endpoint.id()) + QStringLiteral("||") + args.at(2) }, QString(), &pid)) {
        std::fprintf(stdout, "not started\n");
        return 1;
    }
    std::fprintf(stdout, "started %lld\n", pid);
    std::fflush(stdout);
    QTimer::singleShot(args.size() > 3 ? args.at(3).toInt() * 1000 : 20000, &app, [&] {
        std::fprintf(stdout, "timeout\n");
        app.exit(1);
    });
    return app.exec();
}
