// Opening a file with the desktop, and hearing when nothing could show it.
#include "ProcessLauncher.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestShellOpen : public QObject {
    Q_OBJECT
    QTemporaryDir bin;
    QByteArray path;

    // A desktop opener that records what it was asked to open and ends with the given status.
    void installOpener(int status)
    {
        const QString opener = bin.filePath("xdg-open");
        QFile::remove(opener);
        QFile file(opener);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nprintf '%s' \"$1\" > '" + QFile::encodeName(bin.filePath("opened"))
            + "'\nexit " + QByteArray::number(status) + "\n");
        file.close();
        QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

private slots:
    void initTestCase()
    {
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(bin.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
    }
    void cleanupTestCase() { qputenv("PATH", path); }

    void failureIsReported_data()
    {
        QTest::addColumn<int>("openerStatus"); // -1: no opener at all
        QTest::addColumn<bool>("failed");
        QTest::newRow("shown") << 0 << false;
        QTest::newRow("no program for it") << 3 << true;
        QTest::newRow("no opener") << -1 << true;
    }
    void failureIsReported()
    {
        QFETCH(int, openerStatus);
        QFile::remove(bin.filePath("opened"));
        QFile::remove(bin.filePath("xdg-open"));
        if (openerStatus >= 0)
            installOpener(openerStatus);
        QObject context;
        int failures = 0;
        ShellOpen::Open("/opt/help/ZelvoPrint.html", &context, [&] { ++failures; });
        QTRY_VERIFY(openerStatus < 0 || QFile::exists(bin.filePath("opened")));
        QTest::qWait(200); // the opener's end arrives after its output
        QTEST(failures == 1, "failed");
        QVERIFY(failures <= 1);
        if (openerStatus >= 0) {
            QFile opened(bin.filePath("opened"));
            QVERIFY(opened.open(QIODevice::ReadOnly));
            QCOMPARE(opened.readAll(), QByteArray("/opt/help/ZelvoPrint.html"));
        }
    }
};

QTEST_MAIN(TestShellOpen)
#include "tst_shellopen.moc"
