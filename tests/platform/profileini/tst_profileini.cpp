/*
 * Checks an INI reader and writer, first on bytes in memory and then on real files. The read table
 * looks up one key as text and as a number, while the write table changes one key and compares the
 * complete result, which shows that the rest of the file is left alone. Refused writes must leave
 * the bytes unchanged. The last tests go through paths on disk and cover repeated writes, a size
 * limit and an absent folder. Each row builds its own ProfileIni, so no row depends on another.
 */
#include "ProfileIni.h"
#include "TestUtil.h"

#include <QTemporaryDir>
#include <QtTest>

class TestProfileIni : public QObject {
    Q_OBJECT
private slots:
    void reads_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // null: missing
        // reads() passes -5 as the default, so -5 here means the key was not found. A key that is
        // present but does not start with a number gives 0 instead.
        QTest::addColumn<int>("intValue");

        QTest::newRow("plain") << QByteArray("[Country]\nID=7\n") << "Country"
                               << "ID"
                               << "7" << 7;
        QTest::newRow("names ignore case") << QByteArray("[country]\nid=3\n") << "COUNTRY"
                                           << "Id"
                                           << "3" << 3;
        QTest::newRow("blanks around")
            << QByteArray("  [ Country ]  \n  ID  =  -1  \n") << "Country"
            << "ID"
            << "-1" << -1;
        // Blanks next to the value are trimmed, but those inside the quotes belong to it and must
        // survive when the quotes are taken off.
        QTest::newRow("quotes removed") << QByteArray("[S]\nk=\" a b \"\n") << "S"
                                        << "k"
                                        << " a b " << 0;
        QTest::newRow("CR LF") << QByteArray("[S]\r\nk=12\r\n") << "S"
                               << "k"
                               << "12" << 12;
        QTest::newRow("BOM") << QByteArray("\xEF\xBB\xBF[S]\nk=v\n") << "S"
                             << "k"
                             << "v" << 0;
        QTest::newRow("first of two keys") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                           << "k"
                                           << "1" << 1;
        // A repeated section does not override the earlier one: the lookup stops at the first
        // match, just as it does for a repeated key.
        QTest::newRow("first of two sections") << QByteArray("[S]\nk=1\n[S]\nk=2\n") << "S"
                                               << "k"
                                               << "1" << 1;
        QTest::newRow("key in another section") << QByteArray("[A]\nk=1\n[B]\n") << "B"
                                                << "k" << QString() << -5;
        QTest::newRow("key before any section") << QByteArray("k=1\n[S]\n") << "S"
                                                << "k" << QString() << -5;
        QTest::newRow("commented out") << QByteArray("[S]\n;k=1\n#k=2\n") << "S"
                                       << "k" << QString() << -5;
        // Control bytes, an unclosed header, a line with no key and a line with no equals sign are
        // passed over, and [S] still opens its section. The number comes from the leading digits,
        // so 5x gives 5.
        QTest::newRow("garbage around")
            << QByteArray("\x01\x02garbage\n[[x\n=v\n[S]\nnoise\nk=5x\n") << "S"
            << "k"
            << "5x" << 5;
        // The expected value is empty but not null, so the key counts as present: GetString must
        // give the empty text rather than "default", and GetInt 0 rather than -5.
        QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << "S"
                                     << "k"
                                     << "" << 0;
        QTest::newRow("not a number") << QByteArray("[S]\nk=abc\n") << "S"
                                      << "k"
                                      << "abc" << 0;
        // A number too large for an int must stop at INT_MAX rather than wrap round to an
        // unrelated value.
        QTest::newRow("int clamped") << QByteArray("[S]\nk=99999999999999\n") << "S"
                                     << "k"
                                     << "99999999999999" << INT_MAX;
        // A single line of just over a million bytes must come back whole, so the reader cannot
        // use a fixed line buffer.
        QTest::newRow("huge value")
            << QByteArray("[S]\nk=" + QByteArray(1 << 20, 'v') + "\n") << "S"
            << "k" << QString(1 << 20, 'v') << 0;
        QTest::newRow("no final line break") << QByteArray("[S]\nk=4") << "S"
                                             << "k"
                                             << "4" << 4;
        QTest::newRow("empty file") << QByteArray() << "S"
                                    << "k" << QString() << -5;
    }
    void reads()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(int, intValue);
        ProfileIni ini;
        ini.parse(file);
        // Null and empty differ here: only a null expected value stands for a missing key.
        QCOMPARE(ini.contains(section, key), !value.isNull());
        QCOMPARE(
            ini.GetString(section, key, "default"), value.isNull() ? QString("default") : value);
        QCOMPARE(ini.GetInt(section, key, -5), intValue);
        // Parsing alone must not tidy anything: comments, garbage, a byte-order mark or an absent
        // final line break come back byte for byte.
        QCOMPARE(ini.toBytes(), file);
    }

    void writes_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("after");

        // The key is asked for as "id" but keeps its spelling ID in the file. The blank after -1
        // goes with the old value, and the ID in [Other] stays 9.
        QTest::newRow("replaces its own line only")
            << QByteArray("; settings\n[Country]\nName=x\nID=-1 \n\n[Other]\nID=9\n") << "country"
            << "id"
            << "7" << QByteArray("; settings\n[Country]\nName=x\nID=7\n\n[Other]\nID=9\n");
        // The new line goes after x=1 and before the blank line, so the gap that separates the two
        // sections is kept.
        QTest::newRow("adds a key at the end of its section")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "A"
            << "z"
            << "3" << QByteArray("[A]\nx=1\nz=3\n\n[B]\ny=2\n");
        QTest::newRow("adds a section at the end")
            << QByteArray("[A]\nx=1\n") << "Country"
            << "ID"
            << "0" << QByteArray("[A]\nx=1\n[Country]\nID=0\n");
        // The last line has to be ended first, or the new header would be glued to x=1 and read as
        // part of its value.
        QTest::newRow("file without final line break") << QByteArray("[A]\nx=1") << "B"
                                                       << "y"
                                                       << "2" << QByteArray("[A]\nx=1\n[B]\ny=2\n");
        QTest::newRow("empty file") << QByteArray() << "Country"
                                    << "ID"
                                    << "1" << QByteArray("[Country]\nID=1\n");
        // The added line takes the CR LF ending the file already uses, so line endings are not
        // mixed.
        QTest::newRow("keeps CR LF") << QByteArray("[A]\r\nx=1\r\n") << "A"
                                     << "y"
                                     << "2" << QByteArray("[A]\r\nx=1\r\ny=2\r\n");
        // The bytes FF FE are not valid UTF-8. Decoding the whole file to text and encoding it
        // again would damage them, so untouched lines must be kept as raw bytes.
        QTest::newRow("keeps garbage and BOM")
            << QByteArray("\xEF\xBB\xBFk=0\n\xFF\xFE junk\n[A]\nx=1\n") << "A"
            << "x"
            << "2" << QByteArray("\xEF\xBB\xBFk=0\n\xFF\xFE junk\n[A]\nx=2\n");
        QTest::newRow("UTF-8 value") << QByteArray("[A]\n") << "A"
                                     << "name"
                                     << "文档" << QByteArray("[A]\nname=文档\n");
        // Values the reader would trim or unquote go in quotes: a folder is read back whole.
        QTest::newRow("trailing blank") << QByteArray("[A]\nk=1\n") << "A" << "k"
                                        << "/home/u/scans " << QByteArray("[A]\nk=\"/home/u/scans \"\n");
        // The reader takes off one pair of quotes, so a value that has its own pair is written
        // with a second: ""x"" is read back as "x".
        QTest::newRow("enclosing quotes") << QByteArray("[A]\n") << "A" << "k" << "\"x\""
                                          << QByteArray("[A]\nk=\"\"x\"\"\n");
        // A lone quote has no partner for the reader to remove, so this value needs no extra
        // quoting.
        QTest::newRow("one quote") << QByteArray("[A]\n") << "A" << "k" << "'x"
                                   << QByteArray("[A]\nk='x\n");
    }
    void writes()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QByteArray, after);
        ProfileIni ini;
        ini.parse(before);
        QVERIFY(ini.WriteString(section, key, value));
        QCOMPARE(ini.toBytes(), after);
        // The same object must give back exactly the value it was handed, whether or not quotes
        // were added in the stored line.
        QCOMPARE(ini.GetString(section, key), value);
    }

    void refusesWritesThatBreakLines_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        // Written as it stands, this value would end its line early and add a header [B], moving
        // any keys below it into another section.
        QTest::newRow("line break in value") << "A"
                                             << "k"
                                             << "1\n[B]";
        QTest::newRow("CR in key") << "A"
                                   << "k\r"
                                   << "1";
        // The line would become k=x=1, which reads back as key k with the value x=1.
        QTest::newRow("= in key") << "A"
                                  << "k=x"
                                  << "1";
        QTest::newRow("] in section") << "A]x"
                                      << "k"
                                      << "1";
        QTest::newRow("empty key") << "A"
                                   << " "
                                   << "1";
        QTest::newRow("empty section") << ""
                                       << "k"
                                       << "1";
        // A line that starts with a semicolon is read as a comment, so the value could never be
        // found again.
        QTest::newRow("comment key") << "A"
                                     << ";k"
                                     << "1";
        // A byte-order mark at the start of a line is read as none, so the key would be lost.
        QTest::newRow("key starting with a byte-order mark") << "A" << QString(QChar(0xFEFF)) << "1";
    }
    void refusesWritesThatBreakLines()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        ProfileIni ini;
        ini.parse("[A]\nk=0\n");
        QVERIFY(!ini.WriteString(section, key, value));
        QCOMPARE(ini.toBytes(), QByteArray("[A]\nk=0\n"));
    }

    void fileRoundTrip()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Language.ini");
        QCOMPARE(GetProfileString(path, "Country", "ID", "none"), QString("none"));
        QVERIFY(WriteProfileString(path, "Country", "ID", "-1"));
        QVERIFY(WriteProfileString(path, "Country", "ID", "7"));
        QCOMPARE(GetProfileInt(path, "country", "id"), 7);
        QCOMPARE(ReadFile(path), QByteArray("[Country]\nID=7\n"));
        // Saving must leave no second file, such as a temporary copy, beside the INI file.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList { "Language.ini" });
    }

    void oversizedFileIsNeitherReadNorReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("big.ini");
        // The first two lines take 8 bytes, so the file is 8 bytes over the limit. The filler is a
        // comment line, which leaves size as the only reason to refuse it.
        const QByteArray big = "[S]\nk=1\n" + QByteArray(ProfileIni::kMaxFileSize, ';');
        QVERIFY(WriteFile(path, big));
        ProfileIni ini;
        QVERIFY(!ini.load(path));
        QCOMPARE(GetProfileInt(path, "S", "k", -1), -1);
        // If the failed load were ignored, the write would start from nothing and replace the
        // large file with one short section.
        QVERIFY(!WriteProfileString(path, "S", "k", "2"));
        QCOMPARE(ReadFile(path).size(), big.size());
    }

    void saveIntoAMissingFolderFails()
    {
        QTemporaryDir dir;
        ProfileIni ini;
        ini.parse("[S]\nk=1\n");
        QVERIFY(!ini.save(dir.filePath("missing-folder/x.ini")));
    }
};

QTEST_MAIN(TestProfileIni)
#include "tst_profileini.moc"
