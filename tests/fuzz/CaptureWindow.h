#pragma once

// The main window as the capture-report targets drive it: made once for the run, its capture
// folder holding the pictures reports may name ("a.png", "b.jpg", "c/d.png" and "queue-end.png"),
// every question answered No at once, every dialog cancelled.

#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "FuzzPrompts.h"
#include "FuzzSupport.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "WindowBus.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>

namespace Fuzz {

struct CaptureWindow {
    Folivant* window = nullptr;
    QString folder;
    CVxListView* list() const { return window->FileListPanel->FirstList; }
};

// A capture report as the bus hands it over: flags bit 0 no data structure, bit 1 null data (with
// no bytes), bit 2 a sender of 0.
inline WindowBus::Message Report(quint8 flags, const QByteArray& bytes)
{
    WindowBus::Message m;
    m.kind = WindowBus::MessageKind::CopyData;
    m.hasStruct = !(flags & 1);
    m.nullData = (flags & 2) && bytes.isEmpty();
    m.dwData = (flags & 4) ? 0 : 77;
    m.sender = 77;
    m.bytes = bytes;
    return m;
}

// The capture program's report of a saved picture.
inline WindowBus::Message ReportOf(const QString& path)
{
    return Report(0, QByteArray(reinterpret_cast<const char*>(path.utf16()), path.size() * 2));
}

// Made before the first input; never destroyed, and the application must not go before it.
inline const CaptureWindow& OpenCaptureWindow(int* argc, char*** argv)
{
    static CaptureWindow capture;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    new QApplication(*argc, *argv);
    QImageReader::setAllocationLimit(1024);
    const QString scratch = Scratch();
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(scratch));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(scratch));
    qputenv("ZELVO_BUS_FOLDER", QFile::encodeName(scratch + "/bus"));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(scratch + "/registry.ini"));
    capture.folder = scratch + QStringLiteral("/capture");
    QDir().mkpath(capture.folder + QStringLiteral("/c"));
    QImage page(32, 24, QImage::Format_RGB32);
    page.fill(Qt::white);
    for (const char* name : { "a.png", "b.jpg", "c/d.png", "queue-end.png" })
        page.save(capture.folder + QLatin1Char('/') + QLatin1String(name));
    static AnsweringPrompts prompts(QMessageBox::No);
    Prompts::setHandler(&prompts);
    StartPath = scratch;
    capture.window = new Folivant;
    // The capture dialog saves into the folder chosen in the tree: the list shows that folder.
    CurFolderPath = capture.folder;
    capture.window->PreviewDialog->setCurFolderSlot(capture.folder);
    // Once through the whole road before the first input: fonts, caches and the painting of the
    // window are made here, not counted as leaks of an input.
    capture.window->show();
    capture.window->winEvent(ReportOf(capture.folder + QStringLiteral("/a.png")));
    capture.window->grab();
    QCoreApplication::processEvents();
    capture.list()->ClearEntries();
    capture.window->CaptureProgramWindow = 0;
    return capture;
}

} // namespace Fuzz
