// Printing from the print tool's window: the checked pages of the strip, or the preview, through
// one print dialog into one job (a PDF file here, a CUPS queue once).

#include "PrintWindowFixture.h"

#include "CupsPdf.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PdfProbe.h"

#include <QDateTime>
#include <QDir>
#include <QPushButton>

namespace {

// Sizes are in points, and a point of tolerance absorbs rounding in the PDF. Width and height are
// compared separately, so landscape and portrait of one paper do not match.
bool Near(QSizeF a, QSizeF b)
{
    return qAbs(a.width() - b.width()) < 1 && qAbs(a.height() - b.height()) < 1;
}

// Points are 1/72 inch: 297 mm / 25.4 * 72 = 841.89 and 210 mm gives 595.28. The long side of A3,
// 420 mm, gives 1190.55.
const QSizeF kA4Landscape(841.89, 595.28);
const QSizeF kA4Portrait(595.28, 841.89);
const QSizeF kA3Landscape(1190.55, 841.89);

// Which of red, green, blue dominates the middle of a picture.
QChar Mark(const QImage& picture)
{
    // One pixel is enough, as the test pages carry their colour in the middle. The wide limits
    // allow for the changes JPEG makes to pure colours.
    const QColor c = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
        return 'r';
    if (c.green() > 150 && c.red() < 100 && c.blue() < 100)
        return 'g';
    if (c.blue() > 150 && c.red() < 100 && c.green() < 100)
        return 'b';
    // White, black and mixed colours end here, so a wrong page still takes its place in the string
    // from Marks().
    return '?';
}

// One letter for each picture in order, so a single comparison covers the number, the order and
// the copies of the pages.
QString Marks(const QList<QImage>& pictures)
{
    QString marks;
    for (const QImage& p : pictures)
        marks += Mark(p);
    return marks;
}

// The limit lies below 255 because white paper next to a picture is not quite pure after JPEG.
bool IsWhite(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) > 230; }

// The bounding box of the dark pixels of a picture, leaving out a border of the width.
QRect DarkBounds(const QImage& picture, int border)
{
    // Grayscale8 has one byte for each pixel, so a row can be read as plain bytes.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    // Starts as a null rectangle, which takes on the first dark pixel when united with it. A
    // picture without dark pixels gives a null rectangle back.
    QRect box;
    for (int y = border; y < grey.height() - border; ++y) {
        const uchar* row = grey.constScanLine(y);
        for (int x = border; x < grey.width() - border; ++x)
            if (row[x] < 100)
                box |= QRect(x, y, 1, 1);
    }
    return box;
}

// Length in millimetres of the longest horizontal run of dark pixels.
double DarkRunMm(const QImage& page, int dpi)
{
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    int longest = 0;
    for (int y = 0; y < grey.height(); ++y) {
        int run = 0;
        const uchar* row = grey.constScanLine(y);
        for (int x = 0; x < grey.width(); ++x) {
            // A single light pixel ends the run, so separate marks on one row are not added up.
            run = row[x] < 128 ? run + 1 : 0;
            longest = qMax(longest, run);
        }
    }
    // 25.4 mm to the inch: at 254 dpi a pixel is 0.1 mm, and a run of 1000 pixels is 100 mm.
    return longest * 25.4 / dpi;
}

} // namespace

// The tests fill the strip or enter the preview, script the answer to the print dialog, click
// Print and then examine the PDF that came out. The answer must be set before the click, since the
// dialog is asked for and the pages are printed before the click returns. Tests that look into a
// PDF are skipped without poppler-utils; the others compare the messages and the count of printed
// pages.
class TestZelvoPrintPrinting : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }

    void init()
    {
        // Made before the window, which is built on the files in this folder.
        folder = std::make_unique<ScopedProgramFolder>(ShippedFiles());
        window = std::make_unique<ZelvoPrint>();
        QVERIFY(WaitForFrames(*window));
        // Just a path: nothing exists there until a test prints.
        pdf = folder->file("out.pdf");
        // The counter runs on through all tests, so each compares with its value at the start.
        jobs = ZelvoTest_PrintJobCount();
    }

    void cleanup()
    {
        // The window goes while its folder is still there.
        window.reset();
        folder.reset();
    }

    void checkedPagesPrintInOrderWithTheirCopies()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        // Called before the pages are made, so that the window's paper sizes match pictures of
        // kSmallA4.
        SmallPages();
        const QList<QColor> colours { Qt::red, Qt::green, Qt::blue };
        for (int i = 0; i < 3; ++i) {
            const QString page = folder->file(QStringLiteral("page%1.jpg").arg(i));
            QVERIFY(PagePicture(kSmallA4, kSmallDpi, colours[i]).save(page, nullptr, 95));
            AddChecked(*window, page);
        }
        // An unchecked page stays out.
        const QString unchecked = folder->file("unchecked.jpg");
        QVERIFY(PagePicture(kSmallA4, kSmallDpi, Qt::black).save(unchecked));
        ZelvoThumbnail_Add(window->m_hThumbnail, U16(unchecked));
        // Set in the window and read back through shownCopies, which shows that the dialog opens
        // with this number.
        window->m_PrintNum = 2;

        ScriptedPrompts prompts;
        int shownCopies = 0;
        prompts.answerDialog(PrintToPdf(pdf, &shownCopies));
        window->ui.pB_Print->click();
        QCOMPARE(shownCopies, 2);
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 1);
        QCOMPARE(prompts.asked.size(), 1); // no message
        // The count rises by one for every printed copy of a page: 3 pages * 2 copies = 6,
        // although there was one dialog and one PDF.
        QCOMPARE(ZelvoTest_PrintJobCount(), jobs + 6);

        const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
        QCOMPARE(sizes.size(), 6);
        for (const QSizeF& size : sizes)
            QVERIFY(Near(size, kA4Landscape));
        // The copies of a page lie together: "rrggbb", not "rgbrgb". A black page among them would
        // have shown as '?'.
        QCOMPARE(Marks(PdfProbe::Pictures(pdf)), QStringLiteral("rrggbb"));
    }

    void printedPageGeometry()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        const QString page = folder->file("page.jpg");
        // Full size here, unlike most tests, because single pixels at the edges are checked.
        QVERIFY(PagePicture(QSize(3536, 2500), 302, Qt::red).save(page, nullptr, 95));
        AddChecked(*window, page);
        ScriptedPrompts prompts;
        prompts.answerDialog(PrintToPdf(pdf));
        window->ui.pB_Print->click();
        // The saved page shrunk to 3406 x 2408, its outer 20 pixels left out, at (85, 66) on a
        // 3536 x 2500 page.
        const QList<QImage> pictures = PdfProbe::Pictures(pdf);
        QCOMPARE(pictures.size(), 1);
        const QImage printed = pictures.first();
        QCOMPARE(printed.size(), QSize(3536, 2500));
        // Without its outer 20 pixels the picture is 3366 x 2368, and (3536 - 3366) / 2 = 85 and
        // (2500 - 2368) / 2 = 66 centre it. Each edge is probed on both sides, two or three pixels
        // away so that blur from JPEG does not matter: left between 82 and 88, right around 3451,
        // top between 63 and 69, bottom around 2434.
        QVERIFY(IsWhite(printed, 82, 1000));
        QVERIFY(!IsWhite(printed, 88, 1000));
        QVERIFY(!IsWhite(printed, 85 + 3366 - 3, 1000));
        QVERIFY(IsWhite(printed, 85 + 3366 + 2, 1000));
        QVERIFY(IsWhite(printed, 1000, 63));
        QVERIFY(!IsWhite(printed, 1000, 69));
        QVERIFY(!IsWhite(printed, 1000, 66 + 2368 - 3));
        QVERIFY(IsWhite(printed, 1000, 66 + 2368 + 2));
    }

    void copiesAreWhatTheDialogSays()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        SmallPages();
        const QString page = folder->file("page.jpg");
        QVERIFY(PagePicture(kSmallA4, kSmallDpi, Qt::red).save(page));
        AddChecked(*window, page);
        window->m_PrintNum = 2;
        ScriptedPrompts prompts;
        // The dialog opens with the window's 2 copies and is answered with 3; the PDF must follow
        // the dialog.
        prompts.answerDialog(PrintToPdf(pdf, nullptr, 3));
        window->ui.pB_Print->click();
        QCOMPARE(PdfProbe::PageSizes(pdf).size(), 3);
    }

    void paperFollowsThePage_data()
    {
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("a3");
        QTest::addColumn<QSizeF>("paper");
        // The page has the A4 size in both rows. The first shows that the A3 button decides the
        // paper, the second that the page's own shape decides which way round it lies.
        QTest::newRow("A3") << kSmallA4 << true << kA3Landscape;
        QTest::newRow("portrait page on portrait paper")
            << kSmallA4.transposed() << false << kA4Portrait;
    }
    void paperFollowsThePage()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        QFETCH(QSize, page);
        QFETCH(bool, a3);
        SmallPages();
        const QString file = folder->file("page.jpg");
        QVERIFY(PagePicture(page, kSmallDpi, Qt::blue).save(file));
        AddChecked(*window, file);
        window->configUi.rB_A3->setChecked(a3);
        ScriptedPrompts prompts;
        prompts.answerDialog(PrintToPdf(pdf));
        window->ui.pB_Print->click();
        const QList<QSizeF> sizes = PdfProbe::PageSizes(pdf);
        QCOMPARE(sizes.size(), 1);
        QFETCH(QSizeF, paper);
        QVERIFY2(Near(sizes.first(), paper), qPrintable(QString::number(sizes.first().width())));
        const QImage printed = PdfProbe::Pictures(pdf).first();
        // The picture must be turned like the page as well: paper of the right shape could still
        // hold a picture lying on its side.
        QCOMPARE(printed.width() < printed.height(), page.width() < page.height());
        QVERIFY(!IsWhite(printed, printed.width() / 2, printed.height() / 2));
        // An upright page fitted as if it were landscape would lose its ends, so both are looked
        // at, 30 pixels in.
        if (page.width() < page.height()) {
            // An upright page keeps its top and bottom.
            QVERIFY(!IsWhite(printed, printed.width() / 2, 30));
            QVERIFY(!IsWhite(printed, printed.width() / 2, printed.height() - 30));
        }
    }

    void capturedPagePrintsAtTrueSize()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        // A frame with a line 100 mm long under the camera, at the calibrated 302 dpi.
        QImage frame = PagePicture(QSize(3000, 2000), 302);
        // 100 / 25.4 * 302 = 1189 pixels, which from x = 600 ends well within the frame's 3000.
        const int length = qRound(100 / 25.4 * 302);
        // The painter is a temporary that ends with this statement, so the frame is free again
        // when it is turned into an image on the next line.
        QPainter(&frame).fillRect(QRect(600, 900, length, 10), Qt::black);
        const ZelvoHandle image = ImageOf(frame, folder->path());
        QVERIFY(image);
        const QString page = window->m_CurPrintImageSavePath + "/frame.jpg";
        // Goes through the window's own saving of a capture instead of putting a ready page into
        // the strip, because the scale chosen there is half of what is tested.
        window->SaveA4CapturePage(image, page);
        ZelvoImage_Release(image);
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 1);
        // The page has just entered the strip as its single entry, hence index 0.
        ZelvoThumbnail_SetCheck(window->m_hThumbnail, 0, 1);

        ScriptedPrompts prompts;
        prompts.answerDialog(PrintToPdf(pdf));
        window->ui.pB_Print->click();
        const QImage rendered = PdfProbe::RenderPage(pdf, 1, 254);
        QVERIFY(!rendered.isNull());
        // Printing shrinks a page to 3406 / 3536 of its size, so the line keeps its length only if
        // saving has enlarged it by as much. Otherwise it would come out at about 96.3 mm.
        const double printed = DarkRunMm(rendered, 254);
        // At 254 dpi the 0.3 mm are three pixels.
        QVERIFY2(qAbs(printed - 100) <= 0.3, qPrintable(QString::number(printed)));
    }

    void nothingCheckedAsksNoDialog()
    {
        const QString page = folder->file("page.jpg");
        QVERIFY(PagePicture(QSize(100, 100), 302).save(page));
        // Added without a check mark: the strip is not empty, yet nothing in it is selected.
        ZelvoThumbnail_Add(window->m_hThumbnail, U16(page));
        ScriptedPrompts prompts;
        window->ui.pB_Print->click();
        // The one prompt is the hint itself, so no print dialog came before or after it.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Information);
        QCOMPARE(prompts.asked.first().title, LanguageText("STRING_PRINT_TIPS"));
        QCOMPARE(prompts.asked.first().text, LanguageText("STRING_PRINT_CHECK_SELECTED"));
        QCOMPARE(ZelvoTest_PrintJobCount(), jobs);
    }

    void cancelledDialogPrintsNothing()
    {
        const QString page = folder->file("page.jpg");
        QVERIFY(PagePicture(QSize(3536, 2500), 302).save(page));
        AddChecked(*window, page);
        ScriptedPrompts prompts;
        // Rejected is a choice and not a failure: the dialog stays the single prompt, with no
        // message after it.
        prompts.answerDialog(QDialog::Rejected);
        window->ui.pB_Print->click();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(ZelvoTest_PrintJobCount(), jobs);
        QVERIFY(!QFileInfo::exists(pdf));
    }

    void cancelBetweenPagesStopsTheRest()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        SmallPages();
        for (int i = 0; i < 3; ++i) {
            const QString page = folder->file(QStringLiteral("page%1.jpg").arg(i));
            QVERIFY(PagePicture(kSmallA4, kSmallDpi, Qt::red).save(page));
            AddChecked(*window, page);
        }
        // Without the cancel this would be 3 * 2 = 6 pages. One is expected, so the cancel also
        // stops the second copy of the first page.
        window->m_PrintNum = 2;
        ScriptedPrompts prompts;
        prompts.answerDialog([&](QDialog* dialog) {
            // Cancel is pressed as soon as the progress window takes events: after the first page.
            QTimer::singleShot(0, [] {
                // The progress window belongs to the print run and is not handed out, so it is
                // looked up among the top-level windows. The timer was started while the dialog
                // was being answered and fires once, when events are next handled.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* wait = qobject_cast<InfoDlg*>(w))
                        wait->CancelButton->click();
            });
            // The dialog itself is accepted as usual; the cancel comes later.
            return PrintToPdf(pdf)(dialog);
        });
        window->ui.pB_Print->click();
        QCOMPARE(PdfProbe::PageSizes(pdf).size(), 1);
        QCOMPARE(prompts.asked.size(), 1); // a cancel is no failure
    }

    void previewPrintsOnce()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        // Set to 3 to show that the preview does not use it: the dialog must offer 1.
        window->m_PrintNum = 3;
        ScriptedPrompts prompts;
        window->ui.pB_switchView->click();
        QVERIFY(!window->m_bVideoMode);
        int shownCopies = 0;
        prompts.answerDialog(PrintToPdf(pdf, &shownCopies));
        window->ui.pB_Print->click();
        QCOMPARE(shownCopies, 1);
        QCOMPARE(PdfProbe::PageSizes(pdf).size(), 1);
        QCOMPARE(ZelvoTest_PrintJobCount(), jobs + 1);

        // The raw frame prints at its own size, as a capture of it would: its marks span as many
        // pixels on the printed page as in the frame (not 3.7 % fewer).
        const ZelvoHandle frame
            = ZelvoGlobal_CreateImageFromFile(U16(window->m_strCurPicturePath), 0);
        // The raw file is unprocessed, so the window's current threshold is applied to it, in
        // place, to get the picture that the preview showed.
        ZelvoImage_AdaptiveThreshold(frame, window->m_nThresholdValue);
        const QString thresholded = folder->file("thresholded.png");
        QVERIFY(ZelvoImage_Save(frame, U16(thresholded), 0));
        ZelvoImage_Release(frame);
        // The outer 20 pixels of the frame are not counted, while the printed page is measured to
        // its edges.
        const QRect seen = DarkBounds(QImage(thresholded), 20);
        const QRect printed = DarkBounds(PdfProbe::Pictures(pdf).first(), 0);
        // Sizes are compared, not positions, as the frame lies somewhere within the page. Four
        // pixels allow for JPEG, while a loss of 3.7 % would already be 37 pixels on marks 1000
        // wide.
        QVERIFY2(qAbs(printed.width() - seen.width()) <= 4
                && qAbs(printed.height() - seen.height()) <= 4,
            qPrintable(QStringLiteral("%1 x %2 printed, %3 x %4 seen")
                           .arg(printed.width())
                           .arg(printed.height())
                           .arg(seen.width())
                           .arg(seen.height())));
    }

    void whatWasNotPrintedIsNamed()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        SmallPages();
        const QString kept = folder->file("kept.jpg");
        const QString gone = folder->file("gone.jpg");
        QVERIFY(PagePicture(kSmallA4, kSmallDpi, Qt::green).save(kept));
        QVERIFY(PagePicture(kSmallA4, kSmallDpi, Qt::red).save(gone));
        // The missing page is first in the strip, so the test also shows that the run goes on
        // after it.
        AddChecked(*window, gone);
        AddChecked(*window, kept);
        QVERIFY(QFile::remove(gone)); // deleted after it entered the strip
        ScriptedPrompts prompts;
        prompts.answerDialog(PrintToPdf(pdf));
        window->ui.pB_Print->click();
        QCOMPARE(Marks(PdfProbe::Pictures(pdf)), QStringLiteral("g"));
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        const QString text = prompts.asked.last().text;
        // The warning has to name the page that failed and leave out the one that was printed.
        QVERIFY2(text.contains(gone) && !text.contains(kept), qPrintable(text));
    }

    void failedJobIsReported()
    {
        const QString page = folder->file("page.jpg");
        QVERIFY(PagePicture(QSize(3536, 2500), 302).save(page));
        AddChecked(*window, page);
        ScriptedPrompts prompts;
        // The folders on this path are not created, so the PDF cannot be opened for writing.
        prompts.answerDialog(PrintToPdf(folder->file("no/such/folder/out.pdf")));
        window->ui.pB_Print->click();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QVERIFY(prompts.asked.last().text.contains(page));
        QVERIFY(QFileInfo::exists(page)); // nothing lost
    }

    void printsThroughCups()
    {
        // The queue is set up by the test run (a cups-pdf printer named ZelvoPdf).
        if (const QString why = CupsPdf::Unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");

        SmallPages();
        for (int i = 0; i < 2; ++i) {
            const QString page = folder->file(QStringLiteral("page%1.jpg").arg(i));
            QVERIFY(PagePicture(kSmallA4, kSmallDpi, i ? Qt::blue : Qt::red).save(page));
            AddChecked(*window, page);
        }
        // The process number and the time in milliseconds make the title unique, so the output can
        // be told from that of other runs on the same queue.
        const QString title = QStringLiteral("ZelvoPrintTest%1x%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QDateTime::currentMSecsSinceEpoch());
        // Taken before printing, so that the new job can be recognised among those the queue
        // already had.
        const QMap<int, QString> jobsBefore = CupsPdf::Jobs();
        ScriptedPrompts prompts;
        prompts.answerDialog([&](QDialog* dialog) {
            // The dialog's own printer is the one the window prints with, so changing it here has
            // the effect of a user's choice.
            QPrinter* printer = qobject_cast<QPrintDialog*>(dialog)->printer();
            // The native format sends the job to the named queue instead of writing a PDF file
            // directly.
            printer->setOutputFormat(QPrinter::NativeFormat);
            printer->setPrinterName(CupsPdf::kQueue);
            printer->setDocName(title);
            return int(QDialog::Accepted);
        });
        window->ui.pB_Print->click();
        // The dialog and nothing else: no warning followed it.
        QVERIFY(prompts.asked.size() == 1);

        // cups-pdf writes into the folder its configuration names for the job's user.
        QString why;
        const QString written = CupsPdf::WaitForOutput(jobsBefore, title, 60000, &why);
        QVERIFY2(!written.isEmpty(), qPrintable(why));
        // The output lies outside the test's folder, which cleanup() would not reach. The guard
        // removes it on every way out, a failed check below included.
        const auto removeOutput = qScopeGuard([&] { QFile::remove(written); });
        const QList<QSizeF> sizes = PdfProbe::PageSizes(written);
        QCOMPARE(sizes.size(), 2);
        // The queue puts the landscape page on A4 paper its own way round.
        for (const QSizeF& size : sizes)
            QVERIFY2(Near(size, kA4Landscape) || Near(size, kA4Portrait),
                qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        QCOMPARE(Marks(PdfProbe::Pictures(written)), QStringLiteral("rb"));
        // Each picture fills most of its printed page, in its own colour.
        const QColor colours[] = { Qt::red, Qt::blue };
        // Pages count from 1 for the renderer, the colours from 0.
        for (int page = 1; page <= 2; ++page) {
            // Pictures() returns the images stored in the PDF whatever their size on paper.
            // Rendering the whole page is what would show one printed too small.
            const QImage shown = PdfProbe::RenderColourPage(written, page, 20);
            const double share = PdfProbe::ColourShare(shown, colours[page - 1]);
            QVERIFY2(share > 0.5, qPrintable(QStringLiteral("page %1: %2").arg(page).arg(share)));
        }
    }

private:
    // Pages of the true A4 and A3 sizes at a tenth of the camera's resolution, where what is
    // tested is not the pixels: the tests stay quick.
    static constexpr int kSmallDpi = 30;
    static inline const QSize kSmallA4 { 354, 250 };
    // Writes straight into the window's members, so it needs the window from init() and ends with
    // it: the next test starts at full size again. Its A4 numbers must stay equal to kSmallA4. The
    // short side of A3 is the long side of A4, 354, and its long side is twice the short one, 500.
    void SmallPages()
    {
        window->CurXDpi = window->CurYDpi = kSmallDpi;
        window->A4Width = 354;
        window->A4Height = 250;
        window->A3Width = 500;
        window->A3Height = 354;
    }

    // Declared before the window, so the window is also destroyed first when the object itself
    // goes.
    std::unique_ptr<ScopedProgramFolder> folder;
    std::unique_ptr<ZelvoPrint> window;
    QString pdf;
    int jobs = 0;
};

QTEST_MAIN(TestZelvoPrintPrinting)
#include "tst_zelvoprint_printing.moc"
