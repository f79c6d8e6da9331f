// The hand-off to the separate OCR program: its list file and the program it starts.
#include "OcrHandOff.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// A stand-in OCR program that notes that it started.
void InstallStandIn(const ScopedProgramFolder& folder, const QString& name)
{
    const QString path = folder.file(name);
    // The script notes the path it was started by in started.txt beside itself, so a test can tell
    // which program ran and from which folder.
    QVERIFY(WriteFile(path, "#!/bin/sh\necho \"$0\" > \"$(dirname \"$0\")/started.txt\"\n"));
    // The execute permission is what makes the file count as a program: without it HandOff answers
    // ProgramMissing, as the "plain" row of refusals expects.
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

} // namespace

// The tests share no state. Those that hand off make their own ScopedProgramFolder first, and
// while it lives the list file and the program are looked for inside it.
class TestOcrHandOff : public QObject {
    Q_OBJECT
private slots:
    // The code is compared as a whole string, not as a number: "0" gives Lexorin, but "00" falls
    // through to LexorinEN like the other codes without a program of their own.
    void programByCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("program");
        QTest::newRow("simplified Chinese") << "0"
                                            << "Lexorin";
        QTest::newRow("traditional Chinese") << "13"
                                             << "LexorinFT";
        QTest::newRow("Swedish") << "12"
                                 << "LexorinEN";
        QTest::newRow("English") << "1"
                                 << "LexorinEN";
        QTest::newRow("empty") << ""
                               << "LexorinEN";
        QTest::newRow("not exact") << "00"
                                   << "LexorinEN";
    }
    void programByCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, program);
        QCOMPARE(OcrHandOff::ProgramForLanguage(code), program);
    }

    // The first line is the root between @@ marks, then comes one picture path per line, each line
    // ending in CR LF. An empty picture list still gives the root line.
    void listBytes_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("none") << "/home/u/WorkPath" << QStringList()
                              << QByteArray("@@/home/u/WorkPath@@\r\n");
        QTest::newRow("two") << "/w" << QStringList { "/w/a/1.jpg", "/w/a/2.png" }
                             << QByteArray("@@/w@@\r\n/w/a/1.jpg\r\n/w/a/2.png\r\n");
        // Names go into the list as UTF-8, so 试 becomes E8 AF 95, and the blank before "1.jpg"
        // stands as it is, without quotes.
        QTest::newRow("beyond ASCII")
            << QString::fromUtf8("/w/试卷") << QStringList { QString::fromUtf8("/w/试卷/页 1.jpg") }
            << QByteArray("@@/w/\xE8\xAF\x95\xE5\x8D\xB7@@\r\n/w/\xE8\xAF\x95\xE5\x8D\xB7/"
                          "\xE9\xA1\xB5 1.jpg\r\n");
    }
    void listBytes()
    {
        QFETCH(QString, root);
        QFETCH(QStringList, pictures);
        QFETCH(QByteArray, bytes);
        QCOMPARE(OcrHandOff::ListFileBytes(root, pictures), bytes);
    }

    // Each hand-off rewrites the list whole: two pictures after five leave three lines.
    void startsTheProgramWithAFreshList()
    {
        ScopedProgramFolder folder;
        InstallStandIn(folder, QStringLiteral("LexorinEN"));
        QStringList five;
        for (int i = 1; i <= 5; ++i)
            five << QStringLiteral("/w/%1.jpg").arg(i);
        QString detail;
        QCOMPARE(OcrHandOff::HandOff(QStringLiteral("1"), QStringLiteral("/w"), five, &detail),
            OcrHandOff::Result::Started);
        QCOMPARE(OcrHandOff::ListFilePath(), folder.file(QStringLiteral("ocrimages.txt")));
        QTRY_VERIFY(QFile::exists(folder.file(QStringLiteral("started.txt"))));
        QCOMPARE(ReadFile(folder.file(QStringLiteral("started.txt"))).trimmed(),
            folder.file(QStringLiteral("LexorinEN")).toUtf8());
        // The second call passes no detail string, so that argument may be left out. Had the list
        // been appended to or overwritten in place, remains of the five names would follow the
        // two.
        QCOMPARE(OcrHandOff::HandOff(QStringLiteral("1"), QStringLiteral("/w"), five.mid(0, 2)),
            OcrHandOff::Result::Started);
        QCOMPARE(
            ReadFile(OcrHandOff::ListFilePath()), QByteArray("@@/w@@\r\n/w/1.jpg\r\n/w/2.jpg\r\n"));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<OcrHandOff::Result>("result");
        QTest::newRow("program missing") << "missing" << OcrHandOff::Result::ProgramMissing;
        QTest::newRow("program not executable") << "plain" << OcrHandOff::Result::ProgramMissing;
        QTest::newRow("line break in a name") << "break" << OcrHandOff::Result::NameWithLineBreak;
        QTest::newRow("carriage return in the root")
            << "root" << OcrHandOff::Result::NameWithLineBreak;
        QTest::newRow("list cannot be written") << "list" << OcrHandOff::Result::ListNotWritten;
    }
    // Each kind spoils exactly one condition of a hand-off that would otherwise succeed. A refusal
    // must explain itself in detail, leave the old list as it was and start nothing.
    void refusals()
    {
        QFETCH(QString, kind);
        QFETCH(OcrHandOff::Result, result);
        ScopedProgramFolder folder;
        if (kind == QLatin1String("plain"))
            QVERIFY(WriteFile(folder.file(QStringLiteral("Lexorin")), "#!/bin/sh\n"));
        else if (kind != QLatin1String("missing"))
            InstallStandIn(folder, QStringLiteral("Lexorin"));
        const QByteArray old("@@/old@@\r\n/old/1.jpg\r\n");
        // A folder at the list's path makes opening it for writing fail even for a user whom file
        // permissions do not stop.
        if (kind == QLatin1String("list"))
            QVERIFY(QDir().mkpath(OcrHandOff::ListFilePath())); // a folder in its place
        else
            QVERIFY(WriteFile(OcrHandOff::ListFilePath(), old));
        // The list has one name per line, so a CR or LF inside a name would split it into two
        // entries; the root is held to the same rule as the pictures.
        const QString root
            = kind == QLatin1String("root") ? QStringLiteral("/w\r") : QStringLiteral("/w");
        QStringList pictures { QStringLiteral("/w/1.jpg") };
        if (kind == QLatin1String("break"))
            pictures << QStringLiteral("/w/two\nlines.jpg");
        QString detail;
        QCOMPARE(OcrHandOff::HandOff(QStringLiteral("0"), root, pictures, &detail), result);
        QVERIFY(!detail.isEmpty());
        if (kind != QLatin1String("list"))
            QCOMPARE(ReadFile(OcrHandOff::ListFilePath()), old);
        // That something does not happen cannot be polled for, hence a fixed wait before looking.
        QTest::qWait(200); // a program started now would have noted it
        QVERIFY(!QFile::exists(folder.file(QStringLiteral("started.txt"))));
    }
};

// Starting a program and writing its list need no window system, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestOcrHandOff)
#include "tst_ocrhandoff.moc"
