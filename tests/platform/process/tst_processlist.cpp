/*
 * Runs copies of /bin/sleep under chosen names to check that processes are found and ended by
 * their whole program name, with letter case and an .exe ending ignored, and that a companion
 * program's path is built from the folder given in the environment.
 */
#include "ProcessLauncher.h"
#include "ProcessList.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProcessList : public QObject {
    Q_OBJECT
private slots:
    void terminatesOnlyTheNamedProgram()
    {
        QTemporaryDir dir;
        const QString recorder = dir.filePath("Kestrom");
        // One letter longer than the target, so a prefix match would count three processes instead
        // of two and end c as well.
        const QString other = dir.filePath("Kestromx");
        QVERIFY(QFile::copy("/bin/sleep", recorder));
        QVERIFY(QFile::copy("/bin/sleep", other));
        QProcess a, b, c;
        a.start(recorder, { "30" });
        b.start(recorder, { "30" });
        c.start(other, { "30" });
        QVERIFY(a.waitForStarted() && b.waitForStarted() && c.waitForStarted());

        QCOMPARE(ProcessList::FindByName("kestrom.EXE").size(), 2);
        QCOMPARE(ProcessList::TerminateByName("Kestrom.exe"), 2);
        QVERIFY(a.waitForFinished(3000));
        QVERIFY(b.waitForFinished(3000));
        QCOMPARE(a.exitStatus(), QProcess::CrashExit); // ended by a signal
        QCOMPARE(c.state(), QProcess::Running);
        c.kill();
        c.waitForFinished();
    }

    void companionPathDropsExe()
    {
        qputenv("FOLIVANT_PROGRAM_FOLDER", "/opt/prog");
        QCOMPARE(ProcessLauncher::CompanionPath("zelvoSample.exe"), QString("/opt/prog/zelvoSample"));
        QVERIFY(!ProcessLauncher::StartCompanion("NoSuchProgram.exe"));
    }
};

QTEST_GUILESS_MAIN(TestProcessList)
#include "tst_processlist.moc"
