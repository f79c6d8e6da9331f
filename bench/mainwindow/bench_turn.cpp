// Turning a picture file a quarter turn: the turn command's file work on a generated 4000 x 3000
// JPEG page (read upright, turned, written back as JPEG at quality 95 through a temporary file),
// against QImage load, transformed and save at 95 of the same file. Runs alternate.
// Usage: bench_turn [runs]
#include "Imaging.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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

    QList<double> a, b;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer t;
        t.start();
        QImage loaded(bare);
        loaded = loaded.transformed(QTransform().rotate(90), Qt::FastTransformation);
        loaded.save(bare, "JPEG", 95);
        b << t.nsecsElapsed() / 1e6;
        t.restart();
        if (Imaging::TurnPictureFile(ours, true) != Imaging::TurnResult::Turned)
            std::fputs("turn failed\n", stderr);
        a << t.nsecsElapsed() / 1e6;
    }
    const double ratio = median(a) / median(b);
    std::printf("4000 x 3000 JPEG, %d runs\n", runs);
    std::printf("turn command       %7.0f ms (median)\n", median(a));
    std::printf("load, turn, save   %7.0f ms (median)\n", median(b));
    std::printf("ratio %.2f, goal under 1.2: %s\n", ratio, ratio < 1.2 ? "met" : "NOT met");
    return ratio < 1.2 ? 0 : 1;
}
