/*
 * Turns the messages between the engine and its worker into bytes and moves them over a socket as
 * frames. The message builders write a kind byte and then the fields through QDataStream, and
 * ParseMessage reads them back into a Received. Nothing in the bytes names a field, so the writing
 * and the reading side must keep the same order and types. WorkerChannel sends a four-byte length
 * before each frame; on the other end, receive gathers what the socket delivers in a buffer until
 * takeFrame can cut a whole frame from it.
 */
#include "WorkerChannel.h"

#include <QDataStream>
#include <QIODevice>

#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Ocr {

// Found by the lists' own stream operators, which look in the words' and lines' namespace.
static QDataStream& operator<<(QDataStream& out, const PageWord& word)
{
    return out << word.text << word.box << word.confidence;
}
static QDataStream& operator>>(QDataStream& in, PageWord& word)
{
    return in >> word.text >> word.box >> word.confidence;
}
static QDataStream& operator<<(QDataStream& out, const PageLine& line)
{
    return out << line.words << line.box << line.baseline;
}
static QDataStream& operator>>(QDataStream& in, PageLine& line)
{
    return in >> line.words >> line.box >> line.baseline;
}

namespace {

    // A page's text and picture stay far below this; anything longer is no frame of ours.
    constexpr quint32 kLargestFrame = 1u << 30;

    // The kind goes in before fill adds its fields to the same stream, because ParseMessage
    // chooses by the first byte what to read next.
    template <typename Fill> QByteArray message(Message kind, Fill fill)
    {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint8(kind);
        fill(out);
        return bytes;
    }

} // namespace

QByteArray LoadMessage(const QString& logFile)
{
    return message(Message::Load, [&](QDataStream& out) { out << logFile; });
}

QByteArray ReadMessage(const PageJob& job)
{
    return message(Message::Read, [&](QDataStream& out) {
        // Integers go out as qint32, so that their size in the frame is fixed; ParseMessage reads
        // them into variables of that type before converting.
        out << job.path << qint32(job.page) << job.forPicture << job.readText
            << qint32(job.timeLimit);
    });
}

QByteArray LoadedMessage(bool loaded, const Failure& failure, const QString& dataPath)
{
    return message(Message::Loaded, [&](QDataStream& out) {
        out << loaded << qint32(failure.error) << failure.path << dataPath;
    });
}

QByteArray ProgressMessage(int percent)
{
    return message(Message::Progress, [&](QDataStream& out) { out << qint32(percent); });
}

QByteArray PageMessage(const PageResult& result)
{
    return message(Message::Page, [&](QDataStream& out) {
        out << qint32(result.outcome) << result.text.lines << qint32(result.dpi)
            << result.image.dictionary << result.image.data << qint32(result.image.width)
            << qint32(result.image.height);
    });
}

// A frame that ends early is noticed only by the stream's status at the end, so after false the
// fields may be partly filled and must not be used. An unknown kind leaves received untouched.
bool ParseMessage(const QByteArray& frame, Received* received)
{
    QDataStream in(frame);
    quint8 kind = 0;
    in >> kind;
    qint32 a = 0, b = 0, c = 0;
    switch (Message(kind)) {
    case Message::Load:
        in >> received->logFile;
        break;
    case Message::Read:
        in >> received->job.path >> a >> received->job.forPicture >> received->job.readText >> b;
        received->job.page = a;
        received->job.timeLimit = b;
        break;
    case Message::Loaded:
        in >> received->loaded >> a >> received->failure.path >> received->dataPath;
        received->failure.error = Error(a);
        break;
    case Message::Progress:
        in >> a;
        received->percent = a;
        break;
    case Message::Page:
        in >> a >> received->result.text.lines >> b >> received->result.image.dictionary
            >> received->result.image.data >> c;
        received->result.outcome = PageResult::Outcome(a);
        received->result.dpi = b;
        // Must be stored before the next read, since c is used again for the height.
        received->result.image.width = c;
        in >> c;
        received->result.image.height = c;
        break;
    default:
        return false;
    }
    received->kind = Message(kind);
    return in.status() == QDataStream::Ok;
}

bool WorkerChannel::send(const QByteArray& frame)
{
    QByteArray bytes;
    const quint32 size = quint32(frame.size());
    // Highest byte first, whatever the machine's own order: a frame of 300 bytes is preceded by 00
    // 00 01 2C.
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((size >> shift) & 0xFF));
    bytes += frame;
    qsizetype sent = 0;
    // A stream socket may take only part of the bytes at a time, so the loop goes on from where
    // the last call stopped.
    while (sent < bytes.size()) {
        // No SIGPIPE when the other end has gone: the write fails instead.
        const ssize_t n
            = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

// Cuts the first whole frame from the buffer; bytes after it stay as the start of the next. Until
// the frame is complete the buffer is left alone: one of 5 bytes needs 9 in the buffer.
bool WorkerChannel::takeFrame(QByteArray* frame)
{
    if (buffer.size() < 4)
        return false;
    quint32 size = 0;
    for (int i = 0; i < 4; ++i)
        size = (size << 8) | quint8(buffer.at(i));
    if (size > kLargestFrame || buffer.size() < qsizetype(size) + 4)
        return false;
    *frame = buffer.mid(4, size);
    buffer.remove(0, qsizetype(size) + 4);
    return true;
}

WorkerChannel::Wait WorkerChannel::receive(QByteArray* frame, int milliseconds)
{
    // One read may have brought several frames, and poll does not report bytes that are already in
    // the buffer.
    if (takeFrame(frame))
        return Wait::Frame;
    for (;;) {
        pollfd waiting { fd, POLLIN, 0 };
        const int ready = ::poll(&waiting, 1, milliseconds);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return Wait::Closed;
        // A part of a frame already received stays in the buffer, and the next call carries on
        // with it.
        if (ready == 0)
            return Wait::TimedOut;
        char chunk[65536];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Zero means that the other end has closed its side of the socket.
        if (n <= 0)
            return Wait::Closed;
        buffer.append(chunk, n);
        if (buffer.size() >= 4) {
            // The length is checked as soon as its four bytes are there, so an impossible one ends
            // the exchange instead of filling the buffer.
            quint32 size = 0;
            for (int i = 0; i < 4; ++i)
                size = (size << 8) | quint8(buffer.at(i));
            if (size > kLargestFrame)
                return Wait::Closed;
        }
        if (takeFrame(frame))
            return Wait::Frame;
        // A frame arriving in pieces: wait for the rest without waiting longer than asked.
        milliseconds = milliseconds < 0 ? -1 : qMin(milliseconds, 50);
    }
}

} // namespace Ocr
