// Bytes arriving on a window-bus connection, split into reads at random points as a socket hands
// them over: the frames taken off the buffer do not depend on where the reads were split, and
// each one encodes back into a frame that decodes the same.

#include "FuzzSupport.h"
#include "WindowBus.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <random>

namespace {

struct Outcome {
    QList<WindowBus::Message> messages;
    bool malformed = false;
    qsizetype left = 0; // bytes waiting for the rest of their frame
};

bool sameMessage(const WindowBus::Message& a, const WindowBus::Message& b)
{
    return a.kind == b.kind && a.sender == b.sender && a.dwData == b.dwData
        && a.hasStruct == b.hasStruct && a.nullData == b.nullData && a.bytes == b.bytes;
}

// As the endpoint's reader does: append what arrived, take every complete frame, drop the
// connection at the first malformed one.
Outcome feed(const QByteArray& stream, const QList<qsizetype>& reads)
{
    Outcome outcome;
    QByteArray buffer;
    qsizetype at = 0;
    for (qsizetype n : reads) {
        buffer.append(stream.mid(at, n));
        at += n;
        for (;;) {
            WindowBus::Message m;
            const WindowBus::Decode d = WindowBus::DecodeFrame(buffer, m);
            if (d == WindowBus::Decode::NeedMore)
                break;
            if (d == WindowBus::Decode::Malformed) {
                outcome.malformed = true;
                return outcome;
            }
            outcome.messages.append(m);
        }
        // Never more than one frame's worth waits in the buffer.
        FUZZ_CHECK(buffer.size() < WindowBus::HeaderSize + WindowBus::MaxPayload);
    }
    outcome.left = buffer.size();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const quint32 seed = input.ConsumeIntegral<quint32>();
    const std::vector<uint8_t> rest = input.ConsumeRemainingBytes<uint8_t>();
    const QByteArray stream(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));

    const Outcome whole = feed(stream, { stream.size() });

    std::minstd_rand random(seed);
    QList<qsizetype> reads;
    for (qsizetype total = 0; total < stream.size();) {
        const qsizetype n = qMin<qsizetype>(stream.size() - total, 1 + random() % 64);
        reads.append(n);
        total += n;
    }
    const Outcome split = feed(stream, reads);

    FUZZ_CHECK(split.malformed == whole.malformed);
    FUZZ_CHECK(split.left == whole.left);
    FUZZ_CHECK(split.messages.size() == whole.messages.size());
    for (qsizetype i = 0; i < whole.messages.size(); ++i) {
        const WindowBus::Message& m = whole.messages.at(i);
        FUZZ_CHECK(sameMessage(m, split.messages.at(i)));
        FUZZ_CHECK(m.bytes.size() <= WindowBus::MaxPayload);
        QByteArray frame = WindowBus::EncodeFrame(m);
        WindowBus::Message back;
        FUZZ_CHECK(WindowBus::DecodeFrame(frame, back) == WindowBus::Decode::Complete);
        FUZZ_CHECK(frame.isEmpty() && sameMessage(m, back));
    }
    return 0;
}
