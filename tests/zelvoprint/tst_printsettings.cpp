/*
 * Checks how print settings travel between the PrintSettings structure and the text of an INI
 * file, all in memory. Writing is tested for the order and form of the keys and for leaving
 * foreign lines alone; reading for its fallbacks when values are missing, malformed or out of
 * range. One test sends a folder name through both directions. The mapping from file type number
 * to capture extension is checked at the end.
 */
#include "PrintSettings.h"
#include "ProfileIni.h"

#include <QtTest>

namespace {

// The order counts: the list is compared as a whole with the keys in the order they were written.
const QStringList kPrintParamKeys = { "m_CurPrintImageSavePath", "m_nThresholdValue",
    "m_nExposureValue", "m_nIsAutoExposure", "CurXDpi", "CurYDpi", "A4Width", "A4Height",
    "A3Width", "A3Height", "DefaultA4DPI", "DefaultA3DPI", "m_ischangeDPI", "m_A4HA4WidthDef",
    "m_A4HA4HeightDef", "m_A4HA3WidthDef", "m_A4HA3HeightDef", "m_A3HA4WidthDef",
    "m_A3HA4HeightDef", "m_A3HA3WidthDef", "m_A3HA3HeightDef", "m_nIsDeskew", "m_nPrintSize",
    "m_nIsCombine", "m_nIsOrignal", "m_PrintNum" };

// Parses the text and reads it into a fresh structure. "/app/image" is the fallback folder, so a
// row expecting it expects the folder to count as missing.
PrintSettings read(const QByteArray& text)
{
    ProfileIni ini;
    ini.parse(text);
    PrintSettings s;
    ReadPrintSettings(ini, s, "/app/image");
    return s;
}

} // namespace

class TestPrintSettings : public QObject {
    Q_OBJECT

private slots:
    // Starts from an empty file, so group and keys are all created by the writing. The file type
    // is read from the driver group but not written, hence the single group.
    void writesTheTwentySixKeysInOrder()
    {
        ProfileIni ini;
        PrintSettings s = DefaultPrintSettings("/opt/zelvo");
        s.CurXDpi = 301.676f;
        s.CurYDpi = 302;
        QVERIFY(WritePrintSettings(ini, s));
        QCOMPARE(ini.sections(), QStringList { "Print param" });
        QCOMPARE(ini.keys("Print param"), kPrintParamKeys);
        QCOMPARE(ini.GetString("Print param", "m_CurPrintImageSavePath"), QString("/opt/zelvo"));
        QCOMPARE(ini.GetString("Print param", "m_nThresholdValue"), QString("40"));
        QCOMPARE(ini.GetString("Print param", "m_PrintNum"), QString("1"));
        QCOMPARE(ini.GetString("Print param", "CurXDpi"), QString("301.676"));
        QCOMPARE(ini.GetString("Print param", "CurYDpi"), QString("302"));
    }

    // At most six significant digits are written, without trailing zeros. This hides the float's
    // inexact tail, and 1000000, having seven digits, turns to the exponent form.
    void dpiIsWrittenInGeneralNotation_data()
    {
        QTest::addColumn<float>("dpi");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 302.0f << "302";
        QTest::newRow("fraction") << 301.676f << "301.676";
        QTest::newRow("six digits") << 302.405f << "302.405";
        QTest::newRow("zero") << 0.0f << "0";
        QTest::newRow("a million") << 1000000.0f << "1e+06";
    }
    void dpiIsWrittenInGeneralNotation()
    {
        QFETCH(float, dpi);
        QFETCH(QString, text);
        QCOMPARE(FormatDpi(dpi), text);
    }

    void otherGroupsAndUnknownLinesStay()
    {
        const QByteArray original = "; hand-written note\n"
                                    "[DigCamera driver param]\n"
                                    "m_iFileSaveType=1\n"
                                    "m_iJPEGQulitVal=90\n"
                                    "m_bLanguageIndex=0\n"
                                    "[PRINT PARAM]\n"
                                    "M_NTHRESHOLDVALUE=55\n"
                                    "SomethingElse=keep me\n"
                                    "garbage line without equals\n"
                                    "[Other]\n"
                                    "x=1\n";
        ProfileIni ini;
        ini.parse(original);
        // read() parses its own copy; the changed settings are then written into ini, which still
        // holds the original lines.
        PrintSettings s = read(original);
        QCOMPARE(s.m_nThresholdValue, 55); // keys and groups without regard to case
        s.m_nThresholdValue = 60;
        QVERIFY(WritePrintSettings(ini, s));
        const QByteArray written = ini.toBytes();
        for (const char* kept : { "; hand-written note\n", "[DigCamera driver param]\nm_iFileSaveType=1\n"
                "m_iJPEGQulitVal=90\nm_bLanguageIndex=0\n[PRINT PARAM]\n", "SomethingElse=keep me\n",
                 "garbage line without equals\n", "[Other]\nx=1\n" })
            QVERIFY2(written.contains(kept), kept);
        // The existing key is rewritten in place, in its own spelling; no second group appears.
        QVERIFY(written.contains("M_NTHRESHOLDVALUE=60\n"));
        // The count is case-sensitive, so it would find a second key added in the program's own
        // spelling beside the existing one.
        QCOMPARE(written.count("m_nThresholdValue"), 0);
        QCOMPARE(ini.sections().size(), 3);
    }

    // A number that is missing or unusable becomes 0, except the copy count, which becomes 1.
    void reading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<float>("xDpi");
        QTest::addColumn<int>("a4Width");
        QTest::addColumn<int>("copies");
        QTest::addColumn<int>("fileType");
        QTest::newRow("only the driver group")
            << QByteArray("[DigCamera driver param]\nm_iFileSaveType=1\n") << "/app/image" << 0
            << 0.0f << 0 << 1 << 1;
        QTest::newRow("normal") << QByteArray("[Print param]\nm_CurPrintImageSavePath=/home/u/Scans\n"
                                              "m_nThresholdValue=45\nCurXDpi=301\nA4Width=3536\n"
                                              "m_PrintNum=3\n")
                                << "/home/u/Scans" << 45 << 301.0f << 3536 << 3 << 0;
        // Resolutions are read as whole numbers, so 301.676 gives 301. Leading blanks and a plus
        // sign are accepted, and reading stops at the first character that is no digit, as in
        // 3536px.
        QTest::newRow("fraction and trailing text") << QByteArray("[Print param]\nCurXDpi=301.676\n"
                                                                  "A4Width= 3536px\nm_nThresholdValue=+7\n")
                                                    << "/app/image" << 7 << 301.0f << 3536 << 1 << 0;
        QTest::newRow("empty folder is missing") << QByteArray("[Print param]\nm_CurPrintImageSavePath=\n")
                                                 << "/app/image" << 0 << 0.0f << 0 << 1 << 0;
        QTest::newRow("garbage values") << QByteArray("[Print param]\nm_nThresholdValue=abc\nCurXDpi=\n"
                                                      "A4Width=--5\nm_PrintNum=many\n"
                                                      "[DigCamera driver param]\nm_iFileSaveType=x\n")
                                        << "/app/image" << 0 << 0.0f << 0 << 1 << 0;
        // A number too large for an int counts as unusable and is neither wrapped nor held at the
        // limit: 2147483648 gives 0, while 2147483647 in the next row is kept.
        QTest::newRow("huge values") << QByteArray("[Print param]\nm_nThresholdValue=99999999999999999999\n"
                                                   "A4Width=2147483648\nCurXDpi=4294967296\n"
                                                   "m_PrintNum=123456789012\n")
                                     << "/app/image" << 0 << 0.0f << 0 << 1 << 0;
        QTest::newRow("largest int") << QByteArray("[Print param]\nA4Width=2147483647\n")
                                     << "/app/image" << 0 << 0.0f << 2147483647 << 1 << 0;
        // Negative numbers are judged field by field: copies fall back to 1 and the resolution to
        // 0, but the threshold keeps its -20.
        QTest::newRow("negative copies and dpi") << QByteArray("[Print param]\nm_PrintNum=-3\nCurXDpi=-300\n"
                                                               "m_nThresholdValue=-20\n")
                                                 << "/app/image" << -20 << 0.0f << 0 << 1 << 0;
        QTest::newRow("zero copies stays") << QByteArray("[Print param]\nm_PrintNum=0\n")
                                           << "/app/image" << 0 << 0.0f << 0 << 0 << 0;
        // Neither the unclosed group line nor the key without an equals sign may upset the parser;
        // the checked fields keep their fallbacks.
        QTest::newRow("binary junk") << QByteArray("\x01\x02[\xff\xfe]\n=\n[Print param\nm_PrintNum\n")
                                     << "/app/image" << 0 << 0.0f << 0 << 1 << 0;
    }
    void reading()
    {
        QFETCH(QByteArray, text);
        const PrintSettings s = read(text);
        QTEST(s.m_CurPrintImageSavePath, "folder");
        QTEST(s.m_nThresholdValue, "threshold");
        QTEST(s.CurXDpi, "xDpi");
        QTEST(s.A4Width, "a4Width");
        QTEST(s.m_PrintNum, "copies");
        QTEST(s.m_iFileSaveType, "fileType");
    }

    void longFolderIsCut()
    {
        // The slash and 300 characters make 301, of which 259 stay. The limit counts characters of
        // the string and not UTF-8 bytes, of which this sign takes three.
        const QString longFolder = "/" + QString(300, QChar(u'目'));
        const PrintSettings s = read("[Print param]\nm_CurPrintImageSavePath=" + longFolder.toUtf8() + "\n");
        QCOMPARE(s.m_CurPrintImageSavePath, longFolder.left(259));
    }

    void folderReadsBackExactly()
    {
        ProfileIni ini;
        PrintSettings s = DefaultPrintSettings("/home/用户/扫描 文件");
        QVERIFY(WritePrintSettings(ini, s));
        ProfileIni again;
        again.parse(ini.toBytes());
        PrintSettings back;
        // The fallback differs from the stored folder, so a failed read cannot pass for a good
        // one.
        ReadPrintSettings(again, back, "/x");
        QCOMPARE(back.m_CurPrintImageSavePath, s.m_CurPrintImageSavePath);
    }

    // The file type is an index into this list; a number outside 0 to 7, on either side, gives
    // .bmp.
    void captureExtension_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("extension");
        const char* expected[] = { ".bmp", ".jpg", ".png", ".tif", ".tga", ".pcx", ".ras", ".pdf" };
        for (int i = 0; i < 8; ++i)
            QTest::addRow("%d", i) << i << QString(expected[i]);
        QTest::newRow("8") << 8 << ".bmp";
        QTest::newRow("-1") << -1 << ".bmp";
    }
    void captureExtension()
    {
        QFETCH(int, type);
        QTEST(CaptureExtension(type), "extension");
    }
};

// Nothing here needs an application object or a file on disk.
QTEST_APPLESS_MAIN(TestPrintSettings)
#include "tst_printsettings.moc"
