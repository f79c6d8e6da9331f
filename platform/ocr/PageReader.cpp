#include "PageReader.h"

#include "LargeLines.h"
#include "PagePreparation.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <cstdio>

#include <future>

#include <leptonica/allheaders.h>
#include <omp.h>
#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>

namespace Ocr {

namespace {

    // Leptonica's and Tesseract's file calls take 8-bit paths.
    QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

    // How the stored pixels are turned to be seen upright, as every reader of the program turns
    // them. Leptonica applies a TIFF file's own orientation as it reads the page.
    int uprightTransformation(const QString& path, bool isTiff)
    {
        if (isTiff)
            return 0;
        QImageReader reader(path);
        return int(reader.transformation());
    }

    // The resolution of a page shown without having been read, when its file records none the
    // engine would believe (it takes 70-2400 dpi).
    constexpr int kAssumedResolution = 300;

    // Characters the engine tries at least for a page's orientation and script (its default),
    // and for the script alone.
    constexpr const char* kOrientationCharacters = "50";
    constexpr const char* kScriptCharacters = "25";

} // namespace

struct PageReader::Private {
    QByteArray dataPath; // empty: the system's
    std::unique_ptr<tesseract::TessBaseAPI> englishFirst;
    std::unique_ptr<tesseract::TessBaseAPI> chineseFirst;
    std::unique_ptr<tesseract::TessBaseAPI> orientation;
    std::function<void(int)> progress;
    int lastReported = -1;
    QDeadlineTimer deadline;
    bool timedOut = false;

    bool chineseFirstMissing = false;
    std::future<std::unique_ptr<tesseract::TessBaseAPI>> orientationStarting;

    std::unique_ptr<tesseract::TessBaseAPI> start(
        const char* languages, tesseract::OcrEngineMode mode = tesseract::OEM_DEFAULT)
    {
        auto api = std::make_unique<tesseract::TessBaseAPI>();
        if (api->Init(dataPath.isEmpty() ? nullptr : dataPath.constData(), languages, mode) != 0)
            return nullptr;
        // Columns, headings and tables are found on the page and read each in its order.
        api->SetPageSegMode(tesseract::PSM_AUTO);
        return api;
    }

    // An engine started on a thread of its own while the first page is read and measured.
    std::future<std::unique_ptr<tesseract::TessBaseAPI>> startAside(
        const char* languages, tesseract::OcrEngineMode mode)
    {
        return std::async(
            std::launch::async, [this, languages, mode] { return start(languages, mode); });
    }

    // Chinese pages are read with Chinese first: with English first the engine takes a large
    // Chinese heading for Latin letters. Started when the first Chinese page comes: beside the
    // reading of an English page it would take the time it saves.
    tesseract::TessBaseAPI* engineFor(bool chinese)
    {
        if (chinese && !chineseFirst && !chineseFirstMissing) {
            chineseFirst = start("chi_sim+eng");
            chineseFirstMissing = !chineseFirst;
        }
        return chinese && chineseFirst ? chineseFirst.get() : englishFirst.get();
    }

    TextOrientation findOrientation(Pix* binary, bool scriptOnly)
    {
        if (orientationStarting.valid())
            orientation = orientationStarting.get();
        if (!orientation)
            return {};
        // The engine weighs each character it tries in four turns; a page known to stand
        // upright needs only enough of them to tell its script.
        orientation->SetVariable(
            "min_characters_to_try", scriptOnly ? kScriptCharacters : kOrientationCharacters);
        orientation->SetImage(binary);
        int degrees = 0;
        float confidence = 0, scriptConfidence = 0;
        const char* script = nullptr;
        TextOrientation found;
        if (!orientation->DetectOrientationScript(
                &degrees, &confidence, &script, &scriptConfidence))
            return found;
        // The engine tells Chinese from Japanese by the kana; Chinese pages come out as either.
        found.chinese = script && (qstrcmp(script, "Han") == 0 || qstrcmp(script, "Japanese") == 0);
        // degrees: how far the text is turned clockwise from upright.
        found.quarters = (4 - degrees / 90 % 4) % 4;
        found.confidence = confidence;
        orientation->Clear();
        return found;
    }

    void report(int percent)
    {
        if (percent > lastReported) {
            lastReported = percent;
            if (progress)
                progress(percent);
        }
    }

    // Asked before each word: the page's time is up.
    static bool onCancel(void* self, int)
    {
        Private* d = static_cast<Private*>(self);
        if (!d->timedOut && d->deadline.hasExpired())
            d->timedOut = true;
        return d->timedOut;
    }
    // The engine counts a page's words up to 70 in the one pass it makes with its line models
    // (a second pass, when there is one, runs on to 100): that pass fills the page's share.
    static bool onProgress(tesseract::ETEXT_DESC* monitor, int, int, int, int)
    {
        static_cast<Private*>(monitor->cancel_this)
            ->report(qBound(0, monitor->progress * 100 / 70, 100));
        return true;
    }
};

PageReader::PageReader()
    : d(std::make_unique<Private>())
{
}

PageReader::~PageReader()
{
    if (d->orientationStarting.valid())
        d->orientationStarting.wait();
    for (auto* api : { d->englishFirst.get(), d->chineseFirst.get(), d->orientation.get() })
        if (api)
            api->End();
}

bool PageReader::load(const QString& logFile, Failure* failure)
{
    if (d->englishFirst)
        return true;
    // Recognition runs on one thread: the engine's own worker threads spin while they wait and
    // cost more time than they save beside the program's other work. With no level of parallel
    // regions active, every region runs on the calling thread alone.
    omp_set_max_active_levels(0);
    const QString data = DataFolder();
    d->dataPath = nativePath(data);
    // The engine's messages go to its own log (a setting all its instances share), not to the
    // terminal.
    if (!logFile.isEmpty())
        tesseract::TessBaseAPI().SetVariable("debug_file", nativePath(logFile).constData());
    // The orientation data start beside the English-first engine, and are waited for where first
    // wanted.
    d->orientationStarting = d->startAside("osd", tesseract::OEM_TESSERACT_ONLY);
    d->englishFirst = d->start("eng+chi_sim");
    if (!d->englishFirst) {
        if (failure)
            *failure = { Error::NoEngine, data };
        return false;
    }
    return true;
}

QString PageReader::dataPath() const
{
    if (!d->englishFirst)
        return QString();
    QString path = QString::fromLocal8Bit(d->englishFirst->GetDatapath());
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

void PageReader::setProgress(std::function<void(int)> progress)
{
    d->progress = std::move(progress);
}

UprightPage ReadUprightPage(const QString& path, int page)
{
    UprightPage read;
    const QByteArray name = nativePath(path);
    l_int32 format = IFF_UNKNOWN;
    if (findFileFormat(name.constData(), &format) != 0)
        return read;
    const bool isTiff = L_FORMAT_IS_TIFF(format);
    read.transformation = uprightTransformation(path, isTiff);
    read.fromJpeg = format == IFF_JFIF_JPEG;
    read.pix
        = Upright(PixPtr(isTiff ? pixReadTiff(name.constData(), page) : pixRead(name.constData())),
            read.transformation);
    return read;
}

PageResult PageReader::read(const PageJob& job)
{
    PageResult result;
    if (!d->englishFirst)
        return result;
    d->deadline = job.timeLimit > 0 ? QDeadlineTimer(job.timeLimit)
                                    : QDeadlineTimer(QDeadlineTimer::Forever);
    d->timedOut = false;
    d->lastReported = -1;
    d->report(0);
    UprightPage page = ReadUprightPage(job.path, job.page);
    if (!page.pix)
        return result;
    PixPtr pix = std::move(page.pix);
    const int transformation = page.transformation;
    const bool fromJpeg = page.fromJpeg;
    if (!job.readText) {
        result.outcome = PageResult::Outcome::Stopped;
        l_int32 xres = 0, yres = 0;
        pixGetResolution(pix.get(), &xres, &yres);
        result.dpi = yres >= 70 && yres <= 2400 ? yres : kAssumedResolution;
        result.image = EncodePageImage(
            pix.get(), fromJpeg && transformation == 0 ? job.path : QString(), fromJpeg);
        return result;
    }
    const PreparedPage prepared = PreparePage(std::move(pix), job.forPicture,
        [this](Pix* binary, bool scriptOnly) { return d->findOrientation(binary, scriptOnly); });
    if (!prepared.read)
        return result;

    tesseract::TessBaseAPI* api = d->engineFor(prepared.chinese);
    // A resolution the file records sizes the page; without one the engine estimates it.
    api->SetImage(prepared.read.get());
    if (!prepared.area.isEmpty())
        api->SetRectangle(
            prepared.area.x(), prepared.area.y(), prepared.area.width(), prepared.area.height());
    tesseract::ETEXT_DESC monitor;
    monitor.cancel = &Private::onCancel;
    monitor.cancel_this = d.get();
    monitor.progress_callback2 = &Private::onProgress;
    const int recognised = api->Recognize(&monitor);
    // A page stopped by its time limit keeps the words read so far.
    if (d->timedOut)
        result.outcome = PageResult::Outcome::Stopped;
    else if (recognised != 0)
        return result;
    else
        result.outcome = PageResult::Outcome::Read;
    result.text = ReadPageText(api);
    result.dpi = api->GetSourceYResolution();
    if (result.outcome == PageResult::Outcome::Read)
        ReadLargeLinesAgain(api, prepared.read.get(), &monitor, &result.text);
    api->Clear();
    if (job.forPicture) {
        const bool unchanged = transformation == 0 && prepared.quartersTurned == 0
            && prepared.straightenedDegrees == 0;
        result.image = EncodePageImage(
            prepared.shown.get(), fromJpeg && unchanged ? job.path : QString(), fromJpeg);
        if (result.image.data.isEmpty())
            result.outcome = PageResult::Outcome::Unreadable;
    }
    return result;
}

} // namespace Ocr
