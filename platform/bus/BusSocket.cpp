/*
 * Opens, accepts and uses Unix-domain stream sockets that do not block, and adds the waiting that
 * callers need through poll() or short sleeps. Connect repeats TryConnect until a deadline, and
 * SendAll alternates SendSome with WaitWritable. A listener comes from Listen and its connections
 * from Accept, after which PeerIsSameUser can check who connected. New sockets are handed out in a
 * Descriptor, which closes them, while the sending and waiting functions only borrow the number.
 */
#include "BusSocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace BusSocket {

void Descriptor::reset(int to)
{
    if (fd >= 0)
        ::close(fd);
    fd = to;
}

static bool addressOf(const QString& path, sockaddr_un* address)
{
    const QByteArray name = QFile::encodeName(path);
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // The >= leaves a byte for the terminating zero: with the 108 bytes of Linux, 107 is the
    // longest name.
    if (name.isEmpty() || size_t(name.size()) >= sizeof address->sun_path) {
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(address->sun_path, name.constData(), size_t(name.size()));
    return true;
}

static Descriptor newSocket()
{
    return Descriptor(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

Connecting TryConnect(const QString& path, Descriptor* socket)
{
    sockaddr_un address;
    if (!addressOf(path, &address))
        return Connecting::Failed;
    Descriptor s = newSocket();
    if (!s.isValid())
        return Connecting::Failed;
    int result;
    do
        result = ::connect(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    while (result != 0 && errno == EINTR);
    // A non-blocking Unix socket reports a full backlog as EAGAIN rather than EINPROGRESS.
    if (result != 0)
        return errno == EAGAIN ? Connecting::Busy : Connecting::Failed;
    *socket = std::move(s);
    return Connecting::Connected;
}

Descriptor Connect(const QString& path, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        Descriptor socket;
        const Connecting state = TryConnect(path, &socket);
        if (state == Connecting::Connected)
            return socket;
        // The deadline is checked after the attempt, so even a timeout of 0 tries once.
        if (state == Connecting::Failed || deadline.hasExpired())
            return Descriptor();
        QThread::msleep(5);
    }
}

Descriptor Listen(const QString& path)
{
    sockaddr_un address;
    if (!addressOf(path, &address))
        return Descriptor();
    Descriptor s = newSocket();
    if (!s.isValid())
        return Descriptor();
    ::unlink(address.sun_path);
    // bind() creates the file under the umask; the mode is narrowed before listen(), until which
    // connections are refused.
    if (::bind(s.get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(s.get(), 50) != 0) {
        // unlink() may change errno, which the caller reads.
        const int failure = errno;
        ::unlink(address.sun_path);
        errno = failure;
        return Descriptor();
    }
    return s;
}

Descriptor Accept(int listener)
{
    int fd;
    // Linux does not pass the listener's flags on to accepted sockets, so they are asked for
    // again.
    do
        fd = ::accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return Descriptor(fd);
}

bool PeerIsSameUser(int socket)
{
    struct ucred cred;
    socklen_t length = sizeof cred;
    if (socket < 0 || getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
}

static bool waitFor(int socket, short events, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        pollfd p { socket, events, 0 };
        // The remaining time is taken anew after a signal, so interruptions do not lengthen the
        // wait.
        const int result = ::poll(&p, 1, int(deadline.remainingTime()));
        // Also true on a hang-up or socket error, which the next send or receive then reports.
        if (result > 0)
            return true;
        if (result == 0 || errno != EINTR)
            return false;
    }
}

bool WaitReadable(int socket, int timeoutMs) { return waitFor(socket, POLLIN, timeoutMs); }

bool WaitWritable(int socket, int timeoutMs) { return waitFor(socket, POLLOUT, timeoutMs); }

qint64 SendSome(int socket, const char* data, qint64 size)
{
    for (;;) {
        const ssize_t sent = ::send(socket, data, size_t(size), MSG_NOSIGNAL);
        if (sent >= 0)
            return sent;
        if (errno == EAGAIN || errno == EWOULDBLOCK)
            return 0;
        if (errno != EINTR)
            return -1;
    }
}

bool SendAll(int socket, const QByteArray& bytes, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 sent = SendSome(socket, bytes.constData() + done, bytes.size() - done);
        if (sent < 0)
            return false;
        done += sent;
        // If 60000 of 100000 bytes went out, this waits for room and the loop sends the other
        // 40000. On false a part may already have been sent.
        if (done < bytes.size() && !WaitWritable(socket, int(deadline.remainingTime())))
            return false;
    }
    return true;
}

} // namespace BusSocket
