/*
 * Checks named values stored under backslash-separated keys in an INI file whose path comes from
 * an environment variable. Each test points that variable at a fresh temporary folder before its
 * first call, so tests share no stored values, though the variable itself belongs to the whole
 * process. The last test also opens the file with QSettings, before and after the write, to show
 * that both sides agree on escaping and that earlier entries survive.
 */
#include "Registry.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void valuesRoundTripPerKey()
    {
        QTemporaryDir dir;
        // The folder "sub" does not exist yet, so the first write has to create it.
        qputenv("ZELVO_REGISTRY_FILE", dir.filePath("sub/registry.ini").toLocal8Bit());
        QVERIFY(Registry::SetString("software\\zelvo", "curworkpath", "/home/u/Scans 扫描"));
        // The same value name under another key must not overwrite the first one.
        QVERIFY(Registry::SetString("software\\other", "curworkpath", "x"));
        QCOMPARE(Registry::GetString("SOFTWARE\\zelvo", "curworkpath"), QString("/home/u/Scans 扫描"));
        QCOMPARE(Registry::GetString("software\\zelvo", "missing", "d"), QString("d"));
    }

    // Several values in one write; values not named stay; a file that cannot be written is a
    // failure.
    void severalValuesAtOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.ini");
        qputenv("ZELVO_REGISTRY_FILE", file.toLocal8Bit());
        QVERIFY(Registry::SetString("software\\zelvo", "workpath3", "/old"));
        QVERIFY(Registry::SetStrings("software\\zelvo",
            { { "workpath1", "/a" }, { "workpath2", "/b b" }, { "curworkpath", "/a" } }));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath1"), QString("/a"));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath2"), QString("/b b"));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath3"), QString("/old"));

        // A file where the folder should be: nothing can be written there.
        QVERIFY(QFile(dir.filePath("blocker")).open(QIODevice::WriteOnly));
        qputenv("ZELVO_REGISTRY_FILE", dir.filePath("blocker/registry.ini").toLocal8Bit());
        QVERIFY(!Registry::SetStrings("software\\zelvo", { { "curworkpath", "/new" } }));
    }

    // The file is written by our own INI writer and read by QSettings: every value comes back as
    // it was set, and what QSettings itself wrote before is kept.
    void valuesReadBackAsWritten_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("plain path") << "/home/u/Scans";
        QTest::newRow("blank inside") << "/home/u/My Scans";
        QTest::newRow("blanks around") << "  /home/u/x  ";
        QTest::newRow("Chinese") << "/home/u/扫描/二年级";
        QTest::newRow("outside the BMP") << QString::fromUtf8("/home/u/\xF0\x9F\x93\xB7");
        // QSettings reads an unquoted comma as a list separator, and a list of two items turns
        // into an empty string in toString().
        QTest::newRow("comma") << "/home/u/a, b";
        QTest::newRow("semicolon and equals") << "/home/u/a;b=c";
        QTest::newRow("quotes") << "/home/u/\"q\"";
        QTest::newRow("backslashes") << "C:\\Users\\u";
        // QSettings gives a leading @ a special meaning, as in @ByteArray(...), so plain text that
        // starts with one needs escaping.
        QTest::newRow("leading at") << "@home";
        QTest::newRow("hash") << "#1";
        // A hex escape takes in any hex digits after it: \x1 followed by a plain 2 would read back
        // as the single character 0x12. The digit has to be escaped too.
        QTest::newRow("control characters")
            << QString("a\tb\nc\rd") + QChar(1) + "2" + QChar(0x1f) + "f";
        QTest::newRow("empty") << "";
        QTest::newRow("section-like") << "[General]";
    }
    void valuesReadBackAsWritten()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.ini");
        qputenv("ZELVO_REGISTRY_FILE", file.toLocal8Bit());
        {
            // The enclosing block matters: QSettings writes its values to disk when it is
            // destroyed, which must happen before Registry changes the file.
            QSettings before(file, QSettings::IniFormat);
            before.setValue("software/other/name", "kept, with a comma");
            // QSettings stores a key without a group under [General] and a real group of that name
            // under [%General], so the two must not be merged.
            before.setValue("top", "level");
            before.setValue("General/inner", "general's own");
            before.setValue(
                "software/zelvo/key with blanks/and levels", QStringList { "a", "b c" });
        }
        QVERIFY(Registry::SetStrings("software\\zelvo", { { "workpath1", value } }));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath1"), value);
        const QSettings after(file, QSettings::IniFormat);
        QCOMPARE(after.status(), QSettings::NoError);
        QCOMPARE(after.value("software/zelvo/workpath1").toString(), value);
        QCOMPARE(after.value("software/other/name").toString(), QString("kept, with a comma"));
        QCOMPARE(after.value("top").toString(), QString("level"));
        QCOMPARE(after.value("General/inner").toString(), QString("general's own"));
        QCOMPARE(after.value("software/zelvo/key with blanks/and levels").toStringList(),
            QStringList({ "a", "b c" }));
        // Four entries from before plus the new one. A duplicate or a key split by wrong escaping
        // would change the count.
        QCOMPARE(after.allKeys().size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
