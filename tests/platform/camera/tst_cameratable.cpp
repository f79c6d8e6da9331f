/*
 * Runs short INI-like texts through CameraTable::parse and compares the rows, preset values and
 * number of warnings that come out. Functions ending in _data fill rows of inputs and expected
 * results, and Qt Test runs the function of the same name once for each row. The later tests look
 * cameras up by id and product id, then check the table that CameraTable::load supplies and the
 * result for a path that does not exist. Bad input is expected to show up as warnings beside a
 * usable table.
 */
#include "Camera.h"
#include "ProgramFolder.h"

#include <QTest>

// The camera table: rows, preset groups and lines that are not either.
class TestCameraTable : public QObject {
    Q_OBJECT

private slots:
    void readsRowsAndSkipsGarbage_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("rows"); // "vendor product class group"
        QTest::addColumn<int>("warnings");

        const QByteArray presets = "[Preset A]\nDefaultA4DPI=302\n[Preset B]\nDefaultA4DPI=356\n";
        QTest::newRow("commas, blanks, comments")
            << QByteArray("; c\n# c\n[Cameras]\n1d6b, fa01, 500, A\n"
                          "046d 0825 200 B\n\n")
                + presets
            << QStringList { "1d6b fa01 500 A", "046d 0825 200 B" } << 0;
        // The camera row has no fourth field and still ends up in A, the first preset group,
        // although that section only comes after the row.
        QTest::newRow("group left out takes the first")
            << QByteArray("[cameras]\n1d6b,fa01,300\n") + presets
            << QStringList { "1d6b fa01 300 A" } << 0;
        // Seven lines warn: no fields, a three-digit product id, class 501, a vendor id that is
        // not hex, a class in words, a fifth field and the binary line. The byte order mark before
        // the section name must not cost a warning, and the one good row keeps its upper-case
        // FA01.
        QTest::newRow("garbage lines")
            << QByteArray("\xef\xbb\xbf[Cameras]\nhello\n1d6b,fa0,500\n1d6b,fa01,501\n"
                          "zzzz,fa01,500\n1d6b,fa01,five\n1d6b,fa01,500,A,extra\n"
                          "1d6b,FA01,500,A\n\x01\x02\xff\xfe\n")
                + presets
            << QStringList { "1d6b FA01 500 A" } << 7;
        QTest::newRow("outside sections and unknown section")
            << QByteArray("1d6b,fa01,500\n[Other]\n1d6b,fa01,500\n[Cameras\n1d6b,fa01,500\n")
            << QStringList {} << 3;
        QTest::newRow("empty") << QByteArray() << QStringList {} << 0;
    }

    void readsRowsAndSkipsGarbage()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, rows);
        QFETCH(int, warnings);
        const CameraTable table = CameraTable::parse(text);
        QStringList got;
        for (const CameraTableRow& r : table.rows())
            got << QStringLiteral("%1 %2 %3 %4")
                       .arg(r.vendorId, r.productId)
                       .arg(r.cameraClass)
                       .arg(r.presetGroup);
        QCOMPARE(got, rows);
        QCOMPARE(table.warnings().size(), warnings);
    }

    void presetValues_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<int>("a4dpi");
        QTest::addColumn<int>("a3h3height");
        QTest::addColumn<int>("warnings");
        QTest::newRow("values") << QByteArray("DefaultA4DPI=302\nm_a3ha3heightdef = 2500\n") << 302
                                << 2500 << 0;
        // Each of the five lines costs one warning: negative, not a number, unknown key, no equals
        // sign, too large. The fields stay at 0.
        QTest::newRow("bad values kept out")
            << QByteArray("DefaultA4DPI=-3\nDefaultA4DPI=x\nNoSuchKey=4\nnoequals\n"
                          "m_A3HA3HeightDef=99999999\n")
            << 0 << 0 << 5;
    }

    void presetValues()
    {
        QFETCH(QByteArray, lines);
        QFETCH(int, a4dpi);
        QFETCH(int, a3h3height);
        QFETCH(int, warnings);
        const CameraTable table = CameraTable::parse("[Preset X]\n" + lines);
        const CameraPresets* p = table.presets("X");
        // Returns from the test on null, so the reads through p below are not reached. p points to
        // presets obtained from table, which stays alive until the end.
        QVERIFY(p);
        QCOMPARE(p->DefaultA4DPI, a4dpi);
        QCOMPARE(p->m_A3HA3HeightDef, a3h3height);
        QCOMPARE(table.warnings().size(), warnings);
    }

    void lookups()
    {
        const CameraTable table
            = CameraTable::parse("[Cameras]\n1d6b,fa01,500,A\n1d6b,FA01,500,A\n1d6b,fb01,300,B\n"
                                 "1d6b,fc01,200,Z\n[Preset A]\nDefaultA4DPI=302\n"
                                 "[Preset B]\nDefaultA4DPI=356\n");
        QVERIFY(table.find(0x1d6b, 0xfb01));
        QCOMPARE(table.find("1D6B", "FB01")->cameraClass, 300); // ids match in either case
        QVERIFY(!table.find(0x1d6b, 0x0001));
        // The print tool compares product ids exactly as written.
        QCOMPARE(table.presetsForProductId("fa01")->DefaultA4DPI, 302);
        // Found only because the second row spells the id in capitals; fb01 has no such row, so
        // FB01 below gives null.
        QCOMPARE(table.presetsForProductId("FA01")->DefaultA4DPI, 302);
        QCOMPARE(table.presetsForProductId("fb01")->DefaultA4DPI, 356);
        QVERIFY(!table.presetsForProductId("FB01"));
        QVERIFY(!table.presetsForProductId("fc01")); // its group is not defined
        // The class follows the pixel count: 2592 x 1944 is about 5.0 million, 2048 x 1536 about
        // 3.1 and 1600 x 1200 about 1.9.
        QCOMPARE(CameraTable::classPictureSize(500), QSize(2592, 1944));
        QCOMPARE(CameraTable::classPictureSize(300), QSize(2048, 1536));
        QCOMPARE(CameraTable::classPictureSize(200), QSize(1600, 1200));
    }

    void shippedTableListsTheSyntheticCamera()
    {
        const CameraTable table = CameraTable::load();
        QVERIFY2(table.warnings().isEmpty(), qPrintable(table.warnings().join('\n')));
        const CameraTableRow* row
            = table.find(SyntheticCamera::VendorId, SyntheticCamera::ProductId);
        QVERIFY(row);
        QCOMPARE(row->cameraClass, 500);
        const CameraPresets* a = table.presetsForProductId("fa01");
        QVERIFY(a);
        QCOMPARE(a->DefaultA4DPI, 302);
        QCOMPARE(a->DefaultA3DPI, 214);
        // Pixels and DPI belong together: 3536 / 302 is about 11.7 inches, the long side of A4,
        // and 3536 / 214 about 16.5, that of A3. Change one and the other has to follow.
        QCOMPARE(QSize(a->m_A4HA4WidthDef, a->m_A4HA4HeightDef), QSize(3536, 2500));
        QCOMPARE(QSize(a->m_A3HA3WidthDef, a->m_A3HA3HeightDef), QSize(3536, 2500));
        const CameraPresets* b = table.presetsForProductId("fb01");
        QVERIFY(b);
        QCOMPARE(b->DefaultA3DPI, 252);
        QCOMPARE(QSize(b->m_A4HA3WidthDef, b->m_A4HA3HeightDef), QSize(5908, 4176));
        QCOMPARE(QSize(b->m_A3HA4WidthDef, b->m_A3HA4HeightDef), QSize(2954, 2088));
    }

    void missingFileIsAnEmptyTable()
    {
        const CameraTable table = CameraTable::loadFile("/nonexistent/cameras.ini");
        QVERIFY(table.rows().isEmpty());
        // A file that cannot be read is reported as one warning, which tells it from an empty
        // text, where parse gives none.
        QCOMPARE(table.warnings().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestCameraTable)
#include "tst_cameratable.moc"
