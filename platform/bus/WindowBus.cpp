#include "WindowBus.h"

#include "AtomicFile.h"
#include "BusSocket.h"
#include "PrivateFolder.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <map>
#include <memory>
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

// Lives on the endpoint's reading thread: accepts, reads, acknowledges, forwards.
//
// A sender writes its frame at once, so a connection that has not completed a frame within the
// send limit is dropped, and a new connection beyond the cap pushes out the one that has waited
// longest: a program holding connections open can neither run us out of file descriptors nor
// keep other senders out. No more than one frame is read ahead of what has been taken.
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

    ~EndpointWorker() override { stopListening(); }

    bool listen()
    {
        stopListening();
        listener = BusSocket::Listen(path);
        if (!listener.isValid()) {
            failure = qt_error_string(errno);
            return false;
        }
        listenNotifier = new QSocketNotifier(listener.get(), QSocketNotifier::Read, this);
        connect(listenNotifier, &QSocketNotifier::activated, this, &EndpointWorker::accept);
        return true;
    }

    void close()
    {
        retry->stop();
        stopListening();
        QFile::remove(path);
    }

signals:
    void received(const WindowBus::Message& message);

private:
    // Notifier and timer are children of the worker, let go of with deleteLater: a connection may
    // end inside its own notifier's signal.
    struct Connection {
        BusSocket::Descriptor socket;
        QSocketNotifier* notifier = nullptr;
        QTimer* deadline = nullptr;
        QByteArray buffer;

        ~Connection()
        {
            notifier->setEnabled(false);
            notifier->deleteLater();
            deadline->stop();
            deadline->deleteLater();
        }
    };

    void stopListening()
    {
        if (listenNotifier) {
            listenNotifier->setEnabled(false);
            listenNotifier->deleteLater();
            listenNotifier = nullptr;
        }
        listener.reset();
    }

    // Accepting failed for want of file descriptors: the listening socket is given up and made
    // anew as soon as descriptors can be had, so a waiting connection does not wake us in a loop.
    void serverStopped()
    {
        std::fprintf(stderr, "WindowBus: %s stopped listening (%s); listening again\n",
            qPrintable(path), qPrintable(qt_error_string(errno)));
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
                qPrintable(path), qPrintable(failure));
            retry->start();
        }
    }

    void accept()
    {
        for (;;) {
            BusSocket::Descriptor socket = BusSocket::Accept(listener.get());
            if (!socket.isValid()) {
                if (errno != EAGAIN && errno != EWOULDBLOCK && errno != ECONNABORTED)
                    serverStopped();
                return;
            }
            if (!BusSocket::PeerIsSameUser(socket.get())) {
                std::fprintf(stderr, "WindowBus: refused a peer of another user\n");
                continue;
            }
            if (open.size() >= MaxOpenConnections)
                drop(open.front().get(), "too many open connections");
            auto c = std::make_unique<Connection>();
            Connection* raw = c.get();
            c->socket = std::move(socket);
            c->notifier = new QSocketNotifier(c->socket.get(), QSocketNotifier::Read, this);
            connect(c->notifier, &QSocketNotifier::activated, this, [this, raw] { read(raw); });
            c->deadline = new QTimer(this);
            c->deadline->setSingleShot(true);
            connect(c->deadline, &QTimer::timeout, this,
                [this, raw] { drop(raw, "no complete frame within the send limit"); });
            c->deadline->start(SendTimeoutMs);
            open.push_back(std::move(c));
            read(raw);
        }
    }

    std::vector<std::unique_ptr<Connection>>::iterator find(const Connection* c)
    {
        return std::find_if(open.begin(), open.end(),
            [c](const std::unique_ptr<Connection>& o) { return o.get() == c; });
    }

    void read(Connection* raw)
    {
        if (find(raw) == open.end())
            return;
        char chunk[16384];
        for (;;) {
            // A whole frame at most is held: a full buffer is always a frame or a malformed one.
            const qsizetype room = qsizetype(HeaderSize + MaxPayload) - raw->buffer.size();
            const ssize_t n = ::recv(raw->socket.get(), chunk,
                size_t(std::min<qsizetype>(room, qsizetype(sizeof chunk))), 0);
            if (n > 0) {
                raw->buffer.append(chunk, n);
                if (!takeFrames(raw))
                    return;
                continue;
            }
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            forget(raw); // the sender closed, or the connection failed
            return;
        }
    }

    // Delivers the complete frames of the buffer; false when the connection was dropped.
    bool takeFrames(Connection* raw)
    {
        for (;;) {
            Message m;
            const Decode d = DecodeFrame(raw->buffer, m);
            if (d == Decode::NeedMore)
                return true;
            if (d == Decode::Malformed) {
                drop(raw, "malformed or oversize frame");
                return false;
            }
            BusSocket::SendSome(raw->socket.get(), &Ack, 1);
            // A completed frame starts the wait anew and moves the connection to the back of the
            // line that the cap pushes out from.
            raw->deadline->start(SendTimeoutMs);
            const auto c = find(raw);
            std::rotate(c, c + 1, open.end());
            emit received(m);
        }
    }

    bool forget(const Connection* raw)
    {
        const auto c = find(raw);
        if (c == open.end())
            return false;
        open.erase(c);
        return true;
    }

    void drop(const Connection* raw, const char* reason)
    {
        if (!forget(raw))
            return;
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
    BusSocket::Descriptor listener;
    QSocketNotifier* listenNotifier = nullptr;
    QString failure;
    QTimer* retry = nullptr;
    std::vector<std::unique_ptr<Connection>> open;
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
    const QDeadlineTimer deadline(SendTimeoutMs);
    const BusSocket::Descriptor socket
        = BusSocket::Connect(socketPath(folder, target), SendTimeoutMs);
    if (!socket.isValid()
        || !BusSocket::SendAll(socket.get(), EncodeFrame(message), deadline.remainingTime())
        || !BusSocket::WaitReadable(socket.get(), deadline.remainingTime()))
        return false;
    char reply = 0;
    return ::recv(socket.get(), &reply, 1, 0) == 1 && reply == Ack;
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
        if (!line.flight)
            next(target);
    }

private:
    // The message in flight to one window: connected (tried again while the window's line of
    // connections is full), its frame written as the socket takes it, then the acknowledgement.
    // Notifiers and timers are children of the poster, let go of with deleteLater: a flight ends
    // inside their signals.
    struct Flight {
        QString path;
        QByteArray frame;
        qint64 written = 0;
        BusSocket::Descriptor socket;
        QSocketNotifier* readable = nullptr;
        QSocketNotifier* writable = nullptr;
        QTimer* deadline = nullptr;
        QTimer* connectAgain = nullptr;

        ~Flight()
        {
            for (QSocketNotifier* n : { readable, writable })
                if (n) {
                    n->setEnabled(false);
                    n->deleteLater();
                }
            for (QTimer* t : { deadline, connectAgain })
                if (t) {
                    t->stop();
                    t->deleteLater();
                }
        }
    };

    struct Line {
        std::deque<Message> waiting;
        std::unique_ptr<Flight> flight;
    };

    void next(qint64 target)
    {
        Line& line = lines[target];
        if (line.waiting.empty()) {
            lines.erase(target);
            return;
        }
        const Message message = line.waiting.front();
        line.waiting.pop_front();
        const QString folder = BusFolder();
        if (folder.isEmpty() || message.bytes.size() > MaxPayload) {
            next(target);
            return;
        }
        line.flight = std::make_unique<Flight>();
        Flight* f = line.flight.get();
        f->path = socketPath(folder, target);
        f->frame = EncodeFrame(message);
        f->deadline = new QTimer(this);
        f->deadline->setSingleShot(true);
        connect(f->deadline, &QTimer::timeout, this, [this, target, f] {
            std::fprintf(stderr,
                "WindowBus: window %lld did not answer within %d ms; gave up on the message\n",
                static_cast<long long>(target), SendTimeoutMs);
            finish(target, f);
        });
        f->connectAgain = new QTimer(this);
        f->connectAgain->setSingleShot(true);
        f->connectAgain->setInterval(5);
        connect(
            f->connectAgain, &QTimer::timeout, this, [this, target, f] { tryConnect(target, f); });
        f->deadline->start(SendTimeoutMs);
        tryConnect(target, f);
    }

    void tryConnect(qint64 target, Flight* f)
    {
        switch (BusSocket::TryConnect(f->path, &f->socket)) {
        case BusSocket::Connecting::Busy:
            f->connectAgain->start();
            return;
        case BusSocket::Connecting::Failed:
            // A missing window is a failed send, as for Send: nothing to say.
            finish(target, f);
            return;
        case BusSocket::Connecting::Connected:
            break;
        }
        f->readable = new QSocketNotifier(f->socket.get(), QSocketNotifier::Read, this);
        connect(f->readable, &QSocketNotifier::activated, this, [this, target, f] {
            // The acknowledgement, or the window closing the connection: the flight ends either
            // way.
            finish(target, f);
        });
        f->writable = new QSocketNotifier(f->socket.get(), QSocketNotifier::Write, this);
        connect(f->writable, &QSocketNotifier::activated, this,
            [this, target, f] { write(target, f); });
        write(target, f);
    }

    void write(qint64 target, Flight* f)
    {
        const qint64 sent = BusSocket::SendSome(
            f->socket.get(), f->frame.constData() + f->written, f->frame.size() - f->written);
        if (sent < 0) {
            finish(target, f);
            return;
        }
        f->written += sent;
        f->writable->setEnabled(f->written < f->frame.size());
    }

    void finish(qint64 target, const Flight* f)
    {
        const auto line = lines.find(target);
        if (line == lines.end() || line->second.flight.get() != f)
            return;
        line->second.flight.reset();
        next(target);
    }

    std::map<qint64, Line> lines;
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
    return BusSocket::Connect(socketPath(folder, id), 500).isValid();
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
