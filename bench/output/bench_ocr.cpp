// Text recognition of pages drawn here at A4 size (300 dpi) as a document camera meets them: a
// clean page of Chinese and English lines, two columns under a heading, a ruled table, and the
// clean page photographed (turned 5 degrees on a desk, lit unevenly, noisy, JPEG at quality 85).
// For each: the whole in-process run into a text file (engine start, recognition, export) against
// the engine's own command-line program with its default settings on the same file, both with one
// OpenMP thread; and how many characters each reads right in reading order.
#include "Language.h"
#include "OcrPages.h"
#include "OcrRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace {

struct BenchPage {
    const char* name;
    QString file;
    QString reference;
    double leastAccuracy;
    double mostRatio;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The engine is a library of the program folder, loaded on first use: the build's one.
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER",
            QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    LoadLanguage(QStringLiteral("1")); // a failure reads as its text
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0 && CPU_COUNT(&cpus) != 2)
        std::printf("note: run pinned to two cores for the goal: taskset -c 0,1 %s\n", argv[0]);

    QTemporaryDir dir;
    const OcrPages::Page clean = OcrPages::MixedClean();
    const OcrPages::Page columns = OcrPages::TwoColumns();
    const OcrPages::Page table = OcrPages::Table();
    std::vector<BenchPage> pages {
        { "clean", dir.filePath(QStringLiteral("clean.png")), clean.reference, 0.99, 1.1 },
        { "two columns", dir.filePath(QStringLiteral("columns.png")), columns.reference, 0.90,
            1.5 },
        { "table", dir.filePath(QStringLiteral("table.png")), table.reference, 0.90, 1.5 },
        { "photographed", dir.filePath(QStringLiteral("photo.jpg")), clean.reference, 0.85, 1.5 },
    };
    QFile photo(pages[3].file);
    if (!clean.image.save(pages[0].file) || !columns.image.save(pages[1].file)
        || !table.image.save(pages[2].file) || !photo.open(QIODevice::WriteOnly)
        || photo.write(OcrPages::Photograph(clean.image, 5, 7)) <= 0 || !photo.flush()) {
        std::printf("cannot write the pages\n");
        return 1;
    }
    photo.close();

    bool met = true;
    std::printf(
        "%-13s %9s %9s %6s %9s %9s\n", "page", "ours s", "cli s", "ratio", "ours %", "cli %");
    for (const BenchPage& page : pages) {
        std::vector<double> inProcess, commandLine;
        QString ours, theirs;
        for (int run = 0; run < runs; ++run) {
            QElapsedTimer timer;
            timer.start();
            OcrRun ocr;
            const QString result = dir.filePath(QStringLiteral("ours.txt"));
            ocr.Start({ page.file }, result);
            ocr.WaitForEnd();
            inProcess.push_back(timer.elapsed() / 1000.0);
            if (ocr.GetOutcome() != OcrRun::Outcome::Written) {
                std::printf("the run failed: %s\n", qPrintable(ocr.FailureText()));
                return 1;
            }
            ours = readText(result);

            QProcess tesseract;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
            tesseract.setProcessEnvironment(environment);
            timer.restart();
            tesseract.start(QStringLiteral("tesseract"),
                { page.file, dir.filePath(QStringLiteral("theirs")), QStringLiteral("-l"),
                    QStringLiteral("eng+chi_sim") });
            if (!tesseract.waitForFinished(300000) || tesseract.exitCode() != 0) {
                std::printf("the tesseract program did not run (package tesseract-ocr)\n");
                return 1;
            }
            commandLine.push_back(timer.elapsed() / 1000.0);
            theirs = readText(dir.filePath(QStringLiteral("theirs.txt")));
            if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
                std::printf("  %s run %d: in-process %.2f s, command line %.2f s\n", page.name,
                    run + 1, inProcess.back(), commandLine.back());
        }
        const double ratio = median(inProcess) / median(commandLine);
        const double ourAccuracy = OcrPages::Accuracy(page.reference, ours);
        const double theirAccuracy = OcrPages::Accuracy(page.reference, theirs);
        const bool pageMet = ratio <= page.mostRatio && ourAccuracy >= page.leastAccuracy;
        met = met && pageMet;
        std::printf("%-13s %9.2f %9.2f %6.2f %8.1f%% %8.1f%%  goal <= %.1fx, >= %.0f %%: %s\n",
            page.name, median(inProcess), median(commandLine), ratio, 100 * ourAccuracy,
            100 * theirAccuracy, page.mostRatio, 100 * page.leastAccuracy,
            pageMet ? "met" : "NOT met");
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf(
                "--- ours:\n%s\n--- command line:\n%s\n", qPrintable(ours), qPrintable(theirs));
    }
    std::printf("%s\n", met ? "goal met" : "goal NOT met");
    return met ? 0 : 1;
}
