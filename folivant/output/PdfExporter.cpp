/*
 * Exports pictures to a PDF in the background for a window, keeping one thread and one wait dialog
 * for all its runs. Export prepares and starts the job, the worker posts its progress and end to
 * this object, and event() passes them to the job on the GUI thread.
 */
#include "PdfExporter.h"

#include "InfoDlg.h"
#include "Language.h"
#include "Prompts.h"
#include "TSQThread.h"

#include <QWidget>

static void exportThreadProc(void* exporter) { static_cast<PdfExporter*>(exporter)->Job.Work(); }

PdfExporter::PdfExporter(QWidget* window)
    : QObject(window)
    , window(window)
{
    WaitDialog = new InfoDlg(
        LanguageFullText(QStringLiteral("STRING_ZHENGZAI_SHENGCHEN_PDF_QING_SHAODENG")));
    WaitDialog->hide();
    connect(WaitDialog, &InfoDlg::cancelRequested, this, [this] { Job.Cancel(); });
    Thread = new TSQThread;
    Thread->SetThreadFunc(exportThreadProc, this);
}

PdfExporter::~PdfExporter()
{
    // Cancelled first, so the delete below waits for the worker's next step and not for the whole
    // file.
    Job.Cancel();
    delete Thread; // waits for the worker
    delete WaitDialog;
}

void PdfExporter::Export(const QStringList& pictures, const QString& target)
{
    // Prepare replaces the lists the worker is reading, so a call during a run is ignored.
    if (Thread->isRunning())
        return;
    Job.Prepare(pictures, target);
    Job.Start(Thread, WaitDialog);
}

bool PdfExporter::IsRunning() const { return Thread->isRunning(); }

bool PdfExporter::event(QEvent* e)
{
    const bool handled = Job.HandleEvent(e, WaitDialog, Thread, window, [this] {
        Prompts::warning(window, LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageText(QStringLiteral("STRING_PDF_WENJIAN_YIJING_SHENGCHEN")));
    });
    return handled || QObject::event(e);
}
