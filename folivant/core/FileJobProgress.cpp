/*
 * Meters a job from inside its own loop: the job calls step through the callback, and false tells
 * it to stop. Cancel stays latched once seen.
 */
#include "FileJobProgress.h"

#include "InfoDlg.h"

#include <QCoreApplication>

int FileJobProgress::ShowAfterMs = 400;

namespace {
// How often a running job lets the window's events through.
constexpr qint64 kPumpEveryMs = 50;
}

FileJobProgress::FileJobProgress(const QString& text, int total)
    : text(text)
    , total(total)
{
    clock.start();
}

FileJobProgress::~FileJobProgress() = default;

FileWork::Progress FileJobProgress::progress()
{
    // The callback holds this, so it must not outlive the object.
    return [this](int filesDone) { return step(filesDone); };
}

bool FileJobProgress::step(int filesDone)
{
    if (cancelled)
        return false;
    const qint64 now = clock.elapsed();
    // Calls between two pumps return true without looking at Cancel.
    if (now < ShowAfterMs || (window && now - lastPump < kPumpEveryMs))
        return true;
    lastPump = now;
    if (!window) {
        window = std::make_unique<InfoDlg>(text);
        window->SetCancelButton(true);
        window->show();
    }
    window->SetCount(filesDone, total);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    cancelled = window->IsCancelled();
    return !cancelled;
}
