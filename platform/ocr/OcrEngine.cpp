/*
 * Checks pictures by their headers and has a worker process read them page by page, into plain
 * lines or a searchable PDF. load starts the worker; recognize and writePdf both go through run,
 * which counts the pages, sends each one as a job and hands the result to its caller's callback.
 * While an answer is awaited, one loop passes progress on and watches for the cancel and the
 * deadline, and ends the worker for either. Private holds the state these calls share, and run
 * refuses to work until load has succeeded.
 */
#include "OcrEngine.h"

#include "PageReader.h"
#include "ProgramFolder.h"
#include "SearchablePdf.h"
#include "WorkerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <leptonica/allheaders.h>

#include <cstdio>

namespace Ocr {

namespace {

    // Leptonica's and Tesseract's file calls take 8-bit paths.
    QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }


    // How often the engine looks at the worker for news, the user's cancel and the time limit.
    constexpr int kLookInterval = 20; // milliseconds
    // A page past its time limit is first asked to stop with what it read; a worker still busy
    // this long afterwards (in the page's layout, which takes no question) is ended.
    constexpr int kStopGrace = 1000; // milliseconds

    // The factors are widened before they are multiplied: 65536 x 65536 would overflow a 32-bit
    // int. 16384 x 16384 equals the limit and passes; one more column is refused.
    bool tooLarge(int w, int h) { return qint64(w) * qint64(h) > MaxPicturePixels; }

} // namespace

bool InspectPicture(const QString& path, QList<QSize>* pages, Failure* failure)
{
    // Emptied before any check, so a refusal leaves no sizes from an earlier call. A TIFF refused
    // at its third page still leaves the first two sizes here, so the list counts only when true
    // is returned.
    pages->clear();
    const QByteArray name = nativePath(path);
    auto fail = [&](Error error) {
        if (failure)
            *failure = { error, path };
        return false;
    };
    if (!QFileInfo(path).isFile())
        return fail(Error::PictureUnreadable);
    l_int32 format = IFF_UNKNOWN;
    if (findFileFormat(name.constData(), &format) != 0 || format == IFF_UNKNOWN)
        return fail(Error::PictureUnreadable);
    // Any format but TIFF is taken as a single page, whose size comes from the header alone.
    if (!L_FORMAT_IS_TIFF(format)) {
        l_int32 w = 0, h = 0, bps = 0, spp = 0, cmap = 0;
        if (pixReadHeader(name.constData(), &format, &w, &h, &bps, &spp, &cmap) != 0 || w <= 0
            || h <= 0)
            return fail(Error::PictureUnreadable);
        if (tooLarge(w, h))
            return fail(Error::PictureTooLarge);
        pages->append(QSize(w, h));
        return true;
    }
    FILE* fp = std::fopen(name.constData(), "rb");
    if (!fp)
        return fail(Error::PictureUnreadable);
    l_int32 count = 0;
    const bool counted = tiffGetCount(fp, &count) == 0 && count > 0;
    // Closed before the count is judged, so the refusal below leaves no file open; the page
    // headers are read by name, not through this handle.
    std::fclose(fp);
    if (!counted)
        return fail(Error::PictureUnreadable);
    // One unreadable or oversized page refuses the whole file.
    for (int page = 0; page < count; ++page) {
        l_int32 w = 0, h = 0, bps = 0, spp = 0, res = 0, cmap = 0, pageFormat = 0;
        if (readHeaderTiff(name.constData(), page, &w, &h, &bps, &spp, &res, &cmap, &pageFormat)
                != 0
            || w <= 0 || h <= 0)
            return fail(Error::PictureUnreadable);
        if (tooLarge(w, h))
            return fail(Error::PictureTooLarge);
        pages->append(QSize(w, h));
    }
    return true;
}

QString DataFolder()
{
    const QString bundled = ProgramFolder() + QStringLiteral("/Bin/tessdata");
    return QFileInfo(bundled).isDir() ? bundled : QString();
}

// Stops at the first refused picture, whose failure is the one reported. An empty list gives 0,
// which is not a failure.
int CountPages(const QStringList& pictures, Failure* failure)
{
    int total = 0;
    for (const QString& path : pictures) {
        QList<QSize> pages;
        if (!InspectPicture(path, &pages, failure))
            return -1;
        total += int(pages.size());
    }
    return total;
}

struct Engine::Private {
    WorkerProcess worker;
    // Set by the worker's answer to the load message. It stays true when a cancel or a deadline
    // ends the worker during a page, which lets the next run pass its check and start a new one.
    bool loaded = false;
    QString dataPath; // where the worker's engine found its language data
    QString logFile;
    std::function<void(int)> progress;
    std::function<bool()> cancelled;
    int pageTimeLimit = PageTimeLimit;
    QList<StoppedPage> stoppedPages;
    // Below 0, so that the first report of 0 percent still goes out.
    int lastReported = -1;
    int pageIndex = 0; // of the run, for the overall percentage
    int pageCount = 1;
    // Once set it stays set until the next load or run clears it, so code further up can still
    // tell a cancel from a failure.
    bool stopped = false;

    void report(int pagePercent)
    {
        // Each page has an equal share: halfway through the second of four pages gives (1 * 100 +
        // 50) / 4 = 37. The cap of 99 holds even after the last page, and a value no higher than
        // the last one is not passed on.
        const int overall
            = qBound(0, (pageIndex * 100 + qBound(0, pagePercent, 100)) / qMax(1, pageCount), 99);
        if (overall > lastReported) {
            lastReported = overall;
            if (progress)
                progress(overall);
        }
    }

    bool askCancel()
    {
        // After the first yes the callback is not asked again.
        if (!stopped && cancelled && cancelled())
            stopped = true;
        return stopped;
    }

    // When hear returns Cancelled, TimedOut or Gone, it has already stopped the worker; after
    // Answer the worker is still running.
    enum class Heard { Answer, Cancelled, TimedOut, Gone };
    // Waits for the worker's answer to what it was asked, passing its progress on; the user's
    // cancel ends the worker at once, and so does the deadline.
    Heard hear(Received* answer, Message kind, const QDeadlineTimer& deadline)
    {
        for (;;) {
            // Asked before the deadline, so a cancel wins when both are due in the same round.
            if (askCancel()) {
                worker.stop();
                return Heard::Cancelled;
            }
            if (deadline.hasExpired()) {
                worker.stop();
                return Heard::TimedOut;
            }
            QByteArray frame;
            // The wait is short so that the loop comes back to the cancel and the deadline even
            // while the worker is silent.
            switch (worker.channel().receive(&frame, kLookInterval)) {
            case WorkerChannel::Wait::TimedOut:
                continue;
            case WorkerChannel::Wait::Closed:
                worker.stop();
                return Heard::Gone;
            case WorkerChannel::Wait::Frame:
                break;
            }
            // A frame that cannot be parsed is treated like a closed channel: the worker is
            // stopped, and a later call can start a new one.
            if (!ParseMessage(frame, answer)) {
                worker.stop();
                return Heard::Gone;
            }
            // A message that is neither progress nor the awaited kind is passed over, and the wait
            // goes on.
            if (answer->kind == Message::Progress)
                report(answer->percent);
            else if (answer->kind == kind)
                return Heard::Answer;
        }
    }

    // Starts the worker and its engine, unless they run. Cancelled: false, failure untouched.
    bool startWorker(Failure* failure)
    {
        if (worker.isRunning())
            return true;
        Received answer;
        const bool started = worker.start() && worker.channel().send(LoadMessage(logFile));
        // Loading has no time limit; it ends with an answer, a cancel or the loss of the worker.
        const Heard heard = started
            ? hear(&answer, Message::Loaded, QDeadlineTimer(QDeadlineTimer::Forever))
            : Heard::Gone;
        if (heard == Heard::Cancelled)
            return false;
        loaded = heard == Heard::Answer && answer.loaded;
        if (loaded)
            dataPath = answer.dataPath;
        else {
            worker.stop();
            // The worker's own reason is preferred; when it gave none, or gave no answer, the
            // failure is NoEngine.
            if (failure)
                *failure = heard == Heard::Answer && answer.failure.error != Error::None
                    ? answer.failure
                    : Failure { Error::NoEngine, QString() };
        }
        return loaded;
    }

    enum class Outcome { Read, Cancelled, Failed };
    // One page by the worker. A page past its time limit keeps what was read of it, or nothing
    // when the worker had to be ended; a PDF page then still shows its picture.
    Outcome readPage(const PageJob& job, PageResult* result, Failure* failure)
    {
        // startWorker returns false for a cancel as well as for a failure; the cancel flag, still
        // set, tells them apart.
        if (!startWorker(failure))
            return askCancel() ? Outcome::Cancelled : Outcome::Failed;
        // With the default limit this side waits 60000 + 1000 = 61000 ms, which leaves the worker
        // the grace to answer with a partial page. The clock starts after startWorker, so a
        // restart does not use up the page's time.
        const QDeadlineTimer deadline = job.timeLimit > 0
            ? QDeadlineTimer(job.timeLimit + kStopGrace)
            : QDeadlineTimer(QDeadlineTimer::Forever);
        Received answer;
        Heard heard = worker.channel().send(ReadMessage(job))
            ? hear(&answer, Message::Page, deadline)
            : Heard::Gone;
        if (heard == Heard::TimedOut) {
            *result = PageResult();
            result->outcome = PageResult::Outcome::Stopped;
            // Without a picture to deliver, the empty result is enough; the next page starts a new
            // worker.
            if (!job.forPicture)
                return Outcome::Read;
            // For a PDF, a new worker is asked for the same page without its text. This job has no
            // time limit, but a cancel still ends it.
            PageJob pictureOnly = job;
            pictureOnly.readText = false;
            pictureOnly.timeLimit = 0;
            if (!startWorker(failure))
                return askCancel() ? Outcome::Cancelled : Outcome::Failed;
            heard = worker.channel().send(ReadMessage(pictureOnly))
                ? hear(&answer, Message::Page, QDeadlineTimer(QDeadlineTimer::Forever))
                : Heard::Gone;
        }
        if (heard == Heard::Cancelled)
            return Outcome::Cancelled;
        // A worker lost during the page is reported like a picture it could not read, with the
        // picture's path.
        if (heard != Heard::Answer || answer.result.outcome == PageResult::Outcome::Unreadable) {
            if (failure)
                *failure = { Error::PictureUnreadable, job.path };
            return Outcome::Failed;
        }
        *result = answer.result;
        return Outcome::Read;
    }

    // Recognises every page of the pictures; each recognised page goes to onPage. forPicture:
    // the page's picture is wanted as well as its text.
    Status run(const QStringList& pictures, Failure* failure, bool forPicture,
        const std::function<bool(const PageResult&)>& onPage);
};

Engine::Engine()
    : d(std::make_unique<Private>())
{
}

Engine::~Engine() { unload(); }

bool Engine::load(const QString& logFile, Failure* failure)
{
    // Kept because a worker started again later is sent the same log file.
    d->logFile = logFile;
    // A cancel of an earlier run would otherwise stop this start at once.
    d->stopped = false;
    return d->startWorker(failure);
}

void Engine::unload()
{
    d->worker.stop();
    d->loaded = false;
}

// A worker ended by a cancel or a time limit is started again for the next page.
bool Engine::isLoaded() const { return d->loaded; }

void Engine::setMonitor(std::function<void(int)> progress, std::function<bool()> cancelled)
{
    // The cancel question is also asked while load waits, so the monitor must be set before load
    // for a start to be cancellable.
    d->progress = std::move(progress);
    d->cancelled = std::move(cancelled);
}

void Engine::setPageTimeLimit(int milliseconds) { d->pageTimeLimit = milliseconds; }

QList<StoppedPage> Engine::stoppedPages() const { return d->stoppedPages; }

Status Engine::Private::run(const QStringList& pictures, Failure* failure, bool forPicture,
    const std::function<bool(const PageResult&)>& onPage)
{
    if (!loaded) {
        if (failure)
            *failure = { Error::NoEngine, QString() };
        return Status::Failed;
    }
    stoppedPages.clear();
    // Every picture is inspected before the first page is read: a bad one fails the run early, and
    // the percentage needs the total.
    const int total = CountPages(pictures, failure);
    if (total < 0)
        return Status::Failed;
    pageCount = qMax(1, total);
    pageIndex = 0;
    lastReported = -1;
    stopped = false;
    report(0);

    for (const QString& path : pictures) {
        QList<QSize> pages;
        if (!InspectPicture(path, &pages, failure))
            return Status::Failed;
        for (int page = 0; page < pages.size(); ++page) {
            if (askCancel())
                return Status::Cancelled;
            PageJob job;
            job.path = path;
            job.page = page;
            job.forPicture = forPicture;
            // A negative limit becomes 0, which means no limit.
            job.timeLimit = qMax(0, pageTimeLimit);
            PageResult result;
            switch (readPage(job, &result, failure)) {
            case Outcome::Cancelled:
                return Status::Cancelled;
            case Outcome::Failed:
                return Status::Failed;
            case Outcome::Read:
                break;
            }
            if (result.outcome == PageResult::Outcome::Stopped)
                stoppedPages.append({ path, page + 1 });
            // A refusal by the callback ends the run without filling in failure; that is left to
            // the caller.
            if (!onPage(result))
                return Status::Failed;
            // Advanced before the report, so that 0 percent of the next page stands for all of the
            // finished ones: two of four pages done gives 50.
            ++pageIndex;
            report(0);
        }
    }
    return Status::Ok;
}

Status Engine::recognize(const QStringList& pictures, QList<QStringList>* pages, Failure* failure)
{
    if (pages)
        pages->clear();
    // Pages are appended as they are read, so after a cancel or a failure the list holds those
    // finished before it.
    return d->run(pictures, failure, false, [&](const PageResult& page) {
        if (pages)
            pages->append(PageLines(page.text));
        return true;
    });
}

Status Engine::writePdf(const QStringList& pictures, const QString& pdfPath, Failure* failure)
{
    // Checked ahead of run because dataPath, needed for the font, is filled in by a successful
    // load.
    if (!isLoaded()) {
        if (failure)
            *failure = { Error::NoEngine, QString() };
        return Status::Failed;
    }
    // The text layer uses the engine's glyphless font, which lies beside the language data.
    const QString font = d->dataPath + QStringLiteral("/pdf.ttf");
    if (!QFileInfo(font).isFile()) {
        if (failure)
            *failure = { Error::PdfFailed, font };
        return Status::Failed;
    }
    auto outputFailed = [&] {
        if (failure)
            *failure = { Error::OutputFailed, pdfPath };
        return Status::Failed;
    };
    SearchablePdf pdf(pdfPath, font);
    if (!pdf.isGood())
        return outputFailed();
    bool written = true;
    const Status status = d->run(pictures, failure, true, [&](const PageResult& page) {
        written = pdf.addPage(page.image, page.dpi, page.text);
        return written;
    });
    // Looked at before the status: run also returns Failed when addPage refuses a page, but has
    // set no failure for it.
    if (!written)
        return outputFailed();
    if (status != Status::Ok)
        return status;
    // Reached after a complete run; a cancelled or failed one returns without finishing the PDF.
    if (!pdf.finish())
        return outputFailed();
    return Status::Ok;
}

} // namespace Ocr
