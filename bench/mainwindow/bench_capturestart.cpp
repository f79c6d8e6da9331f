// Starting the capture program from the main window (capture folder checked, free space asked,
// the program started from the program folder) until the stand-in capture program says "ready",
// against a bare QProcess::startDetached of the same program with the same argument, timed the
// same way. Runs alternate; medians compared.
// Usage: bench_capturestart [runs]
#include "Folivant.h"
#include "Language.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <signal.h>

namespace {

// The list comes in as a copy, so sorting leaves the caller's run order alone. An even count gives
// the upper of the two middle values: of 4 it takes index 2, the third smallest. An empty list has
// no element to return.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Waits until the program's log says it is ready; returns its pid (0 on time-out).
qint64 waitForReady(const QString& log, int timeoutMs = 20000)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < timeoutMs) {
        QFile file(log);
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray text = file.readAll();
            // The newline in the search text means that the ready line must follow another line,
            // so the pid line before it is complete once ready is seen. In "pid 4711\nready ..."
            // pid is 0 and the newline is at 8, so mid takes 8 - 0 - 4 = 4 characters: 4711.
            const int ready = text.indexOf("\nready ");
            if (ready >= 0) {
                const int pid = text.indexOf("pid ");
                return text.mid(pid + 4, text.indexOf('\n', pid) - pid - 4).toLongLong();
            }
        }
        // The log is opened anew after each pause, so a start can be noticed about 200 us late, in
        // the baseline as well as in the measured start.
        QThread::usleep(200);
    }
    return 0;
}

// kill with pid 0 would signal the bench's whole process group, itself included, so the 0 of a
// time-out must not get through.
void stop(qint64 pid)
{
    if (pid > 0)
        ::kill(pid_t(pid), SIGTERM);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir dir;
    const QString runtime = dir.filePath(QStringLiteral("run"));
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // Read before the variable is pointed at the temporary folder further down. The fallback has
    // to wait for the application object, which applicationDirPath needs.
    QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
    QApplication app(argc, argv);
    if (shipped.isEmpty())
        shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString capture = dir.filePath(QStringLiteral("scans"));
    QDir().mkpath(program);
    QDir().mkpath(capture);
    const QString sample = program + QStringLiteral("/zelvoSample");
    // QFile::copy carries the permissions over, so the copied program stays executable.
    if (!QFile::copy(shipped + QStringLiteral("/zelvoSample"), sample)
        || !QFile::copy(
            shipped + QStringLiteral("/lang.xml"), program + QStringLiteral("/lang.xml"))) {
        std::fprintf(
            stderr, "bench_capturestart: no zelvoSample or lang.xml in %s\n", qPrintable(shipped));
        return 2;
    }
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(program));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(program));
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(dir.filePath(QStringLiteral("bus"))));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(dir.filePath(QStringLiteral("reg.ini"))));
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;

    StartPath = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(StartPath);
    LanguageCode = QStringLiteral("1");
    LoadLanguage(LanguageCode);
    Folivant window;
    window.PreviewDialog->ScanFolder = capture;
    const QStringList arguments { capture + QStringLiteral("/|")
        + QString::number(window.WindowId()) };

    QList<double> ours, bare;
    for (int r = 0; r < runs; ++r) {
        const QString log = dir.filePath(QStringLiteral("run%1.log").arg(r));
        // The started program inherits this environment, so the log name has to be set before
        // either start.
        qputenv("ZELVOSAMPLE_LOG", QFile::encodeName(log));

        QElapsedTimer t;
        t.start();
        QProcess::startDetached(sample, arguments);
        qint64 pid = waitForReady(log);
        bare << t.nsecsElapsed() / 1e6;
        stop(pid);
        // Both starts of a run write to the same log. Left in place, the baseline's ready line
        // would end the second wait at once and hand back the pid of the program already stopped.
        QFile::remove(log);

        t.restart();
        window.openPreview();
        pid = waitForReady(log);
        ours << t.nsecsElapsed() / 1e6;
        stop(pid);
        if (pid == 0) {
            std::fprintf(stderr, "bench_capturestart: the capture program did not start\n");
            return 2;
        }
    }
    const double ratio = median(ours) / median(bare);
    // The comparison is strict: 36 ms against 30 ms is 1.2 and counts as missed, with exit code 1.
    // Code 2 is kept for a setup or start that failed.
    const double goal = 1.2;
    std::printf("capture program start until ready, %d runs\n", runs);
    std::printf("openPreview            %7.1f ms (median)\n", median(ours));
    std::printf("bare startDetached     %7.1f ms (median)\n", median(bare));
    std::printf(
        "ratio: %.2fx (goal: under %.1fx) %s\n", ratio, goal, ratio < goal ? "met" : "MISSED");
    return ratio < goal ? 0 : 1;
}
