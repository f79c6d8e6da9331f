// Start-up of the main program, from starting its process until its main window is shown with a
// work root of 100 folders, against a separate bare Qt program (bench_barewindow, beside this one:
// an empty QMainWindow, linked to Qt alone) started the same way. Each reports "shown" once its
// main window has painted for the first time. The main program is this executable started as
// "Folivant", running the main program's own start-up. Both run on the offscreen platform, and
// also on the X display in DISPLAY when one is set (e.g. Xvfb), where a window is painted only
// once it is mapped.
// Usage: bench_startup [runs]   (ZELVO_BENCH_FOLIVANT: another build's bench_startup as Folivant;
// a started program with ZELVO_BENCH_EXIT_WHEN_SHOWN set ends as soon as it has said "shown")
#include "MachineLoad.h"
#include "Startup.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

const char* const RoleVariable = "ZELVO_BENCH_STARTUP_ROLE";

// CPU time in milliseconds that a thread (a /proc/.../schedstat file) has run so far.
double cpuMs(const QString& schedstat)
{
    QFile file(schedstat);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().split(' ').value(0).toDouble() / 1e6;
}

// The CPU time of the calling (main) thread and of the whole process so far, as "main all".
QByteArray cpuTimes()
{
    double all = 0;
    for (const QString& task :
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        all += cpuMs(QStringLiteral("/proc/self/task/") + task + QStringLiteral("/schedstat"));
    return QByteArray::number(cpuMs(QStringLiteral("/proc/thread-self/schedstat")), 'f', 1) + ' '
        + QByteArray::number(all, 'f', 1);
}

// Reports the first paint of a main window, after that paint (and its flush) has finished, with
// the CPU time spent until then: on a busy machine that says more than the wall time.
class ShownReporter : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (!reported && e->type() == QEvent::Paint) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && qobject_cast<QMainWindow*>(widget->window())) {
                reported = true;
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [] {
                        std::printf("shown %s\n", cpuTimes().constData());
                        std::fflush(stdout);
                        // Profiling many start-ups in a row (perf record over a loop of them).
                        if (qEnvironmentVariableIsSet("ZELVO_BENCH_EXIT_WHEN_SHOWN"))
                            std::_Exit(0);
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    bool reported = false;
};

void installShownReporter()
{
    // Runs inside the application's constructor, of the started programs only.
    if (!qEnvironmentVariableIsEmpty(RoleVariable))
        QCoreApplication::instance()->installEventFilter(new ShownReporter);
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

struct StartTimes {
    double wallMs = -1;
    double mainCpuMs = 0;
    double cpuMs = 0;
};

// Starts the program under the given name and times it until it says its window is shown.
StartTimes timeStart(const QString& program, const QProcessEnvironment& env,
    const QString& workRoot, const QString& errorLog)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardErrorFile(errorLog);
    QElapsedTimer timer;
    timer.start();
    process.start(program, { QStringLiteral("0||") + workRoot });
    StartTimes times;
    QByteArray out;
    while (process.waitForReadyRead(30000)) {
        out += process.readAll();
        if (out.contains("shown")) {
            times.wallMs = timer.nsecsElapsed() / 1e6;
            while (!out.mid(out.indexOf("shown")).contains('\n') && process.waitForReadyRead(1000))
                out += process.readAll();
            const QList<QByteArray> fields = out.mid(out.indexOf("shown")).trimmed().split(' ');
            times.mainCpuMs = fields.value(1).toDouble();
            times.cpuMs = fields.value(2).toDouble();
            break;
        }
    }
    process.kill();
    process.waitForFinished();
    return times;
}

// Runs both programs in turns on one platform and prints the figures; true when the goal is met.
bool compare(const QString& platform, const QString& folivant, const QString& bare,
    QProcessEnvironment env, const QString& work, const QString& errorLog, int runs)
{
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    QProcessEnvironment folivantEnv = env;
    folivantEnv.insert(QString::fromLatin1(RoleVariable), QStringLiteral("folivant"));
    QList<double> folivantTimes, bareTimes, folivantMain, bareMain, folivantCpu, bareCpu;
    PrintMachineLoad(qPrintable(platform + QStringLiteral(", before the runs")));
    // The first of each warms the caches and writes first-start files.
    for (int r = 0; r < runs + 1; ++r) {
        StartTimes bt = timeStart(bare, env, work, errorLog + QStringLiteral(".bare"));
        StartTimes ft = timeStart(folivant, folivantEnv, work, errorLog);
        // A display server that was busy may refuse a connection; the run is tried again.
        for (int retry = 0; retry < 3 && (bt.wallMs < 0 || ft.wallMs < 0); ++retry) {
            std::fprintf(stderr, "%s: run %d again (bare %.1f, Folivant %.1f)\n",
                qPrintable(platform), r, bt.wallMs, ft.wallMs);
            QThread::msleep(1000);
            if (bt.wallMs < 0)
                bt = timeStart(bare, env, work, errorLog + QStringLiteral(".bare"));
            if (ft.wallMs < 0)
                ft = timeStart(folivant, folivantEnv, work, errorLog);
        }
        const double b = bt.wallMs;
        const double f = ft.wallMs;
        if (b < 0 || f < 0) {
            QFile log(b < 0 ? errorLog + QStringLiteral(".bare") : errorLog);
            log.open(QIODevice::ReadOnly);
            std::fprintf(stderr,
                "a program did not show its window (bare %.1f, Folivant %.1f):\n%s\n", b, f,
                log.readAll().right(2000).constData());
            return false;
        }
        if (r > 0) {
            bareTimes << b;
            folivantTimes << f;
            bareMain << bt.mainCpuMs;
            folivantMain << ft.mainCpuMs;
            bareCpu << bt.cpuMs;
            folivantCpu << ft.cpuMs;
        }
    }
    const double best = *std::min_element(folivantTimes.begin(), folivantTimes.end());
    const double bestBare = *std::min_element(bareTimes.begin(), bareTimes.end());
    const double ratio = best / bestBare;
    std::printf(
        "%s: start-up until shown, work root of 100 folders: Folivant fastest %.1f ms (median "
        "%.1f); bare Qt program fastest %.1f ms (median %.1f); ratio %.2f  goal < 1.5  %s "
        "(medians: %.2f)\n",
        qPrintable(platform), best, median(folivantTimes), bestBare, median(bareTimes), ratio,
        ratio < 1.5 ? "PASS" : "FAIL", median(folivantTimes) / median(bareTimes));
    std::printf(
        "%s: CPU until shown, medians: Folivant main thread %.1f ms, all threads %.1f ms; bare Qt "
        "program main thread %.1f ms, all threads %.1f ms; main-thread ratio %.2f\n",
        qPrintable(platform), median(folivantMain), median(folivantCpu), median(bareMain),
        median(bareCpu), median(folivantMain) / median(bareMain));
    PrintMachineLoad(qPrintable(platform + QStringLiteral(", after the runs, taken in turns")));
    return ratio < 1.5;
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installShownReporter)

int main(int argc, char** argv)
{
    const QByteArray role = qgetenv(RoleVariable);
    if (role == "folivant")
        return RunFolivant(argc, argv);

    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    const QString bare
        = QCoreApplication::applicationDirPath() + QStringLiteral("/bench_barewindow");
    if (!QFileInfo(bare).isExecutable()) {
        std::fprintf(stderr, "no bench_barewindow beside this program\n");
        return 2;
    }
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("program"));
    const QString exe = dir.filePath(QStringLiteral("exe"));
    const QString work = dir.filePath(QStringLiteral("work"));
    const QString runtime = dir.filePath(QStringLiteral("run"));
    for (const QString& folder : { program, exe, work, runtime })
        QDir().mkpath(folder);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    for (int i = 1; i <= 100; ++i)
        QDir().mkpath(work + QStringLiteral("/Folder%1").arg(i, 3, 10, QLatin1Char('0')));

    // The files the program reads beside itself, from the build's program folder.
    QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
    if (shipped.isEmpty())
        shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    // The libraries opened on first use lie there too: a start that opened one would pay for it.
    for (const QString& name : { QStringLiteral("lang.xml"), QStringLiteral("Language.ini"),
             QStringLiteral("libzelvoDll.so"), QStringLiteral("libzelvoCamera.so"),
             QStringLiteral("libzelvoImaging.so"), QStringLiteral("libzelvoPdf.so"),
             QStringLiteral("libzelvoOcr.so"), QStringLiteral("libzelvoPrinting.so") })
        if (!QFile::copy(shipped + QLatin1Char('/') + name, program + QLatin1Char('/') + name))
            std::fprintf(stderr, "note: no %s in %s\n", qPrintable(name), qPrintable(shipped));

    // ZELVO_BENCH_FOLIVANT may name another build's bench_startup, to compare before and after.
    QString measured = qEnvironmentVariable("ZELVO_BENCH_FOLIVANT");
    if (measured.isEmpty())
        measured = QCoreApplication::applicationFilePath();
    const QString folivant = exe + QStringLiteral("/Folivant");
    QFile::link(measured, folivant);

    // Both on a private bus, registry and runtime folder.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZELVO_BUS_FOLDER"), dir.filePath(QStringLiteral("bus")));
    env.insert(QStringLiteral("ZELVO_REGISTRY_FILE"), dir.filePath(QStringLiteral("registry.ini")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("FOLIVANT_PROGRAM_FOLDER"), program);
    const QString errorLog = dir.filePath(QStringLiteral("stderr.log"));

    bool ok = compare(QStringLiteral("offscreen"), folivant, bare, env, work, errorLog, runs);
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        ok = compare(QStringLiteral("xcb"), folivant, bare, env, work, errorLog, runs) && ok;
    else
        std::printf("xcb: not measured (no DISPLAY; run under Xvfb for it)\n");
    return ok ? 0 : 1;
}
