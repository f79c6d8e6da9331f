#include "Codepage.h"
#include "MainWindowScope.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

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
