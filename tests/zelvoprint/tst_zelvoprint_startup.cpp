// Start-up, camera arrival and removal, shut-down and the settings file of the print tool's window.

#include "PrintWindowFixture.h"

#include "Language.h"
#include "ProfileIni.h"

#include <QDir>

// Runs a ZelvoPrint window against synthetic cameras and checks its members, its view text and the
// settings file it leaves. Each test sets up a program folder of its own and writes the settings
// before it makes the window, because the constructor reads them. The window lives in an inner
// block where handles or the written file are checked afterwards, since closing it releases the
// one and writes the other. The plugged cameras are shared by the whole process, so a test that
// changes them has to leave group A as the only one for the next.
class TestZelvoPrintStartup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The camera comes before the count, so that a handle it might open belongs to the
        // baseline.
        SwitchOnSyntheticCamera();
        // Taken while no window exists: an equal count later means that a closed window released
        // what it had opened.
        handlesAtStart = ZelvoTest_LiveHandleCount();
    }

    void startWithCameraOpensItsVideo()
    {
        ScopedProgramFolder folder(ShippedFiles());
        // Declared outside the window's block, so that prompts raised while the window closes are
        // recorded too.
        ScriptedPrompts prompts;
        {
            ZelvoPrint window;
            QVERIFY(window.m_hVideo != 0);
            QCOMPARE(window.m_vecDevices.size(), 1);
            // With one camera plugged in, the exposure device has to be the same handle as the
            // only list entry.
            QCOMPARE(window.m_hDevice, window.m_vecDevices.first());
            QCOMPARE(ViewText(window.m_hView), QString());
            QVERIFY(WaitForFrames(window));
            // Group A presets, applied to the pages because nothing was calibrated.
            QCOMPARE(window.DefaultA4DPI, 302);
            QCOMPARE(window.CurXDpi, 302.0f);
            // At 302 dots per inch, 3536 pixels are 11.7 inches, the long side of A4. The same
            // 3536 is the short side of A3.
            QCOMPARE(QSize(window.A4Width, window.A4Height), QSize(3536, 2500));
            QCOMPARE(QSize(window.A3Width, window.A3Height), QSize(5000, 3536));
            // This ending comes from the shipped settings; with no settings file at all it is
            // .bmp, as missingFileGivesDefaultsAndIsWrittenAtExit shows.
            QCOMPARE(window.m_strSaveFileExt, QStringLiteral(".jpg"));
        }
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
        QVERIFY(prompts.asked.isEmpty());
    }

    void startWithoutCameraSaysSo()
    {
        ScopedProgramFolder folder(ShippedFiles());
        // The language is pinned to Chinese because the shipped file follows the system's, and the
        // notice below is compared word for word.
        QVERIFY(WriteFile(ConfigPath(folder), "[DigCamera driver param]\nm_bLanguageIndex=0\n"));
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        {
            ZelvoPrint window;
            QCOMPARE(window.m_hVideo, ZelvoHandle(0));
            QCOMPARE(window.m_hDevice, ZelvoHandle(0));
            QCOMPARE(ViewText(window.m_hView), QStringLiteral("未检测到设备"));

            // Plugged in later: the video opens and the notice goes; no exposure device is taken.
            QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
            // The window reacts to the arrival while events are processed. QTRY_VERIFY keeps them
            // running and tests again; a plain QVERIFY right after the plug could come too early.
            QTRY_VERIFY(window.m_hVideo != 0);
            QCOMPARE(ViewText(window.m_hView), QString());
            QCOMPARE(window.m_hDevice, ZelvoHandle(0));
            QVERIFY(WaitForFrames(window));
        }
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
    }

    // A wrong line of the camera table is named once, and the camera of the right lines works.
    void wrongCameraTableLineIsNamed()
    {
        ScopedProgramFolder folder(ShippedFiles());
        const QByteArray table = ReadFile(folder.file("cameras.ini"));
        // The 10 is the length of "[Cameras]" with its line end, so the wrong line becomes the
        // first of that section and the right lines follow it unchanged.
        QVERIFY(WriteFile(folder.file("cameras.ini"),
            table.left(table.indexOf("[Cameras]\n") + 10) + "1d6b, fa01 500 A Z\n"
                + table.mid(table.indexOf("[Cameras]\n") + 10)));
        ScriptedPrompts prompts;
        {
            ZelvoPrint window;
            QVERIFY(window.m_hVideo != 0);
            // Waited for, since the warning may come only after the constructor has returned.
            QTRY_COMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Warning);
            QCOMPARE(prompts.asked.first().parent.data(), &window);
            const int line = table.left(table.indexOf("[Cameras]\n")).count('\n') + 2;
            // The warning has to carry the line number, the reason and the line itself, indented
            // by four spaces.
            QVERIFY2(prompts.asked.first().text.contains(
                         LanguageText("STRING_SHEXIANGTOU_BIAO_DI_JI_HANG")
                             .arg(QString::number(line),
                                 LanguageText("STRING_SHEXIANGTOU_BIAO_BUSHI_SHEXIANGTOU_HANG"))
                         + "\n    1d6b, fa01 500 A Z"),
                qPrintable(prompts.asked.first().text));
            QVERIFY(WaitForFrames(window));
        }
        // Counted again after the window has closed: neither the frames nor the closing may repeat
        // the warning.
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
    }

    void unplugAndPlugCloseAndReopenTheVideo()
    {
        ScopedProgramFolder folder(ShippedFiles());
        {
            ZelvoPrint window;
            QVERIFY(WaitForFrames(window));
            // Remembered so that the check after the removal can tell a kept handle from a newly
            // opened one.
            const ZelvoHandle exposureDevice = window.m_hDevice;

            QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
            QTRY_COMPARE(window.m_hVideo, ZelvoHandle(0));
            QVERIFY(window.m_vecDevices.isEmpty());
            // A removal while running leaves the view without text, unlike a start without a
            // camera, which shows the notice.
            QCOMPARE(ViewText(window.m_hView), QString());
            QCOMPARE(window.m_hDevice, exposureDevice); // kept for the exposure controls

            QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
            QTRY_VERIFY(window.m_hVideo != 0);
            // Still one entry: the camera that came back must not be listed twice.
            QCOMPARE(window.m_vecDevices.size(), 1);
            QVERIFY(WaitForFrames(window));
        }
        // The device kept from before the removal is released too.
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
    }

    void silentCameraGivesWayToTheNext()
    {
        ScopedProgramFolder folder(ShippedFiles());
        QVERIFY(WriteFile(ConfigPath(folder), "[DigCamera driver param]\nm_bLanguageIndex=0\n"));
        // A second camera gives the window something to turn to when the first stays silent.
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupB));
        // A failed check returns from the test at once; the guard then still unplugs the second
        // camera, so that later tests find only group A.
        auto unplugSecond
            = qScopeGuard([] { ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupB); });
        // A camera opened now sends no frame and is given up after 300 ms; later ones work.
        const auto openSilentCamera = [] {
            // Ten minutes until the first frame, far beyond the 300 ms after which the window
            // gives up.
            qputenv("ZELVO_SYNTHETIC_START_MS", "600000");
            ZelvoTest_SetVideoStartLimit(300);
        };
        const auto laterCamerasWork = [] {
            qunsetenv("ZELVO_SYNTHETIC_START_MS");
            ZelvoTest_SetVideoStartLimit(0);
        };
        {
            openSilentCamera();
            ZelvoPrint window;
            // Set back right after the constructor, so that only the camera opened in there is
            // silent and the one opened in its place sends frames.
            laterCamerasWork();
            QCOMPARE(window.m_vecDevices.size(), 2);
            const ZelvoHandle silent = window.m_hVideo;
            QVERIFY(silent != 0);
            // A handle of 0 would pass this check too; it is the frames on the next line that
            // prove another camera is running.
            QTRY_VERIFY(window.m_hVideo != silent);
            QVERIFY(WaitForFrames(window));
            QCOMPARE(ViewText(window.m_hView), QString());
        }
        // The next line unplugs the camera itself and checks the result, so the guard must not do
        // it a second time.
        unplugSecond.dismiss();
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupB));
        {
            // The only camera stays silent: the view says that no camera works.
            openSilentCamera();
            ZelvoPrint window;
            laterCamerasWork();
            QTRY_COMPARE(ViewText(window.m_hView), QStringLiteral("未检测到设备"));
            QCOMPARE(window.m_hVideo, ZelvoHandle(0));
            // Plugged in again, it works: the video opens and the notice goes.
            QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
            // Waits until the window has noticed the removal, so that the plug below reaches it as
            // a new arrival.
            QTRY_VERIFY(window.m_vecDevices.isEmpty());
            QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
            QTRY_VERIFY(window.m_hVideo != 0);
            QVERIFY(WaitForFrames(window));
            QCOMPARE(ViewText(window.m_hView), QString());
        }
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
    }

    void systemLanguageByDefault()
    {
        // The shipped driver group asks for the system's language; a system the programs do not
        // translate to gets English.
        ScopedProgramFolder folder(ShippedFiles());
        // Without a camera the view shows its notice, which gives a second text besides the title
        // to check the language by.
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        // Runs at the end of the test, after the window's block and also when a check fails, so
        // the next test has its camera back.
        const auto plugAgain
            = qScopeGuard([] { ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA); });
        {
            ZelvoPrint window;
            // The expected text follows the language of the machine the test runs on, so the test
            // holds on Chinese and other systems alike.
            const QString expected
                = QLocale::system().language() == QLocale::Chinese ? "打印" : "Print";
            QCOMPARE(window.windowTitle(), expected);
            QCOMPARE(ViewText(window.m_hView),
                expected == "Print" ? QStringLiteral("No camera detected")
                                    : QStringLiteral("未检测到设备"));
        }
    }

    void groupBPresetsLeaveACalibration()
    {
        ScopedProgramFolder folder(ShippedFiles());
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupB));
        // Stands for a calibrated file: m_ischangeDPI is 1, and the resolution and page width
        // differ from the presets of both groups.
        QVERIFY(WriteFile(ConfigPath(folder),
            "[Print param]\nm_ischangeDPI=1\nCurXDpi=301.676\nCurYDpi=300\nA4Width=3500\n"));
        {
            ZelvoPrint window;
            QVERIFY(window.m_hVideo != 0);
            QCOMPARE(window.DefaultA4DPI, 356);
            QCOMPARE(window.DefaultA3DPI, 252);
            // The group B presets are loaded as defaults: 4176 pixels at 356 dots per inch are
            // 11.7 inches, the long side of A4.
            QCOMPARE(window.m_A4HA4WidthDef, 4176);
            // The fraction is cut off, not rounded: 301.676 becomes 301 and not 302. The file's
            // A4Width of 3500 likewise stays instead of the preset 4176.
            QCOMPARE(window.CurXDpi, 301.0f);
            QCOMPARE(window.A4Width, 3500);
        }
        ProfileIni ini;
        QVERIFY(ini.load(ConfigPath(folder)));
        // The cut value is what goes back into the file, while the defaults beside it are those of
        // group B.
        QCOMPARE(ini.GetString("Print param", "CurXDpi"), QStringLiteral("301"));
        QCOMPARE(ini.GetString("Print param", "DefaultA4DPI"), QStringLiteral("356"));
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupB));
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
    }

    void missingFileGivesDefaultsAndIsWrittenAtExit()
    {
        ScopedProgramFolder folder(ShippedFiles());
        QVERIFY(QFile::remove(ConfigPath(folder)));
        {
            ZelvoPrint window;
            // A missing file is not the same as a file without these keys: here the threshold is
            // 40 and the folder is the program's own, there they are 5 and its image subfolder.
            QCOMPARE(window.m_nThresholdValue, 40);
            QCOMPARE(window.m_PrintNum, 1);
            QCOMPARE(window.m_nIsAutoExposure, 1);
            QCOMPARE(window.m_nIsDeskew, 1);
            QCOMPARE(window.m_CurPrintImageSavePath, folder.path());
            QCOMPARE(window.m_strSaveFileExt, QStringLiteral(".bmp"));
        }
        QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
        ProfileIni ini;
        QVERIFY(ini.load(ConfigPath(folder)));
        // Only the window's own group is written; no driver group is made up for a file that had
        // none.
        QCOMPARE(ini.sections(), QStringList { "Print param" });
        // The number of keys with the first and the last one pins the extent and the ends of the
        // written list.
        QCOMPARE(ini.keys("Print param").size(), 26);
        QCOMPARE(ini.keys("Print param").first(), QStringLiteral("m_CurPrintImageSavePath"));
        QCOMPARE(ini.keys("Print param").last(), QStringLiteral("m_PrintNum"));
        QCOMPARE(ini.GetString("Print param", "m_CurPrintImageSavePath"), folder.path());
        QCOMPARE(ini.GetString("Print param", "m_nThresholdValue"), QStringLiteral("40"));
        QCOMPARE(ini.GetString("Print param", "m_PrintNum"), QStringLiteral("1"));
        // Nothing was calibrated, so the preset of the connected group A camera is what gets
        // saved.
        QCOMPARE(ini.GetString("Print param", "CurXDpi"), QStringLiteral("302"));
    }

    void shippedFileKeepsItsDriverGroup()
    {
        ScopedProgramFolder folder(ShippedFiles());
        // Read before the window exists, to be compared with what the window leaves behind.
        const QByteArray shipped = ReadFile(ConfigPath(folder));
        QVERIFY(shipped.contains("[DigCamera driver param]"));
        {
            ZelvoPrint window;
            QCOMPARE(window.m_iFileSaveType, 1);
            QCOMPARE(window.m_iJPEGQulitVal, 90);
            QCOMPARE(window.m_bLanguageIndex, -1); // the system's language
            QCOMPARE(window.m_strSaveFileExt, QStringLiteral(".jpg"));
            // Every "Print param" key is missing: the slider lifts the threshold into its range,
            // the copies count is one, and the capture folder is the program's own, made ready.
            QCOMPARE(window.m_nThresholdValue, 5);
            QCOMPARE(window.m_PrintNum, 1);
            QCOMPARE(window.m_CurPrintImageSavePath, folder.path() + "/image");
            QVERIFY(QFileInfo(folder.path() + "/image").isDir());
        }
        const QByteArray written = ReadFile(ConfigPath(folder));
        // The shipped content has to survive byte for byte, with the new group added behind it.
        QVERIFY(written.startsWith(shipped));
        QVERIFY(written.contains("[Print param]\nm_CurPrintImageSavePath="));
    }

    void languageTexts_data()
    {
        QTest::addColumn<QByteArray>("index");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasTooltips");
        QTest::newRow("Chinese") << QByteArray("0") << "打印" << true;
        QTest::newRow("English") << QByteArray("1") << "Print" << true;
        // An index without a package falls back to the Chinese title, but its buttons get no
        // formatted tooltips.
        QTest::newRow("no such package") << QByteArray("99") << "打印" << false;
    }
    void languageTexts()
    {
        QFETCH(QByteArray, index);
        ScopedProgramFolder folder(ShippedFiles());
        QVERIFY(WriteFile(ConfigPath(folder), "[DigCamera driver param]\nm_bLanguageIndex=" + index + "\n"));
        ZelvoPrint window;
        QTEST(window.windowTitle(), "title");
        QCOMPARE(window.ui.label_cut->text(), QString());
        QFETCH(bool, hasTooltips);
        QCOMPARE(window.ui.pB_Print->toolTip().startsWith("<font color='blue' size='5' weight ='200'>"),
            hasTooltips);
        // Compared letter for letter, including the two spaces between the properties.
        QVERIFY(window.ui.pB_Cut->styleSheet().contains(
            "QPushButton:pressed{border-image: url(:/ZelvoPrint/Resources/pic/pB_Cut.png);  "
            "background-color: rgb(0, 170, 255);}"));
        QVERIFY(!QIcon(":/ZelvoPrint/Resources/pic/printpreview.png").isNull());
    }

    void unwritableSettingsAreReported()
    {
        ScopedProgramFolder folder(ShippedFiles());
        QVERIFY(QFile::remove(ConfigPath(folder)));
        // A folder of that name makes writing the file fail for any user, whatever their rights.
        QVERIFY(QDir().mkpath(ConfigPath(folder))); // a folder where the file should be
        ScriptedPrompts prompts;
        {
            ZelvoPrint window;
            QCOMPARE(window.m_nThresholdValue, 5); // read as a file without keys
        }
        // Checked after the window has closed, because the settings are written then; reading them
        // at the start must not add a warning of its own.
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QVERIFY(prompts.asked.first().text.contains("QDilgCameraConfig.ini"));
        QVERIFY(QFileInfo(ConfigPath(folder)).isDir());
    }

private:
    // Set once in initTestCase and only compared after that.
    int handlesAtStart = 0;
};

// Creates the application object that widgets need, then runs the test slots in the order they are
// declared.
QTEST_MAIN(TestZelvoPrintStartup)
#include "tst_zelvoprint_startup.moc"
