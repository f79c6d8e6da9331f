#pragma once

#include "CustomEvents.h"
#include "PdfPageWriter.h"

#include <QEvent>
#include <QStringList>

#include <atomic>
#include <functional>

class InfoDlg;
class QObject;
class QWidget;
class TSQThread;

// 1011: the PDF worker wrote nothing, because it failed or was cancelled.
class PdfFailedEvent : public QEvent {
public:
    explicit PdfFailedEvent(const PdfWriteOutcome& outcome)
        : QEvent(CustomEvents::PdfFailedEvent)
        , Outcome(outcome)
    {
    }
    PdfWriteOutcome Outcome;
};

// One PDF written on its owner's worker thread under its wait window. The owner prepares the job,
// starts its TSQThread, whose callback runs Work(); Work() posts ProgressEvent (1010) for each
// step, then PdfDoneEvent (1003) or PdfFailedEvent (1011) to the owner, whose event handler passes
// them to HandleEvent on the GUI thread.
class PdfJob {
public:
    explicit PdfJob(QObject* owner);

    // GUI thread, while no run is going: a copy of the pictures and the target for the next run.
    void Prepare(const QStringList& pictures, const QString& target);
    // Worker thread: writes the file and reports to the owner.
    void Work();
    // Any thread: the run stops before its next step and writes nothing.
    void Cancel() { cancelled = true; }
    bool IsCancelled() const { return cancelled; }
    int PictureCount() const { return int(pictures.size()); }

    // Starts the thread, with the wait window centred on the screen showing its count and Cancel.
    void Start(TSQThread* thread, InfoDlg* wait);

    // The owner's handler for the job's events: the count into the wait window; at the end the
    // wait window hidden, the thread told to quit, and the outcome shown: success by the owner's
    // own box, a failure by an error box on boxParent, a cancel by nothing. True when handled.
    bool HandleEvent(QEvent* event, InfoDlg* wait, TSQThread* thread, QWidget* boxParent,
        const std::function<void()>& showSuccess);

    // Tests: called on the worker at each step, with a way to learn whether the run was cancelled.
    static void SetStepHook(std::function<void(const std::function<bool()>& cancelled)> hook);

private:
    QObject* owner;
    QStringList pictures;
    QString target;
    std::atomic<bool> cancelled { false };
};
