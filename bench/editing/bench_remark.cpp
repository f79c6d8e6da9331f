// Cutting a region and setting the remark height on a 4000 x 3000 camera page, each against a
// baseline of the same run: the cut until it is listed and shown against copying the same
// pixels, writing them as a JPEG and decoding that file; the height slider's release until the
// page is shown again against decoding the page alone.
#include "AnnotationLayerWidget.h"
#include "AtomicFile.h"
#include "CVxListView.h"
#include "CVxSlider.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RegionMapping.h"
#include "RemarkWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <malloc.h>

namespace {

// Names every cut as it is told and answers every other prompt at once.
struct CutPrompts : Prompts::Handler {
    QString name;
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&,
        const QString& text, QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        return QMessageBox::Ok;
    }
    int exec(QDialog* dialog) override
    {
        if (auto* names = qobject_cast<FilePropertyDlg*>(dialog)) {
            names->NameEdit->setText(name);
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

// Work and baseline taken in turns, the fastest of each: a busy machine slows both alike.
std::pair<double, double> fastestPair(int runs, const std::function<void()>& setup,
    const std::function<void()>& work, const std::function<void()>& baseline)
{
    double bestWork = 1e300;
    double bestBase = 1e300;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        setup();
        timer.start();
        work();
        bestWork = std::min(bestWork, timer.nsecsElapsed() / 1e6);
        timer.start();
        baseline();
        bestBase = std::min(bestBase, timer.nsecsElapsed() / 1e6);
    }
    return { bestWork, bestBase };
}

bool report(const char* what, double ms, double baseMs, double goal)
{
    const double ratio = ms / baseMs;
    std::printf("%-40s %8.1f ms  baseline %8.1f ms  ratio %5.2f  goal < %-4.1f %s\n", what, ms,
        baseMs, ratio, goal, ratio < goal ? "met" : "NOT MET");
    return ratio < goal;
}

void send(CustomizeViewer& view, QEvent::Type type, const QPoint& editorPixel,
    Qt::MouseButton button, Qt::MouseButtons held)
{
    const QPointF scene = view.PictureItem()->mapToScene(QPointF(editorPixel) + QPointF(0.5, 0.5));
    const QPoint at = view.mapFromScene(scene);
    QMouseEvent event(
        type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

void selectRegion(CustomizeViewer& view, const QPoint& from, const QPoint& to)
{
    MoveModeOn = false;
    view.SetToolType(16);
    send(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
    send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Freed blocks stay with the process, so both sides of a ratio work on memory that is already
    // mapped: on a virtual machine a first touch of fresh pages can cost more than the work.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 11;
    QTemporaryDir dir;
    // A program folder and a work root of the run's own.
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(dir.path()));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(dir.path()));
    QImageReader::setAllocationLimit(1024);
    CutPrompts prompts;
    Prompts::setHandler(&prompts);

    const QString path = dir.filePath(QStringLiteral("page.jpg"));
    if (!cameraPage().save(path, "JPG", 90)) {
        std::fprintf(stderr, "cannot write the fixture\n");
        return 2;
    }
    StartPath = dir.filePath(QStringLiteral("work"));
    QDir().mkpath(StartPath);
    Folivant window;
    window.resize(1400, 1000);
    window.show();
    QApplication::processEvents();
    CustomizeViewer& view = *window.CentralView;
    CVxListView& list = *window.FileListPanel->FirstList;
    CurFolderPath = dir.filePath(QStringLiteral("cuts"));
    QDir().mkpath(CurFolderPath);
    bool ok = true;

    // The region of editor pixels (125, 94) to (375, 281) is the middle 2001 x 1497 of the page.
    const QPoint from(125, 94);
    const QPoint to(375, 281);
    view.SetCurItemData2(path);
    const QRect pixels
        = RegionToPicture(QRect(from, to), view.Editor()->size(), QSize(4000, 3000));
    const QImage decoded = QImageReader(path).read();
    const QString plain = dir.filePath(QStringLiteral("plain.jpg"));
    int run = 0;
    QString cut;
    const auto [cutting, baseline] = fastestPair(
        runs,
        [&] {
            view.SetCurItemData2(path);
            selectRegion(view, from, to);
            prompts.name = QStringLiteral("cut %1").arg(++run);
            cut = CurFolderPath + QLatin1Char('/') + prompts.name + QStringLiteral(".jpg");
        },
        [&] {
            view.CutRegion();
            view.viewport()->repaint();
        },
        [&] {
            const QImage crop = decoded.copy(pixels);
            crop.save(plain, "JPG", 95);
            QImageReader(plain).read();
        });
    if (view.GetCurItemPath() != cut || list.GetItemPath(0) != cut
        || QImageReader(cut).size() != pixels.size()) {
        std::fprintf(stderr, "the cut was not listed and shown\n");
        return 2;
    }
    char label[80];
    std::snprintf(
        label, sizeof label, "cut %dx%d until listed and shown", pixels.width(), pixels.height());
    ok &= report(label, cutting, baseline, 1.2);
    // What no picture lost costs: the cut's file flushed to the disk with its folder, against
    // handing the same bytes to the system.
    {
        QFile file(cut);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        const QString copy = dir.filePath(QStringLiteral("copy.jpg"));
        const auto [durable, handed] = fastestPair(
            runs, [] {}, [&] { WriteFileAtomically(copy, bytes); },
            [&] {
                QFile plainFile(copy);
                plainFile.open(QIODevice::WriteOnly | QIODevice::Truncate);
                plainFile.write(bytes);
            });
        std::printf("%-40s %8.1f ms  plain    %8.1f ms  (part of the cut above)\n",
            "  durable write of its JPEG", durable, handed);
    }

    // The height slider: only its release hands the factor on, and the page is read again.
    view.SetCurItemData2(path);
    CVxSlider& slider = *window.RemarkPanel->HeightSlider;
    window.RemarkPanel->show();
    QApplication::processEvents();
    int x = 30;
    const auto [release, decode] = fastestPair(
        runs,
        [&] {
            x = x == 30 ? 90 : 30;
            QTest::mousePress(&slider, Qt::LeftButton, {}, QPoint(x, 17));
        },
        [&] {
            QTest::mouseRelease(&slider, Qt::LeftButton, {}, QPoint(x, 17));
            view.viewport()->repaint();
        },
        [&] { QImageReader(path).read(); });
    if (RemarkAreaFactor != slider.GetValue()) {
        std::fprintf(stderr, "the height did not reach the editor\n");
        return 2;
    }
    ok &= report("height release until shown / decode", release, decode, 1.2);
    return ok ? 0 : 1;
}
