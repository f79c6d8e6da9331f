/*
 * Exercises the window bus end to end: frames encoded and decoded in memory, then endpoints
 * listening on Unix sockets in a bus folder, with messages sent to them by id and caught by signal
 * spies. Forked processes and raw sockets play the misbehaving peers, and small scope classes
 * lower limits, change the environment or redirect stderr and put them back. The tests share one
 * temporary folder, named through an environment variable that must be set before the first
 * endpoint is made. Received messages are awaited with the QTRY macros, which keep the event loop
 * turning while they check.
 */
#include "CaptureProgramDriver.h"
#include "Codepage.h"
#include "WindowBus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace WindowBus;

namespace {

// Connects a plain socket to a bus socket path; the descriptor, or -1.
int connectTo(const QByteArray& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    // The address starts zeroed and the copy stops one byte short of the field, so the path always
    // ends in a zero. A path must fit in that field to name the right socket.
    sockaddr_un addr {};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.constData(), sizeof addr.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Both ends stay -1 when pipe() fails, and closing -1 does nothing but return an error. What is
// written to "in" is read from "out". The destructor closes both, so a Pipe is captured by
// reference and not copied.
struct Pipe {
    int out = -1, in = -1;
    Pipe()
    {
        int fds[2];
        if (pipe(fds) == 0) {
            out = fds[0];
            in = fds[1];
        }
    }
    ~Pipe()
    {
        ::close(out);
        ::close(in);
    }
};

// A forked process playing another program: plain system calls only (it must not touch Qt's
// threads), and none of our descriptors but the ones it is given (an inherited copy of a listening
// socket would keep that socket alive). Killed when the test ends, however it ends.
class Child {
public:
    // The body runs inside the constructor, in the forked copy of the process. Descriptors 0 to 2
    // stay open, so the child can still write to stderr. Leaving through _exit(0), even when the
    // body returns early, keeps the child from running on into the rest of the test and from
    // running the parent's destructors and exit handlers.
    template <typename Body> Child(Body body, std::initializer_list<int> keep)
    {
        pid = fork();
        if (pid == 0) {
            for (int fd = 3; fd < 65536; ++fd)
                if (std::find(keep.begin(), keep.end(), fd) == keep.end())
                    ::close(fd);
            body();
            _exit(0);
        }
    }
    ~Child()
    {
        // A failed fork leaves pid at -1, and kill(-1) would signal every process this user may
        // signal, so the check for a positive pid matters. A child already reaped is skipped
        // because its number may belong to another process by now.
        if (pid > 0 && !done) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    bool ended()
    {
        // waitpid reports an ended child once and fails afterwards, so the answer is kept in
        // "done". With WNOHANG it returns 0 while the child still runs, and the caller can go on
        // turning its event loop.
        done = done || waitpid(pid, nullptr, WNOHANG) == pid;
        return done;
    }

private:
    pid_t pid = -1;
    bool done = false;
};

// Lowers this process's soft limit of open files for a while.
class FileLimit {
public:
    // Descriptors already open go on working under a lower limit; only new ones are refused. The
    // minimum means a request above the current limit changes nothing, and the hard limit is kept,
    // so the old soft limit can be restored without privileges.
    explicit FileLimit(rlim_t most)
    {
        getrlimit(RLIMIT_NOFILE, &saved);
        rlimit lowered = saved;
        lowered.rlim_cur = std::min(saved.rlim_cur, most);
        setrlimit(RLIMIT_NOFILE, &lowered);
    }
    ~FileLimit() { setrlimit(RLIMIT_NOFILE, &saved); }

private:
    rlimit saved;
};

// Sets environment variables for a scope (an empty value unsets one) and puts them back after.
class EnvironmentScope {
public:
    EnvironmentScope(std::initializer_list<std::pair<const char*, QByteArray>> values)
    {
        for (const auto& [name, value] : values) {
            // qgetenv gives an empty value both for an empty variable and for one that is not set,
            // so the difference is saved beside it.
            saved.push_back({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }
    ~EnvironmentScope()
    {
        for (const Saved& s : saved) {
            if (s.set)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        // Only the pointer is kept, so a name must outlive the scope, as a string literal does.
        const char* name;
        QByteArray value;
        bool set;
    };
    std::vector<Saved> saved;
};

// Works on descriptor 2 itself, so whatever the process writes to stderr lands in the file,
// whether it comes from Qt, the C library or a system call.
class StderrToFile {
public:
    explicit StderrToFile(const QString& path)
    {
        saved = dup(2);
        const int fd
            = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // Descriptor 2 now refers to the open file by itself, so the first descriptor can be
        // closed.
        dup2(fd, 2);
        ::close(fd);
    }
    ~StderrToFile()
    {
        dup2(saved, 2);
        ::close(saved);
    }

private:
    int saved;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the one it is named after. Most tests make an endpoint with a title of
// their own, which goes away when the slot returns.
class TestWindowBus : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // Runs once before the other slots. The two tests of the fallback folders unset this variable
    // for their own scope and get it back afterwards.
    void initTestCase()
    {
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        qputenv("ZELVO_BUS_FOLDER", (dir.path() + "/bus").toLocal8Bit());
    }

    // Each malformed row changes one thing in an otherwise good frame: byte 0 for the magic, byte
    // 2 for the kind, byte 3 for the flags, bytes 20 and up for the payload length, lowest byte
    // first.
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
        // The length becomes 0xA0 << 16 = 10485760. No payload follows, so the decoder must refuse
        // on the header alone and not ask for more bytes.
        huge[22] = char(0xA0); // 10 MB
        QTest::newRow("complete") << good << int(Decode::Complete);
        // Ten bytes stop short of the length field at byte 20, so this is a header cut in the
        // middle.
        QTest::newRow("header only") << good.left(10) << int(Decode::NeedMore);
        QTest::newRow("truncated payload") << good.left(good.size() - 1) << int(Decode::NeedMore);
        QTest::newRow("bad magic") << badMagic << int(Decode::Malformed);
        QTest::newRow("bad kind") << badKind << int(Decode::Malformed);
        QTest::newRow("oversize") << huge << int(Decode::Malformed);
        QByteArray nullWithBytes = good;
        // Bit 0x02 says the data pointer was null, which contradicts the five payload bytes that
        // are still there.
        nullWithBytes[3] = 0x02;
        QTest::newRow("null data with bytes") << nullWithBytes << int(Decode::Malformed);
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
            // A complete frame is taken off the front of the buffer, which leaves it empty here as
            // nothing followed.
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
        // Fifty data messages and the hide request make 51, all through the same signal.
        QTRY_COMPARE(spy.count(), 51);
        for (int i = 0; i < 50; ++i)
            QCOMPARE(spy.at(i).at(0).value<Message>().bytes, QByteArray::number(i));
        QCOMPARE(spy.at(50).at(0).value<Message>().kind, MessageKind::Hide);
        QCOMPARE(FindWindow(QStringLiteral("Receiver window")), a.id());
        // A title matches only as a whole; its beginning is not enough, and 0 means no window was
        // found.
        QCOMPARE(FindWindow(QStringLiteral("Receiver")), 0);
        QVERIFY(IsWindow(a.id()));
    }

    // Posted messages reach their window in order without the caller waiting; a window that takes
    // the connection and never answers holds up only its own messages.
    void postDeliversInOrderPastASilentWindow()
    {
        // A socket file named after an id is all a sender needs to take it for a window, so this
        // plays window 424242 without an endpoint.
        const QByteArray silentPath = QFile::encodeName(BusFolder() + "/424242");
        const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr {};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, silentPath.constData(), sizeof addr.sun_path - 1);
        ::unlink(silentPath.constData());
        // bind creates the socket file and fails if the path exists, hence the unlink before it.
        QVERIFY(::bind(silent, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0);
        QVERIFY(::listen(silent, 16) == 0); // connections wait in the backlog, never answered

        Endpoint a(QStringLiteral("Posted to"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < 5; ++i) {
            // The silent window's message goes first in each round, so in a single shared queue
            // every message for the other window would be stuck behind one that is never answered.
            PostCopyData(424242, 7, i, QByteArray::number(i));
            PostCopyData(a.id(), 7, i, QByteArray::number(i));
        }
        PostShowWindow(a.id(), false);
        // Eleven posts within 200 ms: none of them may wait for an answer.
        QVERIFY(clock.elapsed() < 200);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 6, 1500); // before the silent window's first limit
        for (int i = 0; i < 5; ++i)
            QCOMPARE(spy.at(i).at(0).value<Message>().bytes, QByteArray::number(i));
        QCOMPARE(spy.at(5).at(0).value<Message>().kind, MessageKind::Hide);
        ::close(silent);
        ::unlink(silentPath.constData());
    }

    // With no runtime folder and a bus folder in the temporary folder that is not ours alone, both
    // ends of the capture link meet in the private fallback under the home folder.
    void plantedTemporaryFolderFallsBackUnderHome_data()
    {
        QTest::addColumn<QString>("plant");
        QTest::newRow("open to others") << "mode 0755";
        QTest::newRow("a link to a folder of ours") << "link";
        // Giving a folder to another user takes root, so this row exists only then.
        if (geteuid() == 0)
            QTest::newRow("another user's") << "owner nobody";
    }

    void plantedTemporaryFolderFallsBackUnderHome()
    {
        QFETCH(QString, plant);
        QTemporaryDir tmp;
        QTemporaryDir home;
        QVERIFY(tmp.isValid() && home.isValid());
        // Declared after the two folders and before the endpoint, so the old environment returns
        // only once the endpoint is gone, and the folders outlast both.
        const EnvironmentScope env({ { "ZELVO_BUS_FOLDER", QByteArray() },
            { "XDG_RUNTIME_DIR", QByteArray() }, { "XDG_CACHE_HOME", QByteArray() },
            { "TMPDIR", tmp.path().toLocal8Bit() }, { "HOME", home.path().toLocal8Bit() } });
        const QString planted = tmp.path() + "/zelvo-bus-" + QString::number(getuid());
        const QByteArray plantedPath = QFile::encodeName(planted);
        if (plant == "link") {
            // The link's target is a folder of ours with mode 0700, so the link itself is the only
            // reason left to refuse it.
            QVERIFY(QDir().mkpath(tmp.path() + "/elsewhere"));
            ::chmod(QFile::encodeName(tmp.path() + "/elsewhere").constData(), 0700);
            QVERIFY(::symlink("elsewhere", plantedPath.constData()) == 0);
        } else {
            // The umask can take bits away from the mode given to mkdir, so chmod sets it exactly.
            QVERIFY(::mkdir(plantedPath.constData(), 0755) == 0);
            ::chmod(plantedPath.constData(), 0755);
            if (plant == "owner nobody") {
                // Mode 0700 after the change of owner leaves the foreign owner as the only thing
                // wrong with the folder.
                QVERIFY(::chown(plantedPath.constData(), 65534, 65534) == 0);
                ::chmod(plantedPath.constData(), 0700);
            }
        }

        const QString folder = BusFolder();
        QVERIFY2(folder.startsWith(home.path() + "/.cache/zelvo-bus-"), qPrintable(folder));
        QCOMPARE(FolderProblem(), QString());
        struct stat st;
        // lstat does not follow links, so a link in place of the folder would show its own mode
        // and not pass for 0700.
        QVERIFY(::lstat(QFile::encodeName(folder).constData(), &st) == 0);
        QCOMPARE(int(st.st_mode & 0777), 0700);

        // The stand-in capture program, another process, finds the window and is found.
        Endpoint main(QStringLiteral("main window"));
        QVERIFY(main.isListening());
        QSignalSpy spy(&main, &Endpoint::messageReceived);
        CaptureProgram capture(tmp.path(), main.id());
        const qint64 captureId = capture.id();
        QVERIFY(captureId > 0);
        QVERIFY(QFileInfo::exists(folder + "/" + QString::number(captureId)));
        capture.send("report " + tmp.path() + "/IMG_0001.jpg");
        QTRY_COMPARE(spy.count(), 1);
        const QByteArray bytes = spy.at(0).at(0).value<Message>().bytes;
        // A report carries its path as UTF-16 and a QChar takes two bytes, so the character count
        // is half the byte count.
        QCOMPARE(QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2),
            tmp.path() + "/IMG_0001.jpg");
        // The other direction uses GBK bytes, and the capture program must print the folder it
        // decoded from them.
        QVERIFY(SendCopyData(captureId, main.id(), 1, ToGbk("/x/扫描")));
        QVERIFY(capture.waitFor("folder /x/扫描"));
        // The planted folder is left as it was.
        QVERIFY(::lstat(plantedPath.constData(), &st) == 0);
        if (plant != "link")
            QCOMPARE(
                QDir(planted).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // When neither folder is private there is no bus, and the programs can say which were tried.
    void noPrivateFolderIsSaid()
    {
        QTemporaryDir tmp;
        QTemporaryDir home;
        const EnvironmentScope env({ { "ZELVO_BUS_FOLDER", QByteArray() },
            { "XDG_RUNTIME_DIR", QByteArray() }, { "XDG_CACHE_HOME", QByteArray() },
            { "TMPDIR", tmp.path().toLocal8Bit() }, { "HOME", home.path().toLocal8Bit() } });
        const QString planted = tmp.path() + "/zelvo-bus-" + QString::number(getuid());
        // With a usual umask of 022, mkdir alone would make this 0755; chmod opens it to everyone.
        QVERIFY(::mkdir(QFile::encodeName(planted).constData(), 0777) == 0);
        ::chmod(QFile::encodeName(planted).constData(), 0777);
        QVERIFY(QDir().mkpath(home.path() + "/.cache"));
        const QString homeFolder = home.path() + "/.cache/zelvo-bus-" + QSysInfo::machineHostName();
        // The home folder's candidate leads to the planted one, so both places the bus would try
        // are refused. The temporary one is named after the user id, the home one after the host.
        QVERIFY(::symlink(QFile::encodeName(planted).constData(),
                    QFile::encodeName(homeFolder).constData())
            == 0);
        QCOMPARE(BusFolder(), QString());
        QVERIFY2(FolderProblem().contains(planted) && FolderProblem().contains(homeFolder),
            qPrintable(FolderProblem()));
        Endpoint lonely(QStringLiteral("lonely"));
        QVERIFY(!lonely.isListening());
        QVERIFY(!SendCopyData(lonely.id(), 1, 1, "x"));
    }

    void missingReceiverFailsFast()
    {
        QElapsedTimer t;
        t.start();
        // No socket bears this id, so the send has to fail at once and not use up its time limit.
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
            // A whole header and three of the seven bytes it announces, before the socket closes
            // at the end of the block.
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
            // This sets the announced length to 10485760 bytes, of which 100000 are sent.
            frame[22] = char(0xA0);
            s.write(frame + QByteArray(100000, 'x'));
            s.waitForBytesWritten(1000);
            s.waitForDisconnected(1000);
        }
        QVERIFY(SendCopyData(a.id(), 1, 5, "after"));
        // Exactly one message: neither of the bad frames may have come through as one.
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Message>().bytes, QByteArray("after"));
    }

    // A sender that goes without reading its acknowledgements (it hung up, or only ever writes):
    // the write of the first one fails and ends the connection. That frame arrived whole and is
    // handed over, and the endpoint goes on.
    void senderThatTakesNoAcknowledgementIsLetGo()
    {
        Endpoint a(QStringLiteral("Unheard"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const int fd = connectTo(QFile::encodeName(dir.path() + "/bus/" + QString::number(a.id())));
        QVERIFY(fd >= 0);
        // After this the other end's writes on the connection fail, while this end can still send.
        QCOMPARE(::shutdown(fd, SHUT_RD), 0);
        Message m;
        m.bytes = "first";
        const QByteArray frames = EncodeFrame(m) + EncodeFrame(m);
        QCOMPARE(::send(fd, frames.constData(), size_t(frames.size()), MSG_NOSIGNAL),
            ssize_t(frames.size()));
        // No events are asked for, as poll reports a hang-up regardless. It comes once the
        // receiver has closed its end too, so the wait shows that the endpoint ended the
        // connection.
        pollfd hangUp { fd, 0, 0 };
        QCOMPARE(::poll(&hangUp, 1, 5000), 1);
        QVERIFY(hangUp.revents & POLLHUP);
        ::close(fd);
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.at(0).at(0).value<Message>().bytes, QByteArray("first"));
        QVERIFY(SendCopyData(a.id(), 1, 2, "after"));
        // Whether the second frame was handed over is left open, so the last message is compared
        // and not a count.
        QTRY_COMPARE(spy.last().at(0).value<Message>().bytes, QByteArray("after"));
    }

    void halfFrameIsDroppedAfterTheSendLimit()
    {
        Endpoint a(QStringLiteral("Patient"));
        QLocalSocket s;
        s.connectToServer(dir.path() + "/bus/" + QString::number(a.id()));
        QVERIFY(s.waitForConnected(1000));
        QElapsedTimer t;
        t.start();
        s.write(EncodeFrame(Message()).left(HeaderSize / 2));
        QVERIFY(s.waitForBytesWritten(1000));
        QVERIFY(s.waitForDisconnected(SendTimeoutMs + 3000));
        // The connection must not end early either; 200 ms allow for coarse timers.
        QVERIFY(t.elapsed() >= SendTimeoutMs - 200);
    }

    // A program that opens connection after connection and sends half a frame on each must not
    // run the receiver out of file descriptors (which stops Qt's server for good).
    void heldHalfFramesDoNotSilenceTheWindow()
    {
        Endpoint a(QStringLiteral("Flooded"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const QByteArray path = QFile::encodeName(dir.path() + "/bus/" + QString::number(a.id()));
        const QByteArray half = EncodeFrame(Message()).left(HeaderSize / 2);
        // More connections than the 1024 descriptors the receiver is limited to below, so it
        // cannot keep them all.
        constexpr int held = 1100;
        // Declared before the child, so the child is killed before the pipes close. One tells the
        // parent that the connections are made, the other blocks the child so that they stay open.
        Pipe ready, release;
        Child child(
            [&] {
                rlimit limit;
                getrlimit(RLIMIT_NOFILE, &limit);
                // Raises the soft limit to 4096, or to the hard limit if that is lower, and never
                // reduces it. A soft limit of 1024 would not hold 1100 connections.
                limit.rlim_cur
                    = std::max<rlim_t>(limit.rlim_cur, std::min<rlim_t>(limit.rlim_max, 4096));
                setrlimit(RLIMIT_NOFILE, &limit);
                for (int i = 0; i < held; ++i) {
                    // The descriptor is deliberately not closed: an open connection with half a
                    // frame on it is what the receiver has to cope with.
                    const int fd = connectTo(path);
                    if (fd >= 0)
                        (void)::send(fd, half.constData(), half.size(), MSG_NOSIGNAL);
                }
                (void)::write(ready.in, "r", 1);
                char c;
                (void)::read(release.out, &c, 1); // hold everything until the parent is done
            },
            { ready.in, release.out });
        // The receiver's own limit, as a desktop session sets it.
        FileLimit limit(1024);
        pollfd pfd { ready.out, POLLIN, 0 };
        // poll returns at once, so between checks the event loop keeps turning for the endpoint.
        QTRY_VERIFY_WITH_TIMEOUT(poll(&pfd, 1, 0) == 1, 30000);
        QVERIFY(SendCopyData(a.id(), 1, 2, "still here"));
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<Message>().bytes, QByteArray("still here"));
    }

    // When accepting fails for want of file descriptors, Qt closes the server and removes its
    // socket; the endpoint listens again as soon as it can, trying again until it can.
    void listensAgainAfterTheServerStops()
    {
        Endpoint a(QStringLiteral("Resilient"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const QByteArray path = QFile::encodeName(dir.path() + "/bus/" + QString::number(a.id()));
        Pipe go;
        Child child(
            [&] {
                char c;
                // The child waits for the byte so that its connections arrive only after the
                // parent's limit is down. If the parent goes away, read returns 0 and the child
                // ends.
                if (::read(go.out, &c, 1) != 1)
                    return;
                for (int i = 0; i < 8; ++i)
                    connectTo(path);
                usleep(300000);
            },
            { go.out });
        const QString log = dir.path() + "/stderr.txt";
        // Opened before the limit drops, since redirecting stderr needs new descriptors.
        StderrToFile capture(log);
        {
            // Leave the receiver no descriptor to accept or to listen with.
            FileLimit limit(0);
            (void)::write(go.in, "g", 1);
            QTRY_VERIFY_WITH_TIMEOUT(child.ended(), 10000);
            // The child is gone but the limit still holds, so attempts to listen again in this
            // time fail and have to be repeated.
            QTest::qWait(1500);
        }
        // The send itself is repeated until the endpoint is back, for up to five seconds.
        QTRY_VERIFY_WITH_TIMEOUT(SendCopyData(a.id(), 1, 2, "again"), 5000);
        QTRY_VERIFY(!spy.isEmpty());
        QCOMPARE(spy.last().at(0).value<Message>().bytes, QByteArray("again"));
        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray logged = file.readAll();
        QVERIFY2(logged.contains("stopped listening"), logged.constData());
        QVERIFY2(logged.contains("is listening again"), logged.constData());
    }

    void peerOfAnotherUserIsRefused()
    {
        if (getuid() != 0)
            QSKIP("needs root to run a peer under another user id");
        Endpoint a(QStringLiteral("Guarded"));
        QSignalSpy spy(&a, &Endpoint::messageReceived);
        const QByteArray folder = QFile::encodeName(dir.path() + "/bus");
        // The folders and the socket are opened to all, so that file permissions do not stop the
        // peer and the refusal has to come from the endpoint. The folders are closed again before
        // the results are compared.
        const QByteArray path = folder + "/" + QByteArray::number(a.id());
        ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
        ::chmod(folder.constData(), 0755);
        ::chmod(path.constData(), 0777);
        Message foreign;
        foreign.bytes = "foreign";
        const QByteArray foreignFrame = EncodeFrame(foreign);
        // A plain fork, because the exit status carries the result: 0 for no acknowledgement, 1
        // for one received, 2 for a failed connect, 3 for a failed change of user. The group is
        // changed first, as the right to do so goes with the root user id.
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
            // A connection closed by the receiver also wakes poll, but read then returns 0, which
            // does not count as an acknowledgement.
            const bool acked = poll(&pfd, 1, 1000) == 1 && ::read(fd, &ack, 1) == 1;
            _exit(acked ? 1 : 0);
        }
        int status = 0;
        // Keep the receiving thread's events flowing while the child talks.
        bool ended = false;
        // The macro may evaluate its condition again after it has held, and a second waitpid for
        // the same child would fail, so the result is latched in "ended".
        QTRY_VERIFY((ended = ended || waitpid(child, &status, WNOHANG) == child));
        ::chmod(folder.constData(), 0700);
        ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
        QCOMPARE(WEXITSTATUS(status), 0);
        // Gives a message that was wrongly accepted time to reach the spy before the count is
        // taken.
        QTest::qWait(100);
        QCOMPARE(spy.count(), 0);
    }
};

// Runs with a QCoreApplication, so sockets and timers have an event loop and no display is needed.
QTEST_GUILESS_MAIN(TestWindowBus)
#include "tst_windowbus.moc"
