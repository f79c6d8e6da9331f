// Printing three checked 3536 x 2500 JPEG pages into a PDF file from the print button, against
// decoding the same files and drawing each at its size with a bare QPrinter. Goal: under 1.5x.

#include "PrintBench.h"

#include "Camera.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImageReader>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cstdio>

using namespace PrintBench;

namespace {

// The bare way: decode each page and draw it at its own resolution, one page each.
bool PrintBare(const QStringList& files, const QString& pdf)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Puts the painter's origin at the paper's edge instead of the margins, which the centring on
    // paperRect() below relies on.
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    for (int i = 0; i < files.size(); ++i) {
        const QImage page = QImageReader(files.at(i)).read();
        if (page.isNull())
            return false;
        // begin() opens the job together with its first page, so newPage() is called only from the
        // second file on; calling it for the first as well would leave a blank sheet.
        if (i == 0 ? !painter.begin(&printer) : !printer.newPage())
            return false;
        // The file stores dots per metre: 11890 * 0.0254 is about 302 dpi. This needs a density in
        // the file, as a zero would make the divisions below meaningless.
        const double dpi = page.dotsPerMeterX() * 0.0254;
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        // Pixels become inches and then device units: 3536 / 302 is about 11.71 inches, or some
        // 14050 units on a 1200 dpi device.
        const QSizeF size(page.width() / dpi * printer.logicalDpiX(),
            page.height() / dpi * printer.logicalDpiY());
        // The offset may be negative. These pages are about 11.71 inches wide on 11.69 inch paper,
        // so a sliver falls off evenly on both sides.
        painter.drawImage(QRectF(QPointF((paper.width() - size.width()) / 2,
                                     (paper.height() - size.height()) / 2),
                              size),
            page);
    }
    // Ending the painter completes the PDF, so this belongs to the measured time. With an empty
    // list the painter was never begun and the result is false.
    return painter.end();
}

} // namespace

int main(int argc, char** argv)
{
    PrepareEnvironment();
    QApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(3, atoi(argv[1])) : 5;
    ProgramFolder folder;

    // Three pages as the capture saves them: a document page at 302 dpi, JPEG.
    QStringList files;
    for (int i = 0; i < 3; ++i) {
        QImage page = SyntheticCamera::drawPage(QSize(3536, 2500), i)
                          .convertToFormat(QImage::Format_RGB888);
        // The density travels in the JPEG, and PrintBare() takes the printed size from it.
        page.setDotsPerMeterX(qRound(302 / 0.0254));
        page.setDotsPerMeterY(qRound(302 / 0.0254));
        files << folder.path() + QStringLiteral("/page%1.jpg").arg(i);
        if (!page.save(files.last(), "JPEG", 90)) {
            std::printf("FAIL: the pages could not be written\n");
            return 1;
        }
    }

    QList<double> ours, bare;
    {
        ZelvoPrint window;
        Answers answers;
        QString pdf;
        // Answers the print dialog in the user's place by sending its printer to a file. The path
        // is captured by reference, so each run's new value of pdf is the one used.
        answers.answerDialog = [&](QDialog* dialog) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(dialog)->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            return int(QDialog::Accepted);
        };
        for (const QString& file : files) {
            ZelvoThumbnail_Add(window.m_hThumbnail, U(file));
            // The page just added is the last in the strip, so its index is the count minus one.
            ZelvoThumbnail_SetCheck(
                window.m_hThumbnail, ZelvoThumbnail_GetCount(window.m_hThumbnail) - 1, 1);
        }
        window.m_PrintNum = 1;
        for (int i = 0; i < runs; ++i) {
            pdf = folder.path() + QStringLiteral("/ours%1.pdf").arg(i);
            // Taken before the press because the counter keeps growing over the runs. It rises by
            // one for each page, so one copy of three checked pages must add exactly 3.
            const int pages = ZelvoTest_PrintJobCount();
            QElapsedTimer timer;
            timer.start();
            window.ui.pB_Print->click();
            ours << timer.nsecsElapsed() / 1e6;
            if (ZelvoTest_PrintJobCount() != pages + 3 || answers.messages) {
                std::printf("FAIL: the print button did not print three pages\n");
                return 1;
            }

            // The bare print covers decoding, drawing and finishing the file, the same span as the
            // button press above.
            timer.restart();
            const bool printed
                = PrintBare(files, folder.path() + QStringLiteral("/bare%1.pdf").arg(i));
            bare << timer.nsecsElapsed() / 1e6;
            if (!printed) {
                std::printf("FAIL: the bare print failed\n");
                return 1;
            }
        }
    }

    const double o = Median(ours);
    const double b = Median(bare);
    const double ratio = o / b;
    std::printf("three 3536 x 2500 JPEG pages into a PDF file, %d runs\n", runs);
    std::printf("print button to the written job:           median %.1f ms\n", o);
    std::printf("decoding and drawing with a bare QPrinter: median %.1f ms\n", b);
    std::printf("ratio %.2f (goal < 1.5)\n", ratio);
    std::printf("%s\n", ratio < 1.5 ? "PASS" : "FAIL");
    return ratio < 1.5 ? 0 : 1;
}
