// Capture onto page images: names, page sizes, the strip and failures.

#include "PrintWindowFixture.h"

#include "CaptureNaming.h"
#include "Language.h"
#include "ProfileIni.h"
#include "ThumbnailEntryDelegate.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>

namespace {

// An index without a name gives a null QString, so a comparison with a path simply fails.
QString StripFile(ZelvoHandle strip, int index)
{
    const char16_t* name = ZelvoThumbnail_GetFileName(strip, index);
    return name ? QString::fromUtf16(name) : QString();
}

// Gives bare file names, sorted, without the folder. A folder that does not exist also gives an
// empty list, so an emptiness check does not prove that the folder is there.
QStringList Captures(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Each test gets a fresh program folder and a window built on it, presses the real buttons and
// then compares what a capture leaves behind: files in the capture folder, entries in the strip,
// the sound count and the recorded prompts. Tests also set the window's fields directly to reach
// states that the form would not give easily.
class TestZelvoPrintCapture : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }

    void init()
    {
        // The folder has to exist before the window, which takes its settings and capture folder
        // from it.
        folder = std::make_unique<ScopedProgramFolder>(ShippedFiles());
        window = std::make_unique<ZelvoPrint>();
        QVERIFY(WaitForFrames(*window));
        // A copy, so a test may point the window at another folder and still look into this one.
        captureFolder = window->m_CurPrintImageSavePath;
        QCOMPARE(captureFolder, folder->path() + "/image");
    }

    void cleanup()
    {
        // The window writes its settings file when it is destroyed, so it has to go while the
        // folder still exists.
        window.reset();
        folder.reset();
    }

    void captureSavesAPageNamedByTheTime_data()
    {
        QTest::addColumn<bool>("a3");
        QTest::addColumn<bool>("original");
        QTest::addColumn<QSize>("page");
        QTest::newRow("A4 black and white") << false << false << QSize(3536, 2500);
        // Chosen in the settings form and not confirmed: already in force.
        QTest::newRow("A3 as captured") << true << true << QSize(5000, 3536);
    }
    void captureSavesAPageNamedByTheTime()
    {
        QFETCH(bool, a3);
        QFETCH(bool, original);
        // The A4 row relies on A4 being the size in force in a new window.
        if (a3)
            window->configUi.rB_A3->click();
        window->configUi.cB_Original->setChecked(original);
        const int sounds = ZelvoTest_CaptureSoundCount();

        // The two times enclose the press, because the exact second of the capture cannot be known
        // here.
        const QDateTime before = QDateTime::currentDateTime();
        window->ui.pB_ScanPrint->click();
        const QDateTime after = QDateTime::currentDateTime();

        const QStringList files = Captures(captureFolder);
        QCOMPARE(files.size(), 1);
        const QString name = files.first();
        // Named by a second between the press and its end (a slow build can take several).
        const QString stem = QFileInfo(name).completeBaseName();
        // The stamps are compared as text, which works as long as their text order is also their
        // time order. Both ends are inclusive, since press and capture may share a second.
        QVERIFY2(name.endsWith(".jpg") && stem >= CaptureTimeStamp(before)
                && stem <= CaptureTimeStamp(after),
            qPrintable(name));
        const QString path = captureFolder + "/" + name;
        // The size comes from the image header, so the large page need not be decoded.
        QImageReader reader(path);
        QTEST(reader.size(), "page");
        QCOMPARE(QString::fromLatin1(reader.format()), QStringLiteral("jpeg"));
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 1);
        QCOMPARE(StripFile(window->m_hThumbnail, 0), path);
        QCOMPARE(ZelvoTest_CaptureSoundCount(), sounds + 1);
        QCOMPARE(window->m_nIsOrignal, 0); // not committed
    }

    void captureWithinTheSameSecondKeepsTheFirst()
    {
        // Earlier pictures under every name the next seconds could give.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList earlier;
        // Thirty names cover both presses even if the clock moves on between them. A press later
        // than that would find a free name and get no suffix.
        for (int s = 0; s < 30; ++s) {
            const QString path = captureFolder + "/" + CaptureTimeStamp(now.addSecs(s)) + ".jpg";
            QVERIFY(WriteFile(path, "earlier picture"));
            earlier << path;
        }
        window->ui.pB_ScanPrint->click();
        window->ui.pB_ScanPrint->click();
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 2);
        const QString first = StripFile(window->m_hThumbnail, 0);
        const QString second = StripFile(window->m_hThumbnail, 1);
        QVERIFY2(first.endsWith("_2.jpg"), qPrintable(first));
        QVERIFY(second != first);
        // Two presses in one second give _2 and then _3. If the second changes between them, the
        // new stamp has only its earlier picture in the way, so the name ends in _2 again.
        QVERIFY2(second.endsWith("_2.jpg") || second.endsWith("_3.jpg"), qPrintable(second));
        for (const QString& path : earlier)
            QCOMPARE(ReadFile(path), QByteArray("earlier picture"));
        QCOMPARE(QImageReader(first).size(), QSize(3536, 2500));
        QCOMPARE(QImageReader(second).size(), QSize(3536, 2500));
    }

    void captureWithoutVideoDoesNothing()
    {
        ScriptedPrompts prompts;
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        // The window drops its video handle some time after the unplugging, so the test keeps the
        // event loop running until it reads 0.
        QTRY_COMPARE(window->m_hVideo, ZelvoHandle(0));
        window->ui.pB_ScanPrint->click();
        QVERIFY(Captures(captureFolder).isEmpty());
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 0);
        QVERIFY(prompts.asked.isEmpty());
        // The camera outlives this window, and init() of the next test waits for its frames, so it
        // has to be plugged in again.
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
        QTRY_VERIFY(window->m_hVideo != 0);
    }

    void failedSaveIsReported()
    {
        ScriptedPrompts prompts;
        // This folder is not created, so the page has nowhere to go and the save must fail.
        window->m_CurPrintImageSavePath = folder->path() + "/gone";
        window->ui.pB_ScanPrint->click();
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 0);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        // The slash after the folder shows that the warning gives the path of the file and not
        // just the folder.
        QVERIFY(prompts.asked.first().text.contains(folder->path() + "/gone/"));
    }

    void pageSizesBeyondReasonAreReported_data()
    {
        QTest::addColumn<QSize>("page");
        // Both rows must fail before anything is saved. 100000 x 70000 is 7,000,000,000 pixels,
        // more than a 32-bit int can hold, and 0 x 0 has no pixels at all.
        QTest::newRow("nothing calibrated, no presets") << QSize(0, 0);
        QTest::newRow("mistyped") << QSize(100000, 70000);
    }
    void pageSizesBeyondReasonAreReported()
    {
        QFETCH(QSize, page);
        ScriptedPrompts prompts;
        window->A4Width = page.width();
        window->A4Height = page.height();
        const int sounds = ZelvoTest_CaptureSoundCount();
        window->ui.pB_ScanPrint->click();
        QVERIFY(Captures(captureFolder).isEmpty());
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 0);
        // The sound belongs to a successful capture, so its count must stand still here.
        QCOMPARE(ZelvoTest_CaptureSoundCount(), sounds);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QVERIFY(prompts.asked.first().text.startsWith(LanguageText("STRING_PRINT_PAGEFAILED")));

        // A page saved before prints nothing on such a page, and says so; the file stays.
        const QString saved = captureFolder + "/saved.jpg";
        // 354 x 250 at 30 dots per inch is about 300 x 212 mm, close to A4 on its side. The
        // picture itself is sound, so only the page size can stop the printing.
        QVERIFY(PagePicture(QSize(354, 250), 30).save(saved));
        AddChecked(*window, saved);
        // Forgets the capture's warning, so that the count below covers the printing alone.
        prompts.clear();
        prompts.answerDialog(PrintToPdf(folder->file("out.pdf")));
        window->ui.pB_Print->click();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        const QString text = prompts.asked.last().text;
        QVERIFY2(text.contains(saved) && text.contains(LanguageText("STRING_PRINT_PAGEFAILED")),
            qPrintable(text));
        QVERIFY(QFileInfo::exists(saved));
        QVERIFY(!QFileInfo::exists(folder->file("out.pdf")));
    }

    void emptyCaptureFolderMeansTheDefaultFolder()
    {
        // The old window has to be gone before the file is edited, or its own write at the end
        // would replace the empty entry.
        window.reset(); // writes its settings file
        ProfileIni ini;
        QVERIFY(ini.load(ConfigPath(*folder)));
        QVERIFY(ini.WriteString("Print param", "m_CurPrintImageSavePath", ""));
        QVERIFY(ini.save(ConfigPath(*folder)));
        QVERIFY(QDir(captureFolder).removeRecursively()); // the window makes it again
        window = std::make_unique<ZelvoPrint>();
        QVERIFY(WaitForFrames(*window));
        QCOMPARE(window->m_CurPrintImageSavePath, captureFolder);
        QCOMPARE(window->configUi.lineEdit_SavePath->text(), captureFolder);
        window->ui.pB_ScanPrint->click();
        QCOMPARE(ZelvoThumbnail_GetCount(window->m_hThumbnail), 1);
        const QString page = StripFile(window->m_hThumbnail, 0);
        // An empty folder joined with a slash and a name is a file in the root directory. Such a
        // page is deleted first, because the failing comparison below would end the test and leave
        // it there.
        if (QFileInfo(page).absolutePath() == "/")
            QFile::remove(page);
        QCOMPARE(QFileInfo(page).absolutePath(), captureFolder);
        QCOMPARE(Captures(captureFolder).size(), 1);
    }

    // At the window's default size the narrow strip shows each page whole: the thumbnail and its
    // full name inside the strip's width, with no sideways scrolling.
    void stripShowsWholeEntriesAtTheDefaultSize()
    {
        // Sizes and scroll bars are settled only once the window is really on screen.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->size(), QSize(1106, 677));
        // Six pages overflow the strip, so the vertical scroll bar takes its share of the width
        // and the entries are checked where they have least room.
        for (int i = 0; i < 6; ++i)
            window->ui.pB_ScanPrint->click();
        auto* strip = qobject_cast<QListWidget*>(ZelvoTest_Widget(window->m_hThumbnail));
        QVERIFY(strip);
        QCOMPARE(strip->count(), 6);
        QTRY_VERIFY(strip->verticalScrollBar()->isVisible()); // more pages than room
        QVERIFY(!strip->horizontalScrollBar()->isVisible());
        const QSize thumbnail = strip->iconSize();
        QVERIFY2(thumbnail.width() >= 80 && thumbnail.width() <= 150,
            qPrintable(QString::number(thumbnail.width())));
        const int indicator
            = strip->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, strip);
        const int lineSpacing = strip->fontMetrics().lineSpacing();
        const QRect viewport = strip->viewport()->rect();
        for (int i = 0; i < strip->count(); ++i) {
            QListWidgetItem* entry = strip->item(i);
            const QRect rect = strip->visualItemRect(entry);
            // QRect::right() is the last column inside the rectangle, so equality with the
            // viewport's edge still means fully visible.
            QVERIFY2(rect.left() >= viewport.left() && rect.right() <= viewport.right(),
                qPrintable(QStringLiteral("entry %1 at %2..%3")
                               .arg(i)
                               .arg(rect.left())
                               .arg(rect.right())));
            // The name is given the height of two text lines.
            const ThumbnailEntryLayout parts
                = LayOutThumbnailEntry(rect, thumbnail, indicator, 2 * lineSpacing);
            QVERIFY(rect.contains(parts.check) && rect.contains(parts.thumbnail)
                && rect.contains(parts.name));
            QVERIFY(!parts.check.intersects(parts.thumbnail));
            const QString name = entry->text();
            // The lines joined again must equal the whole name, so a shortened or dropped part
            // would show as a difference.
            QCOMPARE(NameLines(name, strip->font(), parts.name.width()).join(QString()), name);
        }
    }

private:
    // Declared before the window, so that it is destroyed after it even without cleanup().
    std::unique_ptr<ScopedProgramFolder> folder;
    std::unique_ptr<ZelvoPrint> window;
    QString captureFolder;
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included below
// it.
QTEST_MAIN(TestZelvoPrintCapture)
#include "tst_zelvoprint_capture.moc"
