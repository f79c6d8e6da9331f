// The capture dialog's snapshot, run by hand, pinned to two cores:
//   taskset -c 0,1 bench_snapshot [runs]      (default 15)
// Goal: from the hand-over of the requested frame to the GUI thread until its JPEG file is in the
// first list, under 1.5x QImage::save of the same frame as JPEG at the same quality into the same
// folder. The synthetic camera runs at 2592 x 1944, turned a quarter as the dialog starts; the
// time from the request itself (the wait for the next frame included) is printed beside.

#include "CaptureBench.h"

#include "AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include <cstdio>

using namespace capturebench;

namespace {

// Times the live view's handling of the requested frame (saved, then listed) on its own, so that
// other events the loop handles meanwhile do not count, and keeps the frame.
struct HandOver : QObject {
    double ms = 0;
    QImage frame;
    bool eventFilter(QObject* target, QEvent* e) override
    {
        if (e->type() != CustomEvents::SnapshotFrameEvent)
            return false;
        frame = static_cast<SnapshotFrameEvent*>(e)->Picture;
        QElapsedTimer clock;
        clock.start();
        target->event(e);
        ms = clock.nsecsElapsed() / 1e6;
        return true;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir dir;
    PrepareEnvironment(dir);
    QApplication app(argc, argv);
    UseBuiltProgramFolder();
    const int runs = argc > 1 ? std::max(3, atoi(argv[1])) : 15;
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    LoadLanguage(QStringLiteral("1"));
    const QString folder = dir.filePath("capture");
    QDir().mkpath(folder);

    const QString large = QStringLiteral("2592 X 1944");
    Capture c(folder);
    c.dialog->resize(1280, 800);
    if (!c.Open(large)) {
        std::printf("no video at %s\n", qPrintable(large));
        return 2;
    }
    c.dialog->setFileTypeSlot(QStringLiteral("JPG"));
    HandOver handOver;
    c.live->installEventFilter(&handOver);
    WaitFor([] { return false; }, 500);

    std::vector<double> snapshot, request, save, durable;
    QSize size;
    qint64 bytes = 0;
    for (int i = 0; i < runs; ++i) {
        const QString path = QStringLiteral("%1/snap%2.jpg").arg(folder).arg(i, 3, 10, QChar('0'));
        const int listed = c.list->Count();
        handOver.frame = QImage();
        QElapsedTimer asked;
        asked.start();
        c.live->RequestSnapshot(path);
        if (!WaitFor([&] { return c.list->Count() == listed + 1; })) {
            std::printf("snapshot %d not listed\n", i + 1);
            return 2;
        }
        snapshot.push_back(handOver.ms);
        request.push_back(asked.nsecsElapsed() / 1e6);
        size = handOver.frame.size();
        bytes = QFileInfo(path).size();

        // The same frame, saved alone.
        const QString plain = QStringLiteral("%1/plain.jpg").arg(folder);
        QElapsedTimer t;
        t.start();
        if (!handOver.frame.save(plain, "JPG", CaptureJpegQuality)) {
            std::printf("cannot save the frame\n");
            return 2;
        }
        save.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(plain);

        // The same frame encoded into memory and written durably (temporary file, flushed to
        // the disk, renamed), as every picture the program keeps is written.
        t.start();
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(CaptureJpegQuality);
        if (!writer.write(handOver.frame) || !WriteFileAtomically(plain, encoded)) {
            std::printf("cannot write the frame\n");
            return 2;
        }
        durable.push_back(t.nsecsElapsed() / 1e6);
        QFile::remove(plain);
        WaitFor([] { return false; }, 100); // the next request does not find the frame at once
    }
    c.Close();
    Prompts::setHandler(nullptr);

    const double s = Median(snapshot), q = Median(request), b = Median(save), d = Median(durable);
    std::printf("frame                   %dx%d, JPEG quality %d, %lld bytes\n", size.width(),
        size.height(), CaptureJpegQuality, static_cast<long long>(bytes));
    std::printf("hand-over to listed     %.1f ms (median of %d)\n", s, runs);
    std::printf("request to listed       %.1f ms (the wait for a frame included)\n", q);
    std::printf("QImage::save            %.1f ms\n", b);
    std::printf(
        "durable write alone     %.1f ms (encoded, written, flushed, renamed; %.2fx)\n", d, s / d);
    const double ratio = s / b;
    std::printf("ratio                   %.2fx\n", ratio);
    if (prompts.asked)
        std::printf("note: %d prompt(s) answered on the way\n", prompts.asked);
    const bool ok = ratio <= 1.5;
    std::printf(
        "%s: snapshot until listed under 1.5x QImage::save of the frame\n", ok ? "PASS" : "FAIL");
    return ok ? 0 : 1;
}
