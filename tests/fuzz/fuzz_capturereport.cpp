// The capture program's report of any bytes, as the main window receives it after the bus has
// framed it: the first byte gives the frame's flags and the sender's window (bit 0 no data
// structure, bit 1 null data, bit 2 a sender of 0), the rest is the report's bytes. The reports
// name the pictures in the capture folder (the working folder) by relative or absolute paths.
// Whatever it says, a listed entry names a file that is there.

#include "CaptureWindow.h"

#include <QFileInfo>

namespace {

const Fuzz::CaptureWindow* capture = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    capture = &Fuzz::OpenCaptureWindow(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const WindowBus::Message m = Fuzz::Report(data[0], Fuzz::Bytes(data + 1, size - 1));
    CVxListView* list = capture->list();
    const int before = list->Count();
    // Relative paths name pictures of the capture folder while the report is handled (libFuzzer
    // itself reads and writes its corpus relative to the working folder).
    const QString working = QDir::currentPath();
    QDir::setCurrent(capture->folder);
    capture->window->winEvent(m);
    if (list->Count() > before) {
        FUZZ_CHECK(list->Count() == before + 1);
        FUZZ_CHECK(QFileInfo(list->GetItemPath(0)).isFile());
    }
    QDir::setCurrent(working);
    // The list is kept short: a long run would otherwise hold every entry ever listed.
    if (list->Count() > 64)
        list->ClearEntries();
    // A "close" report, or a report from a sender of 0, leaves the window unknown again.
    capture->window->CaptureProgramWindow = 0;
    return 0;
}
