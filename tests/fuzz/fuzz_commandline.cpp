// The main program's command line of any bytes (arguments apart at each zero byte, the first the
// program's own path), taken in as start-up takes it: every argument from the system code page,
// then the launcher's window and the start path. The window is the number before the first "||"
// of the joined arguments as the C library reads it, the path what follows; without them the
// default path and no window.

#include "Codepage.h"
#include "FuzzSupport.h"
#include "ProgramState.h"
#include "Startup.h"

#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(Fuzz::Scratch()));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<QByteArray> argv = Fuzz::Bytes(data, size).split('\0');
    QStringList args;
    for (const QByteArray& arg : argv)
        args.append(FromSystemCodepage(arg));
    LauncherWindow = -1;
    StartPath.clear();
    ApplyCommandLine(args);

    // The same from the bytes alone.
    const QByteArray program = argv.first();
    const bool named = program.mid(program.lastIndexOf('/') + 1) == "Folivant" && argv.size() > 1;
    const QByteArray text = named ? argv.mid(1).join(' ') : QByteArray();
    const qsizetype bar = text.indexOf("||");
    if (bar > 0) {
        const long long window = std::strtoll(text.left(bar).constData(), nullptr, 10);
        FUZZ_CHECK(LauncherWindow == window);
        const QByteArray path = text.mid(bar + 2);
        if (path.isEmpty())
            FUZZ_CHECK(StartPath == DefaultStartPath());
        // Arguments decoded apart give the text decoded whole where no byte is out of place.
        else if (ToSystemCodepage(FromSystemCodepage(text)) == text)
            FUZZ_CHECK(StartPath == FromSystemCodepage(path));
        else
            FUZZ_CHECK(!StartPath.isEmpty());
    } else {
        FUZZ_CHECK(LauncherWindow == 0);
        FUZZ_CHECK(StartPath == DefaultStartPath());
    }
    return 0;
}
