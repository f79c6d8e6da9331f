// The picture editor on a 4000 x 3000 camera page, each step against a baseline of the same run:
// opening until shown against decoding alone, the colour modes against one plain copy of the
// pixels, saving with 50 shapes against a plain JPEG encode, and the memory one open picture takes.
#include "AnnotationLayerWidget.h"
#include "ColorModes.h"
#include "CustomizeViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsProxyWidget>
#include <QImageReader>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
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

long statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLong();
    return 0;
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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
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
    const long before = statusKb("VmRSS:");
    view.SetCurItemData2(path);
    view.viewport()->repaint();
    const long peak = statusKb("VmHWM:");
    const double memoryRatio = (peak - before) * 1024.0 / double(decodedBytes);
    std::printf("%-34s %9.1f MB  decoded  %8.1f MB  ratio %5.2f  goal < 5     %s\n", "peak memory, one picture open",
        (peak - before) / 1024.0, decodedBytes / 1048576.0, memoryRatio, memoryRatio < 5 ? "met" : "NOT MET");
    ok &= memoryRatio < 5;

    const double decode = fastest(5, [] {}, [&] { QImageReader(path).read(); });
    const double open = fastest(5, [] {}, [&] {
        view.SetCurItemData2(path);
        view.viewport()->repaint();
    });
    ok &= report("open until shown / decode", open, decode, 1.5);

    const QImage decoded = QImageReader(path).read();
    QImage work;
    const double copy = fastest(7, [] {}, [&] { work = decoded.copy(); });
    auto fresh = [&] { work = decoded.copy(); };
    ok &= report("grey / copy", fastest(7, fresh, [&] { ColorModes::Gray(work); }), copy, 3);
    ok &= report("invert / copy", fastest(7, fresh, [&] { ColorModes::Invert(work); }), copy, 3);
    ok &= report("threshold / copy", fastest(7, fresh, [&] { ColorModes::Threshold(work, 128); }), copy, 3);
    const double adaptive = fastest(3, fresh, [&] { PixWidget::AdaptiveThresholdImage(work, path); });
    if (work.format() != QImage::Format_Mono && work.format() != QImage::Format_Indexed8) {
        std::fprintf(stderr, "the device library did not run (is libzelvoDll.so in the program folder?)\n");
        return 2;
    }
    ok &= report("adaptive threshold / copy", adaptive, copy, 30);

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
    return ok ? 0 : 1;
}
