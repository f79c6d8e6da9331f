// The print tool in the system's language (the shipped driver group asks for it). Run once on an
// English and once on a Chinese system.

#include "PrintWindowFixture.h"

// The one test here picks its expected texts by the system's language, so a single run checks one
// column of texts and the other language needs a run on another system.
class TestZelvoPrintLanguage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }

    void formsAndViewSpeakTheSystemsLanguage()
    {
        const bool chinese = QLocale::system().language() == QLocale::Chinese;
        ScopedProgramFolder folder(ShippedFiles());
        // Taken away before the window is built, so that the view has its "no camera" text to show
        // when it is read below.
        QVERIFY(ZelvoTest_UnplugCamera(kCameraVendor, kCameraGroupA));
        {
            ZelvoPrint window;
            // With the shipped files the index stays at -1, which leaves the choice to the system;
            // a fixed language would make the comparisons below depend on the configuration.
            QCOMPARE(window.m_bLanguageIndex, -1);
            const auto& c = window.configUi;
            QCOMPARE(
                window.windowTitle(), chinese ? QStringLiteral("打印") : QStringLiteral("Print"));
            QCOMPARE(window.ui.label_Scan->text(),
                chinese ? QStringLiteral("拍照") : QStringLiteral("Capture"));
            QCOMPARE(window.m_pConfigWidget->windowTitle(),
                chinese ? QStringLiteral("设置") : QStringLiteral("Settings"));
            QCOMPARE(c.pB_Sure->text(), chinese ? QStringLiteral("确认") : QStringLiteral("OK"));
            QCOMPARE(
                c.pB_Cancel->text(), chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));
            QCOMPARE(c.cB_AutoExposure->text(),
                chinese ? QStringLiteral("自动曝光") : QStringLiteral("Automatic exposure"));
            QCOMPARE(c.label_ExposureValue->text(),
                chinese ? QStringLiteral("曝光值:") : QStringLiteral("Exposure:"));
            QCOMPARE(ViewText(window.m_hView),
                chinese ? QStringLiteral("未检测到设备") : QStringLiteral("No camera detected"));
            // Qt's own dialogs (the print dialog among them) in the same language.
            const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
            // translate() hands back the source text when no translator knows it, so the English
            // case passes without a translation, while the Chinese one needs Qt's own to be
            // installed.
            QCOMPARE(cancel, chinese ? QStringLiteral("取消") : QStringLiteral("Cancel"));

            ScriptedPrompts prompts;
            window.OnSelectSavePath();
            QCOMPARE(prompts.asked.first().title,
                chinese ? QStringLiteral("保存路径") : QStringLiteral("Save folder"));
        }
        // The inner scope has ended, so the window is gone before the camera returns.
        QVERIFY(ZelvoTest_PlugCamera(kCameraVendor, kCameraGroupA));
    }
};

QTEST_MAIN(TestZelvoPrintLanguage)
#include "tst_zelvoprint_language.moc"
