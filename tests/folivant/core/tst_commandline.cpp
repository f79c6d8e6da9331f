/*
 * Checks ParseCommandLine, which gets the launcher's window handle and a start path out of the
 * program arguments. The arguments after the program name are joined with blanks and split at the
 * first double bar, the number on the left and the path on the right. With another program name,
 * no double bar or nothing before it, the result is handle 0 and the default path. The arguments
 * are passed in as lists, so no window system is needed.
 */
#include "CommandLine.h"

#include <QtTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void split_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<qint64>("launcher");
        QTest::addColumn<QString>("startPath");

        const QString prog = QStringLiteral("/opt/zelvo/Folivant");
        QTest::newRow("handle and path")
            << QStringList { prog, "920||/home/u/Scans" } << qint64(920) << "/home/u/Scans";
        QTest::newRow("handle 0") << QStringList { prog, "0||/media/E/Scans" } << qint64(0)
                                  << "/media/E/Scans";
        QTest::newRow("bars at the start")
            << QStringList { prog, "||/media/E/Scans" } << qint64(0) << "DEFAULT";
        // An empty path gives the default but keeps the handle.
        QTest::newRow("no path") << QStringList { prog, "77||" } << qint64(77) << "DEFAULT";
        QTest::newRow("no bars") << QStringList { prog, "920", "/home/u" } << qint64(0)
                                 << "DEFAULT";
        QTest::newRow("no arguments") << QStringList { prog } << qint64(0) << "DEFAULT";
        // The name is compared with its case: folivant is not Folivant, so even a well-formed
        // argument is ignored.
        QTest::newRow("other program name")
            << QStringList { "/opt/zelvo/folivant", "920||/home/u" } << qint64(0) << "DEFAULT";
        // The starters of the start screen and the capture dialog are the same program.
        QTest::newRow("start screen")
            << QStringList { "/opt/zelvo/FolivantStartScreen", "7||/home/u/Scans" } << qint64(7)
            << "/home/u/Scans";
        QTest::newRow("capture dialog starter") << QStringList { "./captureStarter",
            "0||/home/u/Scans" } << qint64(0) << "/home/u/Scans";
        QTest::newRow("relative program path")
            << QStringList { "./Folivant", "5||/x" } << qint64(5) << "/x";
        QTest::newRow("arguments joined with blanks") << QStringList { prog, "920||/home/u/My",
            "Scans" } << qint64(920) << "/home/u/My Scans";
        QTest::newRow("path kept as it stands")
            << QStringList { prog, "1|| \"/a b\" " } << qint64(1) << " \"/a b\" ";
        QTest::newRow("first bars split")
            << QStringList { prog, "3||/a||b" } << qint64(3) << "/a||b";
        QTest::newRow("blank before the handle")
            << QStringList { prog, " 42||/p" } << qint64(42) << "/p";
        // One blank before the bars is enough to make them count: the handle reads as 0 and the
        // path is taken, unlike the row with the bars at the start.
        QTest::newRow("empty handle") << QStringList { prog, " ||/p" } << qint64(0) << "/p";
        // The number ends at the first character that is no digit, so 12ab is 12 and ab is 0.
        QTest::newRow("digits then text") << QStringList { prog, "12ab||/p" } << qint64(12) << "/p";
        QTest::newRow("no digits") << QStringList { prog, "ab||/p" } << qint64(0) << "/p";
        QTest::newRow("signed") << QStringList { prog, "-8||/p" } << qint64(-8) << "/p";
        QTest::newRow("too large saturates") << QStringList { prog, "99999999999999999999999||/p" }
                                             << std::numeric_limits<qint64>::max() << "/p";
        // Joined, this is "920 ||/p"; the blank after the number does not change it.
        QTest::newRow("handle as separate argument")
            << QStringList { prog, "920", "||/p" } << qint64(920) << "/p";
    }
    void split()
    {
        QFETCH(QStringList, args);
        QFETCH(qint64, launcher);
        QFETCH(QString, startPath);
        const CommandLineValues values = ParseCommandLine(args, QStringLiteral("DEFAULT"));
        QCOMPARE(values.LauncherWindow, launcher);
        QCOMPARE(values.StartPath, startPath);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
