#pragma once

#include "OcrEngine.h"
#include "PageReader.h"

#include <QByteArray>

// What the engine and its worker process say to each other over a local socket: messages of a
// kind and its fields, each sent as one frame (its length, then its bytes).
namespace Ocr {

enum class Message : quint8 {
    Load = 1, // to the worker: log file
    Read, // to the worker: a PageJob
    Loaded, // from the worker: whether the engine started, the failure, its data folder
    Progress, // from the worker: the page's share, 0-100
    Page, // from the worker: a PageResult
};

QByteArray LoadMessage(const QString& logFile);
QByteArray ReadMessage(const PageJob& job);
QByteArray LoadedMessage(bool loaded, const Failure& failure, const QString& dataPath);
QByteArray ProgressMessage(int percent);
QByteArray PageMessage(const PageResult& result);

// The kind of a message, and its fields into whichever of the arguments fits it; false for a
// message that is cut short or of no known kind.
struct Received {
    Message kind = Message::Load;
    QString logFile;
    PageJob job;
    bool loaded = false;
    Failure failure;
    QString dataPath;
    int percent = 0;
    PageResult result;
};
bool ParseMessage(const QByteArray& frame, Received* received);

// One end of the socket: whole frames out, whole frames in.
class WorkerChannel {
public:
    explicit WorkerChannel(int fd = -1)
        : fd(fd)
    {
    }
    int descriptor() const { return fd; }

    // Blocks until the frame is sent; false when the other end is gone.
    bool send(const QByteArray& frame);

    enum class Wait { Frame, TimedOut, Closed };
    // The next whole frame, waiting at most milliseconds (-1: as long as it takes).
    Wait receive(QByteArray* frame, int milliseconds);

private:
    bool takeFrame(QByteArray* frame);

    int fd;
    QByteArray buffer;
};

} // namespace Ocr
