#include "WindowBus.h"

#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace WindowBus;

class TestWindowBus : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        qputenv("ZELVO_BUS_FOLDER", (dir.path() + "/bus").toLocal8Bit());
    }

    void frameCodec_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("expected");
        Message m;
        m.sender = 42;
        m.dwData = 1233;
        m.bytes = "hello";
        const QByteArray good = EncodeFrame(m);
        QByteArray badMagic = good;
        badMagic[0] = 'x';
        QByteArray badKind = good;
        badKind[2] = 9;
        QByteArray huge = good.left(HeaderSize);
        huge[20] = 0;
        huge[21] = 0;
        huge[22] = char(0xA0); // 10 MB
        QTest::newRow("complete") << good << int(Decode::Complete);
        QTest::newRow("header only") << good.left(10) << int(Decode::NeedMore);
        QTest::newRow("truncated payload") << good.left(good.size() - 1) << int(Decode::NeedMore);
        QTest::newRow("bad magic") << badMagic << int(Decode::Malformed);
        QTest::newRow("bad kind") << badKind << int(Decode::Malformed);
        QTest::newRow("oversize") << huge << int(Decode::Malformed);
    }

    void frameCodec()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, expected);
        Message out;
        QCOMPARE(int(DecodeFrame(bytes, out)), expected);
        if (expected == int(Decode::Complete)) {
            QCOMPARE(out.sender, 42);
            QCOMPARE(out.dwData, quint64(1233));
            QCOMPARE(out.bytes, QByteArray("hello"));
            QVERIFY(bytes.isEmpty());
        }
    }

    void flagsSurviveTheRoundTrip()
    {
        Message m;
        m.kind = MessageKind::Raise;
        m.hasStruct = false;
        m.nullData = true;
        QByteArray frame = EncodeFrame(m);
        Message out;
        QCOMPARE(DecodeFrame(frame, out), Decode::Complete);
        QCOMPARE(out.kind, MessageKind::Raise);
        QVERIFY(!out.hasStruct);
        QVERIFY(out.nullData);
    }

    void sendDeliversInOrderAndFinds()
    {
        Endpoint a(QStringLiteral("Receiver window"));
        QVERIFY(a.isListening());
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        for (int i = 0; i < 50; ++i)
            QVERIFY(SendCopyData(a.id(), 7, i, QByteArray::number(i)));
        QVERIFY(ShowWindow(a.id(), false));
        QTRY_COMPARE(spy.count(), 51);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(spy.at(i).at(0).value<Message>().bytes, QByteArray::number(i));
        QCOMPARE(spy.at(50).at(0).value<Message>().kind, MessageKind::Hide);
        QCOMPARE(FindWindow(QStringLiteral("Receiver window")), a.id());
        QCOMPARE(FindWindow(QStringLiteral("Receiver")), 0);
        QVERIFY(IsWindow(a.id()));
    }

    void missingReceiverFailsFast()
    {
        QElapsedTimer t;
        t.start();
        QVERIFY(!SendCopyData(999999999, 1, 0, "x"));
        QVERIFY(t.elapsed() < SendTimeoutMs);
        QVERIFY(!IsWindow(999999999));
    }

    void badFramesAreDroppedAndTheEndpointKeepsWorking()
    {
        Endpoint a(QStringLiteral("Robust"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const QString path = dir.path() + "/bus/" + QString::number(a.id());
        {
            // A peer that closes in the middle of a frame.
            QLocalSocket s;
            s.connectToServer(path);
            QVERIFY(s.waitForConnected(1000));
            Message m;
            m.bytes = "partial";
            s.write(EncodeFrame(m).left(HeaderSize + 3));
            s.waitForBytesWritten(1000);
        }
        {
            // A header announcing 10 MB.
            QLocalSocket s;
            s.connectToServer(path);
            QVERIFY(s.waitForConnected(1000));
            Message m;
            QByteArray frame = EncodeFrame(m);
            frame[22] = char(0xA0);
            s.write(frame + QByteArray(100000, 'x'));
            s.waitForBytesWritten(1000);
            s.waitForDisconnected(1000);
        }
        QVERIFY(SendCopyData(a.id(), 1, 5, "after"));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Message>().bytes, QByteArray("after"));
    }

    void peerOfAnotherUserIsRefused()
    {
        if (getuid() != 0)
            QSKIP("needs root to run a peer under another user id");
        Endpoint a(QStringLiteral("Guarded"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const QByteArray folder = QFile::encodeName(dir.path() + "/bus");
        const QByteArray path = folder + "/" + QByteArray::number(a.id());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        ::chmod(folder.constData(), 0755);
        ::chmod(path.constData(), 0777);
        Message foreign;
        foreign.bytes = "foreign";
        const QByteArray foreignFrame = EncodeFrame(foreign);
        const pid_t child = fork();
        if (child == 0) {
            // Plain system calls only: the forked child must not touch Qt's threads.
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un addr {};
            addr.sun_family = AF_UNIX;
            std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
                _exit(2);
            const QByteArray frame = foreignFrame;
            if (::write(fd, frame.constData(), frame.size()) != frame.size())
                _exit(0); // dropped at once
            pollfd pfd { fd, POLLIN, 0 };
            char ack = 0;
            const bool acked = poll(&pfd, 1, 1000) == 1 && ::read(fd, &ack, 1) == 1;
            _exit(acked ? 1 : 0);
        }
        int status = 0;
        // Keep the receiving thread's events flowing while the child talks.
        bool ended = false;
        QTRY_VERIFY((ended = ended || waitpid(child, &status, WNOHANG) == child));
        ::chmod(folder.constData(), 0700);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QCOMPARE(WEXITSTATUS(status), 0);
        QTest::qWait(100);
        QCOMPARE(spy.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestWindowBus)
#include "tst_windowbus.moc"
