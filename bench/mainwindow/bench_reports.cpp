// The capture program's reports reaching the main window, sent by another process over the window
// bus, each against a baseline of the same run:
//  - a burst of reports sent as fast as the sender can: all listed, in order, none lost; the time
//    is compared with a bare bus endpoint that loads each reported picture alone;
//  - one report until its picture is shown in the central view, against reading that picture and
//    painting it at the editor's size in a bare widget, timed the same way.
// Run with "--send TARGET" it is the sending process: it reads paths from standard input and, on
// a line "go", reports them one after the other as the capture program does.
#include "CVxListView.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WindowBus.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

QByteArray utf16(const QString& text)
{
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

QString fromUtf16(const QByteArray& bytes)
{
    return QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2);
}

int runSender(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const qint64 target = app.arguments().value(2).toLongLong();
    WindowBus::Endpoint self(QStringLiteral("zelvoSample"));
    std::printf("ready %lld\n", static_cast<long long>(self.id()));
    std::fflush(stdout);
    QStringList paths;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line != "go") {
            paths.append(QString::fromStdString(line));
            continue;
        }
        int sent = 0;
        for (const QString& path : std::as_const(paths))
            sent += WindowBus::SendCopyData(target, self.id(), quint64(self.id()), utf16(path));
        std::printf("sent %d failed %d\n", sent, int(paths.size()) - sent);
        std::fflush(stdout);
        paths.clear();
    }
    return 0;
}

// Answers every prompt at once, so nothing waits for a user.
struct SilentPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// The sending process, started from this same executable.
class Sender {
public:
    explicit Sender(qint64 target)
    {
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--send"), QString::number(target) });
        readLine(); // "ready ID"
    }
    ~Sender()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5000))
            process.kill();
        process.waitForFinished();
    }
    void queue(const QString& path) { process.write(path.toUtf8() + '\n'); }
    void go()
    {
        process.write("go\n");
        process.waitForBytesWritten();
    }
    QByteArray readLine()
    {
        while (!process.canReadLine() && process.waitForReadyRead(30000)) { }
        return process.readLine().trimmed();
    }
    QProcess process;
};

QImage cameraPage()
{
    QImage page(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < page.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            const int v = 240 - 120 * x / page.width();
            row[x] = qRgb(v, v - 5, v - 10);
        }
    }
    QPainter p(&page);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 40));
    for (int y = 200; y < 2800; y += 60)
        for (int x = 200; x < 3800; x += 90)
            p.drawRect(x, y, 70, 14);
    return page;
}

// The fewest a view must do to show a picture: hold it as a pixmap and paint it at the editor's
// size.
class BareView : public QWidget {
public:
    QPixmap picture;
    QSize fit;
    QEventLoop* waiting = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).drawPixmap(QRect(QPoint(), fit), picture);
        if (waiting)
            waiting->quit();
    }
};

// Quits a loop when the watched widget paints while a condition holds.
class PaintWatch : public QObject {
public:
    std::function<bool()> ready;
    QEventLoop* waiting = nullptr;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && waiting && ready && ready())
            waiting->quit();
        return false;
    }
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

bool hardLink(const QString& from, const QString& to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        || QFile::copy(from, to);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2 && qstrcmp(argv[1], "--send") == 0)
        return runSender(argc, argv);

    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 7;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A private bus and registry: the benchmark must neither see nor disturb running programs.
    QTemporaryDir dir;
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(dir.filePath(QStringLiteral("bus"))));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(dir.filePath(QStringLiteral("registry.ini"))));
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    QImageReader::setAllocationLimit(1024);
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    LoadLanguage(QStringLiteral("1"));

    const QString work = dir.filePath(QStringLiteral("work"));
    const QString capture = dir.filePath(QStringLiteral("capture"));
    QDir().mkpath(work + QStringLiteral("/Folder1"));
    QDir().mkpath(capture);
    const QString page = dir.filePath(QStringLiteral("page.jpg"));
    if (!cameraPage().save(page, "JPG", 90)) {
        std::fprintf(stderr, "cannot write the fixture\n");
        return 2;
    }
    // One picture under many names: each report names a new file, as captures do.
    QStringList burst;
    for (int i = 0; i < count; ++i) {
        burst << capture + QStringLiteral("/IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        if (!hardLink(page, burst.last())) {
            std::fprintf(stderr, "cannot link the fixture\n");
            return 2;
        }
    }

    StartPath = work;
    Folivant window;
    window.showMaximized();
    window.PreviewDialog->setCurFolderSlot(capture);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    CVxListView* list = window.FileListPanel->FirstList;
    bool ok = true;

    // 1. The burst. Baseline: a bare endpoint that receives the same reports and loads each picture.
    double bareBurst = 0;
    {
        WindowBus::Endpoint bare(QStringLiteral("bare"));
        QStringList received;
        QEventLoop loop;
        QObject::connect(&bare, &WindowBus::Endpoint::messageReceived, &loop, [&](const WindowBus::Message& m) {
            received << fromUtf16(m.bytes);
            const QPixmap shown = QPixmap::fromImage(QImageReader(received.last()).read());
            if (received.size() == count)
                loop.quit();
        });
        Sender sender(bare.id());
        for (const QString& path : std::as_const(burst))
            sender.queue(path);
        QElapsedTimer timer;
        timer.start();
        sender.go();
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        loop.exec();
        bareBurst = timer.nsecsElapsed() / 1e6;
        std::printf("baseline: %lld of %d received (%s)\n", static_cast<long long>(received.size()), count,
            sender.readLine().constData());
    }
    {
        const int before = list->Count();
        QEventLoop loop;
        QObject::connect(list, &CVxListView::signalHitItemIndex, &loop, [&] {
            if (list->Count() - before == count && window.CentralView->GetCurItemPath() == burst.last())
                loop.quit();
        });
        Sender sender(window.WindowId());
        for (const QString& path : std::as_const(burst))
            sender.queue(path);
        QElapsedTimer timer;
        timer.start();
        sender.go();
        const QByteArray sent = sender.readLine();
        const double sendMs = timer.nsecsElapsed() / 1e6;
        QTimer::singleShot(600000, &loop, &QEventLoop::quit);
        if (list->Count() - before != count || window.CentralView->GetCurItemPath() != burst.last())
            loop.exec();
        const double listed = timer.nsecsElapsed() / 1e6;
        // Newest at the top: entry i is report count-1-i.
        int inPlace = 0;
        for (int i = 0; i < count; ++i)
            inPlace += list->GetItemPath(i) == burst.at(count - 1 - i);
        const int added = list->Count() - before;
        const bool complete = added == count && inPlace == count;
        std::printf("%d reports: %s in %.1f ms; all listed after %.1f ms (%.2f ms a report), baseline %.1f ms, "
                    "ratio %.2f; listed %d, in place %d, shown last: %s   %s\n",
            count, sent.constData(), sendMs, listed, listed / count, bareBurst, listed / bareBurst, added,
            inPlace, window.CentralView->GetCurItemPath() == burst.last() ? "yes" : "no",
            complete ? "PASS" : "FAIL");
        ok &= complete;
    }

    // 2. One report until its picture is shown, against reading and painting it alone.
    {
        BareView bareView;
        bareView.resize(window.CentralView->viewport()->size());
        bareView.fit = ColorModes::FitSize(QImageReader(page).size()); // the size the editor shows it at
        bareView.show();
        PaintWatch watch;
        window.CentralView->viewport()->installEventFilter(&watch);
        Sender sender(window.WindowId());
        QList<double> bare, shown;
        for (int r = 0; r < runs + 1; ++r) {
            QApplication::processEvents();
            QEventLoop loop;
            QTimer::singleShot(60000, &loop, &QEventLoop::quit);
            bareView.waiting = &loop;
            QElapsedTimer timer;
            timer.start();
            bareView.picture = QPixmap::fromImage(QImageReader(page).read());
            bareView.update();
            loop.exec();
            bareView.waiting = nullptr;
            if (r > 0) // the first of each warms the caches
                bare << timer.nsecsElapsed() / 1e6;

            const QString path = capture + QStringLiteral("/shown_%1.jpg").arg(r);
            hardLink(page, path);
            QApplication::processEvents();
            QEventLoop shownLoop;
            QTimer::singleShot(60000, &shownLoop, &QEventLoop::quit);
            watch.waiting = &shownLoop;
            watch.ready = [&] { return window.CentralView->GetCurItemPath() == path; };
            sender.queue(path);
            timer.start();
            sender.go();
            shownLoop.exec();
            watch.waiting = nullptr;
            if (r > 0)
                shown << timer.nsecsElapsed() / 1e6;
            if (window.CentralView->GetCurItemPath() != path) {
                std::printf("report %d was not shown\n", r);
                ok = false;
            }
            sender.readLine();
        }
        const double best = *std::min_element(shown.begin(), shown.end());
        const double bestBare = *std::min_element(bare.begin(), bare.end());
        const double ratio = best / bestBare;
        std::printf("report until shown: fastest %.1f ms (median %.1f); read and paint alone: fastest %.1f ms "
                    "(median %.1f); ratio %.2f  goal < 1.5  %s\n",
            best, median(shown), bestBare, median(bare), ratio, ratio < 1.5 ? "PASS" : "FAIL");
        ok &= ratio < 1.5;
    }
    return ok ? 0 : 1;
}
