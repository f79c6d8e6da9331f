// What the programs tell the user about the wrong lines of the camera table.
#include "Camera.h"
#include "CameraTableText.h"
#include "Language.h"
#include "TestUtil.h"

#include <QtTest>

// The loaded language is state shared by the whole program: initTestCase loads English once for
// every test, so a test that loads another language has to load English again before it ends.
class TestCameraTableText : public QObject {
    Q_OBJECT

    static QByteArray damagedTable()
    {
        return "; cameras\n"
               "1d6b, fa01, 500\n" // line 2: before any section
               "[Cameras]\n"
               "1d6b, fa01, 500, A\n"
               "1d6b, fa0l, 500, A\n" // line 5: a letter l for a one
               "[Preset A\n" // line 6
               "[Presets]\n" // line 7
               "[Preset A]\n"
               "DefaultA4DPI=302\n"
               "DefaultA4DPl=%1 dpi\n"; // line 10
    }

private slots:
    void initTestCase()
    {
        ScopedProgramFolder folder({ "lang.xml" });
        QVERIFY(LoadLanguage("1"));
    }

    void everyLineRightSaysNothing()
    {
        QVERIFY(CameraTableMistakeText(CameraTable::parse("[Cameras]\n1d6b,fa01,500\n")).isEmpty());
        // The shipped table has no wrong line.
        QVERIFY(CameraTableMistakeText(CameraTable::load()).isEmpty());
    }

    // Each wrong line once, with its number, why, and the line itself; the right lines are used.
    void wrongLinesAreNamed()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("cameras.ini");
        QVERIFY(WriteFile(path, damagedTable()));
        const CameraTable table = CameraTable::loadFile(path);
        QCOMPARE(table.rows().size(), 1);
        QCOMPARE(table.presets("A")->DefaultA4DPI, 302);
        QCOMPARE(CameraTableMistakeText(table),
            "Some lines of the camera table (cameras.ini) are wrong and were skipped; the other "
            "lines are used:\n"
                + path
                + "\n\nLine 2: outside any section\n    1d6b, fa01, 500"
                  "\n\nLine 5: not a camera line (vendor id, product id, class 500/300/200, preset "
                  "group)\n    1d6b, fa0l, 500, A"
                  "\n\nLine 6: the section name lacks its closing \"]\"\n    [Preset A"
                  "\n\nLine 7: unknown section; use [Cameras] or [Preset name]\n    [Presets]"
                  "\n\nLine 10: not a preset (a known name = a whole number from 1 to 100000)"
                  "\n    DefaultA4DPl=%1 dpi");
    }

    void manyWrongLinesAreCounted()
    {
        const CameraTable table
            = CameraTable::parse("[Cameras]\n" + QByteArray("not a camera\n").repeated(14));
        const QString text = CameraTableMistakeText(table);
        QCOMPARE(text.count("not a camera line"), 10);
        QVERIFY(text.contains("Line 11: "));
        QVERIFY(!text.contains("Line 12: "));
        QVERIFY(text.endsWith("\n\n… and 4 more wrong lines."));
    }

    void inChinese()
    {
        ScopedProgramFolder folder({ "lang.xml" });
        QVERIFY(LoadLanguage("0"));
        const QString text = CameraTableMistakeText(CameraTable::parse("x\n[Cameras]\n"));
        // English comes back before the comparison, because a failing QCOMPARE leaves the function
        // at once. A table parsed from memory has no path, so a blank line follows the heading
        // directly.
        QVERIFY(LoadLanguage("1"));
        QCOMPARE(text,
            QString("摄像头列表（cameras.ini）中有错误的行，已跳过，其余各行照常使用：\n\n"
                    "第 1 行：不在任何节内\n    x"));
    }
};

QTEST_MAIN(TestCameraTableText)
#include "tst_cameratabletext.moc"
