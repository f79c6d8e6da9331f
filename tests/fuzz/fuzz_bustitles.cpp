// The bus folder's ".title" files, as a window is looked up by its title: a live window with a
// title of any text, beside title files of any names and bytes (whatever another program of the
// user left there), then a title of any text looked up. The window is found by its own title, and
// a title is found only where the window's title, or a title file named by its id, holds it.

#include "FuzzSupport.h"
#include "WindowBus.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

WindowBus::Endpoint* endpoint = nullptr;
QString folder;

struct TitleFile {
    QByteArray name; // as the file system holds it: any bytes but '/' and zero
    QByteArray bytes;
};

QByteArray pathOf(const QByteArray& name) { return QFile::encodeName(folder) + '/' + name; }

void writeFile(const QByteArray& name, const QByteArray& bytes)
{
    const int fd = ::open(pathOf(name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    FUZZ_CHECK(::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size());
    ::close(fd);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(Fuzz::Scratch() + QStringLiteral("/bus")));
    // Never destroyed: its thread lives to the end of the run.
    endpoint = new WindowBus::Endpoint(QStringLiteral("fuzz"));
    FUZZ_CHECK(endpoint->isListening());
    folder = WindowBus::BusFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const QString own = QString::fromUtf8(input.ConsumeRandomLengthString(200));
    endpoint->setTitle(own);
    const QByteArray ownFile = QByteArray::number(endpoint->id()) + ".title";

    QList<TitleFile> files;
    const int count = input.ConsumeIntegralInRange(0, 4);
    for (int i = 0; i < count; ++i) {
        const std::string stem = input.ConsumeRandomLengthString(24);
        const std::string bytes = input.ConsumeRandomLengthString(5000);
        // A file name holds neither '/' nor a zero byte; the window's own file stays its own.
        if (stem.find_first_of(std::string("/\0", 2)) != std::string::npos)
            continue;
        const QByteArray name = QByteArray::fromStdString(stem) + ".title";
        if (name == ownFile)
            continue;
        files.removeIf([&](const TitleFile& file) { return file.name == name; });
        files.append({ name, QByteArray::fromStdString(bytes) });
        writeFile(name, files.last().bytes);
    }
    const QString wanted = QString::fromUtf8(input.ConsumeRemainingBytesAsString());

    FUZZ_CHECK(WindowBus::FindWindow(own) == endpoint->id());
    // Only the window is live; a title file that names it by another spelling of its id (a
    // leading zero) counts as its own. A name that is no text cannot be opened by its name.
    bool held = wanted == own;
    for (const TitleFile& file : std::as_const(files)) {
        const QString name = QFile::decodeName(file.name);
        held = held
            || (QFile::encodeName(name) == file.name
                && name.chopped(6).toLongLong() == endpoint->id()
                && QString::fromUtf8(file.bytes.left(4096)) == wanted);
    }
    const qint64 found = WindowBus::FindWindow(wanted);
    FUZZ_CHECK(found == (held ? endpoint->id() : 0));

    for (const TitleFile& file : std::as_const(files))
        FUZZ_CHECK(::unlink(pathOf(file.name).constData()) == 0);
    return 0;
}
