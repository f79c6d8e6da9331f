// Text recognition of pages drawn here at A4 size (300 dpi) as a document camera meets them: a
// clean page of Chinese and English lines, two columns under a heading, a ruled table, the clean
// page photographed (turned 5 degrees on a desk, lit unevenly, noisy, JPEG at quality 85), a
// Chinese report with a bold heading over two columns, and two pages lying as a user may put them
// (the Chinese report turned 90 degrees, the two columns upside down, neither with an orientation
// tag). For each: the whole in-process run into a text file (engine start, recognition, export)
// against the engine's own command-line program on the same file, both with one OpenMP thread,
// and how many characters each reads right in reading order. The command reads a Chinese page
// with Chinese first, and a turned page with its orientation detection (--psm 1); a turned page's
// time is set against its upright page's, the two run by turns.
//
// Then a page of speckles of 90 megapixels, which keeps the engine's page layout busy for
// minutes: how long a cancel raised during the page takes to end the run, and how far past its
// time limit the page ends.
#include "Language.h"
#include "OcrPages.h"
#include "OcrRun.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sched.h>
#include <vector>

namespace {

struct BenchPage {
    const char* name;
    QString file;
    QString reference;
    QStringList command; // the command's options after the output name
    double leastAccuracy; // 0: at least the command's
    double mostRatio; // to the command's time, or (turned pages) to the upright page's; 0: none
    int uprightOf = -1; // a turned page: the index of the page it is turned from
    QString heading; // must be read whole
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

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

QString withoutBlanks(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// One in-process run into a text file: its time in seconds and the text; false when it failed.
bool runOurs(const QString& picture, const QString& result, double* seconds, QString* text)
{
    QElapsedTimer timer;
    timer.start();
    OcrRun ocr;
    ocr.Start({ picture }, result);
    ocr.WaitForEnd();
    *seconds = timer.elapsed() / 1000.0;
    if (ocr.GetOutcome() != OcrRun::Outcome::Written) {
        std::printf("the run failed: %s\n", qPrintable(ocr.FailureText()));
        return false;
    }
    *text = readText(result);
    return true;
}

// The speckled page: the time from a cancel to the run's end, and from the page's start (the
// first progress report) to its end under a time limit.
void stopsOnSpeckles(const QTemporaryDir& dir, bool* met)
{
    const QString file = dir.filePath(QStringLiteral("speckles.jpg"));
    if (!writeFile(file, OcrPages::Speckles(10000, 9000, 5))) {
        std::printf("cannot write the speckled page\n");
        *met = false;
        return;
    }
    const QString result = dir.filePath(QStringLiteral("speckles.txt"));
    {
        OcrRun run;
        QElapsedTimer sinceStart;
        sinceStart.start();
        run.Start({ file }, result);
        while (!run.IsFinished() && sinceStart.elapsed() < 5000)
            QThread::msleep(10);
        QElapsedTimer sinceCancel;
        sinceCancel.start();
        run.Cancel();
        run.WaitForEnd();
        const double seconds = sinceCancel.elapsed() / 1000.0;
        const bool ok = run.GetOutcome() == OcrRun::Outcome::Cancelled && seconds <= 1.0;
        *met = *met && ok;
        std::printf("speckles 90 MP: cancel 5 s into the run ended it in %.2f s  goal <= 1 s: %s\n",
            seconds, ok ? "met" : "NOT met");
    }
    {
        const int limit = 10000;
        OcrRun run;
        std::atomic<qint64> pageStart { -1 };
        QElapsedTimer sinceStart;
        sinceStart.start();
        run.SetPageTimeLimit(limit);
        run.Start({ file }, result, [&](int) {
            qint64 none = -1;
            pageStart.compare_exchange_strong(none, sinceStart.elapsed());
        });
        run.WaitForEnd();
        const double past = (sinceStart.elapsed() - pageStart - limit) / 1000.0;
        const bool ok = run.GetOutcome() == OcrRun::Outcome::Written
            && run.StoppedPages().size() == 1 && past <= 2.0;
        *met = *met && ok;
        std::printf("speckles 90 MP: page limit %d s, the page ended %.2f s past it  goal <= 2 s: "
                    "%s\n",
            limit / 1000, past, ok ? "met" : "NOT met");
    }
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
    const OcrPages::Page chinese = OcrPages::ChineseReport();
    const QString chineseHeading = OcrPages::ChineseTexts().first().heading;
    const QStringList englishFirst { QStringLiteral("-l"), QStringLiteral("eng+chi_sim") };
    const QStringList chineseFirst { QStringLiteral("-l"), QStringLiteral("chi_sim+eng") };
    const QStringList turned { QStringLiteral("--psm"), QStringLiteral("1") };
    std::vector<BenchPage> pages {
        { "clean", dir.filePath(QStringLiteral("clean.png")), clean.reference, englishFirst, 0.99,
            1.1 },
        { "two columns", dir.filePath(QStringLiteral("columns.png")), columns.reference,
            englishFirst, 0.90, 1.5 },
        { "table", dir.filePath(QStringLiteral("table.png")), table.reference, englishFirst, 0.90,
            1.5 },
        { "photographed", dir.filePath(QStringLiteral("photo.jpg")), clean.reference, englishFirst,
            0.85, 1.5 },
        { "chinese", dir.filePath(QStringLiteral("chinese.png")), chinese.reference, chineseFirst,
            0, 0, -1, chineseHeading },
        { "chinese 90", dir.filePath(QStringLiteral("chinese90.png")), chinese.reference,
            chineseFirst + turned, 0.95, 1.3, 4, chineseHeading },
        { "columns 180", dir.filePath(QStringLiteral("columns180.png")), columns.reference,
            englishFirst + turned, 0.95, 1.3, 1 },
    };
    if (!clean.image.save(pages[0].file) || !columns.image.save(pages[1].file)
        || !table.image.save(pages[2].file)
        || !writeFile(pages[3].file, OcrPages::Photograph(clean.image, 5, 7))
        || !chinese.image.save(pages[4].file)
        || !OcrPages::QuarterTurned(chinese.image, 1).save(pages[5].file)
        || !OcrPages::QuarterTurned(columns.image, 2).save(pages[6].file)) {
        std::printf("cannot write the pages\n");
        return 1;
    }

    bool met = true;
    std::printf(
        "%-13s %9s %9s %6s %9s %9s\n", "page", "ours s", "cli s", "ratio", "ours %", "cli %");
    for (size_t index = 0; index < pages.size(); ++index) {
        const BenchPage& page = pages[index];
        std::vector<double> inProcess, commandLine, upright;
        QString ours, theirs, uprightText;
        for (int run = 0; run < runs; ++run) {
            // A turned page is timed beside its upright page, run for run, so that the machine's
            // other work weighs on both alike.
            double seconds = 0;
            if (page.uprightOf >= 0) {
                if (!runOurs(pages[size_t(page.uprightOf)].file,
                        dir.filePath(QStringLiteral("upright.txt")), &seconds, &uprightText))
                    return 1;
                upright.push_back(seconds);
            }
            if (!runOurs(page.file, dir.filePath(QStringLiteral("ours.txt")), &seconds, &ours))
                return 1;
            inProcess.push_back(seconds);
            QElapsedTimer timer;

            QProcess tesseract;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("OMP_THREAD_LIMIT"), QStringLiteral("1"));
            tesseract.setProcessEnvironment(environment);
            timer.start();
            tesseract.start(QStringLiteral("tesseract"),
                QStringList { page.file, dir.filePath(QStringLiteral("theirs")) } + page.command);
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
        const double ourTime = median(inProcess);
        const double ratio
            = ourTime / (page.uprightOf >= 0 ? median(upright) : median(commandLine));
        const double ourAccuracy = OcrPages::Accuracy(page.reference, ours);
        const double theirAccuracy = OcrPages::Accuracy(page.reference, theirs);
        const double least = page.leastAccuracy > 0 ? page.leastAccuracy : theirAccuracy;
        const bool headingRead
            = page.heading.isEmpty() || withoutBlanks(ours).contains(page.heading);
        const bool pageMet = (page.mostRatio <= 0 || ratio <= page.mostRatio)
            && ourAccuracy >= least && headingRead;
        met = met && pageMet;
        const QString timeGoal = page.mostRatio <= 0
            ? QString()
            : QStringLiteral("<= %1x %2, ")
                  .arg(page.mostRatio, 0, 'f', 1)
                  .arg(page.uprightOf >= 0 ? QStringLiteral("the upright page")
                                           : QStringLiteral("the command"));
        std::printf("%-13s %9.2f %9.2f %6.2f %8.1f%% %8.1f%%  goal %s>= %.1f %%%s: %s\n", page.name,
            ourTime, median(commandLine), ratio, 100 * ourAccuracy, 100 * theirAccuracy,
            qPrintable(timeGoal), 100 * least,
            page.heading.isEmpty() ? ""
                : headingRead      ? ", heading read"
                                   : ", heading MISSING",
            pageMet ? "met" : "NOT met");
        if (qEnvironmentVariableIsSet("BENCH_VERBOSE"))
            std::printf(
                "--- ours:\n%s\n--- command line:\n%s\n", qPrintable(ours), qPrintable(theirs));
    }
    stopsOnSpeckles(dir, &met);
    std::printf("%s\n", met ? "goal met" : "goal NOT met");
    return met ? 0 : 1;
}
