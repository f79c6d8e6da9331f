// The main window's commands that start the maker's companion programs or show a small window.
#include "Folivant.h"

#include "CompanionPrograms.h"
#include "FreeBytes.h"
#include "Language.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "WindowBus.h"

#include <QFileInfo>

namespace {

QString text(const char* key) { return LanguageText(QLatin1String(key)); }
QString fullText(const char* key) { return LanguageFullText(QLatin1String(key)); }

} // namespace

// Starts a companion program; one that is missing or does not start is named to the user.
static bool startCompanion(
    QWidget* parent, const QString& program, const QStringList& arguments = {})
{
    if (ProcessLauncher::StartCompanion(program, arguments))
        return true;
    Prompts::warning(parent, text("STRING_TISHI"),
        fullText("STRING_CHENGXU_WUFA_QIDONG") + QLatin1Char('\n')
            + ProcessLauncher::CompanionPath(program));
    return false;
}

// The capture program saves into the capture folder and reports each picture to this window.
// While it runs (its window is known) it is only brought to the front.
void Folivant::openPreview()
{
    if (CaptureProgramWindow != 0) {
        WindowBus::PostRaiseWindow(CaptureProgramWindow);
        return;
    }
    const QString folder = PreviewDialog ? PreviewDialog->ScanFolder : QString();
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        Prompts::information(
            this, text("STRING_TISHI"), fullText("STRING_DANGQIAN_SAOMIAO_LUJING_BUCUNZAI"));
        return;
    }
    if (!CompanionPrograms::HasRoomForCaptures(FreeBytes(folder))) {
        Prompts::information(nullptr, fullText("STRING_CIPAN_KONGJIAN_BUZU_TISHI"),
            fullText("STRING_CIPAN_KONGJIAN_BUZU_BUNENG_HUOQU"));
        return;
    }
    startCompanion(this, CompanionPrograms::CaptureProgram,
        { CompanionPrograms::CaptureArgument(folder, WindowId()) });
}

void Folivant::screenRecSlot()
{
    startCompanion(this, CompanionPrograms::ScreenCaptureProgram(LanguageCode));
}

void Folivant::videoRecSlot() { startCompanion(this, CompanionPrograms::Recorder); }

void Folivant::futouRecSlot() { startCompanion(this, CompanionPrograms::AuxiliaryCamera); }

void Folivant::aboutSlot()
{
    Prompts::information(this, text("STRING_GUANYU"),
        fullText("STRNG_BRONDELIA_V4.0") + QLatin1Char('\n') + text("STRING_BANBEN")
            + QLatin1Char(' ') + QStringLiteral(FOLIVANT_VERSION));
}

// Barcode recognition is offered nowhere and does nothing.
void Folivant::barcodeSlot() { }

void Folivant::paramSetSlot()
{
    BuildHiddenWindows(); // asked for before they were built
    Prompts::exec(ParamDialog);
}
