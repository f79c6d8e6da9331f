// The print preview of 20 selected 4000 x 3000 JPEG pages in the main window: its peak resident
// memory against the memory of the pages it shows at the preview's resolution, what it still holds
// after it closed, and the time until its first page is shown against a bare QPrintPreviewDialog
// that draws the same pictures at the same places, each read straight at its size on the page
// (QImageReader::setScaledSize), timed the same way. The bare dialog drawing pictures scaled
// before it was opened is printed beside: what showing pages costs without reading any picture.
// Runs alternate; the fastest of each is compared.
// Usage: bench_printpreview [pictures] [runs]
#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "PhotographedPage.h"
#include "PixListViewer.h"
#include "PrintLayout.h"
#include "ProcessMemory.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QImageReader>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

constexpr QSize kPicture(4000, 3000);
constexpr double kMemoryGoal = 3.0; // peak growth against the shown pages
constexpr long kAfterGoalKb = 20 * 1024; // held after closing
constexpr double kTimeGoal = 2.0;


// Shows a preview dialog as exec would and keeps it up until its pages have been painted; the
// time until then goes to shown.
bool showUntilPainted(QDialog* dialog, const QElapsedTimer& since, double& shownMs)
{
    struct PaintWatch : QObject {
        bool painted = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                painted = true;
            return false;
        }
    } watch;
    dialog->show();
    QGraphicsView* view = dialog->findChild<QGraphicsView*>();
    if (!view)
        return false;
    view->viewport()->installEventFilter(&watch);
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && dialog->isVisible() && limit.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    shownMs = since.nsecsElapsed() / 1e6;
    view->viewport()->removeEventFilter(&watch);
    return watch.painted;
}

// Runs each preview the main window opens: shown until painted, measured, closed.
struct PreviewPrompts : Prompts::Handler {
    QElapsedTimer since;
    double shownMs = -1;
    long peakKb = -1;
    std::function<void()> whileShown;
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&,
        const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return QMessageBox::Ok;
    }
    int exec(QDialog* dialog) override
    {
        if (!qobject_cast<QPrintPreviewDialog*>(dialog))
            return 0;
        if (!showUntilPainted(dialog, since, shownMs))
            shownMs = -1;
        peakKb = ProcessMemory::PeakKb();
        dialog->hide();
        return 0;
    }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;
    QTemporaryDir dir;
    // Printing lies in libzelvoPrinting.so, which the private program folder holds too.
    QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
    if (shipped.isEmpty())
        shipped = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    QFile::link(shipped + QStringLiteral("/libzelvoPrinting.so"),
        dir.filePath(QStringLiteral("libzelvoPrinting.so")));
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(dir.path()));
    QImageReader::setAllocationLimit(1024);

    // Four different pages; the others are copies of them.
    const QString pages = dir.filePath(QStringLiteral("pages"));
    QDir().mkpath(pages);
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QStringLiteral("%1/p%2.jpg").arg(pages).arg(i, 3, 10, QChar('0'));
        if (i < 4 ? !PhotographedPage(kPicture, i).save(path, "JPG", 90) : !QFile::copy(paths.at(i % 4), path)) {
            std::fprintf(stderr, "cannot write the pictures\n");
            return 2;
        }
        paths << path;
    }

    PreviewPrompts prompts;
    Prompts::setHandler(&prompts);
    StartPath = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(StartPath);
    Folivant window;
    window.resize(1400, 1000);
    window.show();
    QCoreApplication::processEvents();
    CurFolderPath = pages;
    CVxListView* list = window.FileListPanel->FirstList;
    list->SetFileFolder(pages);
    list->SetAllSelected(true);
    window.CentralView->SetCurItemData2(paths.first());
    QCoreApplication::processEvents();

    // The pages of a preview printer, for the memory goal and the bare dialog's pages.
    QPrinter probe(QPrinter::ScreenResolution);
    probe.setPageLayout(window.GetPrinter()->pageLayout());
    const QRect area = probe.pageLayout().paintRectPixels(probe.resolution());
    const QRect full = probe.pageLayout().fullRectPixels(probe.resolution());
    const double pagesMb = double(count) * full.width() * full.height() * 4 / 1048576.0;
    QList<QImage> prescaled;
    QList<QRect> targets;
    QList<bool> turns;
    for (const QString& path : std::as_const(paths)) {
        QImage image = QImageReader(path).read();
        const PicturePlacement placement
            = PlacePictureOnPage(image.size(), QRect(QPoint(0, 0), area.size()));
        if (placement.Turn)
            image = image.transformed(QTransform().rotate(90));
        prescaled << image.scaled(
            placement.Target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        targets << placement.Target;
        turns << placement.Turn;
    }

    // Memory: one preview from the resident size after the window was shown.
    QCoreApplication::processEvents();
    const long before = ProcessMemory::ResidentKb();
    ProcessMemory::ResetPeak();
    prompts.since.start();
    window.PrintPreviewAction->trigger();
    const long peak = prompts.peakKb;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const long after = ProcessMemory::ResidentKb();
    if (prompts.shownMs < 0 || peak < 0) {
        std::fprintf(stderr, "the preview did not show its pages\n");
        return 2;
    }
    bool ok = true;
    const double grownMb = (peak - before) / 1024.0;
    const double memoryRatio = grownMb / pagesMb;
    std::printf("%d pictures of %d x %d, pages of %d x %d at %d dpi: %.1f MB of pages shown\n",
        count, kPicture.width(), kPicture.height(), full.width(), full.height(), probe.resolution(),
        pagesMb);
    std::printf("peak memory grown by %.1f MB, ratio %.2f to the pages (goal under %.1f): %s\n",
        grownMb, memoryRatio, kMemoryGoal, memoryRatio < kMemoryGoal ? "met" : "NOT met");
    ok &= memoryRatio < kMemoryGoal;
    const long heldKb = after - before;
    std::printf("held after closing: %.1f MB (goal under %.0f MB, ratio %.2f): %s\n",
        heldKb / 1024.0, kAfterGoalKb / 1024.0, double(heldKb) / kAfterGoalKb,
        heldKb < kAfterGoalKb ? "met" : "NOT met");
    ok &= heldKb < kAfterGoalKb;

    // A bare preview dialog on the window's page layout, drawing what draw() gives for picture i.
    auto barePreview = [&](const std::function<QImage(int)>& draw) {
        QElapsedTimer since;
        since.start();
        double shown = -1;
        QPrinter printer(QPrinter::ScreenResolution);
        printer.setPageLayout(probe.pageLayout());
        QPrintPreviewDialog dialog(&printer, &window);
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, [&](QPrinter* p) {
            QPainter painter(p);
            for (int i = 0; i < paths.size(); ++i) {
                if (i > 0)
                    p->newPage();
                painter.drawImage(targets.at(i).translated(painter.viewport().topLeft()), draw(i));
            }
        });
        return showUntilPainted(&dialog, since, shown) ? shown : -1.0;
    };
    // Read at its size on the page, turned as placed.
    auto readScaled = [&](int i) {
        QImageReader reader(paths.at(i));
        const bool turn = turns.at(i);
        reader.setScaledSize(turn ? targets.at(i).size().transposed() : targets.at(i).size());
        reader.setQuality(100);
        QImage image = reader.read();
        return turn ? image.transformed(QTransform().rotate(90)) : image;
    };

    // Time until the first page is shown, the window's preview and the bare ones in turns.
    double ours = 1e300, bare = 1e300, bareScaledBefore = 1e300;
    for (int run = 0; run < runs; ++run) {
        prompts.since.start();
        window.PrintPreviewAction->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (prompts.shownMs < 0) {
            std::fprintf(stderr, "the preview did not show its pages\n");
            return 2;
        }
        ours = std::min(ours, prompts.shownMs);

        const double read = barePreview(readScaled);
        const double before = barePreview([&](int i) { return prescaled.at(i); });
        if (read < 0 || before < 0) {
            std::fprintf(stderr, "the bare preview did not show its pages\n");
            return 2;
        }
        bare = std::min(bare, read);
        bareScaledBefore = std::min(bareScaledBefore, before);
    }
    const double ratio = ours / bare;
    std::printf("first page shown: %.0f ms, bare preview reading each picture at its size %.0f "
                "ms, ratio %.2f (goal under %.1f): %s\n",
        ours, bare, ratio, kTimeGoal, ratio < kTimeGoal ? "met" : "NOT met");
    std::printf("bare preview of pictures scaled before it opened: %.0f ms (ratio %.2f)\n",
        bareScaledBefore, ours / bareScaledBefore);
    ok &= ratio < kTimeGoal;
    Prompts::setHandler(nullptr);
    return ok ? 0 : 1;
}
