// The picture editor on a 4000 x 3000 camera page, each step against a baseline of the same run:
// opening until shown against decoding alone, the colour modes against a copy of the pixels into
// memory already in use, a paint of the page shown at 25 % against a paint of a pixmap scaled to
// that size beforehand, saving with 50 shapes against a plain JPEG encode, the memory one open
// picture takes, and the whole process from the JPEG page to a black-and-white PNG (this same
// program started as the editor) against ImageMagick's convert doing the same.
#include "AnnotationLayerWidget.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "PixWidget.h"
#include "ProcessMemory.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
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
#include <cstring>
#include <functional>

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

double fastest(int runs, const std::function<void()>& setup, const std::function<void()>& work)
{
    double best = 1e300;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        setup();
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed() / 1e6);
    }
    return best;
}

bool report(const char* what, double ms, double baseMs, double goal)
{
    const double ratio = ms / baseMs;
    std::printf("%-34s %9.1f ms  baseline %8.1f ms  ratio %5.2f  goal < %-5.1f %s\n", what, ms, baseMs,
        ratio, goal, ratio < goal ? "met" : "NOT MET");
    return ratio < goal;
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

double timeProcess(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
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
    std::printf("%-34s %9.1f MB  decoded  %8.1f MB  ratio %5.2f  goal < 5     %s\n", "peak memory, one picture open",
        (peak - before) / 1024.0, decodedBytes / 1048576.0, memoryRatio, memoryRatio < 5 ? "met" : "NOT MET");
    ok &= memoryRatio < 5;

    // The editor keeps the file it read; two copies of the page make each open read its file.
    const QString copyPath = dir.filePath(QStringLiteral("page copy.jpg"));
    QFile::copy(path, copyPath);
    int opened = 0;
    const double decode = fastest(5, [] {}, [&] { QImageReader(path).read(); });
    const double open = fastest(
        6, [] {},
        [&] {
            view.SetCurItemData2(++opened % 2 ? copyPath : path);
            view.viewport()->repaint();
        });
    ok &= report("open until shown / decode", open, decode, 1.5);
    // The decode above runs into fresh memory and pays its page faults; djpeg (package
    // libjpeg-turbo-progs) decoding the same file into nothing is what the decode alone costs.
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (djpeg.isEmpty()) {
        std::printf("%-34s (djpeg is not installed)\n", "open until shown / djpeg");
    } else {
        double decodeAlone = 1e300;
        for (int i = 0; i < 5; ++i) {
            const double ms = timeProcess(djpeg,
                { QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path },
                QProcessEnvironment::systemEnvironment());
            if (ms > 0)
                decodeAlone = std::min(decodeAlone, ms);
        }
        ok &= report("open until shown / djpeg", open, decodeAlone, 1.5);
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
        int zoomed = 0;
        const double firstPaint = fastest(
            4, [&] { ++zoomed % 2 ? view.ZoomOut() : view.ZoomIn(); },
            [&] { view.viewport()->repaint(); });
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
        // Taken in turns, so a burst of load on the machine falls on all alike.
        double paint = 1e300, prescaled = 1e300, bareOnly = 1e300;
        for (int run = 0; run < 40; ++run) {
            paint = std::min(paint,
                fastest(
                    1, [] {}, [&] { view.viewport()->repaint(); }));
            prescaled = std::min(prescaled,
                fastest(
                    1, [] {}, [&] { other.viewport()->repaint(); }));
            bareOnly = std::min(bareOnly,
                fastest(
                    1, [] {}, [&] { bare.repaint(); }));
        }
        bare.hide();
        other.hide();
        ok &= report("paint at 25 % / prescaled picture", paint, prescaled, 2);
        std::printf(
            "%-34s %9.1f ms  baseline %8.1f ms  ratio %5.2f  (the view's own cost, no goal)\n",
            "paint at 25 % / bare widget", paint, bareOnly, paint / bareOnly);
        std::printf(
            "%-34s %9.1f ms  (makes the scaled copy)\n", "first paint after a zoom", firstPaint);
    }

    // The colour modes run in place on the page, refilled (untimed) before each run; the baseline
    // is that refill alone, a copy of the pixels into memory already in use.
    const QImage decoded = QImageReader(path).read();
    QImage work = decoded.copy();
    auto refill
        = [&] { std::memcpy(work.bits(), decoded.constBits(), size_t(decoded.sizeInBytes())); };
    const double copy = fastest(
        9, [] {}, refill);
    ok &= report("grey / copy into used memory",
        fastest(9, refill, [&] { ColorModes::Gray(work); }), copy, 2);
    ok &= report("invert / copy into used memory",
        fastest(9, refill, [&] { ColorModes::Invert(work); }), copy, 2);
    ok &= report("threshold / copy into used memory",
        fastest(9, refill, [&] { ColorModes::Threshold(work, 128); }), copy, 2);
    // The adaptive threshold reads and writes files through the device library; it is set against
    // a copy into fresh memory, as a first look at a new picture costs.
    const double freshCopy = fastest(
        5, [] {}, [&] { work = decoded.copy(); });
    const double adaptive = fastest(
        3, [&] { work = decoded.copy(); }, [&] { PixWidget::AdaptiveThresholdImage(work, path); });
    if (work.format() != QImage::Format_Mono && work.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "the device library did not run (is libzelvoDll.so in the program folder?)\n");
        return 2;
    }
    ok &= report("adaptive threshold / fresh copy", adaptive, freshCopy, 30);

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
    bool encoded = true;
    const double encode = fastest(5, [] {}, [&] { encoded &= shown.save(plain, "JPG"); });
    const double inMemory = fastest(5, [] {}, [&] {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "jpg").write(shown);
    });
    if (!encoded || shown.size() != source.size()) {
        std::fprintf(stderr, "the baseline encode failed\n");
        return 2;
    }
    // Each save burns the shapes into the shown picture; reading it again (untimed) undoes that.
    const double save = fastest(5, [&] { view.Editor()->ReloadKeepingView(); },
        [&] { view.Editor()->WriteEditedPicture(target); });
    char label[64];
    std::snprintf(label, sizeof label, "save with %d shapes / encode", shapes);
    ok &= report(label, save, encode, 2);
    std::printf("%-34s %9.1f ms  (save / in-memory encode %.2f)\n", "JPEG encode into memory", inMemory,
        save / inMemory);

    // The whole process, from the JPEG page to a black-and-white PNG: this program started as the
    // editor (open, mode on, save) against ImageMagick's convert. The fastest of five each.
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
        double editor = 1e300, magick = 1e300;
        for (int run = 0; run < 5; ++run) {
            const double e
                = timeProcess(QCoreApplication::applicationFilePath(), { path, ours }, editorEnv);
            const double m = timeProcess(
                convert, QStringList { path } + p.convertArguments + QStringList { theirs }, env);
            if (e < 0 || m < 0) {
                std::fprintf(
                    stderr, "a %s process failed (editor %.1f, convert %.1f)\n", p.mode, e, m);
                return 2;
            }
            editor = std::min(editor, e);
            magick = std::min(magick, m);
        }
        QImageReader written(ours);
        const QImage file = written.read();
        if (file.size() != source.size() || (file.depth() != 1 && !file.isGrayscale())) {
            std::fprintf(stderr, "the editor's %s file is not the page in grey\n", p.mode);
            return 2;
        }
        ok &= report(p.label, editor, magick, 0.5);
    }
    return ok ? 0 : 1;
}
