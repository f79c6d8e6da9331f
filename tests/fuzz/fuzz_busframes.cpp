// Bytes arriving on window-bus connections, read by a real endpoint on its own thread: one to three
// senders write the same bytes, each split into writes at random points, the writes of the senders
// interleaved. Every complete frame before the first malformed one is acknowledged and handed to
// the window in order, a malformed frame ends its connection, and nothing else arrives. A sender
// may also take no acknowledgement at all (it shuts its reading side before it writes): the
// endpoint lets it go, and what it hands over is the start of what was sent. Sometimes 32 idle
// connections are open first, so the senders push the oldest of them out. What arrived encodes
// back into a frame that decodes the same.

#include "FuzzSupport.h"
#include "WindowBus.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <random>
#include <set>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char Ack = 0x06;
// Far beyond what a round trip on one machine takes, below libFuzzer's limit of 5 s an input.
constexpr int WaitMs = 3000;

WindowBus::Endpoint* endpoint = nullptr;
QByteArray socketPath;
QList<WindowBus::Message>* arrived = nullptr;
quint64 fences = 0;

bool sameMessage(const WindowBus::Message& a, const WindowBus::Message& b)
{
    return a.kind == b.kind && a.sender == b.sender && a.dwData == b.dwData
        && a.hasStruct == b.hasStruct && a.nullData == b.nullData && a.bytes == b.bytes;
}

struct Expected {
    QList<WindowBus::Message> messages;
    bool malformed = false;
};

// What the endpoint must make of the bytes, taken whole.
Expected decode(QByteArray stream)
{
    Expected expected;
    for (;;) {
        WindowBus::Message m;
        const WindowBus::Decode d = WindowBus::DecodeFrame(stream, m);
        if (d == WindowBus::Decode::NeedMore)
            return expected;
        if (d == WindowBus::Decode::Malformed) {
            expected.malformed = true;
            return expected;
        }
        expected.messages.append(m);
    }
}

int connectToEndpoint()
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    FUZZ_CHECK(fd >= 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socketPath.constData(), sizeof address.sun_path - 1);
    FUZZ_CHECK(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0);
    return fd;
}

// Writes all of it unless the endpoint has closed the connection.
void sendAll(int fd, const char* data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size_t(size), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= n;
    }
}

// Waits for the connection to be readable or closed by the endpoint.
bool waitReadable(int fd, const QDeadlineTimer& deadline)
{
    pollfd p { fd, POLLIN, 0 };
    for (;;) {
        const int r = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (r < 0 && errno == EINTR)
            continue;
        return r > 0;
    }
}

// The acknowledgements that come, up to want; closed: the endpoint then ended the connection.
int readAcks(int fd, int want, bool waitForClose, bool* closed)
{
    const QDeadlineTimer deadline(WaitMs);
    int acks = 0;
    *closed = false;
    while ((acks < want || (waitForClose && !*closed)) && waitReadable(fd, deadline)) {
        char buffer[256];
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *closed = true;
            break;
        }
        for (ssize_t i = 0; i < n; ++i)
            FUZZ_CHECK(buffer[i] == Ack);
        acks += int(n);
    }
    return acks;
}

// Waits until the endpoint has closed a connection that takes no acknowledgement.
bool waitForHangUp(int fd)
{
    const QDeadlineTimer deadline(WaitMs);
    // Only the hang-up: the connection reads as ended on our side already.
    pollfd p { fd, 0, 0 };
    while (!deadline.hasExpired()) {
        const int r = ::poll(&p, 1, int(qMax<qint64>(0, deadline.remainingTime())));
        if (r > 0 && (p.revents & (POLLHUP | POLLERR)))
            return true;
        if (r < 0 && errno != EINTR)
            return false;
    }
    return false;
}

// Everything the endpoint handed over before a message of our own that it received after the
// senders were done with: the endpoint delivers in arrival order.
QList<WindowBus::Message> takeArrived()
{
    WindowBus::Message fence;
    fence.sender = -1;
    fence.dwData = ++fences;
    fence.bytes = QByteArrayLiteral("fence");
    FUZZ_CHECK(WindowBus::Send(endpoint->id(), fence));
    const QDeadlineTimer deadline(WaitMs);
    for (;;) {
        for (qsizetype i = 0; i < arrived->size(); ++i)
            if (sameMessage(arrived->at(i), fence)) {
                QList<WindowBus::Message> before = arrived->mid(0, i);
                FUZZ_CHECK(i + 1 == arrived->size());
                arrived->clear();
                return before;
            }
        FUZZ_CHECK(!deadline.hasExpired());
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

// The messages are the senders' copies of expected interleaved, each copy in order; complete:
// each copy whole, else each the start of expected. Copies are alike, so every way of telling them
// apart is followed: the positions the copies may have reached, smallest first.
bool copiesInOrder(const QList<WindowBus::Message>& got, const QList<WindowBus::Message>& expected,
    int copies, bool complete)
{
    using Reached = std::array<qsizetype, 3>;
    std::set<Reached> states { Reached { 0, 0, 0 } };
    for (const WindowBus::Message& m : got) {
        std::set<Reached> next;
        for (const Reached& state : states)
            for (int c = 0; c < copies; ++c)
                if (state[c] < expected.size() && sameMessage(expected[state[c]], m)) {
                    Reached moved = state;
                    ++moved[c];
                    std::sort(moved.begin(), moved.begin() + copies);
                    next.insert(moved);
                }
        if (next.empty())
            return false;
        states = std::move(next);
    }
    if (!complete)
        return true;
    for (const Reached& state : states)
        if (std::all_of(state.begin(), state.begin() + copies,
                [&](qsizetype at) { return at == expected.size(); }))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    const QString folder = Fuzz::Scratch() + QStringLiteral("/bus");
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(folder));
    // Never destroyed: its thread lives to the end of the run.
    endpoint = new WindowBus::Endpoint(QStringLiteral("fuzz"));
    FUZZ_CHECK(endpoint->isListening());
    socketPath = QFile::encodeName(WindowBus::BusFolder() + QLatin1Char('/'))
        + QByteArray::number(endpoint->id());
    arrived = new QList<WindowBus::Message>;
    QObject::connect(endpoint, &WindowBus::Endpoint::messageReceived,
        [](const WindowBus::Message& m) { arrived->append(m); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const quint32 seed = input.ConsumeIntegral<quint32>();
    const std::vector<uint8_t> rest = input.ConsumeRemainingBytes<uint8_t>();
    const QByteArray stream(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));
    const int senders = 1 + int(seed >> 30) % 3;
    const bool takesNoAcks = (seed >> 29) & 1;
    const bool crowded = ((seed >> 25) & 15) == 15;
    const Expected expected = decode(stream);

    std::vector<int> idle;
    if (crowded)
        for (int i = 0; i < 32; ++i)
            idle.push_back(connectToEndpoint());

    struct Sender {
        int fd;
        QList<qsizetype> writes;
    };
    std::minstd_rand random(seed);
    std::vector<Sender> all;
    for (int s = 0; s < senders; ++s) {
        Sender sender { connectToEndpoint(), {} };
        if (takesNoAcks)
            ::shutdown(sender.fd, SHUT_RD);
        for (qsizetype total = 0; total < stream.size();) {
            const qsizetype n = qMin<qsizetype>(stream.size() - total, 1 + random() % 64);
            sender.writes.append(n);
            total += n;
        }
        all.push_back(sender);
    }
    // The senders' writes interleaved at random.
    std::vector<qsizetype> written(all.size(), 0), taken(all.size(), 0);
    for (;;) {
        std::vector<int> pending;
        for (size_t s = 0; s < all.size(); ++s)
            if (taken[s] < all[s].writes.size())
                pending.push_back(int(s));
        if (pending.empty())
            break;
        const int s = pending[random() % pending.size()];
        const qsizetype n = all[s].writes[taken[s]++];
        sendAll(all[s].fd, stream.constData() + written[s], n);
        written[s] += n;
    }

    for (const Sender& sender : all) {
        if (takesNoAcks) {
            // An acknowledgement that cannot be written ends the connection, as a malformed frame
            // does; bytes that make no frame wait for more.
            if (!expected.messages.isEmpty() || expected.malformed)
                FUZZ_CHECK(waitForHangUp(sender.fd));
        } else {
            bool closed = false;
            const int acks
                = readAcks(sender.fd, int(expected.messages.size()), expected.malformed, &closed);
            FUZZ_CHECK(acks == expected.messages.size());
            FUZZ_CHECK(closed == expected.malformed);
        }
        ::close(sender.fd);
    }
    for (int fd : idle)
        ::close(fd);

    const QList<WindowBus::Message> got = takeArrived();
    FUZZ_CHECK(copiesInOrder(got, expected.messages, senders, !takesNoAcks));
    // What arrived encodes back into a frame that decodes the same.
    for (const WindowBus::Message& m : got) {
        FUZZ_CHECK(m.bytes.size() <= WindowBus::MaxPayload);
        QByteArray frame = WindowBus::EncodeFrame(m);
        WindowBus::Message back;
        FUZZ_CHECK(WindowBus::DecodeFrame(frame, back) == WindowBus::Decode::Complete);
        FUZZ_CHECK(frame.isEmpty() && sameMessage(m, back));
    }
    return 0;
}
