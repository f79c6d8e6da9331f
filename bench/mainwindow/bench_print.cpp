// Printing selected pictures into a PDF file: the main window's print job (through QPrinter, with
// its layout, its temporary file and its checks) on 20 generated 4000 x 3000 JPEG pages, against
// decoding each with QImage and drawing it, turned alike, into the same rectangle of a
// QPdfWriter. Runs alternate between the two, and the medians are compared.
// Usage: bench_print [pictures] [runs]
#include "PicturePrinting.h"
#include "PrintLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

QImage page(int seed)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 6));
    for (int y = 200; y < 2800; y += 90)
        p.drawLine(300 + (y * seed) % 200, y, 3700 - (y * 7) % 300, y);
    p.setFont(QFont("DejaVu Sans", 60));
    p.drawText(400, 150, QStringLiteral("Page %1").arg(seed));
    return image;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

double ours(const QStringList& files, const QString& pdf)
{
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    QElapsedTimer t;
    t.start();
    if (PrintPictureFiles(&printer, files) != PrintResult::Printed)
        std::fputs("print job failed\n", stderr);
    return t.nsecsElapsed() / 1e6;
}

double baseline(const QStringList& files, const QString& pdf)
{
    QElapsedTimer t;
    t.start();
    QPdfWriter writer(pdf);
    QPrinter reference(QPrinter::ScreenResolution);
    writer.setResolution(reference.resolution());
    writer.setPageLayout(reference.pageLayout());
    QPainter painter(&writer);
    for (int i = 0; i < files.size(); ++i) {
        if (i > 0)
            writer.newPage();
        QImage image(files.at(i));
        const PicturePlacement placement = PlacePictureOnPage(image.size(), painter.viewport());
        if (placement.Turn)
            image = image.transformed(QTransform().rotate(90), Qt::FastTransformation);
        painter.drawImage(placement.Target, image);
    }
    painter.end();
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The print job lies in libzelvoPrinting.so, in the build's program folder.
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER",
            QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
    const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 3;
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < count; ++i) {
        const QString path
            = dir.filePath(QStringLiteral("page%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        if (i < 4) {
            page(i).save(path, "JPEG", 90);
        } else {
            QFile::copy(files.at(i % 4), path);
        }
        files << path;
    }
    QList<double> a, b;
    for (int r = 0; r < runs; ++r) {
        b << baseline(files, dir.filePath("baseline.pdf"));
        a << ours(files, dir.filePath("ours.pdf"));
    }
    const double ratio = median(a) / median(b);
    std::printf("%d pictures of 4000 x 3000, %d runs\n", count, runs);
    std::printf("print job          %9.0f ms (median)\n", median(a));
    std::printf("QPdfWriter alone   %9.0f ms (median)\n", median(b));
    std::printf("ratio %.2f, goal under 1.2: %s\n", ratio, ratio < 1.2 ? "met" : "NOT met");
    std::printf("PDF sizes: %lld / %lld bytes\n", QFileInfo(dir.filePath("ours.pdf")).size(),
        QFileInfo(dir.filePath("baseline.pdf")).size());
    return ratio < 1.2 ? 0 : 1;
}
