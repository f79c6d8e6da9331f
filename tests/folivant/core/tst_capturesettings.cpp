/*
 * Checks how the two settings classes read and write their INI files in the program folder. Each
 * test makes its own ScopedProgramFolder, in most cases puts a prepared file there, then loads,
 * changes or saves settings and reads them back through a second object or QSettings. Load comes
 * before Save where the values of an existing file are to survive. Saving one class must leave the
 * values of the other alone.
 */
#include "QInitFileSetting.h"
#include "TestUtil.h"

#include <QSettings>
#include <QtTest>

class TestCaptureSettings : public QObject {
    Q_OBJECT
private slots:
    // What a load gives: the defaults without a file; a key the file lacks or cannot be read as a
    // number reads as 0, except the quality, which stays usable.
    void loadReadsTheFileOrDefaults_data()
    {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<int>("bright");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("quality");
        QTest::newRow("no file") << QByteArray() << 0 << 10 << 128 << 100;
        // A file that exists turns the defaults off: contrast is missing and reads 0, not 10, and
        // garbage reads 0, not 128. The missing quality still reads 100.
        QTest::newRow("keys missing or not numbers")
            << QByteArray("[Capture]\nbright=5\nthresholdvalue=garbage\n") << 5 << 0 << 0 << 100;
    }
    void loadReadsTheFileOrDefaults()
    {
        QFETCH(QByteArray, file);
        ScopedProgramFolder program;
        if (!file.isEmpty())
            WriteFile(program.file("Folivant.ini"), file);
        QInitFileSetting s;
        s.Load();
        QTEST(s.Bright, "bright");
        QTEST(s.Contrast, "contrast");
        QTEST(s.ThresholdValue, "threshold");
        QTEST(s.PixQuality, "quality");
    }

    void saveWritesEveryKeyAndOnlyItsOwnFile()
    {
        ScopedProgramFolder program;
        // Saved without a Load, the object writes the values it was constructed with, the same as
        // in the "no file" row.
        QInitFileSetting s;
        QVERIFY(s.Save());
        QVERIFY(!QFile::exists(program.file("Folivant2.ini")));
        QSettings ini(program.file("Folivant.ini"), QSettings::IniFormat);
        const QList<int> expected { 0, 10, 0, 0, 100, 128, 0, 0 };
        const QStringList keys { "bright", "contrast", "saturation", "sharpness", "pixquality",
            "thresholdvalue", "gradeindex", "semesterindex" };
        // expected and keys run in parallel, so a new key needs its value at the same index.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(ini.value("Capture/" + keys[i]).toInt(), expected[i]);
        QInitFileSetting2 s2;
        s2.GradeIndex = 3;
        QVERIFY(s2.Save());
        QInitFileSetting2 back;
        back.Load();
        QCOMPARE(back.GradeIndex, 3);
        // The 3 saved by the second class does not reach Folivant.ini, where gradeindex is still
        // the 0 of the first save.
        QCOMPARE(QSettings(program.file("Folivant.ini"), QSettings::IniFormat)
                     .value("Capture/gradeindex")
                     .toInt(),
            0);
    }

    // The file is replaced whole through the checked writer; lines that are not its keys stay.
    void saveKeepsOtherLines()
    {
        ScopedProgramFolder program;
        WriteFile(program.file("Folivant.ini"),
            "; written by hand\n[Capture]\nbright=5\nextra=1\n[Other]\nkey=value\n");
        QInitFileSetting s;
        s.Load();
        // contrast is not in the file, so it loads as 0 and is added by the save; bright=5 keeps
        // its place between the lines around it.
        s.Contrast = 33;
        WriteResult result;
        QVERIFY(s.Save(&result));
        QVERIFY(result.ok());
        const QByteArray written = ReadFile(program.file("Folivant.ini"));
        QVERIFY(written.startsWith("; written by hand\n[Capture]\nbright=5\nextra=1\n"));
        QVERIFY(written.contains("[Other]\nkey=value\n"));
        QInitFileSetting back;
        back.Load();
        QCOMPARE(back.Bright, 5);
        QCOMPARE(back.Contrast, 33);
        QCOMPARE(back.PixQuality, 100);
    }

    // What is saved reads back as saved, also from lines that two INI readers could read apart.
    void savedValuesReadBack_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("quote left open")
            << QByteArray("[Capture]\nbright=\"72147\nbright=5\ncontrast=11\n");
        QTest::newRow("key twice") << QByteArray("[Capture]\nbright=5\nbright=7\n");
        QTest::newRow("key in capitals") << QByteArray("[Capture]\nBright=5\nbright=7\n");
        QTest::newRow("section twice")
            << QByteArray("[Capture]\ncontrast=3\n[Capture]\nbright=7\n");
        QTest::newRow("section in capitals")
            << QByteArray("[capture]\nbright=9\n[Capture]\nbright=7\n");
        QTest::newRow("value in quotes") << QByteArray("[Capture]\nbright=\" 6\"\n");
    }
    void savedValuesReadBack()
    {
        QFETCH(QByteArray, file);
        ScopedProgramFolder program;
        WriteFile(program.file("Folivant.ini"), file);
        WriteFile(program.file("Folivant2.ini"), file);
        QInitFileSetting s;
        s.Load();
        // Changes one value, so that the save has to alter the file among its unusual lines.
        s.Saturation = 4;
        QVERIFY(s.Save());
        QInitFileSetting back;
        back.Load();
        // The expected value is what the first load gave: with bright=5 and bright=7 in one file
        // the test does not say which wins, only that a save keeps the one loaded.
        QCOMPARE(back.Bright, s.Bright);
        QCOMPARE(back.Contrast, s.Contrast);
        QCOMPARE(back.Saturation, 4);
        QCOMPARE(back.PixQuality, s.PixQuality);
        QInitFileSetting2 panel;
        panel.Load();
        panel.SemesterIndex = 2;
        QVERIFY(panel.Save());
        QInitFileSetting2 panelBack;
        panelBack.Load();
        QCOMPARE(panelBack.GradeIndex, panel.GradeIndex);
        QCOMPARE(panelBack.SemesterIndex, 2);
    }
};

QTEST_MAIN(TestCaptureSettings)
#include "tst_capturesettings.moc"
