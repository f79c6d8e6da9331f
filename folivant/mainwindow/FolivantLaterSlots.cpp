// Commands whose work comes with later parts of the program: wired now, doing nothing yet.
#include "Folivant.h"

#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "Prompts.h"
#include "WindowBus.h"

#include <QFileInfo>

// Brings the capture program's window to the front or, when none is known, starts the capture
// program with the capture folder and the window's id ("folder/|id").
void Folivant::openPreview()
{
    if (CaptureProgramWindow != 0) {
        WindowBus::RaiseWindow(CaptureProgramWindow);
        return;
    }
    const QString folder = PreviewDialog ? PreviewDialog->ScanFolder : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Prompts::information(this, tr("提示"), tr("当前扫描路径不存在, 请先创建扫描路径！"));
        return;
    }
    ProcessLauncher::StartCompanion(
        QStringLiteral("zelvoSample"), { folder + QStringLiteral("/|") + QString::number(WindowId()) });
}

void Folivant::screenRecSlot() { }
void Folivant::videoRecSlot() { }
void Folivant::aboutSlot() { }
void Folivant::barcodeSlot() { }
void Folivant::paramSetSlot() { }
