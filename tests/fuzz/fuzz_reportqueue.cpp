// Capture reports of any bytes that arrive while a question is open in the main window: they wait
// behind it and are handled in order once it has closed, a slice at a time. Each report is a
// flags byte (bit 0 no data structure, bit 1 null data, bit 2 a sender of 0) and its bytes. The
// first byte of the input: bit 0, more reports follow, beyond what may wait, and those beyond are
// dropped; bit 1, the question stays open past the time the window would look at them. Nothing
// is handled while the question is open; after it every entry names a file that is there, and,
// when none was dropped, the list holds what the same reports give when handled at once.

#include "CaptureWindow.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace {

const Fuzz::CaptureWindow* capture = nullptr;

// The list's entries, newest first.
QStringList entries()
{
    QStringList paths;
    for (int i = 0; i < capture->list()->Count(); ++i)
        paths.append(capture->list()->GetItemPath(i));
    return paths;
}

void runEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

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
    FuzzedDataProvider input(data + 1, size - 1);
    QList<WindowBus::Message> reports;
    // A few dozen: each listed picture is shown, and the reports are handled twice.
    while (input.remaining_bytes() > 0 && reports.size() < 64) {
        const quint8 flags = input.ConsumeIntegral<quint8>();
        reports.append(
            Fuzz::Report(flags, QByteArray::fromStdString(input.ConsumeRandomLengthString())));
    }
    if (reports.isEmpty())
        return 0;
    // The flood: reports of a picture that is not there, cheap to handle.
    if (data[0] & 1)
        while (reports.size() <= Folivant::MaxPendingReports)
            reports.append(Fuzz::ReportOf(capture->folder + QStringLiteral("/missing.png")));
    // Those that find room to wait, and behind them the report of a picture no input names: its
    // entry says the waiting reports have been handled.
    const int kept = qMin<int>(reports.size(), Folivant::MaxPendingReports - 1);
    const QString last = capture->folder + QStringLiteral("/queue-end.png");
    Folivant* window = capture->window;
    CVxListView* list = capture->list();
    // Relative paths name pictures of the capture folder while the reports are handled (libFuzzer
    // itself reads and writes its corpus relative to the working folder).
    const QString working = QDir::currentPath();
    QDir::setCurrent(capture->folder);

    list->ClearEntries();
    window->CaptureProgramWindow = 0;
    // The list shows the capture folder, as when the capture dialog saves into the folder chosen
    // in the tree; a report that refreshes the tree may choose another.
    CurFolderPath = capture->folder;
    {
        Prompts::ModalScope question;
        for (int i = 0; i < reports.size(); ++i) {
            if (i == kept)
                window->winEvent(Fuzz::ReportOf(last));
            window->winEvent(reports.at(i));
        }
        if (reports.size() == kept)
            window->winEvent(Fuzz::ReportOf(last));
        if (data[0] & 2)
            runEventsFor(60);
        FUZZ_CHECK(list->Count() == 0);
    }
    // After a flood the window lists the current folder again, for the pictures whose reports it
    // dropped: the capture folder, where the last picture is then listed somewhere, or the folder
    // a refresh of the tree chose, which need not hold it. Only the files are checked then.
    const bool flood = reports.size() > kept;
    const auto listedElsewhere
        = [] { return QDir::cleanPath(CurFolderPath) != QDir::cleanPath(capture->folder); };
    const QDeadlineTimer deadline(4000);
    while (flood ? !entries().contains(last) && !listedElsewhere()
                 : list->Count() == 0 || list->GetItemPath(0) != last) {
        FUZZ_CHECK(!deadline.hasExpired());
        runEventsFor(5);
    }
    const QStringList waited = entries();
    const qint64 waitedWindow = window->CaptureProgramWindow;
    for (const QString& path : waited)
        FUZZ_CHECK(QFileInfo(path).isFile());
    if (flood) {
        list->ClearEntries();
        window->CaptureProgramWindow = 0;
        QDir::setCurrent(working);
        return 0;
    }

    list->ClearEntries();
    window->CaptureProgramWindow = 0;
    for (int i = 0; i < kept; ++i)
        window->winEvent(reports.at(i));
    window->winEvent(Fuzz::ReportOf(last));
    FUZZ_CHECK(entries() == waited);
    FUZZ_CHECK(window->CaptureProgramWindow == waitedWindow);

    list->ClearEntries();
    window->CaptureProgramWindow = 0;
    QDir::setCurrent(working);
    return 0;
}
