#include "PagePrinter.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace PagePrinter {

namespace {
QString pdfOutput;
int jobs = 0;

double inches(int pixels, int dotsPerMeter)
{
    const double dpi = dotsPerMeter > 0 ? dotsPerMeter * 0.0254 : 96.0;
    return pixels / dpi;
}
}

void SetPdfOutput(const QString& path) { pdfOutput = path; }

int JobCount() { return jobs; }

bool Print(const QImage& image, QString* error)
{
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("No picture");
        return false;
    }
    QPrinter printer(QPrinter::HighResolution);
    if (!pdfOutput.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfOutput);
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull()) {
            if (error)
                *error = QStringLiteral("No printer");
            return false;
        }
        printer.setPrinterName(info.printerName());
    }
    printer.setFullPage(true);
    printer.setDocName(QStringLiteral("ZelvoPrint"));

    const QSizeF picture(inches(image.width(), image.dotsPerMeterX()),
        inches(image.height(), image.dotsPerMeterY()));
    const bool landscape = picture.width() > picture.height();
    // The page size that holds the picture, with a little room for rounding in the calibration.
    const QSizeF upright(qMin(picture.width(), picture.height()), qMax(picture.width(), picture.height()));
    QPageSize paper(QPageSize::A4);
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch);
    if (upright.width() > a4.width() * 1.02 || upright.height() > a4.height() * 1.02)
        paper = QPageSize(QPageSize::A3);
    // A printer without that paper keeps its own, and the picture is scaled down to it.
    if (!pdfOutput.isEmpty() || QPrinterInfo(printer).supportedPageSizes().contains(paper))
        printer.setPageSize(paper);
    printer.setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The print job cannot start");
        return false;
    }
    const QRectF pageRect = printer.pageRect(QPrinter::DevicePixel);
    const double dpiX = printer.logicalDpiX();
    const double dpiY = printer.logicalDpiY();
    QSizeF size(picture.width() * dpiX, picture.height() * dpiY);
    if (size.width() > pageRect.width() || size.height() > pageRect.height())
        size.scale(pageRect.size(), Qt::KeepAspectRatio);
    const QRectF target(pageRect.x() + (pageRect.width() - size.width()) / 2,
        pageRect.y() + (pageRect.height() - size.height()) / 2, size.width(), size.height());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image);
    const bool ok = painter.end();
    if (ok)
        ++jobs;
    else if (error)
        *error = QStringLiteral("The print job failed");
    return ok;
}

} // namespace PagePrinter
