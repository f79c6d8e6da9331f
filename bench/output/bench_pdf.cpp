// Making a PDF file: 50 generated 2592 x 1944 JPEG pictures written by the PDF window's job (the
// worker's work, one page per picture) against `img2pdf` on the same files; runs alternate and the
// medians are compared, with the difference in file size. img2pdf pays a Python start-up, so the
// same job is also timed as a process of its own (this benchmark started again to run it alone).
// The job copies each JPEG's bytes into the file as they stand, so that process is also set
// against `cat` of the same files into a file on the same disk, flushed to the disk with `sync` as
// the job's file is (plain `cat` printed beside): whole processes against whole processes, in
// turns. Then the peak resident memory while the same job makes a PDF of 20 PNG pictures of that
// size, against three decoded pages.
// Usage: bench_pdf [pictures] [runs]
#include "MachineLoad.h"
#include "PdfJob.h"
#include "PhotographedPage.h"
#include "ProcessMemory.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <malloc.h>

namespace {

constexpr QSize kPicture(2592, 1944);
constexpr int kPngPages = 20;
constexpr double kCatGoal = 3.0;
const char* const RoleVariable = "ZELVO_BENCH_PDF_ROLE";


QStringList makePictures(const QString& folder, const char* format, int count)
{
    QDir().mkpath(folder);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/p%2.%3")
                                 .arg(folder)
                                 .arg(i, 3, 10, QChar('0'))
                                 .arg(QString::fromLatin1(format).toLower());
        if (!PhotographedPage(kPicture, i).save(path, format, 90))
            return {};
        paths << path;
    }
    return paths;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Takes the job's events as the PDF window would, keeping whether the done event came.
struct Owner : QObject {
    bool done = false;
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::Type(CustomEvents::PdfDoneEvent))
            done = true;
        return true;
    }
};

// The job as the PDF window runs it on its worker.
double ours(const QStringList& pictures, const QString& target, bool* written)
{
    Owner owner;
    PdfJob job(&owner);
    job.Prepare(pictures, target);
    QElapsedTimer timer;
    timer.start();
    job.Work();
    const double ms = timer.nsecsElapsed() / 1e6;
    QCoreApplication::sendPostedEvents(&owner);
    *written = owner.done && QFileInfo(target).size() > 0;
    return ms;
}

// The job started as a process of its own: this program, told by its role to write target from
// the pictures and end; timed from the start until it has ended.
double jobProcess(const QStringList& pictures, const QString& target)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(RoleVariable), QStringLiteral("job"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(QCoreApplication::applicationFilePath(), QStringList { target } + pictures);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::printf("the job as a process failed\n");
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// The files' bytes one after the other into target with `cat`, then, when flushed is set, target
// flushed to the disk with `sync` (coreutils: fsync of the file named), as the job's file is.
double catFiles(const QStringList& pictures, const QString& target, bool flushed)
{
    QProcess process;
    process.setStandardOutputFile(target);
    QElapsedTimer timer;
    timer.start();
    process.start(QStringLiteral("cat"), pictures);
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    if (flushed) {
        QProcess sync;
        sync.start(QStringLiteral("sync"), QStringList { target });
        if (!sync.waitForFinished(-1) || sync.exitCode() != 0)
            return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

double img2pdf(const QStringList& pictures, const QString& target)
{
    QProcess process;
    QElapsedTimer timer;
    timer.start();
    process.start(
        QStringLiteral("img2pdf"), QStringList { QStringLiteral("-o"), target } + pictures);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::printf("img2pdf failed: %s\n", process.readAllStandardError().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

// The page count pdfinfo (package poppler-utils) reads from a file, -1 when it cannot.
int pdfPages(const QString& pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), QStringList { pdf });
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qgetenv(RoleVariable) == "job") {
        // The job alone: bench_pdf target pictures...
        QGuiApplication app(argc, argv);
        const QStringList args = QCoreApplication::arguments();
        bool written = false;
        ours(args.mid(2), args.value(1), &written);
        return written ? 0 : 1;
    }
    QGuiApplication app(argc, argv);
    PrintMachineLoad("at the start");
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 50;
    const int runs = argc > 2 ? qMax(1, atoi(argv[2])) : 5;

    QTemporaryDir dir;
    bool ok = true;

    // Memory first, while the heap holds nothing of the timed runs.
    const QStringList pngs = makePictures(dir.filePath(QStringLiteral("png")), "PNG", kPngPages);
    if (pngs.isEmpty())
        return 1;
    malloc_trim(0);
    ProcessMemory::ResetPeak();
    const long before = ProcessMemory::ResidentKb();
    bool written = false;
    const double pngMs = ours(pngs, dir.filePath(QStringLiteral("png.pdf")), &written);
    const long peak = ProcessMemory::PeakKb();
    const long decodedKb = 3L * kPicture.width() * kPicture.height() * 4 / 1024;
    const long grownKb = peak - before;
    const bool memoryMet = written && peak > 0 && grownKb < decodedKb;
    std::printf("%d PNG pages of %d x %d: %.0f ms, %s\n", kPngPages, kPicture.width(),
        kPicture.height(), pngMs, written ? "written" : "NOT written");
    std::printf("resident before: %ld MB, peak: %ld MB, grown by %.1f MB; 3 decoded pages: %.1f MB "
                "(goal under): %s\n",
        before / 1024, peak / 1024, grownKb / 1024.0, decodedKb / 1024.0,
        memoryMet ? "met" : "NOT met");
    ok = ok && memoryMet;
    for (const QString& png : pngs)
        QFile::remove(png);

    const QStringList jpegs = makePictures(dir.filePath(QStringLiteral("jpeg")), "JPG", count);
    if (jpegs.isEmpty())
        return 1;
    qint64 jpegBytes = 0;
    for (const QString& path : jpegs)
        jpegBytes += QFileInfo(path).size();
    std::printf("%d JPEG pictures of %d x %d made (%.1f MB)\n", count, kPicture.width(),
        kPicture.height(), jpegBytes / 1048576.0);

    const QString oursPdf = dir.filePath(QStringLiteral("ours.pdf"));
    const QString theirsPdf = dir.filePath(QStringLiteral("img2pdf.pdf"));
    QList<double> oursMs, theirsMs;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(oursPdf);
        QFile::remove(theirsPdf);
        // Alternate which goes first, so neither always finds the other's pages in the cache.
        double a = 0, b = 0;
        if (run % 2 == 0) {
            a = ours(jpegs, oursPdf, &written);
            b = img2pdf(jpegs, theirsPdf);
        } else {
            b = img2pdf(jpegs, theirsPdf);
            a = ours(jpegs, oursPdf, &written);
        }
        if (!written || b < 0) {
            std::printf("run %d: %s\n", run + 1, written ? "img2pdf failed" : "PDF not written");
            return 1;
        }
        oursMs << a;
        theirsMs << b;
        std::printf("run %d: ours %.0f ms, img2pdf %.0f ms\n", run + 1, a, b);
    }
    const double ratio = median(oursMs) / median(theirsMs);
    const bool timeMet = ratio <= 1.0;
    std::printf("median: ours %.0f ms, img2pdf %.0f ms, ratio %.2f (goal at most 1.0): %s\n",
        median(oursMs), median(theirsMs), ratio, timeMet ? "met" : "NOT met");

    // The same job as a process of its own against img2pdf, and against copying the same bytes
    // with cat and sync: four processes in turns, their order reversed every other run.
    const QString processPdf = dir.filePath(QStringLiteral("process.pdf"));
    const QString catOut = dir.filePath(QStringLiteral("cat.out"));
    QList<double> processMs, img2pdfMs, catMs, catFlushedMs;
    for (int run = 0; run < runs; ++run) {
        double p = 0, t = 0, c = 0, f = 0;
        const std::function<void()> steps[] = {
            [&] {
                QFile::remove(processPdf);
                p = jobProcess(jpegs, processPdf);
            },
            [&] {
                QFile::remove(theirsPdf);
                t = img2pdf(jpegs, theirsPdf);
            },
            [&] {
                QFile::remove(catOut);
                f = catFiles(jpegs, catOut, true);
            },
            [&] {
                QFile::remove(catOut);
                c = catFiles(jpegs, catOut, false);
            },
        };
        if (run % 2 == 0) {
            for (const auto& step : steps)
                step();
        } else {
            for (auto step = std::rbegin(steps); step != std::rend(steps); ++step)
                (*step)();
        }
        if (p < 0 || t < 0 || c < 0 || f < 0) {
            std::printf("run %d: a program failed\n", run + 1);
            return 1;
        }
        processMs << p;
        img2pdfMs << t;
        catMs << c;
        catFlushedMs << f;
        std::printf("run %d: job as a process %.0f ms, img2pdf %.0f ms, cat and sync %.0f ms, cat "
                    "alone %.0f ms\n",
            run + 1, p, t, f, c);
    }
    const double processRatio = median(processMs) / median(img2pdfMs);
    std::printf("median: job as a process %.0f ms, img2pdf %.0f ms, ratio %.2f (goal at most 1.0): "
                "%s\n",
        median(processMs), median(img2pdfMs), processRatio,
        processRatio <= 1.0 ? "met" : "NOT met");
    const double catRatio = median(processMs) / median(catFlushedMs);
    std::printf("median: job as a process %.0f ms, cat of the same %.1f MB and sync of its file "
                "%.0f ms, ratio %.2f (goal under %.1f): %s; cat alone %.0f ms, ratio %.2f\n",
        median(processMs), jpegBytes / 1048576.0, median(catFlushedMs), catRatio, kCatGoal,
        catRatio < kCatGoal ? "met" : "NOT met", median(catMs), median(processMs) / median(catMs));
    ok = ok && processRatio <= 1.0 && catRatio < kCatGoal;
    if (QFileInfo(processPdf).size() != QFileInfo(oursPdf).size()) {
        std::printf("the job as a process wrote another file (%lld bytes, in process %lld)\n",
            QFileInfo(processPdf).size(), QFileInfo(oursPdf).size());
        ok = false;
    }

    const int oursPages = pdfPages(oursPdf);
    const int theirsPages = pdfPages(theirsPdf);
    std::printf("pages read back: ours %d, img2pdf %d\n", oursPages, theirsPages);
    ok = ok && oursPages == count && theirsPages == count;
    const qint64 oursBytes = QFileInfo(oursPdf).size();
    const qint64 theirsBytes = QFileInfo(theirsPdf).size();
    const double difference = 100.0 * double(oursBytes - theirsBytes) / double(theirsBytes);
    const bool sizeMet = qAbs(difference) <= 0.1;
    std::printf("file: ours %lld bytes, img2pdf %lld bytes, %+.3f %% (goal within 0.1 %%): %s\n",
        oursBytes, theirsBytes, difference, sizeMet ? "met" : "NOT met");
    ok = ok && timeMet && sizeMet;
    PrintMachineLoad("at the end");
    return ok ? 0 : 1;
}
