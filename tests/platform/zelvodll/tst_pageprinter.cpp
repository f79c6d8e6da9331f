// Printing page pictures at their resolution: the paper chosen, jobs of many pages, true size.

#include "PagePrinter.h"
#include "PdfProbe.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

// Lets Paper travel through the test data table as a QVariant. The macro has to stand at global
// scope, before the type's first use in a column.
Q_DECLARE_METATYPE(PagePrinter::Paper)

namespace {

using PagePrinter::Paper;

constexpr double kMmPerInch = 25.4;

// A white page picture of the size in pixels at the resolution.
QImage Page(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB888);
    image.fill(Qt::white);
    // QImage stores its resolution in dots per metre, so 302 dpi becomes 11890. This value is what
    // gives the picture a physical size.
    const int dotsPerMeter = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// Sets up the caller's printer and returns its address, so that it can be passed straight to
// BeginJob. The caller still owns the printer and must keep it alive until the job ends.
QPrinter* PdfPrinter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    return &printer;
}

// Length in millimetres of the longest run of dark pixels along a row (horizontal) or a column.
double DarkRunMm(const QImage& page, int dpi, bool horizontal)
{
    // One byte per pixel, so a scan line can be indexed directly by x.
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    int longest = 0;
    const int lines = horizontal ? grey.height() : grey.width();
    const int length = horizontal ? grey.width() : grey.height();
    for (int l = 0; l < lines; ++l) {
        int run = 0;
        for (int i = 0; i < length; ++i) {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            // A light pixel resets the run, so separate marks are never added together. A run of
            // 1000 pixels at 254 dpi is 1000 * 25.4 / 254 = 100 mm.
            run = grey.constScanLine(y)[x] < 128 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    return longest * kMmPerInch / dpi;
}

} // namespace

// BeginJob, Print and EndJob are called without an object, so the open job is state shared by all
// tests. Each test that begins a job must end it, or the next BeginJob is refused.
class TestPagePrinter : public QObject {
    Q_OBJECT

private slots:
    void choosePaper_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<bool>("hasA4");
        QTest::addColumn<bool>("hasA3");
        QTest::addColumn<QSizeF>("own");
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<double>("scale");
        const QSizeF a4(210, 297), letter(215.9, 279.4);
        // An A4 page image at 302 dpi: 297.4 x 210.3 mm, a little over A4, printed unscaled.
        QTest::newRow("A4 page") << QSizeF(297.4, 210.3) << true << true << a4 << Paper::A4 << true
                                 << 1.0;
        QTest::newRow("upright A4 page")
            << QSizeF(210.3, 297.4) << true << true << a4 << Paper::A4 << false << 1.0;
        // This row and the next enclose the tolerance: 302.9 / 297 is just under 1.02 and still
        // counts as A4, while 305.9 / 297 is just under 1.03 and moves up to A3.
        QTest::newRow("2 % over A4")
            << QSizeF(302.9, 214.1) << true << true << a4 << Paper::A4 << true << 1.0;
        QTest::newRow("3 % over A4: A3")
            << QSizeF(305.9, 216.3) << true << true << a4 << Paper::A3 << true << 1.0;
        QTest::newRow("A3 page") << QSizeF(420.5, 297.4) << true << true << a4 << Paper::A3 << true
                                 << 1.0;
        // Only a printer without A3 scales an A3 page, to its own paper.
        QTest::newRow("A3 page, no A3") << QSizeF(420.5, 297.4) << true << false << a4
                                        << Paper::PrinterOwn << true << 210 / 297.4;
        // When a picture must shrink, the tighter side decides: 420 / 500 = 0.84 against 297 / 350
        // = 0.849. In the row above it is the height, 210 / 297.4, by a narrow margin.
        QTest::newRow("beyond A3")
            << QSizeF(500, 350) << true << true << a4 << Paper::A3 << true << 420 / 500.0;
        // Letter on its side is wide enough in one direction only: 215.9 mm holds the 210.3 mm
        // height, but 279.4 mm does not hold the 297.4 mm width, so the width sets the scale.
        QTest::newRow("no A4: letter") << QSizeF(297.4, 210.3) << false << false << letter
                                       << Paper::PrinterOwn << true << 279.4 / 297.4;
        // Pictures smaller than the paper are not enlarged.
        QTest::newRow("small") << QSizeF(100, 50) << true << true << a4 << Paper::A4 << true << 1.0;
    }
    void choosePaper()
    {
        QFETCH(QSizeF, picture);
        QFETCH(bool, hasA4);
        QFETCH(bool, hasA3);
        QFETCH(QSizeF, own);
        QFETCH(double, scale);
        const PagePrinter::PaperChoice choice
            = PagePrinter::ChoosePaper(picture, hasA4, hasA3, own);
        // QTEST compares with the named column directly, which is why paper and landscape are not
        // fetched above.
        QTEST(choice.paper, "paper");
        QTEST(choice.landscape, "landscape");
        QVERIFY2(qAbs(choice.scale - scale) < 1e-6, qPrintable(QString::number(choice.scale)));
    }

    void jobHoldsPagesWithTheirOwnPaper()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath("job.pdf");
        QPrinter printer(QPrinter::HighResolution);
        QVERIFY(PagePrinter::BeginJob(PdfPrinter(printer, pdf)));
        // The refused call must not disturb the open job, which goes on to take three pages.
        QVERIFY(!PagePrinter::BeginJob(&printer)); // one job at a time
        QVERIFY(PagePrinter::Print(Page(QSize(3536, 2500), 302)));
        QVERIFY(PagePrinter::Print(Page(QSize(2500, 3536), 302)));
        // 5000 pixels at 302 dpi are 420.5 mm, so this page needs A3 in the same job as two A4
        // pages.
        QVERIFY(PagePrinter::Print(Page(QSize(5000, 3536), 302)));
        QVERIFY(PagePrinter::EndJob());
        QVERIFY(!PagePrinter::EndJob());

        const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
        QCOMPARE(sizes.size(), 3);
        // PDF sizes are in points, 72 to the inch: 297 mm is 841.89. One point of tolerance is
        // about 0.35 mm.
        const auto near = [](QSizeF a, QSizeF b) {
            return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1;
        };
        QVERIFY2(
            near(sizes[0], QSizeF(841.89, 595.28)), qPrintable(QString::number(sizes[0].width())));
        QVERIFY2(
            near(sizes[1], QSizeF(595.28, 841.89)), qPrintable(QString::number(sizes[1].width())));
        QVERIFY2(
            near(sizes[2], QSizeF(1190.55, 841.89)), qPrintable(QString::number(sizes[2].width())));
    }

    void jobWithoutPagesWritesNothing()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("empty.pdf");
        QPrinter printer(QPrinter::HighResolution);
        QVERIFY(PagePrinter::BeginJob(PdfPrinter(printer, pdf)));
        // Ending an empty job counts as success, yet no file may appear.
        QVERIFY(PagePrinter::EndJob());
        QVERIFY(!QFileInfo::exists(pdf));
        QVERIFY(!PagePrinter::BeginJob(nullptr));
    }

    void failedJobFailsEveryPage()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        // Beginning succeeds although the folder does not exist; the failure shows only when the
        // first page is printed.
        QVERIFY(PagePrinter::BeginJob(PdfPrinter(printer, dir.filePath("missing/folder/job.pdf"))));
        QString error;
        QVERIFY(!PagePrinter::Print(Page(QSize(3536, 2500), 302), &error));
        QVERIFY(!error.isEmpty());
        // The failure sticks to the job, so later pages fail too. The error text is optional.
        QVERIFY(!PagePrinter::Print(Page(QSize(3536, 2500), 302)));
        // Reports the failure but still closes the job, otherwise the BeginJob below would be
        // refused.
        QVERIFY(!PagePrinter::EndJob());
        // The next job starts clean.
        const QString pdf = dir.filePath("next.pdf");
        QPrinter next(QPrinter::HighResolution);
        QVERIFY(PagePrinter::BeginJob(PdfPrinter(next, pdf)));
        QVERIFY(PagePrinter::Print(Page(QSize(100, 100), 300)));
        QVERIFY(PagePrinter::EndJob());
        QVERIFY(QFileInfo(pdf).size() > 0);
    }

    void printsAtTrueSize_data()
    {
        QTest::addColumn<bool>("inJob");
        QTest::newRow("alone") << false;
        QTest::newRow("in a job") << true;
    }
    void printsAtTrueSize()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        QFETCH(bool, inJob);
        // 100 mm lines across and down an A4 page image at 302 dpi.
        const int dpi = 302;
        QImage page = Page(QSize(3536, 2500), dpi);
        // 100 / 25.4 * 302 rounds to 1189 pixels.
        const int length = qRound(100 / kMmPerInch * dpi);
        {
            QPainter p(&page);
            p.fillRect(QRect(500, 400, length, 8), Qt::black);
            // Half as long again, 1783 pixels or about 150 mm, so swapped axes would show. The
            // bars do not touch, and their thickness of 8 pixels is far too short to be taken for
            // a length.
            p.fillRect(QRect(3000, 400, 8, length * 3 / 2), Qt::black);
        }
        QTemporaryDir dir;
        const QString pdf = dir.filePath("line.pdf");
        QPrinter printer(QPrinter::HighResolution);
        if (inJob) {
            QVERIFY(PagePrinter::BeginJob(PdfPrinter(printer, pdf)));
            QVERIFY(PagePrinter::Print(page));
            QVERIFY(PagePrinter::EndJob());
        } else {
            PagePrinter::SetPdfOutput(pdf);
            // The result is kept until the PDF output has been cleared, because a failing QVERIFY
            // returns at once and would leave later prints going to this file.
            const bool printed = PagePrinter::Print(page);
            PagePrinter::SetPdfOutput(QString());
            QVERIFY(printed);
        }
        const int renderDpi = 254; // 10 pixels a millimetre
        const QImage rendered = PdfProbe::RenderPage(pdf, 1, renderDpi);
        QVERIFY(!rendered.isNull());
        const double across = DarkRunMm(rendered, renderDpi, true);
        const double down = DarkRunMm(rendered, renderDpi, false);
        // 0.3 mm is 3 pixels at this resolution, enough for rounding and soft edges but not for a
        // page scaled to 99 %.
        QVERIFY2(qAbs(across - 100) <= 0.3, qPrintable(QString::number(across)));
        QVERIFY2(qAbs(down - 150) <= 0.3, qPrintable(QString::number(down)));
    }
};

// QPrinter needs a GUI application object, so the guiless main would not do here.
QTEST_MAIN(TestPagePrinter)
#include "tst_pageprinter.moc"
