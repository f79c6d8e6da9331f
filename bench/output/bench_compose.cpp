// Composing: generated 4000 x 3000 JPEG pages dropped on the compose list and saved, from the save
// command until the list has the done event, against ImageMagick making the same long picture and
// the same page file; the peak resident memory against its goal. With more than 20 pictures, or
// pictures of another size, only the peak memory is measured (with more pictures the long picture
// is too tall to be written and only the pages are).
// Usage: bench_compose [pictures] [width height]
#include "ComposeWidget.h"
#include "FolderNameDlg.h"
#include "PhotographedPage.h"
#include "ProcessMemory.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr QSize kDefaultPicture(4000, 3000);
QSize pictureSize = kDefaultPicture; // the size given on the command line
constexpr qint64 kMemoryGoalKb = 400 * 1024;


// Names the composite and lets every message pass.
struct Answers : Prompts::Handler {
    QStringList messages;
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&,
        const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        messages << text;
        return QMessageBox::Ok;
    }
    int exec(QDialog* dialog) override
    {
        if (auto* names = qobject_cast<FolderNameDlg*>(dialog)) {
            names->NameEdit->setText(QStringLiteral("long"));
            return 1;
        }
        return 0;
    }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// ImageMagick's own convert: the real program, not a wrapper in front of it.
QString imageMagick()
{
    for (const QString& path :
        { QStringLiteral("/usr/bin/convert-im6.q16"), QStringLiteral("/usr/bin/convert") })
        if (QFileInfo(path).isExecutable())
            return path;
    return QStringLiteral("convert");
}

double runConvert(const QStringList& arguments, const QString& policyFolder, const QString& folder)
{
    QProcess convert;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MAGICK_CONFIGURE_PATH"), policyFolder);
    convert.setProcessEnvironment(environment);
    convert.setWorkingDirectory(folder);
    QElapsedTimer timer;
    timer.start();
    convert.start(imageMagick(), arguments);
    if (!convert.waitForFinished(-1) || convert.exitCode() != 0) {
        std::printf("convert failed: %s\n", convert.readAllStandardError().constData());
        return -1;
    }
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024);
    const int count = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    if (argc > 3)
        pictureSize = QSize(qMax(16, atoi(argv[2])), qMax(16, atoi(argv[3])));
    const bool compare = count <= 20 && pictureSize == kDefaultPicture;

    QTemporaryDir dir;
    const QString sources = dir.filePath(QStringLiteral("sources"));
    CurFolderPath = dir.filePath(QStringLiteral("out"));
    QDir().mkpath(sources);
    QDir().mkpath(CurFolderPath);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/p%2.jpg").arg(sources).arg(i, 3, 10, QChar('0'));
        // Twenty different pages; more are copies of them.
        if (i < 20)
            PhotographedPage(pictureSize, i).save(path, "JPG", 90);
        else
            QFile::copy(paths.at(i % 20), path);
        paths << path;
    }
    std::printf("%d pictures of %d x %d made\n", count, pictureSize.width(), pictureSize.height());

    Answers answers;
    Prompts::setHandler(&answers);
    ProcessMemory::ResetPeak();
    const long before = ProcessMemory::ResidentKb();
    ComposeWidget list;
    list.setGeometry(0, 0, 500, 600);
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : paths)
        list.AppendFile(path);
    const double dropMs = timer.nsecsElapsed() / 1e6;
    timer.restart();
    list.saveSlot();
    // Sleeps until the worker's next event: a timed processEvents would spin a core meanwhile.
    while (list.IsSaving())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const double oursMs = timer.nsecsElapsed() / 1e6;
    const long peak = ProcessMemory::PeakKb();
    Prompts::setHandler(nullptr);

    std::printf("drop %d pictures: %.0f ms\n", count, dropMs);
    std::printf("save until done: %.0f ms (%s)\n", oursMs, qPrintable(answers.messages.join(' ')));
    std::printf("resident before the list: %ld MB, peak: %ld MB\n", before / 1024, peak / 1024);
    const QStringList made = QDir(CurFolderPath).entryList(QDir::Files);
    std::printf("files: %s\n", qPrintable(made.join(' ')));
    if (!made.contains(QStringLiteral("long.tif")))
        return 1;
    const bool memoryMet = peak > 0 && peak < kMemoryGoalKb;
    std::printf("peak memory %ld MB, ratio %.2f to the goal of %lld MB (goal under 1): %s\n",
        peak / 1024, double(peak) / kMemoryGoalKb, kMemoryGoalKb / 1024,
        memoryMet ? "met" : "NOT met");
    if (!compare)
        return memoryMet ? 0 : 1;

    // Debian's policy stops ImageMagick at 16K rows and small caches; this one lifts them.
    const QString policy = dir.filePath(QStringLiteral("policy"));
    QDir().mkpath(policy);
    QFile policyFile(policy + QStringLiteral("/policy.xml"));
    policyFile.open(QIODevice::WriteOnly);
    policyFile.write("<policymap>\n"
                     "  <policy domain=\"resource\" name=\"memory\" value=\"8GiB\"/>\n"
                     "  <policy domain=\"resource\" name=\"map\" value=\"8GiB\"/>\n"
                     "  <policy domain=\"resource\" name=\"width\" value=\"1MP\"/>\n"
                     "  <policy domain=\"resource\" name=\"height\" value=\"1MP\"/>\n"
                     "  <policy domain=\"resource\" name=\"area\" value=\"4GP\"/>\n"
                     "  <policy domain=\"resource\" name=\"disk\" value=\"16GiB\"/>\n"
                     "</policymap>\n");
    policyFile.close();
    QStringList inputs;
    for (const QString& path : paths)
        inputs << path;
    const double longMs = runConvert(inputs
            + QStringList { QStringLiteral("-append"), QStringLiteral("-quality"),
                QStringLiteral("75"), QStringLiteral("long.jpg") },
        policy, dir.path());
    const double pagesMs = runConvert(inputs
            + QStringList { QStringLiteral("-crop"), QStringLiteral("1924x2582+0+0"),
                QStringLiteral("+repage"), QStringLiteral("-background"), QStringLiteral("white"),
                QStringLiteral("-splice"), QStringLiteral("20x10"), QStringLiteral("-extent"),
                QStringLiteral("1944x2592"), QStringLiteral("-compress"), QStringLiteral("none"),
                QStringLiteral("pages.tif") },
        policy, dir.path());
    if (longMs < 0 || pagesMs < 0)
        return 1;
    const double baseline = longMs + pagesMs;
    const double ratio = oursMs / baseline;
    std::printf(
        "ImageMagick: long picture %.0f ms + pages %.0f ms = %.0f ms\n", longMs, pagesMs, baseline);
    std::printf("ratio %.2f (goal under 1.0): %s\n", ratio, ratio < 1.0 ? "met" : "NOT met");
    return ratio < 1.0 && memoryMet ? 0 : 1;
}
