#pragma once

#include "OcrExport.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

class TSQThread;

// One text recognition run: the pictures into one result file, on a worker thread so the window
// keeps painting. The engine is loaded for the run and unloaded at its end. Only one run exists
// in the program at a time. A result file is replaced only when the run wrote it completely.
class OcrRun : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Running, Written, Cancelled, Failed };
    enum class Failure {
        None,
        NotExported, // the result path names no format that is exported
        NoEngine, // the language data cannot be loaded
        PictureUnreadable, // FailurePath
        PictureTooLarge, // FailurePath
        WriteFailed, // the result file cannot be written (FailureDetail says why)
        PdfFailed, // the engine could not render the PDF
    };

    explicit OcrRun(QObject* parent = nullptr);
    // A run still going is cancelled and waited for.
    ~OcrRun() override;

    // Starts recognising the pictures into resultPath, in the format its path names. progress
    // receives 0-100, rising, on the worker thread; 100 once the file is written. False, and
    // nothing started, when another run is in progress.
    bool Start(const QStringList& pictures, const QString& resultPath,
        std::function<void(int)> progress = nullptr);
    // The time one page may take before it is stopped (before Start; the engine's limit unless
    // set).
    void SetPageTimeLimit(int milliseconds) { pageTimeLimit = milliseconds; }
    // Asks the run to stop: it writes nothing after that.
    void Cancel();
    bool IsCancelRequested() const { return cancelRequested; }

    // True once the worker has ended (also when it never started).
    bool IsFinished() const;
    // Runs the event loop until the worker has ended, dropping the user's input meanwhile;
    // counted as an open prompt so that nothing else starts a question meanwhile.
    void WaitForEnd();

    // Cancels the run and waits for it when the widget gets a close event, before it closes.
    void CancelOnClose(QObject* window);

    Outcome GetOutcome() const { return outcome; }
    Failure GetFailure() const { return failure; }
    QString FailurePath() const { return failurePath; }
    QString FailureDetail() const { return failureDetail; }
    // The message for the user, in the interface language (GUI thread).
    QString FailureText() const;
    // For a written result: the pages whose recognition ran past the time limit and was stopped,
    // named for the user ("picture" or "picture (page)"); empty when none was.
    QStringList StoppedPages() const { return stoppedPages; }
    // What the user is told about a written result, in the interface language; empty when all
    // went well.
    QString NoticeText() const;

    // Whether any run is in progress in the program.
    static bool IsRunning();

signals:
    // The worker has ended; delivered on the thread the run lives in.
    void Finished();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void work(void* self);
    void recognise();
    bool writeResult(const QByteArray& bytes);
    void fail(Failure why, const QString& path = QString(), const QString& detail = QString());

    std::unique_ptr<TSQThread> thread;
    QStringList pictures;
    QString resultPath;
    QString logFile;
    OcrExport::Format format = OcrExport::Format::None;
    std::function<void(int)> progress;
    int pageTimeLimit = -1;
    std::atomic<bool> cancelRequested { false };
    bool started = false;
    // Written by the worker, read after it has ended.
    Outcome outcome = Outcome::Running;
    Failure failure = Failure::None;
    QString failurePath;
    QString failureDetail;
    QStringList stoppedPages;
};

// Whether bytes hold a whole PDF file as a writer ends it: the header, the end marker and a
// cross-reference table where the trailer says.
bool IsCompletePdf(const QByteArray& bytes);

// Writes bytes over path through a temporary file in the same folder, checking every step; the
// old file stays as it was when anything fails. error (when given) says why.
bool WriteResultFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);
