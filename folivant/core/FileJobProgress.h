#pragma once

#include "FileWork.h"
#include "Prompts.h"

#include <QElapsedTimer>
#include <QString>

#include <memory>

class InfoDlg;

// Progress and Cancel for file work that runs on the GUI thread. A quick job shows nothing; once
// a job has run for a moment the wait window comes up with the count and Cancel, and the window's
// events are let through now and then so it stays alive. While it lives it counts as an open
// prompt, so capture reports wait until the job is over.
class FileJobProgress {
public:
    FileJobProgress(const QString& text, int total);
    ~FileJobProgress();
    FileJobProgress(const FileJobProgress&) = delete;
    FileJobProgress& operator=(const FileJobProgress&) = delete;

    // For FileWork: shows how far the job is; false once the user pressed Cancel.
    FileWork::Progress progress();
    bool step(int filesDone);
    bool isCancelled() const { return cancelled; }

    // How long a job runs before its window shows (tests set 0).
    static int ShowAfterMs;

private:
    Prompts::ModalScope modal;
    QString text;
    int total;
    QElapsedTimer clock;
    qint64 lastPump = 0;
    std::unique_ptr<InfoDlg> window;
    bool cancelled = false;
};
