// Turning a picture file a quarter turn: the turn command's file work on a generated 4000 x 3000
// JPEG page (read upright, turned, written back as JPEG at quality 95 through a temporary file),
// against QImage load, transformed and save at 95 of the same file. Runs alternate. Then, shown
// only, the same for a 600-dpi A4 page in a G4 TIFF file (bilevel pictures are turned by our own
// code, Qt's turn goes a pixel at a time).
// Usage: bench_turn [runs]
#include "Imaging.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

struct Medians {
    double command = 0;
    double bare = 0;
};

// Alternates the turn command on ours with the bare load, turn and save of bare, runs times each.
Medians race(int runs, const QString& ours, const std::function<void()>& loadTurnSave)
{
    QList<double> command, bareTimes;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        loadTurnSave();
        bareTimes << t.nsecsElapsed() / 1e6;
        t.restart();
        if (Imaging::TurnPictureFile(ours, true) != Imaging::TurnResult::Turned)
            std::fputs("turn failed\n", stderr);
        command << t.nsecsElapsed() / 1e6;
    }
    return { median(command), median(bareTimes) };
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImageReader::setAllocationLimit(1024); // as the programs do
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 7;
    QTemporaryDir dir;
    const QString ours = dir.filePath("ours.jpg");
    const QString bare = dir.filePath("bare.jpg");
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setPen(QPen(Qt::black, 6));
        for (int y = 200; y < 2800; y += 90)
            p.drawLine(300, y, 3700 - (y * 7) % 300, y);
    }
    image.save(ours, "JPEG", 95);
    image.save(bare, "JPEG", 95);

    const Medians jpeg = race(runs, ours, [&bare] {
        QImage loaded(bare);
        loaded = loaded.transformed(QTransform().rotate(90), Qt::FastTransformation);
        loaded.save(bare, "JPEG", 95);
    });
    const double ratio = jpeg.command / jpeg.bare;
    std::printf("4000 x 3000 JPEG, %d runs\n", runs);
    std::printf("turn command       %7.0f ms (median)\n", jpeg.command);
    std::printf("load, turn, save   %7.0f ms (median)\n", jpeg.bare);

    QImage page
        = image.scaled(4960, 7016).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    const QString scan = dir.filePath("scan.tif");
    const QString scanBare = dir.filePath("bare.tif");
    Imaging::WriteTiffReplacingPage(scan, 0, page, scan);
    Imaging::WriteTiffReplacingPage(scanBare, 0, page, scanBare);
    const Medians tiff = race(runs, scan, [&scanBare] {
        QImage loaded(scanBare);
        loaded = loaded.transformed(QTransform().rotate(90), Qt::FastTransformation);
        Imaging::WriteTiffReplacingPage(scanBare, 0, loaded, scanBare);
    });
    std::printf("4960 x 7016 G4 TIFF page\n");
    std::printf("turn command       %7.0f ms (median)\n", tiff.command);
    std::printf("load, turn, save   %7.0f ms (median)\n", tiff.bare);
    std::printf("ratio %.2f, goal under 1.2: %s\n", ratio, ratio < 1.2 ? "met" : "NOT met");
    return ratio < 1.2 ? 0 : 1;
}
