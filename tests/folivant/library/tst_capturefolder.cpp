#include "Codepage.h"
#include "MainWindowScope.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <vector>

// A window registered on the bus whose program accepts every connection and never answers, as a
// hung capture program does. Plain system calls on a thread of its own.
class SilentPeer {
public:
    explicit SilentPeer(qint64 id)
        : path(QFile::encodeName(WindowBus::BusFolder() + "/" + QString::number(id)))
    {
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        ::unlink(path.constData());
        ok = ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
            && ::listen(listener, 64) == 0;
        worker = std::thread([this] {
            while (!stop) {
                pollfd p { listener, POLLIN, 0 };
                if (::poll(&p, 1, 20) > 0) {
                    const int fd = ::accept(listener, nullptr, nullptr);
                    if (fd >= 0) {
                        held.push_back(fd);
                        ++accepted;
                    }
                }
            }
        });
    }
    ~SilentPeer()
    {
        stop = true;
        worker.join();
        for (int fd : held)
            ::close(fd);
        ::close(listener);
        ::unlink(path.constData());
    }
    QByteArray path;
    bool ok = false;
    std::atomic<int> accepted { 0 };

private:
    int listener = -1;
    std::atomic<bool> stop { false };
    std::vector<int> held;
    std::thread worker;
};

class TestCaptureFolder : public QObject {
    Q_OBJECT
    QTemporaryDir busDir;

private slots:
    void initTestCase()
    {
        QFile::setPermissions(busDir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("ZELVO_BUS_FOLDER", (busDir.path() + "/bus").toLocal8Bit());
    }

    // Every test starts without a main window: none may reach a window an earlier test closed.
    void init() { QVERIFY(!MainWindowPtr); }
    void cleanup() { CaptureIntoCurrentFolder = true; }

    void folderMessagesGoOutOncePerChange()
    {
        MainWindowScope main;
        Folivant& window = main.window;
        PreVideoDlg dialog(&window);
        WindowBus::Endpoint capture("capture");
        QSignalSpy spy(&capture, &WindowBus::Endpoint::messageReceived);

        dialog.setCurFolderSlot("/x/unknown"); // no capture window known: stored, not sent
        QCOMPARE(dialog.ScanFolder, QString("/x/unknown"));
        window.CaptureProgramWindow = capture.id();
        dialog.setCurFolderSlot("/x/unknown");
        dialog.setCurFolderSlot("/x/A");
        dialog.setCurFolderSlot("/x/A");
        dialog.setCurFolderSlot("/x/扫描");
        dialog.setCurFolderSlot("");
        dialog.setCurFolderSlot("");
        QTRY_COMPARE(spy.count(), 3);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 3);
        const auto message = [&](int i) { return spy.at(i).at(0).value<WindowBus::Message>(); };
        QCOMPARE(message(0).bytes, QByteArray("/x/A"));
        QCOMPARE(message(1).bytes, QByteArray("/x/\xc9\xa8\xc3\xe8")); // GBK, no terminating zero
        QCOMPARE(message(2).bytes, QByteArray());
        QCOMPARE(message(0).dwData, PreVideoDlg::FolderMessageTag);
    }

    // A capture program that takes the folder message and never answers holds up neither folder
    // changes nor window-state changes: a timer on the GUI thread keeps its rate throughout.
    void aSilentCaptureProgramDoesNotHoldUpTheWindow()
    {
        MainWindowScope main;
        Folivant& window = main.window;
        PreVideoDlg dialog(&window);
        SilentPeer peer(987654321);
        QVERIFY(peer.ok);
        window.CaptureProgramWindow = 987654321;
        window.show();

        QElapsedTimer clock;
        clock.start();
        qint64 last = 0;
        qint64 longest = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&] {
            longest = qMax(longest, clock.elapsed() - last);
            last = clock.elapsed();
        });
        timer.start();
        for (int i = 0; i < 6; ++i) {
            dialog.setCurFolderSlot(QString("/x/F%1").arg(i));
            window.setWindowState(i % 2 ? Qt::WindowMaximized : Qt::WindowMinimized);
            QTest::qWait(100);
        }
        QCOMPARE(dialog.ScanFolder, QString("/x/F5"));
        QTRY_VERIFY(peer.accepted >= 1);
        QTest::qWait(300);
        timer.stop();
        // Each wait on the peer used to stop the window for 2 s.
        QVERIFY2(longest < 1000, qPrintable(QString("%1 ms between ticks").arg(longest)));
        window.setWindowState(Qt::WindowNoState);
    }

    void annotationFolderWhenNotFollowingTheTree()
    {
        ScopedProgramFolder program;
        PreVideoDlg alone;
        CaptureIntoCurrentFolder = false;
        alone.setCurFolderSlot("/x/B"); // no main window: stored, nothing sent
        QCOMPARE(alone.ScanFolder, PreVideoDlg::AnnotationFolder());

        // With a capture program known, the annotation folder goes to it once, whatever folders
        // follow.
        MainWindowScope main;
        PreVideoDlg dialog(&main.window);
        WindowBus::Endpoint capture("capture");
        QSignalSpy spy(&capture, &WindowBus::Endpoint::messageReceived);
        main.window.CaptureProgramWindow = capture.id();
        dialog.setCurFolderSlot("/x/B");
        dialog.setCurFolderSlot("/x/C");
        QCOMPARE(dialog.ScanFolder, PreVideoDlg::AnnotationFolder());
        QTRY_COMPARE(spy.count(), 1);
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<WindowBus::Message>().bytes,
            ToGbk(PreVideoDlg::AnnotationFolder()));
    }

    void nextFileNumber()
    {
        QTemporaryDir dir;
        for (const char* name : { "zelvo00007.jpg", "zelvo00012.JPG", "zelvo7.jpg", "zelvoabcde.jpg" })
            WriteFile(dir.filePath(name), "x");
        QCOMPARE(PreVideoDlg::NextNumberIn(dir.path(), "zelvo", ".jpg", 5), 13);
        QTemporaryDir empty;
        QCOMPARE(PreVideoDlg::NextNumberIn(empty.path(), "zelvo", ".jpg", 5), 0);

        PreVideoDlg dialog;
        dialog.NextFileNumber = 4;
        dialog.setCurFolderSlot(dir.path()); // no extension chosen: the number stays
        QCOMPARE(dialog.NextFileNumber, 4);
        dialog.FileExtension = ".jpg";
        dialog.modifyFileNumber();
        QCOMPARE(dialog.NextFileNumber, 13);
    }
};

QTEST_MAIN(TestCaptureFolder)
#include "tst_capturefolder.moc"
