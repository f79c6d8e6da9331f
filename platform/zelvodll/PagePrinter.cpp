/*
 * Prints a picture per page, as a job of its own or as a page of a job opened on the caller's
 * printer. Print derives the size in millimetres from the picture's resolution, ChoosePaper picks
 * paper, direction and scale, and draw centres the picture on the sheet. BeginJob comes before a
 * job's pages and EndJob after them; the painter starts with the first page. The open job, the PDF
 * path and the page count are shared by all calls without a lock, so calls must not overlap.
 */
#include "PagePrinter.h"

#include "ImageOps.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace PagePrinter {

namespace {

    QString pdfOutput;
    int pages = 0;

    // Paper that is this much smaller than the picture still takes it unscaled.
    constexpr double kTolerance = 1.02;

    // State of the open job; a null printer means none is open. The printer belongs to the caller,
    // the painter to the job.
    struct Job {
        QPrinter* printer = nullptr;
        QPageSize ownPaper; // the paper the printer had when the job began
        std::unique_ptr<QPainter> painter;
        // Stays set until EndJob: after one failure further pages are refused and the job ends as
        // failed.
        bool failed = false;
        // The last page in the pixels the PDF engine takes, and the picture it was made from.
        QImage drawable;
        qint64 drawnFrom = 0;
    };
    Job job;

    // The PDF engine takes 32-bit pixels; a copy of the same page is drawn from the same converted
    // picture, so the engine embeds it once.
    const QImage& drawable(const QImage& image, Job& into)
    {
        if (image.format() != QImage::Format_RGB888)
            return image;
        // The cache key is shared by copies of an image and changes when its pixels are modified,
        // so a stale conversion is not reused.
        if (into.drawnFrom != image.cacheKey() || into.drawable.isNull()) {
            into.drawable = ImageOps::ToRgb32(image);
            into.drawnFrom = image.cacheKey();
        }
        // A failed conversion falls back to the original picture. The reference may point into the
        // given Job, which must therefore outlive the drawing.
        return into.drawable.isNull() ? image : into.drawable;
    }

    double millimetres(int pixels, int dotsPerMeter)
    {
        // A picture without a resolution counts as 96 dpi: 800 pixels are then about 212 mm. At
        // 11811 dots per metre, 2480 pixels are about 210 mm.
        const double dotsPerMm = dotsPerMeter > 0 ? dotsPerMeter / 1000.0 : 96 / 25.4;
        return pixels / dotsPerMm;
    }

    QSizeF upright(QSizeF size)
    {
        // Puts the shorter side first, so sizes compare without regard to how picture or paper is
        // turned.
        return QSizeF(qMin(size.width(), size.height()), qMax(size.width(), size.height()));
    }

    QSizeF uprightMm(QPageSize::PageSizeId id)
    {
        return upright(QPageSize(id).size(QPageSize::Millimeter));
    }

    bool fits(QSizeF picture, QSizeF paper)
    {
        // Both sizes must be upright. A4 takes up to 214.2 x 302.9 mm this way, so 213 x 301 fits
        // and 216 x 280 does not.
        return picture.width() <= paper.width() * kTolerance
            && picture.height() <= paper.height() * kTolerance;
    }

    double scaleToFit(QSizeF picture, QSizeF paper)
    {
        // Never enlarges. Beyond the tolerance the picture shrinks to the paper's real size: 420 x
        // 594 mm on A3 gives about 0.71.
        if (picture.isEmpty() || fits(picture, paper))
            return 1;
        return qMin(paper.width() / picture.width(), paper.height() / picture.height());
    }

    void setError(QString* error, const char* text)
    {
        if (error)
            *error = QString::fromLatin1(text);
    }

    bool hasPaper(const QPrinter& printer, QPageSize::PageSizeId id)
    {
        if (printer.outputFormat() == QPrinter::PdfFormat)
            return true;
        const QList<QPageSize> sizes = QPrinterInfo(printer).supportedPageSizes();
        // Papers are matched by their id, not by their dimensions.
        for (const QPageSize& size : sizes)
            if (size.id() == id)
                return true;
        return false;
    }

    // Turns the printer's paper for the picture; returns the scale it is drawn at.
    double preparePaper(QPrinter& printer, QSizeF pictureMm, const QPageSize& own)
    {
        // The printer's own paper is handed in because an earlier page of the job may have changed
        // the printer's current setting.
        const PaperChoice choice = ChoosePaper(pictureMm, hasPaper(printer, QPageSize::A4),
            hasPaper(printer, QPageSize::A3), own.size(QPageSize::Millimeter));
        if (choice.paper == Paper::A4)
            printer.setPageSize(QPageSize(QPageSize::A4));
        else if (choice.paper == Paper::A3)
            printer.setPageSize(QPageSize(QPageSize::A3));
        else
            printer.setPageSize(own);
        printer.setPageOrientation(
            choice.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
        return choice.scale;
    }

    void draw(
        QPainter& painter, QPrinter& printer, const QImage& image, QSizeF pictureMm, double scale)
    {
        // Read after preparePaper, so it reflects the paper and direction of this page.
        const QRectF paper = printer.paperRect(QPrinter::DevicePixel);
        const double dotsPerMmX = printer.logicalDpiX() / 25.4;
        const double dotsPerMmY = printer.logicalDpiY() / 25.4;
        const QSizeF size(
            pictureMm.width() * scale * dotsPerMmX, pictureMm.height() * scale * dotsPerMmY);
        // The device's origin is the paper's corner (full page).
        const QRectF target((paper.width() - size.width()) / 2,
            (paper.height() - size.height()) / 2, size.width(), size.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, image);
    }

    bool printAlone(const QImage& image, QSizeF pictureMm, QString* error)
    {
        QPrinter printer(QPrinter::HighResolution);
        if (!pdfOutput.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfOutput);
        } else {
            const QPrinterInfo info = QPrinterInfo::defaultPrinter();
            if (info.isNull()) {
                setError(error, "No printer");
                return false;
            }
            // The printer has to be named before preparePaper, which asks that printer for its
            // papers.
            printer.setPrinterName(info.printerName());
        }
        printer.setFullPage(true);
        printer.setDocName(QStringLiteral("ZelvoPrint"));
        const double scale = preparePaper(printer, pictureMm, printer.pageLayout().pageSize());
        QPainter painter;
        if (!painter.begin(&printer)) {
            setError(error, "The print job cannot start");
            return false;
        }
        // Serves only as a place for the converted picture; the shared job is not touched.
        Job alone;
        draw(painter, printer, drawable(image, alone), pictureMm, scale);
        if (!painter.end()) {
            setError(error, "The print job failed");
            return false;
        }
        return true;
    }

    bool printInJob(const QImage& image, QSizeF pictureMm, QString* error)
    {
        if (job.failed) {
            setError(error, "The print job failed");
            return false;
        }
        QPrinter& printer = *job.printer;
        // The paper may change from page to page; the new page takes the paper set before it.
        const double scale = preparePaper(printer, pictureMm, job.ownPaper);
        // Beginning at the first page lets that page's paper be set beforehand, and a job without
        // pages starts nothing. Later pages go through newPage instead.
        if (!job.painter) {
            job.painter = std::make_unique<QPainter>();
            if (!job.painter->begin(&printer)) {
                job.failed = true;
                setError(error, "The print job cannot start");
                return false;
            }
        } else if (!printer.newPage()) {
            job.failed = true;
            setError(error, "The print job failed");
            return false;
        }
        draw(*job.painter, printer, drawable(image, job), pictureMm, scale);
        return true;
    }

} // namespace

PaperChoice ChoosePaper(QSizeF pictureMm, bool hasA4, bool hasA3, QSizeF printerPaperMm)
{
    PaperChoice choice;
    choice.landscape = pictureMm.width() > pictureMm.height();
    const QSizeF picture = upright(pictureMm);
    const QSizeF a4 = uprightMm(QPageSize::A4);
    const QSizeF a3 = uprightMm(QPageSize::A3);
    const QSizeF own = upright(printerPaperMm);
    // 300 x 200 mm turns upright to 200 x 300, fits A4 and prints landscape at scale 1; 320 x 200
    // goes to A3. A picture that would fit A4 on a printer without it takes the printer's own
    // paper, even if A3 is there.
    if (fits(picture, a4) && hasA4) {
        choice.paper = Paper::A4;
    } else if (!fits(picture, a4) && hasA3) {
        choice.paper = Paper::A3;
        choice.scale = scaleToFit(picture, a3);
    } else {
        choice.paper = Paper::PrinterOwn;
        choice.scale = scaleToFit(picture, own);
    }
    return choice;
}

bool Print(const QImage& image, QString* error)
{
    if (image.isNull()) {
        setError(error, "No picture");
        return false;
    }
    const QSizeF pictureMm(millimetres(image.width(), image.dotsPerMeterX()),
        millimetres(image.height(), image.dotsPerMeterY()));
    // An open job takes precedence over the PDF path, which only printAlone reads.
    const bool printed
        = job.printer ? printInJob(image, pictureMm, error) : printAlone(image, pictureMm, error);
    if (printed)
        ++pages;
    return printed;
}

bool BeginJob(QPrinter* printer)
{
    if (!printer || job.printer)
        return false;
    job.printer = printer;
    // Remembered before any page changes the paper, for pages that need the printer's own.
    job.ownPaper = printer->pageLayout().pageSize();
    job.failed = false;
    printer->setFullPage(true);
    if (printer->docName().isEmpty())
        printer->setDocName(QStringLiteral("ZelvoPrint"));
    return true;
}

bool EndJob()
{
    if (!job.printer)
        return false;
    bool ok = !job.failed;
    // end() stands first so that it runs even after a failed page. A painter that never began is
    // inactive and is skipped.
    if (job.painter && job.painter->isActive())
        ok = job.painter->end() && ok;
    // Frees the painter and the converted picture; from here on the caller may release the
    // printer.
    job = Job();
    return ok;
}

void SetPdfOutput(const QString& path) { pdfOutput = path; }

int JobCount() { return pages; }

} // namespace PagePrinter
