#include "WindowBus.h"

#include "AtomicFile.h"
#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMutex>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace WindowBus {

static constexpr quint16 Magic = 0x5A42;
static constexpr quint8 FlagNoStruct = 0x01;
static constexpr quint8 FlagNullData = 0x02;
static constexpr char Ack = 0x06;

QByteArray EncodeFrame(const Message& m)
{
    QByteArray frame(HeaderSize, '\0');
    uchar* p = reinterpret_cast<uchar*>(frame.data());
    qToLittleEndian<quint16>(Magic, p);
    p[2] = static_cast<quint8>(m.kind);
    p[3] = (m.hasStruct ? 0 : FlagNoStruct) | (m.nullData ? FlagNullData : 0);
    qToLittleEndian<qint64>(m.sender, p + 4);
    qToLittleEndian<quint64>(m.dwData, p + 12);
    qToLittleEndian<quint32>(static_cast<quint32>(m.bytes.size()), p + 20);
    frame.append(m.bytes);
    return frame;
}

Decode DecodeFrame(QByteArray& buffer, Message& m)
{
    if (buffer.size() < HeaderSize)
        return Decode::NeedMore;
    const uchar* p = reinterpret_cast<const uchar*>(buffer.constData());
    const quint8 kind = p[2];
    const quint32 count = qFromLittleEndian<quint32>(p + 20);
    if (qFromLittleEndian<quint16>(p) != Magic || kind < 1 || kind > 4 || count > MaxPayload)
        return Decode::Malformed;
    // Null data cannot carry bytes.
    if ((p[3] & FlagNullData) && count != 0)
        return Decode::Malformed;
    if (buffer.size() < HeaderSize + static_cast<qsizetype>(count))
        return Decode::NeedMore;
    m.kind = static_cast<MessageKind>(kind);
    m.hasStruct = !(p[3] & FlagNoStruct);
    m.nullData = p[3] & FlagNullData;
    m.sender = qFromLittleEndian<qint64>(p + 4);
    m.dwData = qFromLittleEndian<quint64>(p + 12);
    m.bytes = buffer.mid(HeaderSize, count);
    buffer.remove(0, HeaderSize + count);
    return Decode::Complete;
}

// Room in a local socket's path (108 bytes with the terminating zero) for "/", the longest window
// id and ".title".
static bool fitsSocketPaths(const QString& folder)
{
    return QFile::encodeName(folder).size() + 1 + 20 + 6 < 108;
}

static QMutex problemMutex;
static QString folderProblem;

static QString findBusFolder(QString* problem)
{
    const QString chosen = QString::fromLocal8Bit(qgetenv("ZELVO_BUS_FOLDER"));
    if (!chosen.isEmpty()) {
        const QString folder = PrivateFolder(chosen);
        if (folder.isEmpty())
            *problem = chosen;
        return folder;
    }
    const QString runtime = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        const QString folder = PrivateFolder(runtime + QStringLiteral("/zelvo-bus"));
        if (!folder.isEmpty() && fitsSocketPaths(folder))
            return folder;
    }
    // Every program of the user walks the same way, so they all meet in the same folder.
    const QString folder = PrivateFallbackFolder(QStringLiteral("zelvo-bus"), problem);
    if (!folder.isEmpty() && !fitsSocketPaths(folder)) {
        *problem = folder;
        return QString();
    }
    return folder;
}

QString BusFolder()
{
    QString problem;
    const QString folder = findBusFolder(&problem);
    const QMutexLocker lock(&problemMutex);
    folderProblem = folder.isEmpty() ? problem : QString();
    return folder;
}

QString FolderProblem()
{
    BusFolder();
    const QMutexLocker lock(&problemMutex);
    return folderProblem;
}

static QString socketPath(const QString& folder, qint64 id)
{
    return folder + QLatin1Char('/') + QString::number(id);
}

static bool peerIsSameUser(QLocalSocket* socket)
{
    struct ucred cred;
    socklen_t len = sizeof cred;
    const int fd = static_cast<int>(socket->socketDescriptor());
    if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0)
        return false;
    return cred.uid == getuid();
}

// Lives on the endpoint's reading thread: accepts, reads, acknowledges, forwards.
//
// A sender writes its frame at once, so a connection that has not completed a frame within the
// send limit is dropped, and a new connection beyond the cap pushes out the one that has waited
// longest: a program holding connections open can neither run us out of file descriptors nor
// keep other senders out.
class EndpointWorker : public QObject {
    Q_OBJECT
public:
    explicit EndpointWorker(QString path)
        : path(std::move(path))
    {
        // A child, so it moves to the reading thread with the worker.
        retry = new QTimer(this);
        retry->setInterval(RetryListenMs);
        connect(retry, &QTimer::timeout, this, &EndpointWorker::listenAgain);
    }

    ~EndpointWorker() override { stopWatching(); }

    bool listen()
    {
        stopWatching();
        delete server;
        server = new QLocalServer(this);
        server->setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(path);
        if (!server->listen(path))
            return false;
        connect(server, &QLocalServer::newConnection, this, &EndpointWorker::accept);
        watchServer();
        return true;
    }

    void close()
    {
        retry->stop();
        stopWatching();
        if (server)
            server->close();
        QLocalServer::removeServer(path);
    }

signals:
    void received(const WindowBus::Message& message);

private:
    struct Connection {
        QLocalSocket* socket;
        QByteArray buffer;
        QTimer* deadline;
    };

    // Qt's server stops for good when an accept fails (no file descriptor left) and removes its
    // socket file, without a signal. A second notifier on a copy of the listening descriptor
    // still sees the connection whose accept failed, so the stop is noticed at once.
    void watchServer()
    {
        watchFd = ::fcntl(static_cast<int>(server->socketDescriptor()), F_DUPFD_CLOEXEC, 0);
        if (watchFd < 0)
            return;
        watcher = new QSocketNotifier(watchFd, QSocketNotifier::Read, this);
        connect(watcher, &QSocketNotifier::activated, this, [this] {
            if (server && !server->isListening())
                serverStopped();
        });
    }

    void stopWatching()
    {
        delete watcher;
        watcher = nullptr;
        if (watchFd >= 0)
            ::close(watchFd);
        watchFd = -1;
    }

    void serverStopped()
    {
        std::fprintf(stderr, "WindowBus: %s stopped listening (%s); listening again\n",
            qPrintable(path), qPrintable(server->errorString()));
        listenAgain();
    }

    void listenAgain()
    {
        if (listen()) {
            if (retry->isActive())
                std::fprintf(stderr, "WindowBus: %s is listening again\n", qPrintable(path));
            retry->stop();
        } else if (!retry->isActive()) {
            std::fprintf(stderr, "WindowBus: cannot listen on %s (%s); trying again\n",
                qPrintable(path), qPrintable(server->errorString()));
            retry->start();
        }
    }

    void accept()
    {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            socket->setParent(this); // open connections outlive a server that is replaced
            if (!peerIsSameUser(socket)) {
                std::fprintf(stderr, "WindowBus: refused a peer of another user\n");
                socket->abort();
                socket->deleteLater();
                continue;
            }
            if (open.size() >= MaxOpenConnections)
                drop(open.front().socket, "too many open connections");
            // Qt then reads no more than one frame ahead of what has been taken.
            socket->setReadBufferSize(HeaderSize + MaxPayload);
            auto* deadline = new QTimer(socket);
            deadline->setSingleShot(true);
            connect(deadline, &QTimer::timeout, this,
                [this, socket] { drop(socket, "no complete frame within the send limit"); });
            deadline->start(SendTimeoutMs);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { read(socket); });
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] { forget(socket); });
            open.push_back({ socket, QByteArray(), deadline });
            read(socket);
        }
    }

    std::vector<Connection>::iterator find(QLocalSocket* socket)
    {
        return std::find_if(
            open.begin(), open.end(), [socket](const Connection& c) { return c.socket == socket; });
    }

    void read(QLocalSocket* socket)
    {
        auto c = find(socket);
        if (c == open.end())
            return;
        c->buffer.append(socket->readAll());
        for (;;) {
            Message m;
            const Decode d = DecodeFrame(c->buffer, m);
            if (d == Decode::NeedMore)
                break;
            if (d == Decode::Malformed) {
                drop(socket, "malformed or oversize frame");
                return;
            }
            socket->write(&Ack, 1);
            socket->flush();
            // A completed frame starts the wait anew and moves the connection to the back of the
            // line that the cap pushes out from.
            c->deadline->start(SendTimeoutMs);
            std::rotate(c, c + 1, open.end());
            c = open.end() - 1;
            emit received(m);
        }
    }

    bool forget(QLocalSocket* socket)
    {
        const auto c = find(socket);
        if (c == open.end())
            return false;
        c->deadline->stop();
        open.erase(c);
        socket->disconnect(this);
        socket->deleteLater();
        return true;
    }

    void drop(QLocalSocket* socket, const char* reason)
    {
        if (!forget(socket))
            return;
        socket->abort();
        // A flood of connections must not become a flood of lines: one a second at most.
        ++dropped;
        if (!lastDropLine.isValid() || lastDropLine.elapsed() >= 1000) {
            std::fprintf(
                stderr, "WindowBus: dropped %d connection(s) (the latest: %s)\n", dropped, reason);
            dropped = 0;
            lastDropLine.start();
        }
    }

    static constexpr int MaxOpenConnections = 32;
    static constexpr int RetryListenMs = 1000;

    QString path;
    QLocalServer* server = nullptr;
    QSocketNotifier* watcher = nullptr;
    int watchFd = -1;
    QTimer* retry = nullptr;
    std::vector<Connection> open;
    int dropped = 0;
    QElapsedTimer lastDropLine;
};

class EndpointServer {
public:
    QThread thread;
    EndpointWorker* worker = nullptr;
    QString titlePath;

    ~EndpointServer()
    {
        if (worker) {
            QMetaObject::invokeMethod(worker, [w = worker] { w->close(); delete w; },
                Qt::BlockingQueuedConnection);
        }
        thread.quit();
        thread.wait();
        if (!titlePath.isEmpty())
            QFile::remove(titlePath);
    }
};

static qint64 nextWindowId()
{
    static int registered = 0;
    const qint64 pid = getpid();
    return registered++ == 0 ? pid : (pid << 8) | registered;
}

Endpoint::Endpoint(const QString& title, QObject* parent)
    : QObject(parent)
    , server(std::make_unique<EndpointServer>())
{
    qRegisterMetaType<WindowBus::Message>();
    windowId = nextWindowId();
    const QString folder = BusFolder();
    if (folder.isEmpty())
        return;
    server->worker = new EndpointWorker(socketPath(folder, windowId));
    server->worker->moveToThread(&server->thread);
    connect(server->worker, &EndpointWorker::received, this, &Endpoint::messageReceived,
        Qt::QueuedConnection);
    server->thread.setObjectName(QStringLiteral("WindowBus"));
    server->thread.start();
    QMetaObject::invokeMethod(server->worker, [this] { listening = server->worker->listen(); },
        Qt::BlockingQueuedConnection);
    server->titlePath = socketPath(folder, windowId) + QStringLiteral(".title");
    setTitle(title);
}

Endpoint::~Endpoint() = default;

void Endpoint::setTitle(const QString& title)
{
    if (server->titlePath.isEmpty())
        return;
    WriteFileAtomically(server->titlePath, title.toUtf8());
}

bool Send(qint64 target, const Message& message)
{
    const QString folder = BusFolder();
    if (target <= 0 || folder.isEmpty() || message.bytes.size() > MaxPayload)
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath(folder, target));
    if (!socket.waitForConnected(SendTimeoutMs))
        return false;
    socket.write(EncodeFrame(message));
    if (!socket.waitForBytesWritten(SendTimeoutMs))
        return false;
    QByteArray reply;
    while (reply.isEmpty()) {
        if (!socket.waitForReadyRead(SendTimeoutMs))
            return false;
        reply = socket.read(1);
    }
    socket.disconnectFromServer();
    return reply.at(0) == Ack;
}

// Hands posted messages over on a thread of its own without ever blocking it: each window has its
// line of waiting messages and at most one in flight, so a window that does not answer holds up
// only its own line, and only for the send limit each.
class Poster : public QObject {
public:
    static constexpr int MaxWaiting = 32;

    void post(qint64 target, const Message& message)
    {
        Line& line = lines[target];
        if (line.waiting.size() >= MaxWaiting) {
            line.waiting.pop_front();
            std::fprintf(stderr, "WindowBus: window %lld is behind; dropped its oldest message\n",
                static_cast<long long>(target));
        }
        line.waiting.push_back(message);
        if (!line.socket)
            next(target);
    }

private:
    struct Line {
        std::deque<Message> waiting;
        QLocalSocket* socket = nullptr;
        QTimer* deadline = nullptr;
    };

    void next(qint64 target)
    {
        Line& line = lines[target];
        if (line.waiting.empty()) {
            lines.remove(target);
            return;
        }
        const Message message = line.waiting.front();
        line.waiting.pop_front();
        const QString folder = BusFolder();
        if (folder.isEmpty() || message.bytes.size() > MaxPayload) {
            next(target);
            return;
        }
        auto* socket = new QLocalSocket(this);
        auto* deadline = new QTimer(socket);
        line.socket = socket;
        line.deadline = deadline;
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, target, socket] {
            std::fprintf(stderr,
                "WindowBus: window %lld did not answer within %d ms; gave up on the message\n",
                static_cast<long long>(target), SendTimeoutMs);
            finish(target, socket);
        });
        connect(socket, &QLocalSocket::connected, socket,
            [socket, frame = EncodeFrame(message)] { socket->write(frame); });
        connect(socket, &QLocalSocket::readyRead, this, [this, target, socket] {
            if (socket->bytesAvailable() > 0)
                finish(target, socket);
        });
        // A missing window is a failed send, as for Send: nothing to say.
        connect(socket, &QLocalSocket::errorOccurred, this,
            [this, target, socket](QLocalSocket::LocalSocketError) { finish(target, socket); });
        deadline->start(SendTimeoutMs);
        socket->connectToServer(socketPath(folder, target));
    }

    void finish(qint64 target, QLocalSocket* socket)
    {
        const auto line = lines.find(target);
        if (line == lines.end() || line->socket != socket)
            return;
        line->socket = nullptr;
        line->deadline = nullptr;
        socket->disconnect(this);
        socket->abort();
        socket->deleteLater();
        next(target);
    }

    QHash<qint64, Line> lines;
};

struct PosterThread {
    QThread thread;
    Poster* poster = nullptr;
};

static QMutex posterMutex;
static PosterThread* posterThread = nullptr;

// Ends with the application: what is still waiting then is dropped.
static void stopPoster()
{
    const QMutexLocker lock(&posterMutex);
    if (!posterThread)
        return;
    QMetaObject::invokeMethod(
        posterThread->poster, [p = posterThread->poster] { delete p; },
        Qt::BlockingQueuedConnection);
    posterThread->thread.quit();
    posterThread->thread.wait();
    delete posterThread;
    posterThread = nullptr;
}

void Post(qint64 target, const Message& message)
{
    if (target <= 0)
        return;
    if (!QCoreApplication::instance()) {
        Send(target, message);
        return;
    }
    const QMutexLocker lock(&posterMutex);
    if (!posterThread) {
        posterThread = new PosterThread;
        posterThread->poster = new Poster;
        posterThread->poster->moveToThread(&posterThread->thread);
        posterThread->thread.setObjectName(QStringLiteral("WindowBus post"));
        posterThread->thread.start();
        qAddPostRoutine(stopPoster);
    }
    QMetaObject::invokeMethod(
        posterThread->poster,
        [p = posterThread->poster, target, message] { p->post(target, message); },
        Qt::QueuedConnection);
}

void PostCopyData(qint64 target, qint64 sender, quint64 dwData, const QByteArray& bytes)
{
    Message m;
    m.kind = MessageKind::CopyData;
    m.sender = sender;
    m.dwData = dwData;
    m.bytes = bytes;
    Post(target, m);
}

void PostShowWindow(qint64 target, bool show)
{
    Message m;
    m.kind = show ? MessageKind::Show : MessageKind::Hide;
    m.hasStruct = false;
    Post(target, m);
}

void PostRaiseWindow(qint64 target)
{
    Message m;
    m.kind = MessageKind::Raise;
    m.hasStruct = false;
    Post(target, m);
}

bool SendCopyData(qint64 target, qint64 sender, quint64 dwData, const QByteArray& bytes)
{
    Message m;
    m.kind = MessageKind::CopyData;
    m.sender = sender;
    m.dwData = dwData;
    m.bytes = bytes;
    return Send(target, m);
}

static bool sendBare(qint64 target, MessageKind kind)
{
    Message m;
    m.kind = kind;
    m.hasStruct = false;
    return Send(target, m);
}

bool ShowWindow(qint64 target, bool show)
{
    return sendBare(target, show ? MessageKind::Show : MessageKind::Hide);
}

bool RaiseWindow(qint64 target) { return sendBare(target, MessageKind::Raise); }

bool IsWindow(qint64 id)
{
    const QString folder = BusFolder();
    if (id <= 0 || folder.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(socketPath(folder, id));
    const bool alive = socket.waitForConnected(500);
    socket.abort();
    return alive;
}

qint64 FindWindow(const QString& title)
{
    const QString folder = BusFolder();
    if (folder.isEmpty())
        return 0;
    const QStringList titles = QDir(folder).entryList({ QStringLiteral("*.title") }, QDir::Files);
    for (const QString& name : titles) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly) || QString::fromUtf8(file.read(4096)) != title)
            continue;
        const qint64 id = name.chopped(6).toLongLong();
        if (IsWindow(id))
            return id;
    }
    return 0;
}

} // namespace WindowBus

#include "WindowBus.moc"
