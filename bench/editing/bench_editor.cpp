// The picture editor on a 4000 x 3000 camera page, each step against a baseline of the same run,
// timed in interleaved pairs: opening until shown against decoding alone and against djpeg, the
// colour modes against a copy of the pixels into memory already in use, a paint of the page shown
// at 25 % against a paint of a pixmap scaled to that size beforehand, saving with 50 shapes against
// a plain JPEG encode, the memory one open picture takes, and the whole process from the JPEG page
// to a black-and-white PNG (this same program started as the editor) against ImageMagick's convert
// doing the same.
//
//   bench_editor [runs, default 9]
#include "AnnotationLayerWidget.h"
#include "BenchPairs.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "PixWidget.h"
#include "ProcessMemory.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// Answers every prompt at once, so the saves run unattended.
struct SilentPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

// A 12 MP camera picture of a page: paper lit unevenly, with the sensor's noise, and lines of
// dark marks.
QImage cameraPage()
{
    QImage page(4000, 3000, QImage::Format_RGB32);
    quint32 noise = 7;
    for (int y = 0; y < page.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x) {
            noise = noise * 1103515245 + 12345;
            const int v = 240 - 120 * x / page.width() + int(noise >> 29) - 4;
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

void send(CustomizeViewer& view, QEvent::Type type, const QPoint& editorPixel, Qt::MouseButton button,
    Qt::MouseButtons held)
{
    const QPointF scene = view.PictureItem()->mapToScene(QPointF(editorPixel) + QPointF(0.5, 0.5));
    const QPoint at = view.mapFromScene(scene);
    QMouseEvent event(type, QPointF(at), view.viewport()->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(view.viewport(), &event);
}

const char* const RoleVariable = "ZELVO_BENCH_EDITOR_ROLE";

// Started as the editor: opens the page, switches the mode on as the user does, saves it under the
// output name, and ends.
int runEditor(int argc, char** argv, const QByteArray& mode)
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    QImageReader::setAllocationLimit(1024);
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    CustomizeViewer view;
    view.SetCurItemData2(QString::fromLocal8Bit(argv[1]));
    if (mode == "threshold")
        view.DoThreshold(true);
    else
        view.DoAdapThresh(true);
    return view.SaveToFile(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}

// ImageMagick's own convert: the real program, not a wrapper in front of it.
QString imageMagick()
{
    const QString chosen = qEnvironmentVariable("ZELVO_BENCH_CONVERT");
    if (!chosen.isEmpty())
        return chosen;
    for (const QString& path :
        { QStringLiteral("/usr/bin/convert-im6.q16"), QStringLiteral("/usr/bin/convert") })
        if (QFileInfo(path).isExecutable())
            return path;
    return QStandardPaths::findExecutable(QStringLiteral("convert"));
}

// A bare widget the size of the central view that paints what the view paints around the picture
// (its tiled background) and a pixmap already scaled to the size the picture takes on screen.
class PrescaledWidget : public QWidget {
public:
    PrescaledWidget(const QPixmap& picture, const QPoint& at, const QBrush& background)
        : picture(picture)
        , at(at)
        , background(background)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background);
        painter.drawPixmap(at, picture);
    }

private:
    QPixmap picture;
    QPoint at;
    QBrush background;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray role = qgetenv(RoleVariable);
    if (!role.isEmpty())
        return runEditor(argc, argv, role);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, std::atoi(argv[1])) : 9;
    // The benchmarks sit in bench-bin; the device library in the program folder bin beside it.
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    QImageReader::setAllocationLimit(1024);
    SilentPrompts prompts;
    Prompts::setHandler(&prompts);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.jpg"));
    const QImage source = cameraPage();
    if (!source.save(path, "JPG", 90)) {
        std::fprintf(stderr, "cannot write the fixture\n");
        return 2;
    }
    const qint64 decodedBytes = source.sizeInBytes();

    PrintMachineLoad("before");
    std::printf("medians of %d interleaved pairs\n", runs);
    CustomizeViewer view;
    view.resize(1200, 900);
    view.show();
    view.activateWindow();
    QApplication::processEvents();
    bool ok = true;

    // Memory first, before the other runs raise the peak.
    const long before = ProcessMemory::ResidentKb();
    view.SetCurItemData2(path);
    view.viewport()->repaint();
    const long peak = ProcessMemory::PeakKb();
    const double memoryRatio = (peak - before) * 1024.0 / double(decodedBytes);
    std::printf("%-36s %9.1f MB  decoded  %8.1f MB  ratio %5.2f  goal < 5     %s\n",
        "peak memory, one picture open", (peak - before) / 1024.0, decodedBytes / 1048576.0,
        memoryRatio, memoryRatio < 5 ? "met" : "NOT MET");
    ok &= memoryRatio < 5;

    // The editor keeps the file it read; two copies of the page make each open read its file.
    const QString copyPath = dir.filePath(QStringLiteral("page copy.jpg"));
    QFile::copy(path, copyPath);
    int opened = 0;
    auto open = [&] {
        return Bench::Ms([&] {
            view.SetCurItemData2(++opened % 2 ? copyPath : path);
            view.viewport()->repaint();
        });
    };
    ok &= Bench::Report("open until shown / decode",
        Bench::InterleavedPairs(
            runs, open, [&] { return Bench::Ms([&] { QImageReader(path).read(); }); }),
        1.5);
    // The decode above runs into fresh memory and pays its page faults; djpeg (package
    // libjpeg-turbo-progs) decoding the same file into nothing, as a process of its own, is what
    // the decode alone costs.
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::printf("%-36s (djpeg is not installed)\n", "open until shown / djpeg");
        ok = false;
    } else {
        ok &= Bench::Report("open until shown / djpeg",
            Bench::InterleavedPairs(runs, open,
                [&] {
                    return Bench::ProcessMs(
                        djpeg, { QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path });
                }),
            1.1);
    }

    // A paint of the page shown at 25 % (the view's start scale of 2 on its 500 x 375 fit), once
    // its scaled copy is made, against a paint of a picture scaled to that size beforehand and
    // shown by a second view of the same size at its own size. A bare widget painting the same
    // background and pixmap shows what the view itself costs.
    {
        const QSize onScreen(source.width() / 4, source.height() / 4);
        view.viewport()->repaint();
        const QRectF item = view.PictureItem()->mapRectToScene(view.PictureItem()->boundingRect());
        if (view.Editor()->size() * 2 != onScreen || item.size().toSize() != onScreen) {
            std::fprintf(stderr, "the page is not shown at 25 %%\n");
            return 2;
        }
        std::vector<double> firstPaints;
        for (int i = 0; i < 4; ++i) {
            i % 2 ? view.ZoomIn() : view.ZoomOut();
            firstPaints.push_back(Bench::Ms([&] { view.viewport()->repaint(); }));
        }
        view.ResetView();
        view.viewport()->repaint();
        const QString prescaledPath = dir.filePath(QStringLiteral("prescaled.png"));
        if (!source.scaled(onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                 .save(prescaledPath)) {
            std::fprintf(stderr, "cannot write the prescaled page\n");
            return 2;
        }
        CustomizeViewer other;
        other.resize(view.size());
        other.show();
        other.SetCurItemData2(prescaledPath);
        QApplication::processEvents();
        other.viewport()->repaint();
        if (other.PictureItem()->mapRectToScene(other.PictureItem()->boundingRect()).size().toSize()
            != onScreen) {
            std::fprintf(stderr, "the prescaled page is not shown at its size\n");
            return 2;
        }
        PrescaledWidget bare(QPixmap::fromImage(source.scaled(
                                 onScreen, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
            view.mapFromScene(item.topLeft()), view.backgroundBrush());
        bare.resize(view.viewport()->size());
        bare.show();
        QApplication::processEvents();
        bare.repaint();
        auto paint = [&] { return Bench::Ms([&] { view.viewport()->repaint(); }); };
        ok &= Bench::Report("paint at 25 % / prescaled picture",
            Bench::InterleavedPairs(
                40, paint, [&] { return Bench::Ms([&] { other.viewport()->repaint(); }); }),
            2);
        const Bench::Pairs bareOnly = Bench::InterleavedPairs(
            40, paint, [&] { return Bench::Ms([&] { bare.repaint(); }); });
        bare.hide();
        other.hide();
        std::printf(
            "%-36s %9.1f ms  baseline %8.1f ms  ratio %5.2f  (the view's own cost, no goal)\n",
            "paint at 25 % / bare widget", bareOnly.work, bareOnly.baseline, bareOnly.ratio);
        std::printf("%-36s %9.1f ms  (makes the scaled copy)\n", "first paint after a zoom",
            Bench::Median(firstPaints));
    }

    // The colour modes run in place on the page, refilled (untimed) before each run; the baseline
    // is that refill alone, a copy of the pixels into memory already in use.
    const QImage decoded = QImageReader(path).read();
    QImage work = decoded.copy();
    auto refill
        = [&] { std::memcpy(work.bits(), decoded.constBits(), size_t(decoded.sizeInBytes())); };
    auto copy = [&] { return Bench::Ms(refill); };
    const struct {
        const char* label;
        std::function<void()> mode;
    } modes[] = {
        { "grey / copy into used memory", [&] { ColorModes::Gray(work); } },
        { "invert / copy into used memory", [&] { ColorModes::Invert(work); } },
        { "threshold / copy into used memory", [&] { ColorModes::Threshold(work, 128); } },
    };
    for (const auto& m : modes)
        ok &= Bench::Report(m.label,
            Bench::InterleavedPairs(
                runs,
                [&] {
                    refill();
                    return Bench::Ms(m.mode);
                },
                copy),
            2);
    // The adaptive threshold reads and writes files through the device library; it is set against
    // a copy into fresh memory, as a first look at a new picture costs.
    ok &= Bench::Report("adaptive threshold / fresh copy",
        Bench::InterleavedPairs(
            runs,
            [&] {
                work = decoded.copy();
                return Bench::Ms([&] { PixWidget::AdaptiveThresholdImage(work, path); });
            },
            [&] { return Bench::Ms([&] { work = decoded.copy(); }); }),
        30);
    PixWidget::AdaptiveThresholdImage(work, path);
    if (work.format() != QImage::Format_Mono && work.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "the device library did not run (is libzelvoDll.so in the program folder?)\n");
        return 2;
    }

    // 50 shapes of the common kinds, drawn as a user draws them.
    MoveModeOn = false;
    const int tools[] = { 0, 1, 2, 3, 4, 9, 10 };
    for (int i = 0; i < 50; ++i) {
        view.SetToolType(tools[i % 7]);
        // A grid of cells, so no press lands on an earlier shape (which would move it instead).
        const QPoint from(8 + (i % 10) * 49, 8 + (i / 10) * 72);
        const QPoint to = from + QPoint(30 + i % 10, 40 + i % 20);
        send(view, QEvent::MouseMove, from, Qt::NoButton, Qt::NoButton);
        send(view, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(view, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        send(view, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    const int shapes = view.Editor()->Layer()->ShapeCount();
    const QImage shown = view.Editor()->Picture().toImage();
    const QString target = dir.filePath(QStringLiteral("saved.jpg"));
    // The baseline writes the same picture as a JPEG file, the plain way (QImage::save); the
    // encode into memory alone is shown beside it.
    const QString plain = dir.filePath(QStringLiteral("plain.jpg"));
    if (!shown.save(plain, "JPG") || shown.size() != source.size()) {
        std::fprintf(stderr, "the baseline encode failed\n");
        return 2;
    }
    // Each save burns the shapes into the shown picture; reading it again (untimed) undoes that.
    auto save = [&] {
        view.Editor()->ReloadKeepingView();
        return Bench::Ms([&] { view.Editor()->WriteEditedPicture(target); });
    };
    char label[64];
    std::snprintf(label, sizeof label, "save with %d shapes / encode", shapes);
    ok &= Bench::Report(label,
        Bench::InterleavedPairs(
            runs, save, [&] { return Bench::Ms([&] { shown.save(plain, "JPG"); }); }),
        2);
    const Bench::Pairs inMemory = Bench::InterleavedPairs(runs, save, [&] {
        return Bench::Ms([&] {
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, "jpg").write(shown);
        });
    });
    std::printf("%-36s %9.1f ms  (save / in-memory encode %.2f)\n", "JPEG encode into memory",
        inMemory.baseline, inMemory.ratio);

    // The whole process, from the JPEG page to a black-and-white PNG: this program started as the
    // editor (open, mode on, save) against ImageMagick's convert.
    const QString convert = imageMagick();
    if (convert.isEmpty()) {
        std::fprintf(stderr, "ImageMagick's convert is not installed\n");
        return 2;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(
        QStringLiteral("FOLIVANT_PROGRAM_FOLDER"), qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER"));
    const struct {
        const char* mode;
        QStringList convertArguments;
        const char* label;
    } processes[] = {
        { "threshold", { QStringLiteral("-threshold"), QStringLiteral("50%") },
            "threshold process / convert" },
        { "adaptive", { QStringLiteral("-lat"), QStringLiteral("25x25-5%") },
            "adaptive process / convert -lat" },
    };
    for (const auto& p : processes) {
        QProcessEnvironment editorEnv = env;
        editorEnv.insert(QString::fromLatin1(RoleVariable), QString::fromLatin1(p.mode));
        const QString ours
            = dir.filePath(QStringLiteral("editor-%1.png").arg(QLatin1String(p.mode)));
        const QString theirs
            = dir.filePath(QStringLiteral("convert-%1.png").arg(QLatin1String(p.mode)));
        const Bench::Pairs pairs = Bench::InterleavedPairs(
            runs,
            [&] {
                return Bench::ProcessMs(
                    QCoreApplication::applicationFilePath(), { path, ours }, editorEnv);
            },
            [&] {
                return Bench::ProcessMs(convert,
                    QStringList { path } + p.convertArguments + QStringList { theirs }, env);
            });
        if (pairs.failed) {
            std::fprintf(stderr, "a %s process failed\n", p.mode);
            return 2;
        }
        QImageReader written(ours);
        const QImage file = written.read();
        if (file.size() != source.size() || (file.depth() != 1 && !file.isGrayscale())) {
            std::fprintf(stderr, "the editor's %s file is not the page in grey\n", p.mode);
            return 2;
        }
        ok &= Bench::Report(p.label, pairs, 0.5);
    }
    PrintMachineLoad("after");
    return ok ? 0 : 1;
}
