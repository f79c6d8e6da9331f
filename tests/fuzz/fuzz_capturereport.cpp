// The capture program's report of any bytes, as the main window receives it after the bus has
// framed it: the first byte gives the frame's flags and the sender's window (bit 0 no data
// structure, bit 1 null data, bit 2 a sender of 0), the rest is the report's bytes. The reports
// name the pictures in the capture folder (the working folder) by relative or absolute paths.
// Whatever it says, a listed entry names a file that is there.

#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "FuzzSupport.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WindowBus.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace {

// Every question answered No at once, every dialog cancelled.
struct NoPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::No;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

Folivant* window = nullptr;
QString* captureFolder = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the window lives to the end of the run, and the application must not go
    // before it.
    new QApplication(*argc, *argv);
    QImageReader::setAllocationLimit(1024);
    const QString scratch = Fuzz::Scratch();
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(scratch));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(scratch));
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(scratch + "/bus"));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(scratch + "/registry.ini"));
    // The capture folder, with the pictures the reports may name: "a.png", "b.jpg", "c\\d.png".
    const QString folder = scratch + QStringLiteral("/capture");
    QDir().mkpath(folder + QStringLiteral("/c"));
    QImage page(32, 24, QImage::Format_RGB32);
    page.fill(Qt::white);
    page.save(folder + QStringLiteral("/a.png"));
    page.save(folder + QStringLiteral("/b.jpg"));
    page.save(folder + QStringLiteral("/c/d.png"));
    captureFolder = new QString(folder);
    static NoPrompts prompts;
    Prompts::setHandler(&prompts);
    StartPath = scratch;
    window = new Folivant;
    window->PreviewDialog->setCurFolderSlot(folder);
    // Once through the whole road before the first input: fonts, caches and the painting of the
    // window are made here, not counted as leaks of an input.
    window->show();
    WindowBus::Message warmUp;
    warmUp.dwData = 77;
    const QString path = folder + QStringLiteral("/a.png");
    warmUp.bytes = QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2);
    window->winEvent(warmUp);
    window->grab();
    QCoreApplication::processEvents();
    window->FileListPanel->FirstList->ClearEntries();
    window->CaptureProgramWindow = 0;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    WindowBus::Message m;
    m.kind = WindowBus::MessageKind::CopyData;
    m.hasStruct = !(data[0] & 1);
    m.nullData = (data[0] & 2) && size == 1;
    m.dwData = (data[0] & 4) ? 0 : 77;
    m.sender = 77;
    m.bytes = Fuzz::Bytes(data + 1, size - 1);
    CVxListView* list = window->FileListPanel->FirstList;
    const int before = list->Count();
    // Relative paths name pictures of the capture folder while the report is handled (libFuzzer
    // itself reads and writes its corpus relative to the working folder).
    const QString working = QDir::currentPath();
    QDir::setCurrent(*captureFolder);
    window->winEvent(m);
    if (list->Count() > before) {
        FUZZ_CHECK(list->Count() == before + 1);
        FUZZ_CHECK(QFileInfo(list->GetItemPath(0)).isFile());
    }
    QDir::setCurrent(working);
    // The list is kept short: a long run would otherwise hold every entry ever listed.
    if (list->Count() > 64)
        list->ClearEntries();
    // A "close" report, or a report from a sender of 0, leaves the window unknown again.
    window->CaptureProgramWindow = 0;
    return 0;
}
