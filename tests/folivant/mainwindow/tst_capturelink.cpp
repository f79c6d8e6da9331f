// The road of one picture with real processes on the window bus: a launcher, the stand-in capture
// program, the recorder at close.
#include "CVxListView.h"
#include "CaptureProgramDriver.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Registry.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QImage>
#include <QMenu>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELVO_HAS_ASAN_FEATURE 1
#endif
#endif
#ifndef ZELVO_HAS_ASAN_FEATURE
#define ZELVO_HAS_ASAN_FEATURE 0
#endif
#if defined(__SANITIZE_ADDRESS__) || ZELVO_HAS_ASAN_FEATURE
#include <sanitizer/allocator_interface.h>
#endif

// Bytes the process holds on its heap right now (freed memory the allocator keeps, or the address
// sanitizer's quarantine, not counted).
static qint64 LiveHeapBytes()
{
#if defined(__SANITIZE_ADDRESS__) || ZELVO_HAS_ASAN_FEATURE
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#endif
}

class TestCaptureLink : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    QString picture;

    CVxListView* list(Folivant& w) { return w.FileListPanel->FirstList; }

private slots:
    void initTestCase()
    {
        LoadLanguage("1");
        QDir().mkpath(workRoot.filePath("Folder1"));
        picture = workRoot.filePath("fixture.png");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(picture));
    }

    void init()
    {
        StartPath = workRoot.path();
        LauncherWindow = 0;
    }

    void launcherGetsTheWindowIdAndTheTreeShowsTheFolder()
    {
        WindowBus::Endpoint launcher("launcher");
        QSignalSpy answers(&launcher, &WindowBus::Endpoint::messageReceived);
        LauncherWindow = launcher.id();
        Folivant window;
        QTRY_COMPARE(answers.count(), 1);
        const auto answer = answers.at(0).at(0).value<WindowBus::Message>();
        QCOMPARE(answer.dwData, quint64(1233));
        QCOMPARE(answer.bytes, QByteArray::number(window.WindowId())); // no terminating zero
        QCOMPARE(window.FolderPanel->ToolWidget->Tree->BasicFolder, workRoot.path());
    }

    void launcherProgramStartsFolivant()
    {
        // The real programs: the launcher tool starts Folivant with "ID||folder".
        ScopedProgramFolder program({ "lang.xml", "Language.ini", "Folivant", "zelvoSample" });
        QFile::setPermissions(program.file("Folivant"), QFile::ExeOwner | QFile::ReadOwner);
        QProcess launcher;
        launcher.start(QString::fromLocal8Bit(qgetenv("ZELVO_SOURCE_DIR")).isEmpty()
                ? QString()
                : QCoreApplication::applicationDirPath() + "/../tools-bin/zelvoLauncher",
            { program.file("Folivant"), workRoot.path(), "20" });
        QVERIFY(launcher.waitForFinished(30000));
        const QStringList out = QString::fromUtf8(launcher.readAllStandardOutput()).split('\n');
        QVERIFY2(out.size() >= 2 && out.at(1).startsWith("answer 1233 "), qPrintable(out.join('|')));
        const qint64 pid = out.at(0).section(' ', 1).toLongLong();
        const qint64 id = out.at(1).section(' ', 2).toLongLong();
        QVERIFY(id > 0);
        QVERIFY(WindowBus::IsWindow(id));
        ::kill(pid_t(pid), SIGTERM);
    }

    void capturedPicturesAreListedAndShown()
    {
        ScriptedPrompts prompts;
        Folivant window;
        CaptureProgram capture(workRoot.filePath("Folder1"), window.WindowId());
        const qint64 captureId = capture.id();
        QVERIFY(captureId > 0);
        window.PreviewDialog->setCurFolderSlot(workRoot.filePath("Folder1"));
        capture.send("capture " + picture);
        QVERIFY(capture.waitFor("reported " + workRoot.filePath("Folder1/fixture.png")));
        QTRY_COMPARE(window.CaptureProgramWindow, captureId);
        QTRY_COMPARE(list(window)->GetItemPath(0), workRoot.filePath("Folder1/fixture.png"));
        QTRY_COMPARE(window.CentralView->GetCurItemPath(), workRoot.filePath("Folder1/fixture.png"));

        // A report of three characters is ignored.
        const int count = list(window)->Count();
        capture.send("report abc");
        QVERIFY(capture.waitFor("reported abc"));
        QTest::qWait(100);
        QCOMPARE(list(window)->Count(), count);

        // A folder change reaches the capture program as GBK bytes.
        QDir().mkpath(workRoot.filePath("扫描"));
        window.PreviewDialog->setCurFolderSlot(workRoot.filePath("扫描"));
        QVERIFY(capture.waitFor("folder " + workRoot.filePath("扫描")));

        // Minimising hides the capture window, restoring shows it.
        window.show();
        window.setWindowState(Qt::WindowMinimized);
        QVERIFY(capture.waitFor("hide"));
        window.setWindowState(Qt::WindowMaximized);
        QVERIFY(capture.waitFor("show"));

        // The all-zero message rebuilds the tree.
        QSignalSpy rebuilt(window.FolderPanel, &ClassifyView::CurFolderChangedSignal);
        capture.send("refresh");
        QTRY_COMPARE(rebuilt.count(), 1);
        QCOMPARE(window.CaptureProgramWindow, captureId);

        // "close" forgets the capture window.
        capture.send("close");
        QTRY_COMPARE(window.CaptureProgramWindow, qint64(0));
    }

    void reportsWaitWhileTheSaveQuestionIsOpen()
    {
        ScriptedPrompts prompts;
        Folivant window;
        QTemporaryDir folder;
        const QString first = folder.filePath("first.png");
        const QString second = folder.filePath("second.png");
        const QString third = folder.filePath("third.png");
        for (const QString& p : { first, second, third })
            QVERIFY(QFile::copy(picture, p));
        window.PreviewDialog->setCurFolderSlot(folder.path());
        const auto report = [&](const QString& path) {
            WindowBus::Message m;
            m.dwData = 77;
            m.bytes = QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
            window.winEvent(m);
        };
        const int before = list(window)->Count();
        report(first);
        QCOMPARE(window.CentralView->GetCurItemPath(), first);
        window.CentralView->DoGray(true); // an edit, so the next picture asks first
        const QByteArray secondBefore = ReadFile(second);
        bool reportedDuringQuestion = false;
        prompts.onMessage = [&](const ScriptedPrompts::Entry&) {
            if (reportedDuringQuestion)
                return;
            reportedDuringQuestion = true;
            report(third); // arrives while the question is open
            QCOMPARE(list(window)->Count(), before + 2); // not yet handled
        };
        prompts.answer(QMessageBox::Yes);
        report(second);
        QVERIFY(reportedDuringQuestion);
        QTRY_COMPARE(list(window)->Count(), before + 3);
        QCOMPARE(list(window)->GetItemPath(0), third);
        QCOMPARE(window.CentralView->GetCurItemPath(), third);
        QCOMPARE(ReadFile(second), secondBefore); // the edit went into the first picture only
        QVERIFY(QImage(first).isGrayscale());
    }

    // A sender that floods the window while a question is open: the waiting reports stay bounded,
    // are handled a slice at a time with the window painting in between once the question has
    // closed, and a report of a file that is not there gets no entry.
    void aFloodBehindAQuestionStaysBoundedAndTheWindowPaints()
    {
        ScriptedPrompts prompts;
        Folivant window;
        window.resize(1000, 700);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTemporaryDir folder;
        const QString first = folder.filePath("first.png");
        const QString second = folder.filePath("second.png");
        QStringList pictures;
        for (int i = 0; i < 10; ++i)
            pictures << folder.filePath(QString("cap-%1.png").arg(i));
        for (const QString& p : pictures + QStringList { first, second })
            QVERIFY(QFile::copy(picture, p));
        // The capture folder is the folder shown.
        CurFolderPath = folder.path();
        list(window)->SetFileFolder(folder.path());
        window.PreviewDialog->setCurFolderSlot(folder.path());
        // Each report its own allocation, as each arrives from the bus: the path, its terminating
        // zero and the rest of a full-size frame.
        const auto message = [](const QString& path) {
            WindowBus::Message m;
            m.dwData = 77;
            m.bytes = QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
            m.bytes.append(QByteArray(60000 - m.bytes.size(), '\0'));
            return m;
        };
        window.winEvent(message(first));
        const int before = list(window)->Count();
        window.CentralView->DoGray(true); // an edit, so the next picture asks first

        QElapsedTimer clock;
        clock.start();
        QList<qint64> paints;
        struct PaintSpy : QObject {
            std::function<void()> seen;
            bool eventFilter(QObject* o, QEvent* e) override
            {
                if (e->type() == QEvent::Paint && o->isWidgetType())
                    seen();
                return false;
            }
        } spy;
        spy.seen = [&] { paints << clock.elapsed(); };
        qApp->installEventFilter(&spy);

        const int reports = 10000;
        qint64 heapGrowth = -1;
        int countDuringQuestion = -1;
        qint64 closedAt = -1;
        prompts.onMessage = [&](const ScriptedPrompts::Entry&) {
            if (closedAt >= 0)
                return;
            const qint64 heapBefore = LiveHeapBytes();
            for (int i = 0; i < reports; ++i)
                window.winEvent(
                    message(i % 2 == 0 ? pictures.at((i / 2) % pictures.size())
                                       : folder.filePath(QString("missing-%1.png").arg(i))));
            heapGrowth = LiveHeapBytes() - heapBefore;
            closedAt = clock.elapsed();
            countDuringQuestion = list(window)->Count();
        };
        prompts.answer(QMessageBox::No);
        window.winEvent(message(second));
        QVERIFY(closedAt >= 0);
        QCOMPARE(countDuringQuestion, before + 1); // the second picture, whose showing asked
        // 10,000 reports of 60 kB would hold 600 MB.
        QVERIFY2(heapGrowth < 100 << 20, qPrintable(QString::number(heapGrowth)));

        // Of the reports kept, every other one names a file that is there; reports were dropped,
        // so the folder is listed again at the end: every picture on disk, once.
        const int expected = int(pictures.size()) + 2;
        QTRY_COMPARE_WITH_TIMEOUT(list(window)->Count(), expected, 60000);
        const qint64 doneAt = clock.elapsed();
        QTest::qWait(200);
        qApp->removeEventFilter(&spy);
        QCOMPARE(list(window)->Count(), expected);
        for (int i = 0; i < list(window)->Count(); ++i)
            QVERIFY2(!list(window)->GetItemPath(i).contains("missing"),
                qPrintable(list(window)->GetItemPath(i)));

        // From the close of the question to the last report handled, the window painted at least
        // every 100 ms.
        qint64 last = closedAt;
        qint64 longest = 0;
        for (qint64 t : std::as_const(paints)) {
            if (t <= closedAt)
                continue;
            if (t > doneAt)
                break;
            longest = qMax(longest, t - last);
            last = t;
        }
        longest = qMax(longest, doneAt - last);
        QVERIFY2(longest < 100, qPrintable(QString("%1 ms without a paint").arg(longest)));
    }

    // More pictures reported behind an open question than the queue keeps: once it closes, the
    // list shows every one of them, as the folder holds them.
    void picturesOfDroppedReportsAreListedOnceTheQuestionCloses()
    {
        ScriptedPrompts prompts;
        Folivant window;
        window.resize(1000, 700);
        window.show();
        // The capture folder is the folder shown, empty until the pictures come.
        QTemporaryDir folder;
        CurFolderPath = folder.path();
        list(window)->SetFileFolder(folder.path());
        window.PreviewDialog->setCurFolderSlot(folder.path());
        const int count = Folivant::MaxPendingReports + 100;
        QStringList pictures;
        for (int i = 0; i < count; ++i) {
            pictures << folder.filePath(QString("IMG%1.png").arg(i, 4, 10, QChar('0')));
            QVERIFY(QFile::copy(picture, pictures.last()));
        }
        const auto report = [&](const QString& path) {
            WindowBus::Message m;
            m.dwData = 77;
            m.bytes = QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
            window.winEvent(m);
        };
        report(pictures.first());
        QCOMPARE(list(window)->Count(), 1);
        window.CentralView->DoGray(true); // an edit, so the next picture asks first
        bool asked = false;
        prompts.onMessage = [&](const ScriptedPrompts::Entry&) {
            if (asked)
                return;
            asked = true;
            for (const QString& path : pictures.mid(2))
                report(path);
        };
        prompts.answer(QMessageBox::No);
        report(pictures.at(1));
        QVERIFY(asked);
        QTRY_COMPARE_WITH_TIMEOUT(list(window)->Count(), count, 20000);
        QStringList listed;
        for (int i = 0; i < count; ++i)
            listed << list(window)->GetItemPath(i);
        listed.sort();
        QCOMPARE(listed, pictures);
    }

    // A bus folder that is not private leaves the capture program no way in: the window says so
    // once, naming the folder.
    void noPrivateBusFolderIsSaidOnce()
    {
        QTemporaryDir open;
        const QString folder = open.filePath("bus");
        QVERIFY(QDir().mkdir(folder));
        QFile::setPermissions(folder, QFile::Permissions(0x7777)); // open to everyone
        const QByteArray saved = qgetenv("ZELVO_BUS_FOLDER");
        qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(folder));
        ScriptedPrompts prompts;
        {
            Folivant window;
            QTRY_COMPARE(prompts.count(Prompts::Kind::Warning), 1);
            QVERIFY(prompts.asked.at(0).text.startsWith(
                "No private folder for the link with the capture program"));
            QVERIFY(prompts.asked.at(0).text.contains(folder));
            QTest::qWait(100);
            QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        }
        qputenv("ZELVO_BUS_FOLDER", saved);
        Folivant fine;
        QTest::qWait(50);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
    }

    // A menu and a file dialog run modal loops like a question: reports wait for them too.
    void reportsWaitWhileAMenuOrAFileDialogIsOpen()
    {
        struct Prompts : ScriptedPrompts {
            std::function<void()> inFileDialog;
            QStringList fileNames(::Prompts::Kind kind, QWidget* parent, const QString& caption,
                const QString& dir, const QString& filter) override
            {
                inFileDialog();
                return ScriptedPrompts::fileNames(kind, parent, caption, dir, filter);
            }
        } prompts;
        Folivant window;
        window.resize(1000, 800);
        window.show();
        QTemporaryDir folder;
        const QString first = folder.filePath("first.png");
        const QString second = folder.filePath("second.png");
        for (const QString& p : { first, second })
            QVERIFY(QFile::copy(picture, p));
        const auto report = [&](const QString& path) {
            WindowBus::Message m;
            m.dwData = 77;
            m.bytes = QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
            window.winEvent(m);
        };
        const int before = list(window)->Count();
        int duringMenu = -1;
        prompts.answerMenu([&](QMenu*) -> QAction* {
            report(first);
            duringMenu = list(window)->Count();
            return nullptr;
        });
        ClassifyWidget* tree = window.FolderPanel->ToolWidget->Tree;
        const QPoint at = tree->visualItemRect(tree->RootItem).center();
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at);
        QCOMPARE(duringMenu, before);
        QTRY_COMPARE(list(window)->Count(), before + 1);

        int duringDialog = -1;
        prompts.inFileDialog = [&] {
            report(second);
            duringDialog = list(window)->Count();
        };
        QMetaObject::invokeMethod(list(window), "outPutPixSlot"); // asks for a folder
        QCOMPARE(duringDialog, before + 1);
        QTRY_COMPARE(list(window)->Count(), before + 2);
        QCOMPARE(list(window)->GetItemPath(0), second);
    }

    // The tree's "open folder" is the main window's: it opens the current folder.
    void openFolderOpensTheCurrentFolder()
    {
        Folivant window;
        QStringList opened;
        ShellOpen::SetHook([&](const QString& path) {
            opened << path;
            return true;
        });
        CurFolderPath = workRoot.filePath("Folder1");
        window.FolderPanel->ToolWidget->Tree->OpenFolderAction->trigger();
        window.FolderPanel->ToolWidget->Tree->OpenWorkRootAction->trigger();
        ShellOpen::SetHook(nullptr);
        QCOMPARE(opened, QStringList({ workRoot.filePath("Folder1"), workRoot.path() }));
    }

    void badReportsAreDropped()
    {
        Folivant window;
        const int before = list(window)->Count();
        WindowBus::Message m;
        m.dwData = 5;
        const QString path = workRoot.filePath("fixture.png");
        const QByteArray utf16(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
        m.bytes = utf16 + 'x'; // an odd byte count: not UTF-16, whatever its first bytes say
        window.winEvent(m);
        QCOMPARE(window.CaptureProgramWindow, qint64(0));
        const char16_t broken[] = { u'/', u't', u'm', u'p', 0xD800, u'x' };
        m.bytes = QByteArray(reinterpret_cast<const char*>(broken), sizeof broken);
        window.winEvent(m);
        QCOMPARE(list(window)->Count(), before);
        m.bytes = utf16;
        window.winEvent(m);
        QCOMPARE(list(window)->Count(), before + 1);
    }

    void onlyTheAllZeroReportRebuildsTheTree()
    {
        Folivant window;
        QSignalSpy rebuilt(window.FolderPanel, &ClassifyView::CurFolderChangedSignal);
        WindowBus::Message empty; // no bytes, but a data pointer
        window.winEvent(empty);
        QCOMPARE(rebuilt.count(), 0);
        WindowBus::Message allZero;
        allZero.nullData = true;
        window.winEvent(allZero);
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(window.CaptureProgramWindow, qint64(0));
    }

    void closeEndsTheRecorderAndWritesTheWorkRoot()
    {
        QTemporaryDir dir;
        const QString recorder = dir.filePath("Kestrom");
        QVERIFY(QFile::copy("/bin/sleep", recorder));
        QProcess kestrom;
        kestrom.start(recorder, { "30" });
        QVERIFY(kestrom.waitForStarted());
        {
            ScriptedPrompts prompts;
            Folivant window;
            CaptureProgram capture(workRoot.path(), window.WindowId());
            QVERIFY(capture.id() > 0);
            window.CentralView->SetCurItemData2(picture);
            window.CentralView->DoGray(true);
            prompts.answer(QMessageBox::No);
            window.close();
            QVERIFY(prompts.count(Prompts::Kind::Question) == 1);
            // Any other test's window that closes meanwhile ends every recorder of this user too,
            // so the recorder may already have been reaped.
            QVERIFY(kestrom.state() == QProcess::NotRunning || kestrom.waitForFinished(5000));
            QCOMPARE(capture.process.state(), QProcess::Running);
        }
        QCOMPARE(Registry::GetString("software\\zelvo", "curworkpath"), workRoot.path());
    }
};

QTEST_MAIN(TestCaptureLink)
#include "tst_capturelink.moc"
