/*
 * Checks the program's start: the choice of language from Language.ini, the boxes shown when
 * something is wrong, the command line, the single instance and the windows built after the first
 * paint. Most tests call the start's functions in this process against a temporary program folder
 * with scripted prompts. Others launch a process: the built program itself, or this test again in
 * a role that main() recognises from the environment. The language packages, start path and
 * launcher window are globals, so tests set or clear them before use.
 */
#include "ClassifyView.h"
#include "ComposeView.h"
#include "Folivant.h"
#include "Language.h"
#include "MakePDFView.h"
#include "NamedMutex.h"
#include "PicDataItem.h"
#include "PreVideoDlg.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "RemarkWidget.h"
#include "ScriptedPrompts.h"
#include "Startup.h"
#include "TestUtil.h"

#include <QDirIterator>
#include <QProcess>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QtTest>

#include <cstdio>

// Expected in Chinese in each failing row, whatever code was asked for, because this box appears
// when no language could be loaded.
static const QString kFailed = QStringLiteral("选择语言初始化失败！");

// Set in the environment of a child of this test: the child runs the program's whole start with
// the prompts answered and writes out what was asked, a line each.
static const char* const kWholeStartRole = "ZELVO_TEST_WHOLE_START";

// Body of the child process. It runs before any QApplication exists here, since a process may have
// only one and RunFolivant starts the application itself. The messages go to standard output for
// the parent test to read.
static int wholeStart(int argc, char** argv)
{
    ScriptedPrompts prompts;
    QStringList asked; // kind|parent|title|text, the line breaks of the text as \n
    // The child ends at the first message, or a while after the start's own steps in case one
    // comes later.
    prompts.onMessage = [&asked](const ScriptedPrompts::Entry& e) {
        // Tells whether the message belongs to the main window or to something else, as a pointer
        // would mean nothing to the parent process.
        const QString parent = qobject_cast<Folivant*>(e.parent.data()) ? "window" : "other";
        // Line breaks are written as a backslash and an n, so one message stays one line and the
        // parent can split the output safely by lines. The text is copied because replace()
        // changes the string it works on.
        asked << QString::number(int(e.kind)) + '|' + parent + '|' + e.title + '|'
                + QString(e.text).replace('\n', "\\n");
        // A quit before the event loop runs has no effect. The timer puts it off until the loop
        // turns, so a message shown early in the start ends the child too.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    const int exitCode = RunFolivant(argc, argv, false,
        [](Folivant&) { QTimer::singleShot(5000, qApp, &QCoreApplication::quit); });
    for (const QString& line : std::as_const(asked))
        std::printf("%s\n", line.toUtf8().constData());
    return exitCode;
}

class TestStartup : public QObject {
    Q_OBJECT

    static QString programFolderOfBuild()
    {
        // Read from the environment at the moment of the call. Both callers ask before they make
        // their ScopedProgramFolder, so they get the folder given to the test run.
        return QString::fromLocal8Bit(qgetenv("FOLIVANT_PROGRAM_FOLDER"));
    }

private slots:
    // Qt Test calls this before each test function and each data row. Without it a row could pass
    // on language packages that an earlier row had loaded.
    void init()
    {
        LangPackageList.clear();
        CurLangPackage = LangPackage();
        FallbackLangPackage = LangPackage();
    }

    void languageIni_data()
    {
        // Null and empty arrays differ here: an empty one would still write a file of no bytes.
        QTest::addColumn<QByteArray>("ini"); // null: no file
        QTest::addColumn<int>("systemId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QByteArray>("after"); // null: no file

        // An ID of -1 asks for the system's language. 0x0419 is Russian, which has code 7, and
        // that code replaces the -1 in the file.
        QTest::newRow("-1 on Russian")
            << QByteArray("[Country]\nID=-1\n") << 0x0419 << "7" << QByteArray("[Country]\nID=7\n");
        // A system language without a package of its own falls back to 1, the English one.
        QTest::newRow("-1 on Portuguese (Brazil)")
            << QByteArray("[Country]\nID=-1\n") << 0x0416 << "1" << QByteArray("[Country]\nID=1\n");
        // Section and key are found whatever their case, and the blanks round the equals sign go
        // when the line is rewritten. The ID in the other section and the remark must come through
        // unchanged.
        QTest::newRow("-1 keeps the rest of the file")
            << QByteArray("; shipped\n[other]\nID=-1\n[country]\nid = -1\n") << 0x0804 << "0"
            << QByteArray("; shipped\n[other]\nID=-1\n[country]\nid=0\n");
        QTest::newRow("3 is not written")
            << QByteArray("[Country]\nID=3\n") << 0x0419 << "3" << QByteArray("[Country]\nID=3\n");
        QTest::newRow("absent") << QByteArray() << 0x0419 << "" << QByteArray();
        QTest::newRow("no key") << QByteArray("[Country]\n") << 0x0419 << ""
                                << QByteArray("[Country]\n");
        // The length is passed because the bytes begin with a zero, where a plain C string would
        // end.
        QTest::newRow("garbage") << QByteArray("\x00\xFF[[\n==\n", 7) << 0x0419 << ""
                                 << QByteArray("\x00\xFF[[\n==\n", 7);
    }
    void languageIni()
    {
        QFETCH(QByteArray, ini);
        QFETCH(int, systemId);
        QFETCH(QString, code);
        QFETCH(QByteArray, after);
        ScopedProgramFolder folder;
        const QString path = folder.file("Language.ini");
        if (!ini.isNull())
            QVERIFY(WriteFile(path, ini));
        QCOMPARE(ChooseStartupLanguage(std::uint16_t(systemId)), code);
        // A missing Language.ini must not be created, so the absence is checked as well as the
        // content.
        QCOMPARE(QFile::exists(path), !after.isNull());
        if (!after.isNull())
            QCOMPARE(ReadFile(path), after);
    }

    // What start-up shows for each state of Language.ini and lang.xml, and the window it opens.
    void startupBoxes_data()
    {
        QTest::addColumn<QByteArray>("ini");
        // The word picks how the test prepares lang.xml in the temporary folder; it is not file
        // content.
        QTest::addColumn<QString>("langXml"); // shipped, without 7, absent, broken, misnamed
        QTest::addColumn<QStringList>("boxes"); // "title|text"; LANGXML stands for the file's path
        QTest::addColumn<QString>("title"); // of the window's progress dialog

        const QString fail = QStringLiteral("提示|") + kFailed;
        const QString chinese = QStringLiteral("请稍等");
        const QString english = QStringLiteral("Please wait");
        const QString key = QStringLiteral("STRING_QIGNSHAODENG");
        QTest::newRow("all well") << QByteArray("[Country]\nID=0\n") << "shipped" << QStringList()
                                  << chinese;
        // Without an ID the code is empty, so the first box has a title and no text. The window
        // still comes up in English because lang.xml has that package.
        QTest::newRow("Language.ini absent")
            << QByteArray() << "shipped" << QStringList { "提示|", fail } << english;
        QTest::newRow("code without a package") << QByteArray("[Country]\nID=7\n") << "without 7"
                                                << QStringList { "提示|7", fail } << english;
        QTest::newRow("unknown code") << QByteArray("[Country]\nID=99\n") << "shipped"
                                      << QStringList { "提示|99", fail } << english;
        // The zero is part of the code that was read, so it does not match package 1. The length
        // of 16 keeps the zero and the line break after it.
        QTest::newRow("code with a zero in it")
            << QByteArray("[Country]\nID=1\0\n", 16) << "shipped"
            << QStringList { QStringLiteral("提示|1") + QChar(0), fail } << english;
        QTest::newRow("broken Language.ini") << QByteArray("\xFF\xFE\x00[C", 5) << "shipped"
                                             << QStringList { "提示|", fail } << english;
        // An extra box names the file that could not be read. With no package at all the window
        // has no English to fall back on and shows the bare key.
        QTest::newRow("lang.xml absent") << QByteArray("[Country]\nID=1\n") << "absent"
                                         << QStringList { "提示1|LANGXML", "提示|1", fail } << key;
        QTest::newRow("lang.xml broken") << QByteArray("[Country]\nID=1\n") << "broken"
                                         << QStringList { "提示1|LANGXML", "提示|1", fail } << key;
        // This file is well-formed XML, so the box about an unreadable file does not come; no
        // package is found below the wrong root.
        QTest::newRow("lang.xml misnamed root") << QByteArray("[Country]\nID=1\n") << "misnamed"
                                                << QStringList { "提示|1", fail } << key;
    }
    void startupBoxes()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, langXml);
        QFETCH(QStringList, boxes);
        QFETCH(QString, title);
        // The shipped file is asked for just where a row needs it. The other rows start without
        // one, and "broken" and "misnamed" write their own further down.
        ScopedProgramFolder folder(langXml == "shipped" || langXml == "without 7"
                ? QStringList { "lang.xml" }
                : QStringList());
        if (langXml == "without 7") {
            QString xml = QString::fromUtf8(ReadFile(folder.file("lang.xml")));
            // The package spans many lines, so the dot must match line breaks, and the lazy match
            // stops at the first closing tag. A greedy one would remove the packages after it as
            // well.
            xml.remove(QRegularExpression("<Language id=\"7\".*?</Language>",
                QRegularExpression::DotMatchesEverythingOption));
            // Fails the row if the pattern no longer fits the shipped file, which would otherwise
            // test the wrong state.
            QVERIFY(!xml.contains("id=\"7\""));
            QVERIFY(WriteFile(folder.file("lang.xml"), xml.toUtf8()));
        }
        if (!ini.isNull())
            QVERIFY(WriteFile(folder.file("Language.ini"), ini));
        if (langXml == "broken")
            QVERIFY(
                WriteFile(folder.file("lang.xml"), "<Language_package><Language id=\"1\"><Item>"));
        if (langXml == "misnamed")
            QVERIFY(
                WriteFile(folder.file("lang.xml"), "<Languages><Language id=\"1\"/></Languages>"));

        ScriptedPrompts prompts;
        // The system language plays no part in these rows, as none of them has an ID of -1.
        const QString code = ChooseStartupLanguage(0x0409);
        // Success and silence go together: loading returns true exactly when no box is expected.
        QCOMPARE(LoadStartupLanguage(code), boxes.isEmpty());
        QStringList shown;
        // The temporary folder's path differs in each run, so it is swapped for a fixed word
        // before comparing.
        for (const ScriptedPrompts::Entry& e : prompts.asked)
            shown << e.title + "|" + QString(e.text).replace(folder.file("lang.xml"), "LANGXML");
        QCOMPARE(shown, boxes);

        // The window opens all the same: in English when the file has no package of the code,
        // with the keys themselves when it has no English either; never with a not-found text,
        // and no folder is named by one.
        Folivant window;
        QCOMPARE(window.ProgressDialog->windowTitle(), title);
        // Making the window also makes its default folders, whose names come from the language.
        // The search goes through all levels for names made from a key or a not-found text.
        QDirIterator it(
            folder.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString name = it.next();
            QVERIFY2(!name.contains("Item") && !name.contains("STRING_"), qPrintable(name));
        }
    }

    // With no folder to write to at all, start-up says so once; otherwise it says nothing.
    void missingWritableFolderIsReported()
    {
        ScopedProgramFolder folder({ "lang.xml" });
        QVERIFY(LoadLanguage("1"));
        ScriptedPrompts prompts;
        // The silent case comes first, while the folder can still be written to.
        QVERIFY(!ReportMissingWritableFolder(nullptr));
        QVERIFY(prompts.asked.isEmpty());

        // A path below a plain file can never be created.
        QVERIFY(WriteFile(folder.file("plain"), "x"));
        qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(folder.file("plain/data")));
        QVERIFY(!HasWritableFolder());
        QVERIFY(ReportMissingWritableFolder(nullptr));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Warning);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("Notice"));
        // The box has the translated sentence, then a line break, and ends with the path that
        // could not be used.
        QVERIFY(prompts.asked.first().text.startsWith(
            LanguageText("STRING_MEIYOU_KEXIERU_WEIZHI") + "\n"));
        QVERIFY(prompts.asked.first().text.endsWith(folder.file("plain/data")));
    }

    // A wrong line of the camera table is named once by the program's start, to its window; a
    // right table says nothing.
    void wrongCameraTableLineIsReported()
    {
        ScopedProgramFolder folder({ "lang.xml", "cameras.ini" });
        QVERIFY(LoadLanguage("1"));
        ScriptedPrompts prompts;
        // The shipped table is checked in this process first, so the message further down can come
        // from nothing but the line written by the test.
        QVERIFY(!ReportCameraTableMistakes(nullptr));
        QVERIFY(prompts.asked.isEmpty());

        // Without a valid language the child's first message would be the one about the language,
        // and the child ends at its first message.
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=1\n"));
        QVERIFY(WriteFile(folder.file("cameras.ini"), "[Cameras]\n1d6b, fa01, 500\n1d6b fa01\n"));
        // The start's single instance and window bus are the user's: the child has its own.
        QTemporaryDir runtime;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // This variable makes main() run wholeStart() in the child instead of the tests; without
        // it the child would run this test again and start children of its own.
        env.insert(kWholeStartRole, "1");
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("ZELVO_BUS_FOLDER", runtime.filePath("bus"));
        env.insert("ZELVO_REGISTRY_FILE", runtime.filePath("registry.ini"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Launches this same test binary, not the built program, so the prompts in the child can
        // be answered by script.
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        // Each line ends in a line break, so splitting leaves an empty last part, which is
        // dropped.
        const QStringList asked
            = QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(asked.size(), 1);
        const QStringList message = asked.first().split('|');
        // The fields are kind, parent, title and text. Four parts also prove that the text itself
        // holds no bar, so at(3) is all of it.
        QCOMPARE(message.size(), 4);
        QCOMPARE(message.at(0), QString::number(int(Prompts::Kind::Warning)));
        QCOMPARE(message.at(1), QStringLiteral("window"));
        QCOMPARE(message.at(2), LanguageText("STRING_TISHI"));
        // The doubled backslashes match the two characters the child wrote for each line break,
        // not real line breaks.
        QVERIFY2(message.at(3).contains(folder.file("cameras.ini"))
                && message.at(3).endsWith(
                    "\\n\\nLine 3: not a camera line (vendor id, product id, class "
                    "500/300/200, preset group)\\n    1d6b fa01"),
            qPrintable(message.at(3)));
    }

    void defaultStartPathIsTheWorkFolder()
    {
        ScopedProgramFolder folder;
        // Just the program's own name: the path falls back to WorkPath in the program folder and
        // there is no launcher window.
        ApplyCommandLine({ "/x/Folivant" });
        QCOMPARE(StartPath, folder.file("WorkPath"));
        QCOMPARE(LauncherWindow, qint64(0));
        // The number before the two bars is the launcher's window and the rest is the start path.
        ApplyCommandLine({ "/x/Folivant", "920||/home/u/Scans" });
        QCOMPARE(StartPath, QString("/home/u/Scans"));
        QCOMPARE(LauncherWindow, qint64(920));
    }

    // The real program on a Russian system: no box, the Russian package chosen and written for the
    // next start, the default folders named in Russian.
    void realProgramUnderRussian()
    {
        const QString program = programFolderOfBuild() + "/Folivant";
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        QTemporaryDir runtime;
        ScopedProgramFolder folder({ "lang.xml" });
        // The -1 makes the program work out the language itself, here from the Russian locale set
        // below.
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=-1\n"));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("ZELVO_BUS_FOLDER", runtime.filePath("bus"));
        env.insert("ZELVO_REGISTRY_FILE", runtime.filePath("registry.ini"));
        // Lets the program run without a display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "ru_RU.UTF-8");
        env.insert("LANG", "ru_RU.UTF-8");
        QProcess process;
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(program, {});
        QVERIFY(process.waitForStarted());
        // The export folder is made during the start, so its appearance shows that the language
        // was loaded and the start got that far. Waiting for the process alone would say nothing
        // about either.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(folder.file("Экспорт PDF")).isDir(), 30000);
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY(CloseProgram(process));

        QCOMPARE(ReadFile(folder.file("Language.ini")), QByteArray("[Country]\nID=7\n"));
        QStringList folders;
        QDirIterator it(
            folder.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            folders << QDir(folder.path()).relativeFilePath(it.next());
        // QDirIterator promises no order, so the list is sorted before comparing. Latin names come
        // before Cyrillic ones.
        folders.sort();
        // The full list is compared, so a further folder, say one with a name in another language,
        // fails the test too.
        QCOMPARE(folders,
            QStringList({ "WorkPath", "WorkPath/Документы", "WorkPath/Чеки", "Экспорт PDF" }));
    }

    // The real program: a second start ends at once with 0 while the first runs; a first start
    // killed with SIGKILL does not block the next.
    void singleInstance()
    {
        const QString program = programFolderOfBuild() + "/Folivant";
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        QTemporaryDir runtime;
        ScopedProgramFolder folder;
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=-1\n"));
        // Two empty packages are enough, as this test looks at processes and not at texts. Package
        // 7 must be there for the detected Russian.
        QVERIFY(WriteFile(folder.file("lang.xml"),
            "<Language_package><Language id=\"1\"/><Language id=\"7\"/></Language_package>"));
        const QByteArray previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        // Changed in this process too, because NamedMutex::Exists() is called from here and must
        // look where the started programs keep their mutex.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("FOLIVANT_PROGRAM_FOLDER", folder.path());
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LC_ALL", "ru_RU.UTF-8");
        env.insert("LANG", "ru_RU.UTF-8");
        // Gives each process the same environment, so all four compete for the same mutex. Returns
        // false if the program could not be started.
        auto start = [&](QProcess& p) {
            p.setProcessEnvironment(env);
            p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p.start(program, {});
            return p.waitForStarted();
        };

        QProcess first;
        QVERIFY(start(first));
        // The second start must wait until the first holds the mutex; launched earlier, it could
        // win the race and become the first.
        QTRY_VERIFY_WITH_TIMEOUT(NamedMutex::Exists("Folivant.exe"), 30000);
        // The system language was detected and written back.
        QTRY_COMPARE_WITH_TIMEOUT(
            ReadFile(folder.file("Language.ini")), QByteArray("[Country]\nID=7\n"), 30000);

        QProcess second;
        QVERIFY(start(second));
        // A second instance that opened a window would keep running and fail by this time limit.
        QVERIFY(second.waitForFinished(30000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // None of the program's own clean-up runs after this signal, so the mutex has to go with
        // the process itself.
        first.kill(); // SIGKILL
        QVERIFY(first.waitForFinished(30000));
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));

        QProcess third;
        QVERIFY(start(third));
        QTRY_VERIFY_WITH_TIMEOUT(NamedMutex::Exists("Folivant.exe"), 30000);
        // Shows that the third start holds the mutex as fully as the first did, and was not merely
        // let through.
        QProcess fourth;
        QVERIFY(start(fourth));
        QVERIFY(fourth.waitForFinished(30000));
        QCOMPARE(fourth.exitCode(), 0);
        QCOMPARE(third.state(), QProcess::Running);
        QVERIFY(CloseProgram(third));
        qputenv("XDG_RUNTIME_DIR", previousRuntime);
    }

    // Start-up leaves what the first paint does not show to after it: the window it makes has
    // none of it until BuildHiddenWindows(), which builds it all, wired as the window would have
    // it, and brings the side files of the listed folders up to date; any later window builds it
    // at once.
    void hiddenWindowsWaitForTheFirstPaint()
    {
        QVERIFY(LoadLanguage("1"));
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath("A/B"));
        // A side file whose folder was moved here from elsewhere.
        const QString sideFile = root.filePath("A/B/p.zelvodata");
        PicDataItem record;
        record.PictureName = QStringLiteral("p.jpg");
        // A path that does not match the file's real place, so an update of the side file can be
        // seen by reading it back.
        record.SideFilePath = QStringLiteral("/old/place/p.zelvodata");
        QVERIFY(WritePicDataItemFile(sideFile, record));
        // Reads the file afresh at each call. An unreadable file gives a null string, which equals
        // neither of the expected paths.
        auto storedPath = [&] {
            PicDataItem read;
            return ReadPicDataItemFile(sideFile, read) ? read.SideFilePath : QString();
        };
        StartPath = root.path();
        LauncherWindow = 0;
        // Must be set before the window is made, since the constructor looks at it. It serves one
        // window: the constructor clears it again, which the next check confirms.
        Folivant::BuildHiddenWindowsLater = true;
        Folivant window;
        QVERIFY(!Folivant::BuildHiddenWindowsLater);
        QVERIFY(!window.PreviewDialog && !window.ComposeWindow && !window.FreeComposeWindow
            && !window.PdfWindow && !window.RemarkPanel && !window.ParamDialog && !window.Bus
            && !window.WaitDialog && !window.ProgressDialog);
        QVERIFY(
            window.CentralView && window.FolderPanel && window.FileListPanel && window.PrintAction);
        // The window has no id yet, as its bus is among the parts put off; after the build the id
        // is no longer 0.
        QCOMPARE(window.WindowId(), qint64(0));
        const QString current = CurFolderPath; // the tree's folder
        QVERIFY(current.startsWith(root.path()));
        // Making the window must not touch the side files, as that work would hold up the first
        // paint.
        QCOMPARE(storedPath(), QStringLiteral("/old/place/p.zelvodata"));

        window.BuildHiddenWindows();
        // The update reaches A/B, two levels below the start path, and stores the file's present
        // place.
        QCOMPARE(storedPath(), sideFile);
        QVERIFY(window.PreviewDialog && window.ComposeWindow && window.FreeComposeWindow
            && window.PdfWindow && window.RemarkPanel && window.ParamDialog && window.Bus
            && window.WaitDialog && window.ProgressDialog);
        QVERIFY(window.WindowId() != 0);
        QVERIFY(window.PreviewDialog->isHidden() && window.ComposeWindow->isHidden()
            && window.PdfWindow->isHidden() && window.RemarkPanel->isHidden());
        // The capture folder is the tree's folder, and follows it from now on.
        QCOMPARE(window.PreviewDialog->ScanFolder, current);
        // Emits the panel's signal directly, so the check covers the connection made by the late
        // build and not the folder tree's own handling of a click.
        emit window.FolderPanel->CurFolderChangedSignal(root.path() + "/A/B");
        QCOMPARE(window.PreviewDialog->ScanFolder, root.path() + "/A/B");
        // Building again must change nothing: a second dialog would leave the first one's
        // connections and pointers behind.
        const PreVideoDlg* built = window.PreviewDialog;
        window.BuildHiddenWindows();
        QCOMPARE(window.PreviewDialog, built);

        // With the flag cleared, this window has everything as soon as its constructor returns.
        Folivant other;
        QVERIFY(other.PreviewDialog && other.ComposeWindow && other.ParamDialog && other.Bus);
    }
};

// Written out instead of using QTEST_MAIN because the role has to be looked at before a
// QApplication is made. The tests themselves do need one, as they create widgets.
int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsEmpty(kWholeStartRole))
        return wholeStart(argc, argv);
    QApplication app(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
