// Every program that writes files, run as a user's shell starts it under a file size limit
// (ulimit -f): a write past the limit fails like a full disk, and the program goes on. Nothing here
// sets SIGXFSZ aside for the programs; each must do it itself.
#include "FileSizeLimit.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <csignal>

namespace {

QString programFolder() { return qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER"); }
QString toolsFolder() { return QCoreApplication::applicationDirPath() + "/../tools-bin"; }

// Whether the process has SIGXFSZ set to "ignore" (its SigIgn mask in /proc).
bool ignoresFileSizeSignal(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigIgn:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGXFSZ - 1)) & 1;
    return false;
}

} // namespace

class TestFileSizeSignal : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;

    QString p(const QString& rel) const { return dir->filePath(rel); }

    // Folders of this run alone: another program of the suite must not count as this one's
    // first instance, nor share its bus.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", p("runtime"));
        env.insert("ZELVO_BUS_FOLDER", p("bus"));
        env.insert("FOLIVANT_WRITABLE_FOLDER", p("writable"));
        env.insert("ZELVO_REGISTRY_FILE", p("registry.ini"));
        return env;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        for (const char* folder : { "runtime", "writable", "work/Class1", "capture" })
            QVERIFY(QDir().mkpath(p(folder)));
        QVERIFY(QFile::setPermissions(
            p("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The window programs: each writes its window's title for the capture link (or its settings)
    // past the limit while it starts, and still runs.
    void windowProgramsGoOn_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("onTheBus"); // it has written its title once it is on the bus
        QTest::newRow("Folivant") << "Folivant" << true;
        QTest::newRow("its learning-mode start") << "FolivantStartScreen" << true;
        QTest::newRow("its capture dialog") << "captureStarter" << true;
        QTest::newRow("ZelvoPrint") << "ZelvoPrint" << false;
    }
    void windowProgramsGoOn()
    {
        QFETCH(QString, program);
        QFETCH(bool, onTheBus);
        QProcess process;
        process.setProcessEnvironment(environment());
        LimitFileSize(process, 4, FileSizeSignal::LeftToTheChild);
        process.start(programFolder() + '/' + program, { "0||" + p("work") });
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        const qint64 pid = process.processId();
        QTRY_VERIFY_WITH_TIMEOUT(
            ignoresFileSizeSignal(pid) || process.state() == QProcess::NotRunning, 30000);
        if (onTheBus)
            QTRY_VERIFY_WITH_TIMEOUT(!QDir(p("bus")).entryList(QDir::System).isEmpty()
                    || process.state() == QProcess::NotRunning,
                30000);
        QTest::qWait(500);
        const bool running = process.state() == QProcess::Running;
        process.kill();
        process.waitForFinished();
        QVERIFY2(running,
            qPrintable(
                QString("%1 ended (%2 %3): %4")
                    .arg(program, process.exitStatus() == QProcess::CrashExit ? "signal" : "exit")
                    .arg(process.exitCode())
                    .arg(QString::fromLocal8Bit(process.readAllStandardError().right(400)))));
    }

    // The programs that write and end: the write fails, they say so and end by themselves.
    void toolsSayTheWriteFailed_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("variable"); // an environment variable the program reads
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("said"); // in its output
        QTest::newRow("the stand-in capture program")
            << programFolder() + "/zelvoSample" << QStringList { "CAPTURE/|0" }
            << "ZELVOSAMPLE_COMMANDS"
            << "COMMANDS" << 0 << "failed ";
        QTest::newRow("the language file's builder")
            << toolsFolder() + "/langmerge"
            << QStringList { "OUT/lang.xml",
                   qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/common/lang/00-core.xml" }
            << ""
            << "" << 1 << "cannot write";
        QTest::newRow("the pictures' painter")
            << toolsFolder() + "/drawicons" << QStringList { "OUT" } << ""
            << "" << 1 << "";
        QTest::newRow("the e-mail stand-in")
            << toolsFolder() + "/fakemail/xdg-email" << QStringList { "--subject", "s" }
            << "FAKE_MAIL_RECORD"
            << "OUT/mail.txt" << 0 << "";
    }
    void toolsSayTheWriteFailed()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, variable);
        QFETCH(QString, value);
        QFETCH(int, exitCode);
        QFETCH(QString, said);
        QVERIFY(WriteFile(p("commands.txt"), "snap\nquit\n"));
        for (const char* folder :
            { "out/folivant/picture/pic_country", "out/zelvoprint/Resources/pic" })
            QVERIFY(QDir().mkpath(p(folder)));
        auto placed = [&](QString text) {
            return text.replace("CAPTURE", p("capture"))
                .replace("COMMANDS", p("commands.txt"))
                .replace("OUT", p("out"));
        };
        for (QString& argument : arguments)
            argument = placed(argument);
        QProcessEnvironment env = environment();
        if (!variable.isEmpty())
            env.insert(variable, placed(value));
        const LimitedRun run
            = RunWithFileSizeLimit(program, arguments, 4, FileSizeSignal::LeftToTheChild, env);
        QVERIFY2(run.finished, run.all().constData());
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.all().contains(said.toUtf8()), run.all().constData());
    }
};

QTEST_GUILESS_MAIN(TestFileSizeSignal)
#include "tst_filesizesignal.moc"
