// The device library's JPEG files: reading a 4000 x 3000 camera JPEG through its C interface
// (ZelvoGlobal_CreateImageFromFile, as the print tool reads every picture it prints or previews)
// against `djpeg` decoding the same file as a process, goal 1.3x; the save of the page in colour,
// then in grey (ZelvoImage_Save at quality 90, through the checked writer, flushed to the disk)
// against `cjpeg -quality 90` on the same pixels (a PPM or PGM file, the same libjpeg-turbo
// encoder, started as a process), both writing into the same folder, goal 1.5x. Each in
// interleaved pairs.
//
//   bench_zelvodll_jpeg [runs, default 9]      (djpeg and cjpeg come with libjpeg-turbo-progs)

#include "BenchPairs.h"
#include "ZelvoDll.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

// A camera picture of a page: paper lit unevenly, lines of dark marks, sensor noise.
QImage page(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    QRandomGenerator random(3);
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int paper = 235 - 50 * x / width - 30 * y / height;
            const bool ink = (y / 40) % 2 == 1 && (y % 40) > 8 && (x / 23) % 5 != 4 && x > 200
                && x < width - 200;
            const int base = ink ? paper / 4 : paper;
            const int n = int(random.bounded(9)) - 4;
            row[3 * x] = uchar(qBound(0, base + n + 6, 255));
            row[3 * x + 1] = uchar(qBound(0, base + n, 255));
            row[3 * x + 2] = uchar(qBound(0, base + n - 8, 255));
        }
    }
    return image;
}

// One kind of page: the library's save against cjpeg on a file of the same pixels.
bool measureSave(const QString& kind, const QImage& pixels, const QString& format,
    const QString& cjpeg, const QTemporaryDir& dir, int runs)
{
    const QString input = dir.filePath(kind + QLatin1Char('.') + format);
    if (!pixels.save(input, format.toLatin1().constData())) {
        std::printf("FAIL: cannot write the %s page\n", qPrintable(kind));
        return false;
    }
    const ZelvoHandle image = ZelvoGlobal_CreateImageFromFile(U(input), 0);
    if (!image || ZelvoImage_GetWidth(image) != pixels.width()) {
        std::printf("FAIL: the library cannot read the %s page\n", qPrintable(kind));
        return false;
    }
    const QString ours = dir.filePath(kind + QStringLiteral("-ours.jpg"));
    const QString theirs = dir.filePath(kind + QStringLiteral("-cjpeg.jpg"));
    const Bench::Pairs pairs = Bench::InterleavedPairs(
        runs,
        [&] {
            int saved = 0;
            const double ms = Bench::Ms([&] { saved = ZelvoImage_Save(image, U(ours), 90); });
            return saved == 1 ? ms : -1;
        },
        [&] {
            return Bench::ProcessMs(cjpeg,
                { QStringLiteral("-quality"), QStringLiteral("90"), QStringLiteral("-outfile"),
                    theirs, input });
        });
    ZelvoImage_Release(image);
    std::printf("  file sizes: ZelvoImage_Save %lld bytes, cjpeg %lld bytes\n", QFile(ours).size(),
        QFile(theirs).size());
    const QString what = QStringLiteral("save, %1 %2 x %3 / cjpeg")
                             .arg(kind)
                             .arg(pixels.width())
                             .arg(pixels.height());
    return Bench::Report(qPrintable(what), pairs, 1.5);
}

// The library's read of a camera JPEG against djpeg decoding the same file into nothing. Two
// copies of the file are read in turn: the library keeps the last picture it read, and reading it
// again unchanged costs no decoding.
bool measureRead(const QImage& pixels, const QString& djpeg, const QTemporaryDir& dir, int runs)
{
    QStringList copies;
    for (const char* name : { "camera-a.jpg", "camera-b.jpg" }) {
        copies << dir.filePath(QLatin1String(name));
        if (!pixels.save(copies.last(), "JPG", 92)) {
            std::printf("FAIL: cannot write the camera JPEG\n");
            return false;
        }
    }
    std::printf("  the camera JPEG: %d x %d, %lld bytes\n", pixels.width(), pixels.height(),
        QFile(copies.first()).size());
    int turn = 0;
    const Bench::Pairs pairs = Bench::InterleavedPairs(
        runs,
        [&] {
            const QString& path = copies.at(turn++ % 2);
            ZelvoHandle image = 0;
            const double ms
                = Bench::Ms([&] { image = ZelvoGlobal_CreateImageFromFile(U(path), 0); });
            const bool read = image && ZelvoImage_GetWidth(image) == pixels.width();
            ZelvoImage_Release(image);
            return read ? ms : -1;
        },
        [&] {
            return Bench::ProcessMs(
                djpeg, { QStringLiteral("-outfile"), QStringLiteral("/dev/null"), copies.first() });
        });
    return Bench::Report("read of a camera JPEG / djpeg", pairs, 1.3);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, std::atoi(argv[1])) : 9;
    const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
    const QString djpeg = QStandardPaths::findExecutable(QStringLiteral("djpeg"));
    if (cjpeg.isEmpty() || djpeg.isEmpty()) {
        std::printf("FAIL: cjpeg or djpeg not found (package libjpeg-turbo-progs)\n");
        return 1;
    }
    // Beside the build, on the disk pictures are saved to, not in a memory file system.
    QTemporaryDir dir(
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench-jpeg-XXXXXX"));
    PrintMachineLoad("before");
    std::printf("medians of %d interleaved pairs\n", runs);
    bool ok = true;
    const QImage colour = page(4000, 3000);
    ok &= measureRead(colour, djpeg, dir, runs);
    ok &= measureSave(QStringLiteral("colour"), colour, QStringLiteral("ppm"), cjpeg, dir, runs);
    ok &= measureSave(QStringLiteral("grey"), colour.convertToFormat(QImage::Format_Grayscale8),
        QStringLiteral("pgm"), cjpeg, dir, runs);
    PrintMachineLoad("after");
    return ok ? 0 : 1;
}
