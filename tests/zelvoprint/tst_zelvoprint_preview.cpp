// The print preview: the still taken for it, its threshold, the hand crop and the controls.

#include "PrintWindowFixture.h"

#include "CaptureNaming.h"
#include "Language.h"

#include <QDir>
#include <QImageReader>

namespace {

// Expected texts come from the program's own table by key, so these tests hold in whichever
// language the window starts.
QString T(const char* key) { return LanguageText(QString::fromLatin1(key)); }

// Plain files only, sorted by name. A page named like its raw picture plus "1" sorts after it,
// because '.' comes before '1'; files.last() in previewInAndOut relies on that.
QStringList Files(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

// Copies the four values out and releases nothing: the handle stays with its owner. Tests compare
// a missing crop with ZelvoHandle(0) directly instead of passing it here.
QRect RectOf(ZelvoHandle rect)
{
    return QRect(ZelvoRect_GetLeft(rect), ZelvoRect_GetTop(rect), ZelvoRect_GetWidth(rect),
        ZelvoRect_GetHeight(rect));
}

// Selects the rectangle (in pixels of a video frame) as the user would drag it.
void Select(const ZelvoPrint& window, const QRect& rect)
{
    // The handle lives for this call alone, so callers have nothing to release.
    const ZelvoHandle r = ZelvoGlobal_CreateRect(rect.x(), rect.y(), rect.width(), rect.height());
    ZelvoView_SetSelectedRect(window.m_hView, r);
    ZelvoRect_Release(r);
}

// Mean grey of a block, to compare pictures that went through JPEG.
double MeanGrey(const QImage& image, const QRect& block)
{
    double sum = 0;
    // QRect's bottom() and right() are the last row and column inside the block, hence <=. A 40 x
    // 40 block at 300 runs from 300 to 339, which gives the 1600 pixels divided by below. The
    // block must lie within the picture and must not be empty.
    for (int y = block.top(); y <= block.bottom(); ++y)
        for (int x = block.left(); x <= block.right(); ++x)
            sum += qGray(image.pixel(x, y));
    return sum / (block.width() * block.height());
}

} // namespace

// Each test, and each data row, gets a new program folder and window from init(), while the
// synthetic camera is switched on once for them all. A test that unplugs it has to plug it in
// again. Most steps click the window's real buttons, then read its members, the strip and the
// files in the capture folder.
class TestZelvoPrintPreview : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }

    void init()
    {
        // The folder comes first, since the window is built on the files in it.
        folder = std::make_unique<ScopedProgramFolder>(ShippedFiles());
        // The shipped configuration is read back and written again with one more section, and this
        // has to happen before the window exists so that it starts with the setting.
        QVERIFY(WriteFile(
            ConfigPath(*folder), ReadFile(ConfigPath(*folder)) + "[Print param]\nm_nIsDeskew=0\n"));
        window = std::make_unique<ZelvoPrint>();
        // The video's size is read below, so frames must be arriving by then. If this fails, Qt
        // Test does not run the test function.
        QVERIFY(WaitForFrames(*window));
        captureFolder = window->m_CurPrintImageSavePath;
        // Selections are given in pixels of this size, whatever picture the view is showing.
        video
            = QSize(ZelvoVideo_GetWidth(window->m_hVideo), ZelvoVideo_GetHeight(window->m_hVideo));
    }

    // Runs after a failed test too. The window goes first, while the folder it works in is still
    // there.
    void cleanup()
    {
        window.reset();
        folder.reset();
    }

    // The two rows differ in what is saved: two files for black and white, one for the picture as
    // captured.
    void previewInAndOut_data()
    {
        QTest::addColumn<bool>("original");
        QTest::newRow("black and white") << false;
        QTest::newRow("as captured") << true;
    }
    void previewInAndOut()
    {
        QFETCH(bool, original);
        ScriptedPrompts prompts;
        window->configUi.cB_Original->setChecked(original);
        // The counter goes on from test to test, so the difference is checked, not the value.
        const int sounds = ZelvoTest_CaptureSoundCount();
        // The name carries the time of the capture, and the clock may move on during the click.
        // Stamps are taken on both sides of it and either one will do.
        const QDateTime before = QDateTime::currentDateTime();
        window->ui.pB_switchView->click();
        const QDateTime after = QDateTime::currentDateTime();

        QVERIFY(!window->m_bVideoMode);
        // A copy of the path, kept to show at the end that going back to the video leaves it
        // unchanged.
        const QString raw = window->m_strCurPicturePath;
        QVERIFY(raw.endsWith(CaptureTimeStamp(before) + ".jpg")
            || raw.endsWith(CaptureTimeStamp(after) + ".jpg"));
        const QStringList files = Files(captureFolder);
        if (original) {
            // One file, the page, and the view shows that page.
            QCOMPARE(files.size(), 1);
            QCOMPARE(QImageReader(raw).size(), QSize(3536, 2500));
            QCOMPARE(ZelvoImage_GetWidth(window->m_hPreviewImageA), 3536);
        } else {
            // The raw frame, and the page under the name with "1".
            QCOMPARE(files.size(), 2);
            QCOMPARE(QImageReader(raw).size(), video);
            QVERIFY2(files.last().endsWith("1.jpg"), qPrintable(files.join(' ')));
            QCOMPARE(QImageReader(captureFolder + "/" + files.last()).size(), QSize(3536, 2500));
        }
        // One capture makes one entry in the strip, even where it wrote two files.
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 1);
        QCOMPARE(ZelvoTest_CaptureSoundCount(), sounds + 1);
        QVERIFY(prompts.asked.isEmpty());

        // The controls swap with the mode: cutting and the threshold belong to the preview,
        // scanning and the resolution check to the video. The switch button names the mode that
        // its next click leads to.
        auto& ui = window->ui;
        QCOMPARE(ui.label_PreView->text(), T("STRING_PRINT_VIDEOPREVIEW"));
        QVERIFY(ui.pB_switchView->toolTip().contains(T("STRING_PRINT_VIDEOPREVIEW")));
        QVERIFY(!ui.pB_Cut->isHidden());
        QVERIFY(!ui.m_ThresholdSlider->isHidden());
        QVERIFY(!ui.spinBox_Threshold->isHidden());
        QVERIFY(!ui.label_3->isHidden());
        QVERIFY(ui.pB_ScanPrint->isHidden());
        QVERIFY(!ui.pB_ScanPrint->isEnabled());
        QCOMPARE(ui.label_Scan->text(), QString());
        QCOMPARE(ui.label_cut->text(), T("STRING_PRINT_CUT"));
        QVERIFY(!window->configUi.pB_CheckDPI->isEnabled());
        // The greyed button says why.
        QVERIFY(window->configUi.pB_CheckDPI->toolTip().contains(
            T("STRING_PRINT_CHECKDPI_XUYAO_SHISHI_SHIPIN")));

        // The same button leads back. The preview picture is given up, and each control checked
        // above returns to its video state.
        ui.pB_switchView->click();
        QVERIFY(window->m_bVideoMode);
        QCOMPARE(window->m_hPreviewImageA, ZelvoHandle(0));
        QCOMPARE(ui.label_PreView->text(), T("STRING_DAYING_YULAN"));
        QVERIFY(ui.pB_Cut->isHidden());
        QVERIFY(ui.m_ThresholdSlider->isHidden());
        QVERIFY(!ui.pB_ScanPrint->isHidden());
        QVERIFY(ui.pB_ScanPrint->isEnabled());
        QCOMPARE(ui.label_Scan->text(), T("STRING_PRINT_SCAN"));
        QCOMPARE(ui.label_cut->text(), QString());
        QVERIFY(window->configUi.pB_CheckDPI->isEnabled());
        QCOMPARE(window->configUi.pB_CheckDPI->toolTip(), QString());
        QCOMPARE(window->m_strCurPicturePath, raw); // the paths stay
    }

    // A crop of a crop is kept as one rectangle in the raw frame's pixels, so a second cut narrows
    // the first instead of starting again from the whole frame.
    void cropsNarrow()
    {
        ScriptedPrompts prompts;
        window->ui.pB_switchView->click();
        const int strip = ZelvoThumbnail_GetCount(window->m_hThumbnail);
        // The first click on this button starts the selection and changes its label to a
        // confirmation; the second one cuts.
        window->ui.pB_Cut->click();
        QVERIFY(window->m_bCropping);
        QCOMPARE(window->ui.label_cut->text(), T("STRING_PRINT_SURECUT"));
        // The upper right quarter of the frame.
        const QRect firstSelection(video.width() / 2, 0, video.width() / 2, video.height() / 2);
        Select(*window, firstSelection);
        window->ui.pB_Cut->click();
        QVERIFY(!window->m_bCropping);
        QCOMPARE(window->ui.label_cut->text(), T("STRING_PRINT_CUT"));
        // The raw frame is the file: the selection in its own pixels.
        QCOMPARE(RectOf(window->m_hCropRect), firstSelection);
        const QString firstCrop = window->m_strCropPagePath;
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), strip + 1);
        // The crop, enlarged as a capture, whole on an A4 page.
        QCOMPARE(QImageReader(firstCrop).size(), QSize(3536, 2500));

        // The second selection lies within the first crop: its lower left quarter.
        window->ui.pB_Cut->click();
        // The view now shows the first crop over its whole area, so a selection in video pixels is
        // scaled down to that crop. With a video of 1600 x 1200 the first crop is (800, 0, 800,
        // 600); selecting (0, 600, 800, 600) in it gives (800, 300, 400, 300) in the frame.
        Select(*window, QRect(0, video.height() / 2, video.width() / 2, video.height() / 2));
        window->ui.pB_Cut->click();
        QCOMPARE(RectOf(window->m_hCropRect),
            QRect(firstSelection.x(), firstSelection.height() / 2, firstSelection.width() / 2,
                firstSelection.height() / 2));
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), strip + 2);
        // Every cut here writes its page under a new name, so the first crop's page stays behind
        // the entry already in the strip.
        QVERIFY(window->m_strCropPagePath != firstCrop);
        QVERIFY(prompts.asked.isEmpty());

        // Back to the video and in again: a new picture, no crop.
        window->ui.pB_switchView->click();
        // The crop belongs to the picture in the preview, so it is dropped on leaving and the next
        // picture starts whole.
        QCOMPARE(window->m_hCropRect, ZelvoHandle(0));
        window->ui.pB_switchView->click();
        QCOMPARE(window->m_hCropRect, ZelvoHandle(0));
    }

    void cropCutsWhatIsSeen()
    {
        // As captured, the view shows the saved page: half of the view is half of that page.
        ScriptedPrompts prompts;
        window->configUi.cB_Original->setChecked(true);
        window->ui.pB_switchView->click();
        const QImage page(window->m_strCurPicturePath);
        window->ui.pB_Cut->click();
        // The left half of the view, still given in video pixels although the view shows the
        // larger saved page.
        Select(*window, QRect(0, 0, video.width() / 2, video.height()));
        window->ui.pB_Cut->click();
        // In this mode the file is the page itself, so the crop counts in page pixels: 3536 / 2 =
        // 1768 wide and the full 2500 high.
        QCOMPARE(RectOf(window->m_hCropRect), QRect(0, 0, 1768, 2500));
        // The page's left half, not enlarged again, whole and centred on an upright page.
        const QImage crop(window->m_strCropPagePath);
        // The cut piece is higher than wide, so its page stands upright.
        QCOMPARE(crop.size(), QSize(2500, 3536));
        // Centred, this is (366, 518): a block at (300, 300) on the page is looked for at (666,
        // 818) on the crop's page.
        const QPoint offset((2500 - 1768) / 2, (3536 - 2500) / 2);
        // Three blocks down the diagonal would show a shift or a change of scale that one block
        // could miss. The crop's page has been through JPEG once more than the page, so the means
        // may differ a little.
        for (const QRect& block :
            { QRect(300, 300, 40, 40), QRect(900, 1200, 40, 40), QRect(1500, 2000, 40, 40) })
            QVERIFY(qAbs(MeanGrey(crop, block.translated(offset)) - MeanGrey(page, block)) < 8);
        // Five pixels left of the piece, at x = 361. Row 1000 lies within the piece's rows, 518 to
        // 3017, so this is the margin beside it and not the one above.
        QVERIFY(qGray(crop.pixel(offset.x() - 5, 1000)) > 230); // white around it
    }

    void cropWithoutSelectionCutsNothing()
    {
        ScriptedPrompts prompts;
        window->ui.pB_switchView->click();
        const QStringList files = Files(captureFolder);
        // The first click starts the selection, the second confirms it with nothing selected. That
        // ends the mode without a crop, a file or a message.
        window->ui.pB_Cut->click();
        window->ui.pB_Cut->click();
        QVERIFY(!window->m_bCropping);
        QCOMPARE(window->m_hCropRect, ZelvoHandle(0));
        QCOMPARE(Files(captureFolder), files);
    }

    void sliderRebuildsThePicture()
    {
        ScriptedPrompts prompts;
        window->ui.pB_switchView->click();
        const QStringList files = Files(captureFolder);
        // setValue() runs the connected slots before it returns, so the results can be checked at
        // once.
        window->ui.m_ThresholdSlider->setValue(60);
        QCOMPARE(window->m_nThresholdValue, 60);
        QCOMPARE(window->ui.spinBox_Threshold->value(), 60);
        QCOMPARE(Files(captureFolder), files); // only the view changes

        window->ui.pB_Cut->click();
        Select(*window, QRect(0, 0, video.width() / 2, video.height() / 2));
        window->ui.pB_Cut->click();
        const QString crop = window->m_strCropPagePath;
        const int strip = ZelvoThumbnail_GetCount(window->m_hThumbnail);
        // With the page deleted, its return proves that it was written again.
        QVERIFY(QFile::remove(crop));
        // Two quick moves stand for a drag. The page is not written within these calls, which is
        // why its return is waited for.
        window->ui.m_ThresholdSlider->setValue(80);
        window->ui.m_ThresholdSlider->setValue(70);
        // With a crop, its page is made again under its own name once the slider rests; the
        // strip keeps its entry.
        QTRY_VERIFY(QFileInfo::exists(crop));
        QCOMPARE(QImageReader(crop).size(), QSize(3536, 2500));
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), strip);
        // The one file more is the crop's page: neither slider move has left another.
        QCOMPARE(Files(captureFolder).size(), files.size() + 1);
        QVERIFY(prompts.asked.isEmpty());

        // Leaving the preview writes a page still waiting.
        QVERIFY(QFile::remove(crop));
        // No waiting this time: the page must be there when the click returns, so leaving may not
        // drop a write that is still due.
        window->ui.m_ThresholdSlider->setValue(60);
        window->ui.pB_switchView->click();
        QVERIFY(QFileInfo::exists(crop));
    }

    void unsavedCropStaysOutOfTheStrip()
    {
        ScriptedPrompts prompts;
        window->ui.pB_switchView->click();
        const int strip = ZelvoThumbnail_GetCount(window->m_hThumbnail);
        // Changed after the capture has been saved, to a folder that is not created, so that
        // writing the crop's page is what fails.
        window->m_CurPrintImageSavePath = folder->path() + "/gone";
        window->ui.pB_Cut->click();
        Select(*window, QRect(0, 0, video.width() / 2, video.height() / 2));
        window->ui.pB_Cut->click();
        // An entry in the strip stands for a file that can be printed, so a failed write adds none
        // and gives one warning instead.
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), strip);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
    }

    void previewWithoutCameraTakesNothing()
    {
        ScriptedPrompts prompts;
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        // The window learns of the loss while events are handled, so its handle is waited for
        // instead of read at once.
        QTRY_COMPARE(window->m_hVideo, ZelvoHandle(0));
        window->ui.pB_switchView->click();
        // The mode changes even without a picture, so printing and the slider must cope with an
        // empty preview.
        QVERIFY(!window->m_bVideoMode);
        QVERIFY(window->m_strCurPicturePath.isEmpty());
        QVERIFY(Files(captureFolder).isEmpty());
        window->ui.pB_Print->click(); // nothing to print, no dialog
        window->ui.m_ThresholdSlider->setValue(50);
        QVERIFY(prompts.asked.isEmpty());
        window->ui.pB_switchView->click();
        // The camera is shared by all tests of the run, so it is put back, and the window must
        // find it again by itself.
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
        QTRY_VERIFY(window->m_hVideo != 0);
    }

private:
    // Declared before the window, so that implicit destruction also takes the window first.
    std::unique_ptr<ScopedProgramFolder> folder;
    std::unique_ptr<ZelvoPrint> window;
    QString captureFolder;
    QSize video;
};

QTEST_MAIN(TestZelvoPrintPreview)
#include "tst_zelvoprint_preview.moc"
