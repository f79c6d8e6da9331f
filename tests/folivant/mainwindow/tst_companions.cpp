// The companion programs the main window starts: the capture program, the screen-capture
// program, the recorder and the auxiliary camera, and the small windows of their commands.
#include "CVxListView.h"
#include "CompanionPrograms.h"
#include "Folivant.h"
#include "FreeBytes.h"
#include "Language.h"
#include "NamedMutex.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QDialog>
#include <QtTest>

#include <signal.h>

using Slot = void (Folivant::*)();
// QFETCH can only hand a value back if its type is known to Qt's meta-type system, so the alias
// for pointers to the window's member functions is declared here, ahead of the column that carries
// it.
Q_DECLARE_METATYPE(Slot)

// What a companion script logs: its name, argument count, arguments and working folder.
static const QByteArray kLoggingScript = "#!/bin/sh\n"
                                         "printf '%s|%s|%s|%s\\n' \"$(basename \"$0\")\" \"$#\" "
                                         "\"$*\" \"$(pwd)\" >> \"$COMPANION_LOG\"\n";

// Empty pieces are dropped, so the newline that ends each entry adds nothing: "a\nb\n" gives two
// lines and an empty text gives none. Tests can therefore poll the size of the list.
static QStringList logLines(const QString& path)
{
    return QString::fromUtf8(ReadFile(path)).split('\n', Qt::SkipEmptyParts);
}

class TestCompanions : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    QTemporaryDir workRoot;
    // Shared by all tests of the class, so a test that reads a log in it removes the old one
    // first.
    QTemporaryDir scratch;

    // The permissions are replaced as a whole, so the result does not depend on the umask: without
    // the flag the owner may read and write but not execute. False means that either the write or
    // the change of permissions failed.
    static bool writeScript(const QString& path, const QByteArray& body, bool executable = true)
    {
        if (!WriteFile(path, body))
            return false;
        QFile::Permissions p = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            p |= QFile::ExeOwner;
        return QFile::setPermissions(path, p);
    }

private slots:
    void initTestCase()
    {
        // The capture program's mutex lies in the runtime folder, and tests running beside this one
        // start the capture program too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        QVERIFY(LoadLanguage("1"));
        StartPath = workRoot.path();
        // Started programs inherit this environment; it is how the scripts find the log.
        qputenv("COMPANION_LOG", scratch.filePath("companions.log").toLocal8Bit());
    }
    void cleanup()
    {
        // The hooks capture local variables of their test by reference, so none may stay installed
        // for the next one. Cleanup also runs after a failed check has left the test early.
        SetFreeBytesHook(nullptr);
        LanguageCode = "1";
    }

    void choice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QString>("program");
        // Codes 0 and 13 lead to Glimpet, 1 and 12 to GlimpetEN. The last two rows start their
        // program under code 0 and code 1.
        QTest::newRow("Chinese") << "0" << &Folivant::screenRecSlot << "Glimpet";
        QTest::newRow("English") << "1" << &Folivant::screenRecSlot << "GlimpetEN";
        QTest::newRow("Swedish") << "12" << &Folivant::screenRecSlot << "GlimpetEN";
        QTest::newRow("Traditional Chinese") << "13" << &Folivant::screenRecSlot << "Glimpet";
        QTest::newRow("recorder") << "0" << &Folivant::videoRecSlot << "Kestrom";
        QTest::newRow("auxiliary camera") << "1" << &Folivant::futouRecSlot << "Helvane";
    }
    // Each starts by name from the program folder, with no argument, in the main program's own
    // working folder.
    void choice()
    {
        QFETCH(QString, code);
        QFETCH(Slot, slot);
        QFETCH(QString, program);
        ScopedProgramFolder folder;
        // All four programs are present in every row, so a wrong choice shows up as a wrong name
        // in the log and not as a failure to start.
        for (const char* name : { "Glimpet", "GlimpetEN", "Kestrom", "Helvane" })
            QVERIFY(writeScript(folder.file(name), kLoggingScript));
        const QString log = scratch.filePath("companions.log");
        // A line left by the row before would satisfy the wait for one line below.
        QFile::remove(log);
        ScriptedPrompts prompts;
        Folivant window;
        // Set after the window is built: the slot has to read the code when it runs. The loaded
        // texts stay those of initTestCase.
        LanguageCode = code;
        (window.*slot)();
        // The script runs as a process of its own, so its line arrives some time after the slot
        // has returned.
        QTRY_COMPARE(logLines(log).size(), 1);
        // The English row expects "GlimpetEN|0||" and the current folder; the third field is empty
        // because the script joins no arguments there.
        QCOMPARE(logLines(log).first(), program + "|0||" + QDir::currentPath());
        QCOMPARE(prompts.asked.size(), 0);
    }

    // A companion that is missing, not executable or not a program is named in a message.
    void missingCompanionIsNamed()
    {
        ScopedProgramFolder folder;
        QVERIFY(writeScript(folder.file("Kestrom"), kLoggingScript, false));
        // The literal is cut after \x7f because the E that follows is a hexadecimal digit and
        // would be read as part of the escape.
        QVERIFY(writeScript(folder.file("Helvane"),
            "\x7f"
            "ELF broken",
            true));
        ScriptedPrompts prompts;
        Folivant window;
        // Under this code the capture command looks for Glimpet, which is never written to the
        // folder.
        LanguageCode = "0";
        window.screenRecSlot();
        window.videoRecSlot();
        window.futouRecSlot();
        // Counted without waiting: each slot must have reported its failure by the time it
        // returns, in the order of the calls.
        QCOMPARE(prompts.asked.size(), 3);
        const QString names[] = { "Glimpet", "Kestrom", "Helvane" };
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(prompts.asked[i].kind, Prompts::Kind::Warning);
            QCOMPARE(prompts.asked[i].text,
                LanguageFullText("STRING_CHENGXU_WUFA_QIDONG") + "\n" + folder.file(names[i]));
        }
    }

    void captureArgument()
    {
        QCOMPARE(CompanionPrograms::CaptureArgument("D:/scans", 920), QString("D:/scans/|920"));
        // The limit is 5 * 1024 * 1024 = 5242880 bytes and counts as enough; the unreadable value
        // -1 falls below it.
        QVERIFY(!CompanionPrograms::HasRoomForCaptures(5242879));
        QVERIFY(CompanionPrograms::HasRoomForCaptures(5242880));
        QVERIFY(!CompanionPrograms::HasRoomForCaptures(-1));
    }

    void freeSpace_data()
    {
        QTest::addColumn<qint64>("free"); // -1: cannot be read
        QTest::addColumn<bool>("starts");
        QTest::newRow("one byte short") << qint64(5242879) << false;
        QTest::newRow("just enough") << qint64(5242880) << true;
        QTest::newRow("unreadable") << qint64(-1) << false;
    }
    // The free space is asked for the capture folder; too little, or none known, gives the box
    // and starts nothing.
    void freeSpace()
    {
        QFETCH(qint64, free);
        QFETCH(bool, starts);
        ScopedProgramFolder folder;
        QVERIFY(writeScript(folder.file("zelvoSample"), kLoggingScript));
        const QString log = scratch.filePath("companions.log");
        QFile::remove(log);
        const QString capture = scratch.filePath("scans");
        // The folder has to exist, or the box for a missing folder would come up before the disk
        // is looked at.
        QVERIFY(QDir().mkpath(capture));
        QStringList asked;
        SetFreeBytesHook([&](const QString& path) {
            asked << path;
            return free;
        });
        ScriptedPrompts prompts;
        Folivant window;
        window.PreviewDialog->ScanFolder = capture;
        window.openPreview();
        // One query, with the path as it was set; the slash is added only for the program's
        // argument.
        QCOMPARE(asked, QStringList { capture });
        if (starts) {
            QTRY_COMPARE(logLines(log).size(), 1);
            // The single argument holds a bar itself, so a folder /x/scans and window 920 would
            // log "zelvoSample|1|/x/scans/|920|" and the working folder.
            QCOMPARE(logLines(log).first(),
                "zelvoSample|1|" + capture + "/|" + QString::number(window.WindowId()) + "|"
                    + QDir::currentPath());
            QCOMPARE(prompts.asked.size(), 0);
        } else {
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked[0].title, LanguageFullText("STRING_CIPAN_KONGJIAN_BUZU_TISHI"));
            QCOMPARE(
                prompts.asked[0].text, LanguageFullText("STRING_CIPAN_KONGJIAN_BUZU_BUNENG_HUOQU"));
            // A start that must not happen cannot be polled for, so a wrongly started script gets
            // 200 ms to write the log removed above.
            QTest::qWait(200);
            QVERIFY(!QFile::exists(log));
        }
    }

    void missingCaptureFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("empty") << "";
        QTest::newRow("deleted") << "/nonexistent/scans";
        // Far longer than the 255 bytes that usual Linux file systems allow for one name, so no
        // such folder can be there.
        QTest::newRow("5000 characters") << "/tmp/" + QString(5000, 'a');
        // The path exists but is no folder, so a check for mere existence would not be enough.
        QTest::newRow("a file") << "/etc/hostname";
    }
    // A capture folder that does not exist (or none) gives the box; no disk check, no start.
    void missingCaptureFolder()
    {
        QFETCH(QString, folder);
        int diskChecks = 0;
        SetFreeBytesHook([&](const QString&) {
            ++diskChecks;
            // 2^40 bytes is ample, so the box cannot come from a full disk.
            return qint64(1) << 40;
        });
        ScriptedPrompts prompts;
        Folivant window;
        window.PreviewDialog->ScanFolder = folder;
        window.openPreview();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, LanguageText("STRING_TISHI"));
        QCOMPARE(
            prompts.asked[0].text, LanguageFullText("STRING_DANGQIAN_SAOMIAO_LUJING_BUCUNZAI"));
        QCOMPARE(diskChecks, 0);
    }

    // The real stand-in: one argument "<folder>/|<id>" whatever the folder holds, its capture
    // appears in the list, and it holds its mutex. Once its window is known, the command only
    // brings that window to the front.
    void realCaptureProgram()
    {
        ScopedProgramFolder program({ "zelvoSample" });
        QFile::setPermissions(program.file("zelvoSample"), QFile::ExeOwner | QFile::ReadOwner);
        // Spaces and characters outside ASCII show that the path reaches the program as one
        // unbroken argument.
        const QString capture = scratch.filePath("扫描 folder 1");
        QVERIFY(QDir().mkpath(capture));
        const QString log = scratch.filePath("zelvoSample.log");
        QFile::remove(log);
        QVERIFY(WriteFile(scratch.filePath("commands"), "snap\n"));
        qputenv("ZELVOSAMPLE_LOG", log.toLocal8Bit());
        qputenv("ZELVOSAMPLE_COMMANDS", scratch.filePath("commands").toLocal8Bit());
        int diskChecks = 0;
        SetFreeBytesHook([&](const QString&) {
            ++diskChecks;
            return qint64(1) << 30;
        });

        ScriptedPrompts prompts;
        Folivant window;
        window.PreviewDialog->setCurFolderSlot(capture);
        window.openPreview();
        // The program received its environment when it was started, so the variables can go at
        // once and do not reach later children.
        qunsetenv("ZELVOSAMPLE_LOG");
        qunsetenv("ZELVOSAMPLE_COMMANDS");
        QCOMPARE(diskChecks, 1);
        QTRY_VERIFY_WITH_TIMEOUT(logLines(log).join('\n').contains("ready "), 10000);
        const QStringList lines = logLines(log);
        QStringList arguments = lines.filter(QRegularExpression("^argument "));
        QCOMPARE(arguments,
            QStringList { "argument " + capture + "/|" + QString::number(window.WindowId()) });
        // "pid 4711" gives 4711. With no such line, value(0) is an empty string and the result 0,
        // which the next check stops before kill() could signal the test's own process group.
        const qint64 pid = lines.filter(QRegularExpression("^pid ")).value(0).mid(4).toLongLong();
        QVERIFY(pid > 0);
        QVERIFY(NamedMutex::Exists(CompanionPrograms::CaptureProgramMutex));

        // The second openPreview below can only raise a window whose number has arrived, so the
        // test must wait for it here.
        QTRY_VERIFY_WITH_TIMEOUT(window.CaptureProgramWindow != 0, 10000);
        QTRY_VERIFY(window.FileListPanel->FirstList->Count() == 1);
        QVERIFY(window.FileListPanel->FirstList->GetItemPath(0).startsWith(capture + "/IMG_"));

        window.openPreview();
        QTRY_VERIFY(logLines(log).contains("raise"));
        // Still one disk check and one "ready" line: the second command neither asked for space
        // nor started another program.
        QCOMPARE(diskChecks, 1);
        QCOMPARE(logLines(log).filter(QRegularExpression("^ready ")).size(), 1);
        QCOMPARE(prompts.asked.size(), 0);

        ::kill(pid_t(pid), SIGTERM);
        // The signal only requests the end; waiting for the mutex to vanish keeps the program from
        // running on into the next test.
        QTRY_VERIFY_WITH_TIMEOUT(
            !NamedMutex::Exists(CompanionPrograms::CaptureProgramMutex), 10000);
    }

    // The about box: the program's full name and its version.
    void aboutBox()
    {
        ScriptedPrompts prompts;
        Folivant window;
        window.aboutSlot();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].title, LanguageText("STRING_GUANYU"));
        QVERIFY(prompts.asked[0].text.startsWith(LanguageFullText("STRNG_BRONDELIA_V4.0") + "\n"));
        QVERIFY(prompts.asked[0].text.endsWith(" " FOLIVANT_VERSION_TEXT));
        // The barcode command opens no prompt, so the count stays at 1.
        window.barcodeSlot();
        QCOMPARE(prompts.asked.size(), 1);
    }

    // The parameter command runs the dialog modally.
    void paramCommandRunsTheDialog()
    {
        ScriptedPrompts prompts;
        Folivant window;
        QDialog* ran = nullptr;
        // Takes the user's place while the dialog runs: it notes which dialog was opened and ends
        // it with result 0, so trigger() can return.
        prompts.answerDialog([&](QDialog* d) {
            ran = d;
            return 0;
        });
        window.ParamSetAction->trigger();
        QCOMPARE(ran, window.ParamDialog);
    }
};

QTEST_MAIN(TestCompanions)
#include "tst_companions.moc"
