// Identity-card mode and the DPI calibration of the print tool's window.

#include "PrintWindowFixture.h"

#include "DpiCalibration.h"
#include "Language.h"
#include "PdfProbe.h"
#include "ProfileIni.h"

#include <QDir>
#include <QImageReader>

namespace {

// Expected texts are looked up by key, so the checks do not depend on the wording of a language.
QString T(const char* key) { return LanguageText(QString::fromLatin1(key)); }

QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// The colour of the middle of a rectangle of a picture.
QColor Middle(const QImage& image, const QRect& r) { return image.pixelColor(r.center()); }

// The limits leave room for JPEG losses around pure red (255, 0, 0), while white, grey and black
// all fail.
bool IsReddish(QColor c) { return c.red() > 180 && c.green() < 90 && c.blue() < 90; }
bool IsBluish(QColor c) { return c.blue() > 180 && c.red() < 90 && c.green() < 90; }
// qGray weighs the channels, so pure red comes to about 87 and pure blue to about 39, far below
// the limit.
bool IsWhite(QColor c) { return qGray(c.rgb()) > 230; }

// An inch is 0.0254 m. A picture of 305 dots per inch stores 12008 dots per metre, and 12008 x
// 0.0254 rounds back to 305.
int Dpi(int dotsPerMeter) { return qRound(dotsPerMeter * 0.0254); }

} // namespace

// m_hIdCardPage carries the state between two presses: 0 means that no page is begun, anything
// else is a page with its first side waiting for the second. ComposeIdCardPage() begins or
// finishes a page depending on it. Tests that need exact card sizes call it directly with made
// pictures, the others go through the capture button.
class TestZelvoPrintIdCard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }

    void init()
    {
        folder = std::make_unique<ScopedProgramFolder>(ShippedFiles());
        // Deskew off: frames of the camera's own size.
        QVERIFY(WriteFile(
            ConfigPath(*folder), ReadFile(ConfigPath(*folder)) + "[Print param]\nm_nIsDeskew=0\n"));
        // The setting above takes effect only because the file is written before the window is
        // built and reads it.
        window = std::make_unique<ZelvoPrint>();
        QVERIFY(WaitForFrames(*window));
        captureFolder = window->m_CurPrintImageSavePath;
    }

    void cleanup()
    {
        // These are the handles made by Card(). The list is emptied afterwards, so the next test
        // does not release them a second time.
        for (ZelvoHandle card : cards)
            ZelvoImage_Release(card);
        cards.clear();
        window.reset();
        folder.reset();
    }

    void twoSidesOnOnePage()
    {
        ScriptedPrompts prompts;
        // Keeps the colours, by which the two sides are told apart below.
        window->configUi.cB_Original->setChecked(true);
        // The fractions tell cutting off from rounding: 300.9 is expected as 300 in the file,
        // where rounding would give 301. The two values also differ enough to show whether they
        // were exchanged.
        window->CurXDpi = 300.9f;
        window->CurYDpi = 305.2f;
        const int sounds = ZelvoTest_CaptureSoundCount();
        const ZelvoHandle front
            = ImageOf(PagePicture(QSize(1000, 630), 300, Qt::red), folder->path());
        const ZelvoHandle back
            = ImageOf(PagePicture(QSize(1000, 630), 300, Qt::blue), folder->path());

        // The path given with the first side leaves no file. The finished page takes the path of
        // the second call.
        window->ComposeIdCardPage(front, captureFolder + "/first.jpg");
        QVERIFY(window->m_hIdCardPage != 0);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, T("STRING_PRINT_TIPS"));
        QCOMPARE(prompts.asked.first().text, T("STRING_PRINT_IDCARDCOMBINE_START"));
        QVERIFY(Files(captureFolder).isEmpty()); // the page waits for its second side

        const QString path = captureFolder + "/second.jpg";
        window->ComposeIdCardPage(back, path);
        // The test made both pictures and still owns them after the calls.
        ZelvoImage_Release(front);
        ZelvoImage_Release(back);
        QCOMPARE(window->m_hIdCardPage, ZelvoHandle(0));
        QCOMPARE(prompts.asked.last().text, T("STRING_PRINT_IDCARDCOMBINE_END"));
        QCOMPARE(Files(captureFolder), QStringList { "second.jpg" });
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 1);
        QCOMPARE(ZelvoTest_CaptureSoundCount(), sounds); // no sound in this mode

        const QImage page(path);
        QCOMPARE(page.size(), QSize(2500, 3536));
        // The resolutions of the landscape page, exchanged for the upright one.
        QCOMPARE(Dpi(page.dotsPerMeterX()), 305);
        QCOMPARE(Dpi(page.dotsPerMeterY()), 300);
        // 1038 x 653 at (731, 1095) and at (731, 1788): 40 pixels apart around the middle.
        const QRect first(731, 1095, 1038, 653), second(731, 1788, 1038, 653);
        // 1000 x 1.038 is 1038, and 630 x 1.038 is 653.94, cut to 653. Across, (2500 - 1038) / 2
        // gives 731. The page's middle is 3536 / 2 = 1768: the first side ends 20 above it, 1095 +
        // 653 = 1748, and the second begins 20 below it at 1788.
        QVERIFY(IsReddish(Middle(page, first)));
        QVERIFY(IsBluish(Middle(page, second)));
        // The probes from here on sit a few pixels inside or outside an edge, because JPEG blurs
        // colours across it. A side shifted or scaled by more than that would fail one of them.
        // Row 1768 is the middle of the gap.
        QVERIFY(IsReddish(page.pixelColor(733, 1097)));
        QVERIFY(IsWhite(page.pixelColor(727, 1200)));
        QVERIFY(IsReddish(page.pixelColor(1500, 1745)));
        QVERIFY(IsWhite(page.pixelColor(1500, 1768)));
        QVERIFY(IsBluish(page.pixelColor(1500, 1791)));
        QVERIFY(IsWhite(page.pixelColor(1500, 1788 + 653 + 3)));
    }

    void captureButtonTakesBothSides()
    {
        ScriptedPrompts prompts;
        // Without this the camera's frame would be too large for half a page and be refused.
        TakeWholeFrames();
        window->configUi.cB_IDCard->setChecked(true);
        window->ui.pB_ScanPrint->click();
        QVERIFY(window->m_hIdCardPage != 0);
        window->ui.pB_ScanPrint->click();
        QCOMPARE(window->m_hIdCardPage, ZelvoHandle(0));
        const QStringList files = Files(captureFolder);
        QCOMPARE(files.size(), 1);
        // The 6000 x 3000 page is turned upright, as in the composed pages of the other tests.
        QCOMPARE(QImageReader(captureFolder + "/" + files.first()).size(), QSize(3000, 6000));
        QStringList texts;
        for (const auto& e : prompts.asked)
            texts << e.text;
        // Comparing the whole list also rules out further boxes between or after these two.
        QCOMPARE(texts,
            QStringList(
                { T("STRING_PRINT_IDCARDCOMBINE_START"), T("STRING_PRINT_IDCARDCOMBINE_END") }));
    }

    void cardLimits_data()
    {
        QTest::addColumn<QSize>("card");
        QTest::addColumn<bool>("a3");
        QTest::addColumn<QString>("refusal");
        // 2500 wide grows to 2595, which is r x 1.038 for r 2500.
        QTest::newRow("2595 on A4") << QSize(2500, 600) << false << QString();
        // The same card on a page of the same width is refused once A3 is the scan size, so the
        // limit depends on that choice and not just on the pixels.
        QTest::newRow("2595 on A3")
            << QSize(2500, 600) << true << "STRING_PRINT_IDCARDCOMBINE_OVERRANGEA4";
        // 1770 x 1.038 is about 1837, well over the half page's 1768, while the width of 1038 fits
        // easily.
        QTest::newRow("too high on A4")
            << QSize(1000, 1770) << false << "STRING_PRINT_IDCARDCOMBINE_OVERRANGEA5";
    }
    void cardLimits()
    {
        QFETCH(QSize, card);
        QFETCH(bool, a3);
        QFETCH(QString, refusal);
        // Both pages 2500 high: the A3 scan size's A3 page, the A4 scan size's A4 page.
        window->A3Width = 3536;
        // With the A3 page set to the size of the A4 one, the rows differ only in the scan size.
        window->A3Height = 2500;
        if (a3)
            window->configUi.rB_A3->click();
        ScriptedPrompts prompts;
        const ZelvoHandle image = ImageOf(PagePicture(card, 300, Qt::black), folder->path());
        window->ComposeIdCardPage(image, captureFolder + "/card.jpg");
        ZelvoImage_Release(image);
        QCOMPARE(prompts.asked.size(), 1);
        // An empty refusal stands for a card that is accepted, which shows the start box instead.
        QCOMPARE(prompts.asked.first().text,
            refusal.isEmpty() ? T("STRING_PRINT_IDCARDCOMBINE_START") : LanguageText(refusal));
        // A refused first side must not leave a begun page, or the next press would count as the
        // second side.
        QCOMPARE(window->m_hIdCardPage != 0, refusal.isEmpty());
    }

    void largeCardFillsTheHalfPage()
    {
        ScriptedPrompts prompts;
        window->configUi.cB_Original->setChecked(true);
        // 2496 x 1735 grows to 2590 x 1800: over the half page (2500 x 1768), within the tolerance.
        QImage card = PagePicture(QSize(2496, 1735), 300, Qt::blue);
        // Grown, the card is 1800 - 1768 = 32 rows too high. Cut evenly, 16 rows go at the top,
        // and the red edge of about 10 rows goes with them. The temporary painter ends with this
        // statement, before the picture is read.
        QPainter(&card).fillRect(QRect(0, 0, 2496, 10), Qt::red); // an edge that falls off
        const ZelvoHandle front = ImageOf(card, folder->path());
        const ZelvoHandle back
            = ImageOf(PagePicture(QSize(1000, 630), 300, Qt::blue), folder->path());
        window->ComposeIdCardPage(front, captureFolder + "/a.jpg");
        window->ComposeIdCardPage(back, captureFolder + "/b.jpg");
        ZelvoImage_Release(front);
        ZelvoImage_Release(back);
        const QImage page(captureFolder + "/b.jpg");
        // Blue close to two opposite corners of the upper half shows that the card reaches its
        // edges, with no white border left.
        QVERIFY(IsBluish(page.pixelColor(3, 3)));
        QVERIFY(IsBluish(page.pixelColor(2496, 1764)));
        QVERIFY(!IsReddish(page.pixelColor(1250, 2)));
    }

    void originalIsReadAtTheSecondPress_data()
    {
        QTest::addColumn<bool>("originalAtSecond");
        QTest::newRow("cleared: thresholded") << false;
        QTest::newRow("checked: colour") << true;
    }
    // The box is checked at the first press in both rows and both sides are red, so only its state
    // at the second press can make the results differ.
    void originalIsReadAtTheSecondPress()
    {
        QFETCH(bool, originalAtSecond);
        ScriptedPrompts prompts;
        window->configUi.cB_Original->setChecked(true);
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/a.jpg");
        window->configUi.cB_Original->setChecked(originalAtSecond);
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/b.jpg");
        const QImage page(captureFolder + "/b.jpg");
        QCOMPARE(page.isGrayscale(), !originalAtSecond);
    }

    void secondSideKeepsThePageOfTheFirst()
    {
        ScriptedPrompts prompts;
        window->configUi.cB_Original->setChecked(true);
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/a.jpg");
        // The page was already made by the first press. A later choice of A3 must change neither
        // its size nor the place of the second side, or the halves would no longer match.
        window->configUi.rB_A3->click(); // another page size between the presses
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/b.jpg");
        const QImage page(captureFolder + "/b.jpg");
        QCOMPARE(page.size(), QSize(2500, 3536));
        QVERIFY(IsReddish(Middle(page, QRect(731, 1788, 1038, 653))));
    }

    void failuresAreReportedInsteadOfTheBoxes()
    {
        ScriptedPrompts prompts;
        // No page can be made: nothing waits.
        window->A4Width = 100000;
        // The same excessive size as in the capture tests, set directly in the fields.
        window->A4Height = 70000;
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/a.jpg");
        // A failed start has to leave the handle at 0, so that the next press begins a page again.
        QCOMPARE(window->m_hIdCardPage, ZelvoHandle(0));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Warning);
        QVERIFY(prompts.asked.first().text.startsWith(T("STRING_PRINT_PAGEFAILED")));

        // The page cannot be saved: said instead of the end box.
        window->A4Width = 3536;
        window->A4Height = 2500;
        prompts.clear();
        // Counts as a first side, since the failure above left nothing waiting. It shows the start
        // box, the first of the two prompts expected below.
        window->ComposeIdCardPage(Card(Qt::red), captureFolder + "/a.jpg");
        const QString unwritable = folder->path() + "/gone/b.jpg";
        window->ComposeIdCardPage(Card(Qt::red), unwritable);
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.last().kind, Prompts::Kind::Warning);
        QVERIFY(prompts.asked.last().text.contains(unwritable));
        // A page that was not written must not get an entry in the strip.
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 0);
    }

    void cameraGoneBetweenTheSides()
    {
        ScriptedPrompts prompts;
        TakeWholeFrames();
        window->configUi.cB_IDCard->setChecked(true);
        window->ui.pB_ScanPrint->click();
        QVERIFY(window->m_hIdCardPage != 0);
        // The begun page belongs to the window and not to the video, so losing the camera must not
        // discard it.
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        QTRY_COMPARE(window->m_hVideo, ZelvoHandle(0));
        window->ui.pB_ScanPrint->click(); // no frame: the half page waits
        QVERIFY(window->m_hIdCardPage != 0);
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
        // Waits for frames and not only for the handle, because a press without a frame would
        // again leave the page waiting.
        QVERIFY(WaitForFrames(*window));
        window->ui.pB_ScanPrint->click();
        QCOMPARE(window->m_hIdCardPage, ZelvoHandle(0));
        QCOMPARE(Files(captureFolder).size(), 1);
    }

    void cardSidesPrintAtTrueSize()
    {
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        ScriptedPrompts prompts;
        // A card with a line 50 mm long, at the calibrated resolution.
        QImage card = PagePicture(QSize(1000, 630), 302);
        // 50 / 25.4 x 302 is 594.5, rounded to 594 pixels, so the line ends at column 694, well
        // inside the card.
        const int length = qRound(50 / 25.4 * 302);
        QPainter(&card).fillRect(QRect(100, 300, length, 8), Qt::black);
        for (const char* name : { "a.jpg", "card.jpg" }) {
            const ZelvoHandle image = ImageOf(card, folder->path()); // each press its own frame
            window->ComposeIdCardPage(image, captureFolder + "/" + name);
            ZelvoImage_Release(image);
        }
        // The two presses made one file, the page under the second name, so its entry is number 0.
        ZelvoThumbnail_SetCheck(window->m_hThumbnail, 0, 1);
        const QString pdf = folder->file("card.pdf");
        prompts.answerDialog(PrintToPdf(pdf));
        window->ui.pB_Print->click();
        // 254 dots per inch are exactly 10 pixels per millimetre.
        const QImage rendered = PdfProbe::RenderPage(pdf, 1, 254);
        QVERIFY(rendered.width() < rendered.height()); // upright page, upright paper
        const QImage grey = rendered.convertToFormat(QImage::Format_Grayscale8);
        int longest = 0;
        for (int y = 0; y < grey.height(); ++y) {
            int run = 0;
            for (int x = 0; x < grey.width(); ++x) {
                // Counts dark pixels in a row and starts again at each light one. The longest run
                // on the page is the line's length, wherever it lies.
                run = grey.constScanLine(y)[x] < 128 ? run + 1 : 0;
                longest = qMax(longest, run);
            }
        }
        const double mm = longest / 10.0;
        // The tolerance of 0.3 mm is 3 pixels of the rendering.
        QVERIFY2(qAbs(mm - 50) <= 0.3, qPrintable(QString::number(mm)));
    }

    void calibrationTakesTheFrame()
    {
        ScriptedPrompts prompts;
        const QSize frame(
            ZelvoVideo_GetWidth(window->m_hVideo), ZelvoVideo_GetHeight(window->m_hVideo));
        // The expected values come from the same function for the same frame and card, so this
        // test checks what the window does with a result, not the measurement itself.
        const CalibrationResult expected = MeasureCalibration(frame, CalibrationCard::A4, false);
        // A band that takes this camera's frame (the synthetic page does not fill it).
        window->DefaultA3DPI = qRound((expected.xDpi + expected.yDpi) / 2);
        // The scan size decides which card the first prompt asks for. Here it must be the A4 card.
        window->configUi.rB_A4->click();
        window->configUi.rB_Deskew->setChecked(true); // not confirmed: no margins
        window->configUi.pB_CheckDPI->click();

        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.first().text, T("STRING_PRINT_PUTA4_CARD"));
        QCOMPARE(prompts.asked.last().text, T("STRING_PRINT_CHECKDPI_COMPLETE"));
        // Both boxes belong to the settings window, so that it stays in front when they close.
        for (const ScriptedPrompts::Entry& e : prompts.asked)
            QCOMPARE(e.parent.data(), window->m_pConfigWidget);
        QCOMPARE(window->m_ischangeDPI, 1);
        // The A4 page takes over the size of the measured frame.
        QCOMPARE(window->A4Width, frame.width());
        QCOMPARE(window->A4Height, frame.height());
        QCOMPARE(window->CurXDpi, expected.xDpi);
        // In the file at once, not only at exit.
        ProfileIni ini;
        QVERIFY(ini.load(ConfigPath(*folder)));
        QCOMPARE(ini.GetString("Print param", "m_ischangeDPI"), QStringLiteral("1"));
        QCOMPARE(ini.GetString("Print param", "A4Width"), QString::number(frame.width()));
        // Compared in the text form of the settings file, because a float written and read back
        // need not match digit for digit.
        QCOMPARE(ini.GetString("Print param", "CurXDpi"), FormatDpi(expected.xDpi));
    }

    void calibrationOutOfRangeRestores()
    {
        ScriptedPrompts prompts;
        // Pretends an earlier calibration with values unlike the presets, so that the reset can be
        // seen.
        window->m_ischangeDPI = 1;
        window->CurXDpi = window->CurYDpi = 299;
        window->configUi.pB_CheckDPI->click(); // the A5 card: far from every band
        QCOMPARE(prompts.asked.first().text, T("STRING_PRINT_PUTA5_CARD"));
        QCOMPARE(prompts.asked.last().text, T("STRING_PRINT_CHECKDPI_OUTRANGE"));
        QCOMPARE(prompts.asked.last().parent.data(), window->m_pConfigWidget);
        QCOMPARE(window->m_ischangeDPI, 0);
        // A measurement out of range discards the earlier calibration too: the resolution returns
        // to 302 and not to the 299 set above.
        QCOMPARE(window->CurXDpi, 302.0f);
        QCOMPARE(QSize(window->A4Width, window->A4Height), QSize(3536, 2500));
        ProfileIni ini;
        QVERIFY(ini.load(ConfigPath(*folder)));
        QCOMPARE(ini.GetString("Print param", "m_ischangeDPI"), QStringLiteral("0"));
    }

    void calibrationWithoutFrameKeepsTheLast()
    {
        ScriptedPrompts prompts;
        window->m_ischangeDPI = 1;
        // Neither 301.5 nor the width 3530 is a preset, so a reset to 302 and 3536 would be
        // noticed.
        window->CurXDpi = window->CurYDpi = 301.5f;
        window->A4Width = 3530;
        // Read before the press, to prove byte by byte that a failed calibration does not touch
        // the file.
        const QByteArray file = ReadFile(ConfigPath(*folder));
        // The camera goes while the card prompt is open.
        prompts.onMessage = [&](const ScriptedPrompts::Entry& e) {
            // Runs inside the click below, while the box is being answered. The text check limits
            // the unplugging to the card prompt, so the later message does not repeat it. A
            // failing check returns only from this function, not from the test.
            if (e.text == T("STRING_PRINT_PUTA5_CARD")) {
                QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
                QTRY_COMPARE(window->m_hVideo, ZelvoHandle(0));
            }
        };
        window->configUi.pB_CheckDPI->click();
        prompts.onMessage = nullptr;
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked.last().text, T("STRING_PRINT_NOPICTURE"));
        QCOMPARE(prompts.asked.last().parent.data(), window->m_pConfigWidget);
        // Without a frame nothing was measured, so the last calibration stays, unlike after a
        // measurement out of range.
        QCOMPARE(window->m_ischangeDPI, 1);
        QCOMPARE(window->CurXDpi, 301.5f);
        QCOMPARE(window->A4Width, 3530);
        QCOMPARE(ReadFile(ConfigPath(*folder)), file);
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
        QTRY_VERIFY(window->m_hVideo != 0);
    }

private:
    // Pages whose halves hold a whole frame of the camera (it has no card to cut out here).
    void TakeWholeFrames()
    {
        // Turned upright, the page is 3000 x 6000, which leaves each side a half of 3000 x 3000.
        window->A4Width = 6000;
        window->A4Height = 3000;
    }

    // A new 1000 x 630 card picture of one colour, as each press captures its own.
    ZelvoHandle Card(QColor colour)
    {
        // The list owns the handle and cleanup() releases it, so callers must not release it
        // themselves.
        cards.append(ImageOf(PagePicture(QSize(1000, 630), 300, colour), folder->path()));
        return cards.last();
    }

    // Declared before the window, which still needs the folder while it is being destroyed.
    std::unique_ptr<ScopedProgramFolder> folder;
    std::unique_ptr<ZelvoPrint> window;
    QString captureFolder;
    // Holds only the handles from Card(). Tests that call ImageOf() themselves release their own.
    QList<ZelvoHandle> cards;
};

QTEST_MAIN(TestZelvoPrintIdCard)
#include "tst_zelvoprint_idcard.moc"
