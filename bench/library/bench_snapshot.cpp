// The capture dialog's snapshot until the user sees it, run by hand, pinned to two cores:
//   taskset -c 0,1 bench_snapshot [runs]      (default 15)
// Goal: from the hand-over of the requested frame to the GUI thread until the main window has
// painted the new picture (its JPEG file in the first list and shown in the central view), under
// 1.5x QImage::save of the same frame as JPEG at the same quality into the same folder; the two
// are timed in turns, which goes first alternating, and the medians compared. The synthetic camera
// runs at 2592 x 1944, turned a quarter as the dialog starts; the frame it hands over is replaced
// by one like a camera's (a page with text on a desk, lit unevenly, with sensor noise), which
// makes a JPEG file of several MB. The time from the request itself (the wait for the next frame
// included) and the durable write alone (encoded into memory, written to a temporary file,
// flushed, renamed) are printed beside; BENCH_VERBOSE=1 prints every run. Between and during the
// runs the event loop sleeps until an event comes, as the program's does: a loop spinning on one
// of the two cores would take it from the work measured.

#include "CaptureBench.h"

#include "AtomicFile.h"
#include "CustomizeViewer.h"
#include "MachineLoad.h"
#include "OcrPages.h"
#include "PixWidget.h"

#include <QBuffer>
#include <QEventLoop>
#include <QDir>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace capturebench;

namespace {

// A frame like a document camera's, of the size given: a page of text photographed on a desk
// (turned, lit from one corner, the arm's shadow across it), with sensor noise at full size.
QImage CameraLikeFrame(const QSize& size, quint32 seed)
{
    const OcrPages::Page page = OcrPages::MixedClean(20);
    QImage photo = QImage::fromData(OcrPages::Photograph(page.image, 3, seed), "JPEG");
    photo = photo.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
    QRandomGenerator random(seed);
    for (int y = 0; y < photo.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int noise = int(random.bounded(13u)) - 6;
            const QRgb p = row[x];
            row[x] = qRgb(qBound(0, qRed(p) + noise, 255), qBound(0, qGreen(p) + noise, 255),
                qBound(0, qBlue(p) + noise, 255));
        }
    }
    return photo;
}

// Puts the camera-like frame in place of the requested one and starts the clock when the live
// view takes it.
struct HandOver : QObject {
    QImage cameraLike;
    QElapsedTimer clock;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != CustomEvents::SnapshotFrameEvent)
            return false;
        auto* frame = static_cast<SnapshotFrameEvent*>(e);
        if (cameraLike.size() != frame->Picture.size())
            cameraLike = CameraLikeFrame(frame->Picture.size(), 7);
        // A picture of its own, as every frame of the camera is: the view's scaled copy of the
        // last one must not serve.
        frame->Picture = cameraLike.copy();
        clock.start();
        return false;
    }
};

// Notes when the main window has painted the list with the new entry and the central view with
// the new picture: the window's update request is handled here so that the time taken includes
// all of its painting.
struct PaintWatch : QObject {
    QWidget* window = nullptr;
    QWidget* list = nullptr;
    QWidget* editor = nullptr;
    std::function<bool()> listed, shown;
    bool listPainted = false, editorPainted = false;
    double paintedMs = -1;
    const QElapsedTimer* clock = nullptr;
    QEventLoop* waiting = nullptr;

    void reset()
    {
        listPainted = editorPainted = false;
        paintedMs = -1;
    }
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) {
            if (target == list && listed())
                listPainted = true;
            if (target == editor && shown())
                editorPainted = true;
            return false;
        }
        if (target != window || e->type() != QEvent::UpdateRequest)
            return false;
        static_cast<QObject*>(window)->event(e);
        if (paintedMs < 0 && listPainted && editorPainted && clock->isValid()) {
            paintedMs = clock->nsecsElapsed() / 1e6;
            if (waiting)
                waiting->quit();
        }
        return true;
    }
};

// Lets the event loop run for a while as the program's own loop does: asleep until an event
// comes, not spinning on a core that the work measured needs.
void Idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    PrepareEnvironment(dir);
    QApplication app(argc, argv);
    UseBuiltProgramFolder();
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    const bool verbose = qEnvironmentVariableIntValue("BENCH_VERBOSE") == 1;
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    LoadLanguage(QStringLiteral("1"));
    PrintMachineLoad("at the start");
    const QString folder = dir.filePath("capture");
    QDir().mkpath(folder);

    const QString large = QStringLiteral("2592 X 1944");
    Capture c(folder);
    c.window.resize(1600, 1000);
    c.window.show();
    c.dialog->resize(1280, 800);
    if (!c.Open(large)) {
        std::printf("no video at %s\n", qPrintable(large));
        return 2;
    }
    c.dialog->setFileTypeSlot(QStringLiteral("JPG"));
    HandOver handOver;
    c.live->installEventFilter(&handOver);
    QString path;
    int listedBefore = 0;
    PaintWatch watch;
    watch.window = &c.window;
    watch.list = c.list;
    watch.editor = c.window.CentralView->Editor();
    watch.clock = &handOver.clock;
    watch.listed
        = [&] { return c.list->Count() == listedBefore + 1 && c.list->GetItemPath(0) == path; };
    watch.shown = [&] { return c.window.CentralView->GetCurItemPath() == path; };
    c.window.installEventFilter(&watch);
    c.list->installEventFilter(&watch);
    watch.editor->installEventFilter(&watch);
    Idle(500);

    std::vector<double> snapshot, request, save, durable;
    QSize size;
    qint64 bytes = 0;
    const QString plain = QStringLiteral("%1/plain.jpg").arg(folder);
    for (int i = 0; i < runs; ++i) {
        auto takeSnapshot = [&]() -> bool {
            path = QStringLiteral("%1/snap%2.jpg").arg(folder).arg(i, 3, 10, QChar('0'));
            listedBefore = c.list->Count();
            watch.reset();
            handOver.clock.invalidate();
            QElapsedTimer asked;
            asked.start();
            c.live->RequestSnapshot(path);
            QEventLoop loop;
            QTimer::singleShot(8000, &loop, &QEventLoop::quit);
            watch.waiting = &loop;
            loop.exec();
            watch.waiting = nullptr;
            if (watch.paintedMs < 0) {
                std::printf("snapshot %d not painted (listed: %s, shown: %s)\n", i + 1,
                    watch.listed() ? "yes" : "no", watch.shown() ? "yes" : "no");
                return false;
            }
            snapshot.push_back(watch.paintedMs);
            request.push_back(asked.nsecsElapsed() / 1e6);
            size = handOver.cameraLike.size();
            bytes = QFileInfo(path).size();
            return true;
        };
        // The same frame, saved alone.
        auto saveAlone = [&]() -> bool {
            QElapsedTimer t;
            t.start();
            if (!handOver.cameraLike.save(plain, "JPG", CaptureJpegQuality)) {
                std::printf("cannot save the frame\n");
                return false;
            }
            save.push_back(t.nsecsElapsed() / 1e6);
            QFile::remove(plain);
            return true;
        };
        // The same frame encoded into memory and written durably (temporary file, flushed to
        // the disk, renamed), as every picture the program keeps is written.
        auto writeDurably = [&]() -> bool {
            QElapsedTimer t;
            t.start();
            QByteArray encoded;
            QBuffer buffer(&encoded);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpeg");
            writer.setQuality(CaptureJpegQuality);
            if (!writer.write(handOver.cameraLike) || !WriteFileAtomically(plain, encoded)) {
                std::printf("cannot write the frame\n");
                return false;
            }
            durable.push_back(t.nsecsElapsed() / 1e6);
            QFile::remove(plain);
            return true;
        };
        // The first run makes the frame: the baseline needs it.
        const bool ok = i % 2 == 0 ? takeSnapshot() && saveAlone() && writeDurably()
                                   : writeDurably() && saveAlone() && takeSnapshot();
        if (!ok)
            return 2;
        if (verbose)
            std::printf("run %d: snapshot until painted %.1f ms, QImage::save %.1f ms, durable "
                        "write %.1f ms\n",
                i + 1, snapshot.back(), save.back(), durable.back());
        Idle(100); // the next request does not find the frame at once
    }
    c.Close();
    Prompts::setHandler(nullptr);

    const double s = Median(snapshot), q = Median(request), b = Median(save), d = Median(durable);
    std::printf("frame                   %dx%d like a camera's, JPEG quality %d, %lld bytes\n",
        size.width(), size.height(), CaptureJpegQuality, static_cast<long long>(bytes));
    std::printf("hand-over to painted    %.1f ms (median of %d; fastest %.1f)\n", s, runs,
        *std::min_element(snapshot.begin(), snapshot.end()));
    std::printf("request to painted      %.1f ms (the wait for a frame included)\n", q);
    std::printf("QImage::save            %.1f ms (fastest %.1f)\n", b,
        *std::min_element(save.begin(), save.end()));
    std::printf(
        "durable write alone     %.1f ms (encoded, written, flushed, renamed; %.2fx save)\n", d,
        d / b);
    const double ratio = s / b;
    std::printf("ratio                   %.2fx (goal under 1.5x)\n", ratio);
    if (prompts.asked)
        std::printf("note: %d prompt(s) answered on the way\n", prompts.asked);
    PrintMachineLoad("at the end");
    const bool ok = ratio <= 1.5;
    std::printf(
        "%s: snapshot until painted under 1.5x QImage::save of the frame\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
