// The settings window: OK commits, Cancel restores, restore defaults, help and the capture folder.

#include "PrintWindowFixture.h"

#include "Language.h"
#include "ProcessLauncher.h"
#include "ProfileIni.h"

// Works the settings window through its controls and compares the places that can hold a value:
// the control, the main window's pending and committed members, the camera and the settings file.
// Each test row gets a fresh program folder and window from init(), so no row depends on another;
// the exposure tests then replace that window through StartWith(). click() also works on buttons
// of a hidden window, so several tests never open the settings window.
class TestPrintConfigDlg : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before the first init() constructs a window and with it may start the camera
    // layer.
    void initTestCase() { SwitchOnSyntheticCamera(); }

    // The folder has to exist before the window, which takes its settings from there. c points
    // into the window and must be set again whenever the window is replaced.
    void init()
    {
        folder = std::make_unique<ScopedProgramFolder>(ShippedFiles());
        window = std::make_unique<ZelvoPrint>();
        c = &window->configUi;
    }

    // The window saves its settings when it is destroyed, so it has to go while its folder still
    // exists.
    void cleanup()
    {
        window.reset();
        folder.reset();
    }

    void settingsButtonShowsTheWindowOverTheMainWindow()
    {
        window->show();
        window->move(40, 30);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QWidget* settings = window->m_pConfigWidget;
        QVERIFY(!settings->isVisible());
        window->ui.pB_Memu->click();
        QVERIFY(settings->isVisible());
        QVERIFY(settings->isWindow());
        QCOMPARE(settings->parentWidget(), window.get()); // so it stays over the main window
        // Compares the centres of the frames, title bars included. Two pixels in all, summed over
        // both directions, leave room for halving odd sizes.
        const auto centred = [&] {
            return (settings->frameGeometry().center() - window->frameGeometry().center())
                       .manhattanLength()
                <= 2;
        };
        QVERIFY(centred());
        // The negative x puts the main window partly past the left edge, and the settings window
        // still has to follow its centre.
        window->move(-150, 20);
        window->ui.pB_Memu->click(); // again while open: centred again
        QVERIFY(centred());
        QCOMPARE(c->spB_PrintNum->value(), 1);
        QVERIFY(c->rB_A4_2->isChecked());
        QCOMPARE(c->lineEdit_SavePath->text(), window->m_CurPrintImageSavePath);
    }

    void okCommits()
    {
        window->OnConfigDlg();
        c->spB_PrintNum->setValue(3);
        c->cB_Original->click();
        c->cB_IDCard->click();
        c->rB_A3->click();
        QVERIFY(!c->rB_A4_2->isChecked());
        QCOMPARE(window->m_PrintNum, 1); // nothing committed before OK
        c->pB_Sure->click();
        QVERIFY(!window->m_pConfigWidget->isVisible());
        QCOMPARE(window->m_PrintNum, 3);
        QCOMPARE(window->m_nIsOrignal, 1);
        QCOMPARE(window->m_nIsCombine, 1);
        QCOMPARE(window->m_nPrintSize, 1);
        // The A3 scan size's presets, as nothing was calibrated.
        QCOMPARE(window->CurXDpi, 214.0f);
        QCOMPARE(QSize(window->A4Width, window->A4Height), QSize(2500, 1768));
        QCOMPARE(QSize(window->A3Width, window->A3Height), QSize(3536, 2500));

        // The file is read once the window is gone, so this checks what remains for the next
        // start, whether OK or the closing wrote it.
        window.reset();
        ProfileIni ini;
        QVERIFY(ini.load(folder->file("QDilgCameraConfig.ini")));
        QCOMPARE(ini.GetString("Print param", "m_PrintNum"), QStringLiteral("3"));
        QCOMPARE(ini.GetString("Print param", "m_nPrintSize"), QStringLiteral("1"));
        QCOMPARE(ini.GetString("Print param", "CurXDpi"), QStringLiteral("214"));
    }

    void cancelRestores()
    {
        window->OnConfigDlg();
        c->spB_PrintNum->setValue(5);
        c->cB_IDCard->click();
        c->rB_A3->click();
        // The starting state of deskew comes from the settings, so it is noted here and not
        // assumed.
        const bool deskew = window->m_nIsDeskew != 0;
        QCOMPARE(c->rB_Deskew->isChecked(), deskew);
        c->rB_Deskew->click(); // not auto-exclusive: a click toggles it
        QCOMPARE(c->rB_Deskew->isChecked(), !deskew);
        c->pB_Cancel->click();
        QVERIFY(!window->m_pConfigWidget->isVisible());
        QCOMPARE(c->spB_PrintNum->value(), 1);
        // The pending copy count is held apart from the spin box, so both have to return to 1.
        QCOMPARE(window->m_nPendingPrintNum, 1);
        QVERIFY(!c->cB_IDCard->isChecked());
        QVERIFY(c->rB_A4_2->isChecked());
        QVERIFY(!c->rB_A3->isChecked());
        QCOMPARE(c->rB_Deskew->isChecked(), deskew);
        QCOMPARE(window->m_PrintNum, 1);
        QCOMPARE(window->m_nPrintSize, 0);
        QCOMPARE(window->CurXDpi, 302.0f);
    }

    // A4 is checked from the start. If a click toggled it, as it does rB_Deskew, neither scan size
    // would be chosen.
    void checkedA4StaysChecked()
    {
        c->rB_A4_2->click();
        QVERIFY(c->rB_A4_2->isChecked());
        QVERIFY(!c->rB_A3->isChecked());
    }

    void restoreDefaults_data()
    {
        QTest::addColumn<bool>("a3");
        QTest::addColumn<float>("dpi");
        QTest::addColumn<QSize>("a4Page");
        QTest::addColumn<QSize>("a3Page");
        QTest::newRow("A4 scan size") << false << 302.0f << QSize(3536, 2500) << QSize(5000, 3536);
        QTest::newRow("A3 scan size") << true << 214.0f << QSize(2500, 1768) << QSize(3536, 2500);
    }
    void restoreDefaults()
    {
        QFETCH(bool, a3);
        // Imitates a calibrated state with values that are no presets, so the checks below pass
        // only if the button really replaces them.
        window->m_ischangeDPI = 1;
        window->CurXDpi = window->CurYDpi = 301.5f;
        window->A4Width = window->A3Width = 1;
        // A3 is only clicked, not confirmed with OK: the defaults restored are those of the size
        // checked in the settings window, not of the committed one.
        if (a3)
            c->rB_A3->click();
        c->pB_Restore->click();
        c->pB_Cancel->click(); // does not undo it
        QCOMPARE(window->m_ischangeDPI, 0);
        QTEST(window->CurXDpi, "dpi");
        QTEST(window->CurYDpi, "dpi");
        QTEST(QSize(window->A4Width, window->A4Height), "a4Page");
        QTEST(QSize(window->A3Width, window->A3Height), "a3Page");
    }

    void helpOpensTheShippedHelp_data()
    {
        QTest::addColumn<bool>("viewerFound");
        QTest::newRow("viewer found") << true;
        QTest::newRow("no viewer") << false;
    }
    void helpOpensTheShippedHelp()
    {
        QFETCH(bool, viewerFound);
        ScriptedPrompts prompts;
        QStringList opened;
        ShellOpen::SetHook([&](const QString& path) {
            opened << path;
            return viewerFound;
        });
        // The hook refers to the local list opened. The guard removes it on every way out, also
        // when a failing check returns early, and before the list is destroyed.
        const auto unhook = qScopeGuard([] { ShellOpen::SetHook(nullptr); });
        c->pB_Help->click();
        const QString help = folder->path() + "/ZelvoPrint.html";
        QCOMPARE(opened, QStringList { help });
        QVERIFY(ReadFile(help).contains("ZelvoPrint"));
        // Without a program to show it the user is told, with the file to open by hand.
        QTRY_COMPARE(prompts.count(Prompts::Kind::Information), viewerFound ? 0 : 1);
        // With a viewer found, the expected count of 0 is met at once and the wait above ends
        // immediately. These 20 ms give an unwanted message time to appear before the count is
        // checked again.
        QTest::qWait(20);
        QCOMPARE(prompts.count(Prompts::Kind::Information), viewerFound ? 0 : 1);
        if (!viewerFound)
            QVERIFY(prompts.asked.first().text.endsWith("\n" + help));
    }

    void saveFolderIsChosenAtOnce()
    {
        ScriptedPrompts prompts;
        const QString before = window->m_CurPrintImageSavePath;
        prompts.answerFile(QString()); // cancelled
        c->pB_SelectSavePath->click();
        QCOMPARE(window->m_CurPrintImageSavePath, before);
        prompts.answerFile(folder->path());
        c->pB_SelectSavePath->click();
        QCOMPARE(window->m_CurPrintImageSavePath, folder->path());
        QCOMPARE(c->lineEdit_SavePath->text(), folder->path());
        c->pB_Cancel->click();
        QCOMPARE(window->m_CurPrintImageSavePath, folder->path());
        // Both clicks must have asked, the cancelled one too; otherwise the unchanged folder above
        // would prove nothing.
        QCOMPARE(prompts.count(Prompts::Kind::Folder), 2);
        QCOMPARE(prompts.asked.first().title, LanguageText("STRING_BAOCUN_LUJING_BIAOTI"));
    }

    // The folder dialog belongs to the main window, whose activation on its closing left the
    // settings window behind it: the settings window comes back to the front.
    void settingsWindowStaysInFrontAfterTheFolderDialog()
    {
        ScriptedPrompts prompts;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->ui.pB_Memu->click();
        QWidget* settings = window->m_pConfigWidget;
        QVERIFY(QTest::qWaitForWindowExposed(settings));
        // What closing a dialog of the main window does.
        window->activateWindow();
        // Activation arrives through the window system with a delay. Without waiting for the main
        // window to be active, the later check could pass on the settings window's earlier
        // activation.
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        prompts.answerFile(folder->path());
        c->pB_SelectSavePath->click();
        QTRY_COMPARE(QApplication::activeWindow(), settings);
        QCOMPARE(window->m_CurPrintImageSavePath, folder->path());
    }

    // Slider and spin box drive each other and set the value at once, without OK. Each step uses a
    // new number, because Qt signals a change only when the value differs.
    void thresholdFollowsSliderAndSpinBox()
    {
        window->ui.m_ThresholdSlider->setValue(60);
        QCOMPARE(window->ui.spinBox_Threshold->value(), 60);
        QCOMPARE(window->m_nThresholdValue, 60);
        window->ui.spinBox_Threshold->setValue(35);
        QCOMPARE(window->ui.m_ThresholdSlider->value(), 35);
        QCOMPARE(window->m_nThresholdValue, 35);
    }

    void exposureControlsShowTheStoredValue_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("shown");
        QTest::newRow("within the camera's range") << QByteArray("-8") << -8;
        // Outside the range (-13 .. -1): the camera's default.
        QTest::newRow("outside the range") << QByteArray("5") << -6;
    }
    // A replaced value has to reach every place alike: the row with 5 expects -6 in both members,
    // both controls and the camera itself.
    void exposureControlsShowTheStoredValue()
    {
        QFETCH(QByteArray, stored);
        QFETCH(int, shown);
        StartWith("m_nIsAutoExposure=0\nm_nExposureValue=" + stored + "\n");
        QCOMPARE(window->m_nExposureValue, shown);
        QCOMPARE(window->m_nPendingExposureValue, shown);
        QCOMPARE(c->Slider_Exposure->value(), shown);
        QCOMPARE(c->spinBox_exposure->value(), shown);
        QVERIFY(c->Slider_Exposure->isEnabled());
        QVERIFY(!c->cB_AutoExposure->isChecked());
        QCOMPARE(CameraExposure(), shown);
        QCOMPARE(CameraAutomatic(), false);
    }

    void okKeepsAManualValue()
    {
        StartWith("m_nIsAutoExposure=0\nm_nExposureValue=-8\n");
        window->OnConfigDlg();
        c->Slider_Exposure->setValue(-10);
        QCOMPARE(CameraExposure(), -10); // at once
        // The camera already runs at -10 as a preview, while the committed value waits for OK.
        QCOMPARE(window->m_nExposureValue, -8);
        c->pB_Sure->click();
        QCOMPARE(window->m_nExposureValue, -10);
        QCOMPARE(CameraExposure(), -10);
        window.reset();
        ProfileIni ini;
        QVERIFY(ini.load(folder->file("QDilgCameraConfig.ini")));
        QCOMPARE(ini.GetString("Print param", "m_nExposureValue"), QStringLiteral("-10"));
    }

    // The click alone switches the camera to automatic and disables the slider; OK only commits
    // the choice.
    void okSwitchesToAutomatic()
    {
        StartWith("m_nIsAutoExposure=0\nm_nExposureValue=-8\n");
        c->cB_AutoExposure->click();
        QVERIFY(!c->Slider_Exposure->isEnabled());
        QCOMPARE(CameraAutomatic(), true);
        c->pB_Sure->click();
        QCOMPARE(window->m_nIsAutoExposure, 1);
        QCOMPARE(CameraAutomatic(), true);
    }

    void cancelRestoresExposure_data()
    {
        QTest::addColumn<bool>("automatic");
        QTest::newRow("automatic") << true;
        QTest::newRow("manual") << false;
    }
    // Both rows change the exposure by hand to -3 and cancel. The automatic row first has to
    // switch to manual, so there Cancel must bring back the mode as well as the stored -8, which
    // the disabled controls go on showing.
    void cancelRestoresExposure()
    {
        QFETCH(bool, automatic);
        StartWith(
            QByteArray("m_nIsAutoExposure=") + (automatic ? "1" : "0") + "\nm_nExposureValue=-8\n");
        QCOMPARE(c->cB_AutoExposure->isChecked(), automatic);
        if (automatic)
            c->cB_AutoExposure->click(); // manual now
        c->Slider_Exposure->setValue(-3);
        QCOMPARE(CameraExposure(), -3);
        c->pB_Cancel->click();
        QCOMPARE(c->cB_AutoExposure->isChecked(), automatic);
        QCOMPARE(c->Slider_Exposure->isEnabled(), !automatic);
        QCOMPARE(c->spinBox_exposure->isEnabled(), !automatic);
        QCOMPARE(c->Slider_Exposure->value(), -8);
        QCOMPARE(c->spinBox_exposure->value(), -8);
        QCOMPARE(window->m_nPendingIsAutoExposure, int(automatic));
        QCOMPARE(window->m_nPendingExposureValue, -8);
        QCOMPARE(CameraAutomatic(), automatic);
        // The camera's own value is compared only in manual mode, where the stored setting
        // determines it.
        if (!automatic)
            QCOMPARE(CameraExposure(), -8);
        // A later OK without touching anything changes nothing.
        c->pB_Sure->click();
        QCOMPARE(window->m_nIsAutoExposure, int(automatic));
        QCOMPARE(window->m_nExposureValue, -8);
    }

private:
    // A new window on a settings file with these "Print param" lines, its camera ready.
    void StartWith(const QByteArray& printParam)
    {
        window.reset(); // writes its own settings: replaced here
        // The print group holds only the given lines, so a test has to name each print setting it
        // relies on.
        QVERIFY(WriteFile(folder->file("QDilgCameraConfig.ini"),
            "[DigCamera driver param]\nm_iFileSaveType=1\n[Print param]\n" + printParam));
        window = std::make_unique<ZelvoPrint>();
        c = &window->configUi;
        QVERIFY(WaitForFrames(*window));
        // A slider bounds what it is given to its current range, so a negative exposure set before
        // the camera's range has arrived would be changed.
        QTRY_COMPARE(c->Slider_Exposure->minimum(), -13); // set up when the video is ready
    }
    // Asks the device and not the window, so the tests see what really reached the camera.
    int CameraExposure() const
    {
        return ZelvoDevice_GetCameraControl(
            window->m_hDevice, ZelvoControlExposure, ZelvoControlValue);
    }
    bool CameraAutomatic() const
    {
        return ZelvoDevice_GetCameraControl(
                   window->m_hDevice, ZelvoControlExposure, ZelvoControlAuto)
            != 0;
    }

    // Members are destroyed in reverse order, so the window goes before the folder here too, as in
    // cleanup(). c owns nothing and is valid only as long as the window it points into.
    std::unique_ptr<ScopedProgramFolder> folder;
    std::unique_ptr<ZelvoPrint> window;
    Ui_PrintConfigDlg* c = nullptr;
};

// Widgets need a QApplication, which this macro creates before the tests run.
QTEST_MAIN(TestPrintConfigDlg)
#include "tst_printconfigdlg.moc"
