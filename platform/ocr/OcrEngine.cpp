#include "OcrEngine.h"

#include "PagePreparation.h"
#include "PageText.h"
#include "ProgramFolder.h"
#include "SearchablePdf.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

#include <cstdio>

namespace Ocr {

namespace {

    // Leptonica's and Tesseract's file calls take 8-bit paths.
    QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

    struct PictureInfo {
        bool isTiff = false;
        bool isJpeg = false;
        QList<QSize> pages; // each page's size, as its header gives it
    };

    // How the stored pixels are turned to be seen upright, as every reader of the program turns
    // them. Leptonica applies a TIFF file's own orientation as it reads the page.
    int uprightTransformation(const QString& path, const PictureInfo& info)
    {
        if (info.isTiff)
            return 0;
        QImageReader reader(path);
        return int(reader.transformation());
    }

    bool tooLarge(int w, int h) { return qint64(w) * qint64(h) > MaxPicturePixels; }

    // Reads the headers only: the pages, and whether every page can be decoded at its size.
    bool inspectPicture(const QString& path, PictureInfo* info, Failure* failure)
    {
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
        info->isTiff = L_FORMAT_IS_TIFF(format);
        info->isJpeg = format == IFF_JFIF_JPEG;
        if (!info->isTiff) {
            l_int32 w = 0, h = 0, bps = 0, spp = 0, cmap = 0;
            if (pixReadHeader(name.constData(), &format, &w, &h, &bps, &spp, &cmap) != 0 || w <= 0
                || h <= 0)
                return fail(Error::PictureUnreadable);
            if (tooLarge(w, h))
                return fail(Error::PictureTooLarge);
            info->pages = { QSize(w, h) };
            return true;
        }
        FILE* fp = std::fopen(name.constData(), "rb");
        if (!fp)
            return fail(Error::PictureUnreadable);
        l_int32 count = 0;
        const bool counted = tiffGetCount(fp, &count) == 0 && count > 0;
        std::fclose(fp);
        if (!counted)
            return fail(Error::PictureUnreadable);
        for (int page = 0; page < count; ++page) {
            l_int32 w = 0, h = 0, bps = 0, spp = 0, res = 0, cmap = 0, pageFormat = 0;
            if (readHeaderTiff(name.constData(), page, &w, &h, &bps, &spp, &res, &cmap, &pageFormat)
                    != 0
                || w <= 0 || h <= 0)
                return fail(Error::PictureUnreadable);
            if (tooLarge(w, h))
                return fail(Error::PictureTooLarge);
            info->pages.append(QSize(w, h));
        }
        return true;
    }

} // namespace

QString DataFolder()
{
    const QString bundled = ProgramFolder() + QStringLiteral("/Bin/tessdata");
    return QFileInfo(bundled).isDir() ? bundled : QString();
}

int CountPages(const QStringList& pictures, Failure* failure)
{
    int total = 0;
    for (const QString& path : pictures) {
        PictureInfo info;
        if (!inspectPicture(path, &info, failure))
            return -1;
        total += int(info.pages.size());
    }
    return total;
}

bool PictureReader::open(const QString& path, Failure* failure)
{
    PictureInfo info;
    if (!inspectPicture(path, &info, failure))
        return false;
    name = nativePath(path);
    tiff = info.isTiff;
    jpeg = info.isJpeg;
    pages = info.pages;
    turn = uprightTransformation(path, info);
    return true;
}

PixPtr PictureReader::readPage(int page) const
{
    PixPtr pix(tiff ? pixReadTiff(name.constData(), page) : pixRead(name.constData()));
    return Upright(std::move(pix), turn);
}

struct Engine::Private {
    std::unique_ptr<tesseract::TessBaseAPI> api;
    std::function<void(int)> progress;
    std::function<bool()> cancelled;
    int pageTimeLimit = PageTimeLimit;
    QList<StoppedPage> stoppedPages;
    int lastReported = -1;
    int pageIndex = 0; // of the run, for the overall percentage
    int pageCount = 1;
    bool stopped = false;
    QDeadlineTimer pageDeadline;
    bool pageTimedOut = false;

    void report(int pagePercent)
    {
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
        if (!stopped && cancelled && cancelled())
            stopped = true;
        return stopped;
    }

    // Asked before each word: the user's cancel, or the page's time is up.
    bool stopPage()
    {
        if (askCancel())
            return true;
        if (!pageTimedOut && pageDeadline.hasExpired())
            pageTimedOut = true;
        return pageTimedOut;
    }

    static bool onCancel(void* self, int) { return static_cast<Private*>(self)->stopPage(); }
    // The engine counts a page's words up to 70 in the one pass it makes with its line models
    // (a second pass, when there is one, runs on to 100): that pass fills the page's share.
    static bool onProgress(tesseract::ETEXT_DESC* monitor, int, int, int, int)
    {
        static_cast<Private*>(monitor->cancel_this)
            ->report(qMin(100, monitor->progress * 100 / 70));
        return true;
    }

    // One recognised page: the picture as prepared, the text read on it, its resolution, and
    // the JPEG file whose bytes are still the page's picture (empty when it was turned).
    struct Page {
        const PreparedPage& prepared;
        const PageText& text;
        int dpi;
        QString unchangedJpeg;
        bool fromJpeg;
    };

    // Recognises every page of the pictures; each recognised page goes to onPage. forPicture:
    // the page's picture is wanted as well as its text.
    Status run(const QStringList& pictures, Failure* failure, bool forPicture,
        const std::function<bool(const Page&)>& onPage);
};

Engine::Engine()
    : d(std::make_unique<Private>())
{
}

Engine::~Engine() { unload(); }

bool Engine::load(const QString& logFile, Failure* failure)
{
    if (d->api)
        return true;
    // Recognition runs on one thread: the engine's own worker threads spin while they wait and
    // cost more time than they save beside the program's other work. With no level of parallel
    // regions active, every region runs on the calling thread alone.
    omp_set_max_active_levels(0);

    auto api = std::make_unique<tesseract::TessBaseAPI>();
    // The engine's messages go to its own log, not to the terminal.
    if (!logFile.isEmpty())
        api->SetVariable("debug_file", nativePath(logFile).constData());
    const QString data = DataFolder();
    const QByteArray dataPath = nativePath(data);
    if (api->Init(data.isEmpty() ? nullptr : dataPath.constData(), "eng+chi_sim") != 0) {
        if (failure)
            *failure = { Error::NoEngine, data };
        return false;
    }
    // Columns, headings and tables are found on the page and read each in its order.
    api->SetPageSegMode(tesseract::PSM_AUTO);
    d->api = std::move(api);
    return true;
}

void Engine::unload()
{
    if (!d->api)
        return;
    d->api->End();
    d->api.reset();
}

bool Engine::isLoaded() const { return bool(d->api); }

void Engine::setMonitor(std::function<void(int)> progress, std::function<bool()> cancelled)
{
    d->progress = std::move(progress);
    d->cancelled = std::move(cancelled);
}

void Engine::setPageTimeLimit(int milliseconds) { d->pageTimeLimit = milliseconds; }

QList<StoppedPage> Engine::stoppedPages() const { return d->stoppedPages; }

Status Engine::Private::run(const QStringList& pictures, Failure* failure, bool forPicture,
    const std::function<bool(const Page&)>& onPage)
{
    auto fail = [&](Error error, const QString& path) {
        if (failure)
            *failure = { error, path };
        return Status::Failed;
    };
    if (!api)
        return fail(Error::NoEngine, QString());
    stoppedPages.clear();
    const int total = CountPages(pictures, failure);
    if (total < 0)
        return Status::Failed;
    pageCount = qMax(1, total);
    pageIndex = 0;
    lastReported = -1;
    stopped = false;
    report(0);

    for (const QString& path : pictures) {
        PictureReader picture;
        if (!picture.open(path, failure))
            return Status::Failed;
        for (int page = 0; page < picture.pageCount(); ++page) {
            if (askCancel())
                return Status::Cancelled;
            PixPtr pix = picture.readPage(page);
            if (!pix || askCancel())
                return pix ? Status::Cancelled : fail(Error::PictureUnreadable, path);
            const PreparedPage prepared = PreparePage(std::move(pix), forPicture);
            if (!prepared.read)
                return fail(Error::PictureUnreadable, path);
            if (askCancel())
                return Status::Cancelled;
            // A resolution the file records sizes the page; without one the engine estimates it.
            api->SetImage(prepared.read.get());
            if (!prepared.area.isEmpty())
                api->SetRectangle(prepared.area.x(), prepared.area.y(), prepared.area.width(),
                    prepared.area.height());
            tesseract::ETEXT_DESC monitor;
            monitor.cancel = &Private::onCancel;
            monitor.cancel_this = this;
            monitor.progress_callback2 = &Private::onProgress;
            pageDeadline = pageTimeLimit > 0 ? QDeadlineTimer(pageTimeLimit)
                                             : QDeadlineTimer(QDeadlineTimer::Forever);
            pageTimedOut = false;
            const int recognised = api->Recognize(&monitor);
            if (askCancel())
                return Status::Cancelled;
            // A page stopped by its time limit keeps the words read so far.
            if (pageTimedOut)
                stoppedPages.append({ path, page + 1 });
            else if (recognised != 0)
                return fail(Error::PictureUnreadable, path);
            const PageText text = ReadPageText(api.get());
            const bool unchanged
                = picture.transformation() == 0 && prepared.straightenedDegrees == 0;
            const Page result { prepared, text, api->GetSourceYResolution(),
                picture.isJpeg() && unchanged ? path : QString(), picture.isJpeg() };
            if (!onPage(result))
                return Status::Failed;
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
    return d->run(pictures, failure, false, [&](const Private::Page& page) {
        if (pages)
            pages->append(PageLines(page.text));
        return true;
    });
}

Status Engine::writePdf(const QStringList& pictures, const QString& pdfPath, Failure* failure)
{
    if (!d->api) {
        if (failure)
            *failure = { Error::NoEngine, QString() };
        return Status::Failed;
    }
    // The text layer uses the engine's glyphless font, which lies beside the language data.
    const QString font = QString::fromLocal8Bit(d->api->GetDatapath()) + QStringLiteral("/pdf.ttf");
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
    const Status status = d->run(pictures, failure, true, [&](const Private::Page& page) {
        written = pdf.addPage(
            page.prepared.shown.get(), page.dpi, page.text, page.unchangedJpeg, page.fromJpeg);
        return written;
    });
    if (!written)
        return outputFailed();
    if (status != Status::Ok)
        return status;
    if (!pdf.finish())
        return outputFailed();
    return Status::Ok;
}

} // namespace Ocr
