/*
 * Runs text recognition over a list of pictures on a worker thread and words the outcome for the
 * user. Start stores the inputs and starts the thread, whose callback enters recognise(); that
 * builds the whole result in memory, hands it to writeResult and leaves the outcome in member
 * fields. Those fields have no lock, so they are read only once the worker has ended, which the
 * queued Finished signal or WaitForEnd tells. The atomic cancel flag is the one member meant to
 * change during a run.
 */
#include "OcrRun.h"

#include "Language.h"
#include "OcrEngine.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "TSQThread.h"
#include "WriteFailureText.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace {

// The program-wide claim on recognition. Start takes it and the destructor gives it back, not the
// end of the worker, so a finished OcrRun blocks the next one until it is destroyed.
std::atomic<bool> runInProgress { false };

} // namespace

// Looks only at the frame of the file and does not parse objects, so it catches a cut-off file,
// not damaged content.
bool IsCompletePdf(const QByteArray& bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    // Blanks and line ends may follow the end marker; end becomes the position just after the last
    // other byte, and stays 0 for empty input.
    int end = int(bytes.size());
    while (end > 0 && QByteArrayView(" \t\r\n").contains(bytes.at(end - 1)))
        --end;
    if (end < 5 || bytes.mid(end - 5, 5) != "%%EOF")
        return false;
    // Searched from the back, because a PDF that was updated in place holds several startxref
    // entries and the last one counts.
    const int startxref = int(bytes.lastIndexOf("startxref", end));
    if (startxref < 0)
        return false;
    // The number stands between the keyword (9 characters) and the end marker (5 characters). With
    // startxref at 1000 and end at 1020 the slice starts at 1009 and is 6 bytes long, enough for a
    // line break, "512" and CR LF; trimmed, it gives 512.
    bool ok = false;
    const qint64 offset
        = bytes.mid(startxref + 9, end - 5 - startxref - 9).trimmed().toLongLong(&ok);
    // The table must lie before the keyword that points to it, so an offset at or past startxref
    // is refused, as is 0, where the header stands.
    if (!ok || offset <= 0 || offset >= startxref)
        return false;
    // A cross-reference table, or a cross-reference stream object.
    const QByteArray at = bytes.mid(offset, 16);
    // A stream object starts with its object number, as in "12 0 obj", hence the test for a digit.
    return at.startsWith("xref") || (at.size() > 0 && at.at(0) >= '0' && at.at(0) <= '9');
}

// error is touched only on failure, so a caller's earlier text survives a success.
bool WriteResultFile(const QString& path, const QByteArray& bytes, QString* error)
{
    const WriteResult result = WriteFileAtomically(path, bytes);
    if (!result.ok() && error)
        *error = WriteFailureText(result);
    return result.ok();
}

OcrRun::OcrRun(QObject* parent)
    : QObject(parent)
    , thread(std::make_unique<TSQThread>())
{
    // The thread function gets this as a plain pointer, so the object must outlive the worker; the
    // destructor's wait ensures that.
    thread->SetThreadFunc(&OcrRun::work, this);
    connect(thread.get(), &QThread::finished, this, &OcrRun::Finished, Qt::QueuedConnection);
}

OcrRun::~OcrRun()
{
    // A run that never started does not hold the claim; clearing it here would release one that
    // belongs to another OcrRun.
    if (!started)
        return;
    Cancel();
    thread->wait();
    runInProgress = false;
}

bool OcrRun::IsRunning() { return runInProgress; }

bool OcrRun::Start(
    const QStringList& list, const QString& path, std::function<void(int)> progressFunction)
{
    // The order matters: a second Start on the same object stops at started and leaves the claim
    // alone. exchange tests and sets in one step, so two callers cannot both win. started is never
    // reset, so one object serves one run.
    if (started || runInProgress.exchange(true))
        return false;
    started = true;
    // Everything the worker reads is set before the thread starts, as nothing guards these members
    // afterwards.
    pictures = list;
    resultPath = path;
    format = OcrExport::FormatForPath(path);
    progress = std::move(progressFunction);
    logFile = WritableFolder() + QStringLiteral("/ocrlog.txt");
    thread->start();
    return true;
}

void OcrRun::Cancel() { cancelRequested = true; }

bool OcrRun::IsFinished() const { return !started || thread->isFinished(); }

namespace {

// Drops the user's clicks and keys while a run is being waited for: held back, they would be
// carried out once it has ended, on whatever the window then shows.
class InputDropper : public QObject {
protected:
    // Returning true ends the event here; paint, timer and posted events fall through to their
    // receivers.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }
};

} // namespace

void OcrRun::WaitForEnd()
{
    if (IsFinished())
        return;
    Prompts::ModalScope modal;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Paint and deliver posted events meanwhile; the user's input is dropped until the run has
    // ended.
    InputDropper dropper;
    // A filter on the application object sees the events of every object in the GUI thread, so one
    // filter covers all windows.
    QCoreApplication::instance()->installEventFilter(&dropper);
    // Each round waits up to 20 ms for the worker and then handles events for up to 20 ms, so the
    // window keeps painting without a busy loop.
    while (!thread->wait(QDeadlineTimer(20)))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::instance()->removeEventFilter(&dropper);
    QGuiApplication::restoreOverrideCursor();
}

void OcrRun::CancelOnClose(QObject* window)
{
    if (window)
        window->installEventFilter(this);
}

// The close is delayed, not refused: the base filter lets the event through once the worker has
// ended.
bool OcrRun::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Close && !IsFinished()) {
        Cancel();
        WaitForEnd();
    }
    return QObject::eventFilter(watched, event);
}

QString OcrRun::FailureText() const
{
    auto withPath = [](const char* key, const QString& path) {
        return LanguageText(QString::fromLatin1(key)) + QLatin1Char('\n') + path;
    };
    switch (failure) {
    case Failure::None:
        break;
    case Failure::NotExported:
        return LanguageText(QStringLiteral("STRING_SHIBIE_JIEGUO_GESHI_BUZHICHI"));
    case Failure::NoEngine:
        return LanguageText(QStringLiteral("STRING_SHIBIE_YINQING_WUFA_QIDONG"));
    case Failure::PictureUnreadable:
        return withPath("STRING_TUPIAN_WUFA_DUQU", failurePath);
    case Failure::PictureTooLarge:
        return withPath("STRING_TUPIAN_TAIDA_WUFA_DAKAI", failurePath);
    case Failure::WriteFailed:
        return withPath("STRING_WENJIAN_BAOCUN_SHIBAI", failurePath)
            + (failureDetail.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(failureDetail));
    case Failure::PdfFailed:
        return LanguageText(QStringLiteral("STRING_SHIBIE_SHIBAI"));
    }
    return QString();
}

// The limit is held in milliseconds and shown in whole seconds, so 90000 reads as 90. A negative
// pageTimeLimit means none was set and the engine's default applies.
QString OcrRun::NoticeText() const
{
    if (stoppedPages.isEmpty())
        return QString();
    const int seconds = (pageTimeLimit >= 0 ? pageTimeLimit : Ocr::PageTimeLimit) / 1000;
    return LanguageText(QStringLiteral("STRING_SHIBIE_YEMIAN_CHAOSHI"))
               .replace(QLatin1String("%1"), QString::number(seconds))
        + QLatin1Char('\n') + stoppedPages.join(QLatin1Char('\n'));
}

void OcrRun::work(void* self) { static_cast<OcrRun*>(self)->recognise(); }

// Sets the reason and the outcome together, so Outcome::Failed always comes with a Failure other
// than None.
void OcrRun::fail(Failure why, const QString& path, const QString& detail)
{
    failure = why;
    failurePath = path;
    failureDetail = detail;
    outcome = Outcome::Failed;
}

bool OcrRun::writeResult(const QByteArray& bytes)
{
    QString error;
    if (WriteResultFile(resultPath, bytes, &error))
        return true;
    fail(Failure::WriteFailed, resultPath, error);
    return false;
}

void OcrRun::recognise()
{
    using OcrExport::Format;
    if (format == Format::None)
        return fail(Failure::NotExported, resultPath);

    // What can be refused without the engine is refused before it loads.
    Ocr::Failure engineFailure;
    // Reads engineFailure by reference, so it reports whatever the latest engine call filled in. A
    // failure without a cause of its own falls under PdfFailed.
    auto failFromEngine = [&] {
        switch (engineFailure.error) {
        case Ocr::Error::PictureTooLarge:
            return fail(Failure::PictureTooLarge, engineFailure.path);
        case Ocr::Error::PictureUnreadable:
            return fail(Failure::PictureUnreadable, engineFailure.path);
        case Ocr::Error::NoEngine:
            return fail(Failure::NoEngine);
        case Ocr::Error::OutputFailed:
            return fail(Failure::WriteFailed, resultPath);
        case Ocr::Error::PdfFailed:
        case Ocr::Error::None:
            return fail(Failure::PdfFailed);
        }
    };
    // A negative count means that some picture was refused.
    if (Ocr::CountPages(pictures, &engineFailure) < 0)
        return failFromEngine();
    const QFileInfo folder(QFileInfo(resultPath).absolutePath());
    if (!folder.isDir() || !folder.isWritable())
        return fail(Failure::WriteFailed, resultPath);
    // Asked after each long engine call and before its status is looked at, so a run the user
    // stopped ends as Cancelled and not as a failure.
    auto cancelled = [this] {
        if (!cancelRequested)
            return false;
        outcome = Outcome::Cancelled;
        return true;
    };
    if (cancelled())
        return;

    Ocr::Engine engine;
    // The engine polls the second function during its work; this is how Cancel on the GUI thread
    // reaches a recognition already under way.
    engine.setMonitor(progress, [this] { return bool(cancelRequested); });
    const bool loaded = engine.load(logFile, &engineFailure);
    if (cancelled())
        return;
    if (!loaded)
        return failFromEngine();
    if (pageTimeLimit >= 0)
        engine.setPageTimeLimit(pageTimeLimit);
    // The page number is added only for files with more than one page: page 3 of a longer scan.tif
    // becomes "scan.tif (3)", while a single picture is named by its path alone.
    auto noteStoppedPages = [&] {
        for (const Ocr::StoppedPage& page : engine.stoppedPages())
            stoppedPages.append(Ocr::CountPages({ page.path }, nullptr) > 1
                    ? QStringLiteral("%1 (%2)").arg(page.path).arg(page.page)
                    : page.path);
    };

    QByteArray bytes;
    if (format == Format::Pdf) {
        // The PDF is written into a private file and checked whole before it replaces
        // anything.
        QTemporaryDir temporary;
        if (!temporary.isValid())
            return fail(Failure::WriteFailed, resultPath, temporary.errorString());
        const QString rendered = temporary.filePath(QStringLiteral("result.pdf"));
        const Ocr::Status status = engine.writePdf(pictures, rendered, &engineFailure);
        noteStoppedPages();
        engine.unload();
        if (cancelled())
            return;
        if (status != Ocr::Status::Ok)
            return failFromEngine();
        // If the file does not open, bytes stays empty and the check below refuses it, so both
        // cases share one failure path.
        QFile file(rendered);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (!IsCompletePdf(bytes))
            return fail(Failure::WriteFailed, resultPath, file.errorString());
    } else {
        QList<QStringList> pages;
        const Ocr::Status status = engine.recognize(pictures, &pages, &engineFailure);
        noteStoppedPages();
        engine.unload();
        if (cancelled())
            return;
        if (status != Ocr::Status::Ok)
            return failFromEngine();
        bytes = OcrExport::Export(format, pages);
    }
    if (!writeResult(bytes))
        return;
    // Reached only after the result file is in place, so 100 is not reported for a run that failed
    // or was cancelled.
    outcome = Outcome::Written;
    if (progress)
        progress(100);
}
