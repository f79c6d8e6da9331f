// The device library's JPEG save of a 4000 x 3000 colour page, then of the same page in grey
// (ZelvoImage_Save at quality 90, through the checked writer, flushed to the disk) against
// `cjpeg -quality 90` on the same pixels (a PPM or PGM file, the same libjpeg-turbo encoder,
// started as a process), both writing into the same folder, in one run. Goal: under 1.5x.
//
//   bench_zelvodll_jpeg [runs, default 7]      (cjpeg comes with libjpeg-turbo-progs)

#include "ZelvoDll.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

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
bool measure(const QString& kind, const QImage& pixels, const QString& format, const QString& cjpeg,
    const QTemporaryDir& dir, int runs)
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
    QList<double> saveMs, cjpegMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (ZelvoImage_Save(image, U(ours), 90) != 1) {
            std::printf("FAIL: ZelvoImage_Save\n");
            return false;
        }
        saveMs << timer.nsecsElapsed() / 1e6;

        timer.restart();
        QProcess process;
        process.start(cjpeg,
            { QStringLiteral("-quality"), QStringLiteral("90"), QStringLiteral("-outfile"), theirs,
                input });
        if (!process.waitForFinished(60000) || process.exitCode() != 0) {
            std::printf("FAIL: cjpeg\n");
            return false;
        }
        cjpegMs << timer.nsecsElapsed() / 1e6;
    }
    ZelvoImage_Release(image);

    const double save = median(saveMs), baseline = median(cjpegMs), ratio = save / baseline;
    std::printf("JPEG save of a %d x %d %s page at quality 90 (median of %d)\n", pixels.width(),
        pixels.height(), qPrintable(kind), runs);
    std::printf("  ZelvoImage_Save      %8.1f ms  %lld bytes\n", save, QFile(ours).size());
    std::printf("  cjpeg -quality 90    %8.1f ms  %lld bytes\n", baseline, QFile(theirs).size());
    std::printf("  ratio %.2fx\n", ratio);
    const bool ok = ratio < 1.5;
    std::printf("  %s: under 1.5x cjpeg\n", ok ? "PASS" : "FAIL");
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, std::atoi(argv[1])) : 7;
    const QString cjpeg = QStandardPaths::findExecutable(QStringLiteral("cjpeg"));
    if (cjpeg.isEmpty()) {
        std::printf("FAIL: cjpeg not found (package libjpeg-turbo-progs)\n");
        return 1;
    }
    // Beside the build, on the disk pictures are saved to, not in a memory file system.
    QTemporaryDir dir(
        QCoreApplication::applicationDirPath() + QStringLiteral("/bench-jpeg-XXXXXX"));
    bool ok = true;
    const QImage colour = page(4000, 3000);
    ok &= measure(QStringLiteral("colour"), colour, QStringLiteral("ppm"), cjpeg, dir, runs);
    ok &= measure(QStringLiteral("grey"), colour.convertToFormat(QImage::Format_Grayscale8),
        QStringLiteral("pgm"), cjpeg, dir, runs);
    return ok ? 0 : 1;
}
