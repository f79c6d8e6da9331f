/*
 * Turns a list of pictures into one PDF through PdfKit, one page per picture page. It first counts
 * all pages, then loads each into the kit and finally lets close() write the file, reporting
 * progress over both phases against the same total. The first error or cancel ends the work, and
 * its cause travels in the outcome, from which PdfFailureText later makes the message.
 */
#include "PdfPageWriter.h"

#include "Language.h"
#include "WriteFailureText.h"

#include <QFileInfo>

namespace {

// Must be called before the kit is used again, since it copies the kit's last error. A cancel
// during close() also arrives here as a kit failure and is told apart by its code.
PdfWriteOutcome failed(const PdfKit& kit, const QString& target)
{
    PdfWriteOutcome outcome;
    outcome.target = target;
    outcome.failure = kit.lastFailure();
    outcome.result = outcome.failure == PdfKit::Failure::Cancelled
        ? PdfWriteOutcome::Result::Cancelled
        : PdfWriteOutcome::Result::Failed;
    outcome.picture = kit.lastErrorPicture();
    outcome.detail = kit.lastError();
    outcome.write = kit.lastWriteResult();
    return outcome;
}

PdfWriteOutcome unreadable(const QString& picture, const QString& target)
{
    PdfWriteOutcome outcome;
    outcome.target = target;
    outcome.failure = PdfKit::Failure::Picture;
    outcome.picture = picture;
    return outcome;
}

} // namespace

PdfWriteOutcome WritePdfPages(const QStringList& pictures, const QString& target,
    const std::function<bool(int done, int total)>& step)
{
    PdfKit kit;
    // Fails only where the PDF library cannot be loaded, which lastError() then says.
    if (!kit.setParameter(QStringLiteral("compatibility"), QStringLiteral("1.4")))
        return failed(kit, target);
    // Loading a page (reading its header, or decoding and storing it) and writing its data into
    // the file each count half a page of the progress.
    QList<int> pageCounts;
    int pages = 0;
    // Counting everything first gives the fixed total and refuses an unreadable picture before the
    // target is opened.
    for (const QString& picture : pictures) {
        const int count = PdfKit::pageCount(picture);
        if (count < 1)
            return unreadable(picture, target);
        pageCounts.append(count);
        pages += count;
    }
    int halfSteps = 0;
    // Progress runs from 0 to twice the page count and is halved for the caller. With 4 pages,
    // loading the third gives 3 / 2 = 1, the end of loading 4 / 2 = 2, and a done of 3 while
    // writing (4 + 3) / 2 = 3. Without a step function the work always goes on.
    auto proceed = [&](int halves) {
        halfSteps = halves;
        return !step || step(halfSteps / 2, pages);
    };
    auto cancelled = [&target] {
        PdfWriteOutcome outcome;
        outcome.target = target;
        outcome.result = PdfWriteOutcome::Result::Cancelled;
        outcome.failure = PdfKit::Failure::Cancelled;
        return outcome;
    };

    if (!proceed(0))
        return cancelled();
    if (kit.openFile(target) < 0)
        return failed(kit, target);
    int loaded = 0;
    for (int i = 0; i < pictures.size(); ++i) {
        for (int page = 1; page <= pageCounts.at(i); ++page) {
            // Only files with several pages need the page option; pages are counted from 1.
            const QString options
                = pageCounts.at(i) > 1 ? QStringLiteral("page=%1").arg(page) : QString();
            const int image = kit.loadImage(QStringLiteral("auto"), pictures.at(i), options);
            if (image < 0)
                return failed(kit, target);
            // 10 by 10 is only a starting size: adjustpage fits the page to the picture placed on
            // it.
            if (!kit.beginPageExt(10, 10)
                || !kit.fitImage(image, 0, 0, QStringLiteral("adjustpage")))
                return failed(kit, target);
            kit.closeImage(image);
            kit.endPageExt();
            if (!proceed(++loaded))
                return cancelled();
        }
    }
    // Set after loading, when the first half of the steps is used up, so writing continues from
    // pages upwards.
    kit.setWriteProgress([&](int done, int) { return proceed(pages + done); });
    if (!kit.close())
        return failed(kit, target);
    if (step)
        step(pages, pages); // written: a cancel now changes nothing
    PdfWriteOutcome outcome;
    outcome.result = PdfWriteOutcome::Result::Written;
    outcome.target = target;
    outcome.pages = pages;
    return outcome;
}

// Causes with a text of their own name the picture or the write error under the heading; the
// others fall back to the library's words, or to the heading alone when there are none.
QString PdfFailureText(const PdfWriteOutcome& outcome)
{
    if (outcome.result != PdfWriteOutcome::Result::Failed)
        return QString();
    const QString head = LanguageText(QStringLiteral("STRING_PDF_SHENGCHENG_SHIBAI"));
    auto withPicture = [&](const char* key) {
        return head + QLatin1Char('\n') + LanguageText(QString::fromLatin1(key)) + QLatin1Char('\n')
            + outcome.picture;
    };
    switch (outcome.failure) {
    case PdfKit::Failure::Picture:
        return withPicture("STRING_TUPIAN_WUFA_DUQU");
    case PdfKit::Failure::PictureTooLarge:
        return withPicture("STRING_TUPIAN_TAIDA_WUFA_DAKAI");
    case PdfKit::Failure::PictureChanged:
        return withPicture("STRING_TUPIAN_ZAI_SHENGCHENG_SHI_BEI_GAIBIAN");
    case PdfKit::Failure::Output:
        return WithWriteFailure(head + QLatin1Char('\n') + outcome.target, outcome.write);
    case PdfKit::Failure::None:
    case PdfKit::Failure::Cancelled:
    case PdfKit::Failure::Other:
        break;
    }
    return outcome.detail.isEmpty() ? head : head + QLatin1Char('\n') + outcome.detail;
}

// Any extension is kept: "report" becomes "report.pdf", but "report.v2" stays as it is because
// "v2" counts as one. An empty path stays empty and does not turn into a file named ".pdf".
QString WithPdfExtension(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty())
        return path;
    return path + QStringLiteral(".pdf");
}
