// The print tool's window and its settings in each of the fourteen languages: no Chinese outside
// the Chinese packages and every text whole.

#include "Language.h"
#include "PrintWindowFixture.h"
#include "QtTranslation.h"
#include "TextAudit.h"

#include <QDir>
#include <QRegularExpression>

class TestZelvoPrintTexts : public QObject {
    Q_OBJECT

    // With ZELVO_TEXT_SHOTS set, each window checked is kept there as a picture, to look at.
    static void keep(QWidget* window, const QString& code, const QString& name)
    {
        const QString folder = qEnvironmentVariable("ZELVO_TEXT_SHOTS");
        if (!folder.isEmpty())
            window->grab().save(folder + "/zelvoprint-" + code + "-" + name + ".png");
    }

    // Each caption of the control row lies centred under its picture button, clear of the others,
    // in either reading direction.
    static void captionsUnderTheirButtons(ZelvoPrint& window)
    {
        const std::pair<QWidget*, QLabel*> pairs[]
            = { { window.ui.pB_Memu, window.ui.label_Config },
                  { window.ui.pB_ScanPrint, window.ui.label_Scan },
                  { window.ui.pB_switchView, window.ui.label_PreView },
                  { window.ui.pB_Print, window.ui.label_Print } };
        for (const auto& [button, caption] : pairs) {
            QVERIFY2(qAbs(button->geometry().center().x() - caption->geometry().center().x()) <= 1,
                qPrintable(caption->objectName()));
            for (const auto& other : pairs)
                if (other.second != caption)
                    QVERIFY2(!caption->geometry().intersects(other.second->geometry()),
                        qPrintable(caption->objectName() + " " + other.second->objectName()));
        }
    }

private slots:
    void initTestCase() { SwitchOnSyntheticCamera(); }
    // Back to Qt's English and the literals as written, for the tests that follow.
    void cleanup()
    {
        ScopedProgramFolder withoutTranslations;
        ApplyQtTranslation("1");
    }

    void everyWindow_data()
    {
        QTest::addColumn<QString>("code");
        for (int code = 0; code < 14; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << QString::number(code);
    }
    void everyWindow()
    {
        QFETCH(QString, code);
        const QString shipped = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
        ScopedProgramFolder folder(ShippedFiles());
        QDir().mkpath(folder.file("translations"));
        for (const QString& name : QDir(shipped + "/translations").entryList(QDir::Files))
            QFile::copy(shipped + "/translations/" + name, folder.file("translations/" + name));
        QVERIFY(WriteFile(ConfigPath(folder),
            "[DigCamera driver param]\nm_bLanguageIndex=" + code.toLatin1() + "\n"));
        LangPackageList.clear();
        CurLangPackage = LangPackage();
        FallbackLangPackage = LangPackage();

        TextAudit audit(code, folder.path());
        ScriptedPrompts prompts;
        {
            ZelvoPrint window;
            QCOMPARE(QString::fromLatin1(CurLangPackage.id), code);
            window.show();
            QTest::qWait(50);
            audit.checkWindow(&window, "print tool");
            captionsUnderTheirButtons(window);
            keep(&window, code, "window");
            // Cropping on: the label under the crop button says so.
            window.ui.label_cut->setText(LanguageText("STRING_PRINT_CUT"));
            window.ui.label_cut->repaint();
            QCoreApplication::processEvents();
            audit.checkWindow(&window, "print tool, cropping");
            // The print preview: its label names the way back to the live picture, and the
            // adjustment row shows; then a crop begun.
            window.ui.pB_switchView->click();
            QVERIFY(!window.m_bVideoMode);
            QTest::qWait(50);
            audit.checkWindow(&window, "print tool, preview");
            captionsUnderTheirButtons(window);
            keep(&window, code, "preview");
            window.ui.pB_Cut->click();
            QTest::qWait(50);
            audit.checkWindow(&window, "print tool, preview cropping");
            window.ui.pB_Cut->click();
            window.ui.pB_switchView->click();
            QVERIFY(window.m_bVideoMode);
            window.m_pConfigWidget->show();
            // Texts fitted on showing lay the form out once more.
            QTest::qWait(50);
            audit.checkWindow(window.m_pConfigWidget, "print settings");
            keep(window.m_pConfigWidget, code, "settings");
            window.m_pConfigWidget->hide();
            audit.checkText(window.windowTitle(), "print tool title");
        }
        // What the language costs the layout: smaller fonts, more lines, elided texts.
        for (const QString& fitted : std::as_const(audit.fitted))
            qInfo().noquote() << "fitted:" << fitted;
        for (const QString& problem : std::as_const(audit.problems))
            qWarning().noquote() << problem;
        QVERIFY(audit.checkedTexts > 20);
        QVERIFY2(audit.problems.isEmpty(),
            qPrintable(QString::number(audit.problems.size())
                + " texts not shown whole or in the language"));
    }
};

QTEST_MAIN(TestZelvoPrintTexts)
#include "tst_zelvoprint_texts.moc"
