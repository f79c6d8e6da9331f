#pragma once

// Shared set-up of the capture dialog benchmarks: a main window on the synthetic camera whose
// capture dialog saves into a scratch folder, prompts answered at once.

#include "CVxListView.h"
#include "CustomEvents.h"
#include "Folivant.h"
#include "Language.h"
#include "LiveFrame.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "VideoView.h"
#include "VideoWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <ctime>
#include <vector>

namespace capturebench {

inline double CpuSeconds()
{
    timespec ts {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

inline double Median(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return t[t.size() / 2];
}

// Environment before the application exists: nothing lands in the build or the user's settings.
inline void PrepareEnvironment(const QTemporaryDir& dir)
{
    qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(dir.filePath("writable")));
    qputenv("ZELVO_REGISTRY_FILE", QFile::encodeName(dir.filePath("registry.ini")));
}

struct SilentPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        ++asked;
        return QMessageBox::No;
    }
    int exec(QDialog*) override
    {
        ++asked;
        return 0;
    }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
    int asked = 0;
};

// Waits on the event loop until done() holds or the time is up.
template <typename F> bool WaitFor(F&& done, int ms = 8000)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

// After the application exists: the program's files (camera table, texts) from the build.
inline void UseBuiltProgramFolder()
{
    if (qEnvironmentVariableIsEmpty("FOLIVANT_PROGRAM_FOLDER"))
        qputenv("FOLIVANT_PROGRAM_FOLDER",
            QFile::encodeName(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin")));
}

// The main window, its capture dialog and first list on the scratch folder.
struct Capture {
    Folivant window;
    PreVideoDlg* dialog = window.PreviewDialog;
    VideoWidget* live = dialog->PreviewView->LiveView;
    CVxListView* list = window.FileListPanel->FirstList;

    explicit Capture(const QString& folder)
    {
        CurFolderPath = folder;
        list->SetFileFolder(folder);
        dialog->setCurFolderSlot(folder);
    }
    ~Capture() { MainWindowPtr = nullptr; }

    // Opens the dialog with its video at the size given and waits for a frame of it.
    bool Open(const QString& resolution)
    {
        live->SelectedResolution = resolution;
        dialog->show();
        dialog->StartPreview();
        if (!PreviewRunning)
            return false;
        if (dialog->ResolutionList->currentText() != resolution)
            dialog->ResolutionList->setCurrentText(resolution);
        return ShowsSize(resolution);
    }

    bool ShowsSize(const QString& resolution)
    {
        return WaitFor([&] {
            const QSize s = live->DisplayFrame.size();
            const QSize want = ResolutionSize(resolution);
            return !s.isEmpty() && (CaptureRotation % 2 ? s == want.transposed() : s == want);
        });
    }

    void Close()
    {
        dialog->close();
        WaitFor([] { return !PreviewRunning; });
        QCoreApplication::processEvents();
    }
};

} // namespace capturebench
