#pragma once

#include <QByteArray>
#include <QString>

#include <utility>

// The bus's Unix-domain stream sockets on plain descriptors, so that the bus needs Qt Core alone.
// Every descriptor is non-blocking and closed on exec; no call raises SIGPIPE.
namespace BusSocket {

// Owns one descriptor.
class Descriptor {
public:
    Descriptor() = default;
    explicit Descriptor(int fd)
        : fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(Descriptor&& other) noexcept
        : fd(other.release())
    {
    }
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        reset(other.release());
        return *this;
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd; }
    bool isValid() const { return fd >= 0; }
    int release() { return std::exchange(fd, -1); }
    void reset(int to = -1);

private:
    int fd = -1;
};

enum class Connecting { Connected, Busy, Failed };
// Connects without waiting. Busy: the listener's line of waiting connections is full, try again.
Connecting TryConnect(const QString& path, Descriptor* socket);
// Connects, trying again while the listener's line is full, for at most timeoutMs.
Descriptor Connect(const QString& path, int timeoutMs);

// Listens at path for this user only (mode 0600), replacing a socket file left there. Invalid,
// with errno set, when it cannot.
Descriptor Listen(const QString& path);
// One waiting connection; invalid, with errno set, when none waits or accepting failed.
Descriptor Accept(int listener);
// Whether the peer of a connection runs as this process's user (SO_PEERCRED).
bool PeerIsSameUser(int socket);

// Waits for the socket to become readable (or writable), at most timeoutMs; false on time-out.
bool WaitReadable(int socket, int timeoutMs);
bool WaitWritable(int socket, int timeoutMs);
// Sends what it can at once: the bytes sent, 0 when none could be, -1 on a failure.
qint64 SendSome(int socket, const char* data, qint64 size);
// Sends every byte within timeoutMs.
bool SendAll(int socket, const QByteArray& bytes, int timeoutMs);

} // namespace BusSocket
