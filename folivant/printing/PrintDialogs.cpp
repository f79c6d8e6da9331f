// The printer and the dialogs as libzelvoPrinting.so makes them.
#include "PrintDialogs.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace PrintDialogs {

void PrinterDeleter::operator()(QPrinter* printer) const { delete printer; }

// Nothing has to be loaded here, so the error string is left as it is.
PrinterPtr NewPrinter(QString*) { return PrinterPtr(new QPrinter(QPrinter::ScreenResolution)); }

void UseFileWithoutPrinters(QPrinter* printer, const QString& file)
{
    // A file already named wins, and one installed printer is enough to leave the job with the
    // printer.
    if (printer->outputFileName().isEmpty() && QPrinterInfo::availablePrinters().isEmpty())
        printer->setOutputFileName(file);
}

std::unique_ptr<QDialog> NewPrintDialog(QPrinter* printer, QWidget* parent)
{
    return std::make_unique<QPrintDialog>(printer, parent);
}

std::unique_ptr<QDialog> NewPreviewDialog(
    QPrinter* printer, QWidget* parent, QObject* receiver, const char* member)
{
    auto dialog = std::make_unique<QPrintPreviewDialog>(printer, parent);
    // The string-based connect is needed because the slot arrives as text; `member` must come from
    // SLOT().
    QObject::connect(dialog.get(), SIGNAL(paintRequested(QPrinter*)), receiver, member);
    return dialog;
}

void CopySettings(const QPrinter& from, QPrinter& to)
{
    if (from.outputFormat() == QPrinter::NativeFormat && !from.printerName().isEmpty())
        to.setPrinterName(from.printerName());
    to.setOutputFileName(from.outputFileName());
    // Set after the file name, because setOutputFileName picks a format itself: PDF for a name
    // ending in .pdf, native for an empty one.
    to.setOutputFormat(from.outputFormat());
    to.setPageLayout(from.pageLayout());
    to.setCopyCount(from.copyCount());
    to.setCollateCopies(from.collateCopies());
    to.setColorMode(from.colorMode());
    to.setDuplex(from.duplex());
    to.setPageOrder(from.pageOrder());
    to.setFullPage(from.fullPage());
    to.setDocName(from.docName());
    to.setPrintRange(from.printRange());
    to.setFromTo(from.fromPage(), from.toPage());
}

bool IsPreview(QPrinter* printer)
{
    // While a preview is rendered, Qt gives the printer a recording engine of type Picture. When
    // the preview dialog prints, the real engine is back, so one slot can tell the two calls
    // apart.
    return printer->paintEngine() && printer->paintEngine()->type() == QPaintEngine::Picture;
}

bool PreviewPictureFiles(QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    QPainter painter(printer);
    return DrawPreviewPages(painter, printer, files, progress);
}

} // namespace PrintDialogs
