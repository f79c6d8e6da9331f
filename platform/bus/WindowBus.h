#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

// Window handles and the messages programs send to each other's top-level windows
// (copy-data, show, hide, raise, find by title), between processes of the same user.
// Every registered window listens on a local socket in a private per-user folder.
namespace WindowBus {

enum class MessageKind : quint8 { CopyData = 1, Show = 2, Hide = 3, Raise = 4 };

struct Message {
    MessageKind kind = MessageKind::CopyData;
    qint64 sender = 0;
    quint64 dwData = 0;
    bool hasStruct = true; // false: a copy-data message without its data structure
    bool nullData = false; // the data pointer was null (bytes then empty)
    QByteArray bytes;
};

constexpr int MaxPayload = 64 * 1024;
constexpr int HeaderSize = 24;
constexpr int SendTimeoutMs = 2000;

QByteArray EncodeFrame(const Message& message);

enum class Decode { Complete, NeedMore, Malformed };
// Takes one frame from the front of buffer when it is complete.
Decode DecodeFrame(QByteArray& buffer, Message& message);

// The private folder the sockets live in (created with mode 0700): the user's runtime folder, else
// a private fallback (see PrivateFallbackFolder). Empty when no private folder can be had.
QString BusFolder();
// When no private folder can be had, the folders that were tried; else empty.
QString FolderProblem();

class EndpointServer;

// A registered top-level window. Messages are read and acknowledged on a thread of the
// endpoint's own and delivered to the thread that created it, in arrival order.
class Endpoint : public QObject {
    Q_OBJECT
public:
    explicit Endpoint(const QString& title, QObject* parent = nullptr);
    ~Endpoint() override;

    qint64 id() const { return windowId; }
    bool isListening() const { return listening; }
    void setTitle(const QString& title);

signals:
    void messageReceived(const WindowBus::Message& message);

private:
    qint64 windowId = 0;
    bool listening = false;
    std::unique_ptr<EndpointServer> server;
};

// Sends a message to a window; true once the receiver has acknowledged it (at most
// SendTimeoutMs; a missing receiver is a failed send).
bool Send(qint64 target, const Message& message);
bool SendCopyData(qint64 target, qint64 sender, quint64 dwData, const QByteArray& bytes);
// Hands a message to the bus's sending thread and returns at once, for callers that must not wait
// on another program (a GUI thread). Messages to one window go out one at a time, in order; a
// window that does not acknowledge one within SendTimeoutMs is given up on for that message with
// a line on stderr. At most 32 wait per window; beyond that the oldest is dropped.
void Post(qint64 target, const Message& message);
void PostCopyData(qint64 target, qint64 sender, quint64 dwData, const QByteArray& bytes);
void PostShowWindow(qint64 target, bool show);
void PostRaiseWindow(qint64 target);
bool ShowWindow(qint64 target, bool show);
bool RaiseWindow(qint64 target);
// The id of a live window with exactly this title, 0 when none.
qint64 FindWindow(const QString& title);
bool IsWindow(qint64 id);

} // namespace WindowBus

Q_DECLARE_METATYPE(WindowBus::Message)
