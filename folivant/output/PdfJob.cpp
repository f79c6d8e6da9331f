/*
 * Carries one PDF run between a worker thread and the GUI. The worker writes the pages and only
 * posts events to the owner; HandleEvent, on the GUI side, moves the wait window and shows the
 * end. Prepare must come before Start, since it clears the cancel flag and sets the lists the
 * worker reads without a lock.
 */
#include "PdfJob.h"

#include "CenterOnScreen.h"
#include "InfoDlg.h"
#include "Language.h"
#include "Prompts.h"
#include "TSQThread.h"

#include <QCoreApplication>

namespace {
std::function<void(const std::function<bool()>&)> stepHook;
}

PdfJob::PdfJob(QObject* owner)
    : owner(owner)
{
}

void PdfJob::Prepare(const QStringList& newPictures, const QString& newTarget)
{
    pictures = newPictures;
    target = newTarget;
    cancelled = false;
}

void PdfJob::SetStepHook(std::function<void(const std::function<bool()>&)> hook)
{
    stepHook = std::move(hook);
}

void PdfJob::Work()
{
    // Returning false makes the writer end with a cancelled outcome. That also goes out as
    // PdfFailedEvent, and HandleEvent shows no box because its failure text is empty.
    const PdfWriteOutcome outcome = WritePdfPages(pictures, target, [this](int done, int total) {
        if (stepHook)
            stepHook([this] { return IsCancelled(); });
        if (cancelled)
            return false;
        QCoreApplication::postEvent(owner, new ProgressEvent(done, total));
        return true;
    });
    if (outcome.written())
        QCoreApplication::postEvent(owner, new QEvent(CustomEvents::PdfDoneEvent));
    else
        QCoreApplication::postEvent(owner, new PdfFailedEvent(outcome));
}

void PdfJob::Start(TSQThread* thread, InfoDlg* wait)
{
    // The number of files stands in until the first ProgressEvent brings the number of pages; at
    // least 1 keeps the range from being empty.
    wait->SetCount(0, qMax(1, PictureCount()));
    wait->SetCancelButton(true);
    thread->start();
    CenterOnScreen(wait);
    wait->show();
}

bool PdfJob::HandleEvent(QEvent* event, InfoDlg* wait, TSQThread* thread, QWidget* boxParent,
    const std::function<void()>& showSuccess)
{
    const QEvent::Type type = event->type();
    if (type == CustomEvents::ProgressEvent) {
        const auto* progress = static_cast<ProgressEvent*>(event);
        if (wait->isVisible())
            wait->SetCount(progress->Done, progress->Total);
        return true;
    }
    if (type != CustomEvents::PdfDoneEvent && type != CustomEvents::PdfFailedEvent)
        return false;
    // The wait window goes before a box opens, so it does not stay up behind the message.
    wait->hide();
    wait->SetCancelButton(false);
    wait->SetCount(0, 0);
    thread->quit();
    if (type == CustomEvents::PdfDoneEvent) {
        showSuccess();
        return true;
    }
    const QString text = PdfFailureText(static_cast<PdfFailedEvent*>(event)->Outcome);
    if (!text.isEmpty())
        Prompts::warning(boxParent, LanguageText(QStringLiteral("STRING_CUOWU")), text);
    return true;
}
