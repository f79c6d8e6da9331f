// The recognition worker process: reads pages as the engine in the program asks, and says how far
// it got. It ends as soon as the program closes its end of the socket (or the program ends), also
// in the middle of a page.
#include "PageReader.h"
#include "WorkerChannel.h"
#include "WorkerProcess.h"

#include <QCoreApplication>

#include <poll.h>
#include <thread>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::thread([] {
        pollfd hangUp { Ocr::WorkerDescriptor, POLLRDHUP, 0 };
        while (::poll(&hangUp, 1, -1) < 0) { }
        ::_exit(0);
    }).detach();
    // The program folder and the image readers come from the application object.
    QCoreApplication application(argc, argv);
    Ocr::WorkerChannel channel(Ocr::WorkerDescriptor);
    Ocr::PageReader reader;
    reader.setProgress([&channel](int percent) { channel.send(Ocr::ProgressMessage(percent)); });
    for (;;) {
        QByteArray frame;
        if (channel.receive(&frame, -1) != Ocr::WorkerChannel::Wait::Frame)
            return 0;
        Ocr::Received received;
        if (!Ocr::ParseMessage(frame, &received))
            return 1;
        bool sent = true;
        if (received.kind == Ocr::Message::Load) {
            Ocr::Failure failure;
            const bool loaded = reader.load(received.logFile, &failure);
            sent = channel.send(Ocr::LoadedMessage(loaded, failure, reader.dataPath()));
        } else if (received.kind == Ocr::Message::Read) {
            sent = channel.send(Ocr::PageMessage(reader.read(received.job)));
        }
        if (!sent)
            return 0;
    }
}
