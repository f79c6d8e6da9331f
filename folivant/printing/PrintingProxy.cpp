// Printing as the main program sees it: the calls of PicturePrinting.h and PrintDialogs.h passed
// to libzelvoPrinting.so, opened from the program folder the first time a printer is made.
// Without the library no printer is made, and NewPrinter says why.
#include "PrintingModule.h"

#include "Module.h"

#include <QDialog>

namespace {

// The calls below fetch the table here and must handle null; `error` is passed on to
// OpenModuleTable for the reason.
const PrintingModule::Api* module(QString* error = nullptr)
{
    return OpenModuleTable<PrintingModule::Api>(
        PrintingModule::Name, PrintingModule::Entry, PrintingModule::ApiVersion, error);
}

} // namespace

PrintResult PrintPictureFiles(
    QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    const PrintingModule::Api* api = module();
    // NotStarted also stands for a library that did not open, as no page was drawn.
    return api ? api->printPictureFiles(printer, files, progress) : PrintResult::NotStarted;
}

bool DrawPicturePages(
    QPainter& painter, QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    const PrintingModule::Api* api = module();
    // False means cancelled or no library; the caller cannot tell which.
    return api && api->drawPicturePages(painter, printer, files, progress);
}

bool DrawPreviewPages(
    QPainter& painter, QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    const PrintingModule::Api* api = module();
    return api && api->drawPreviewPages(painter, printer, files, progress);
}

namespace PrintDialogs {

// Deletes through the table, so the printer is freed by the library that made it.
void PrinterDeleter::operator()(QPrinter* printer) const
{
    // Printers are made only where the library was loaded.
    if (const PrintingModule::Api* api = module(); api && printer)
        api->deletePrinter(printer);
}

PrinterPtr NewPrinter(QString* error)
{
    // The reason is collected in a local string so that the prefix can be put before it, and
    // because `error` may be null.
    QString why;
    const PrintingModule::Api* api = module(&why);
    if (!api && error)
        *error = QStringLiteral("The printing library cannot be loaded: ") + why;
    // Takes over the pointer the table released; PrinterDeleter later gives it back through
    // deletePrinter.
    return PrinterPtr(api ? api->newPrinter() : nullptr);
}

void UseFileWithoutPrinters(QPrinter* printer, const QString& file)
{
    if (const PrintingModule::Api* api = module())
        api->useFileWithoutPrinters(printer, file);
}

std::unique_ptr<QDialog> NewPrintDialog(QPrinter* printer, QWidget* parent)
{
    const PrintingModule::Api* api = module();
    // The default deleter is enough for a dialog: QDialog's virtual destructor leads to the class
    // made in the library.
    return std::unique_ptr<QDialog>(api ? api->newPrintDialog(printer, parent) : nullptr);
}

std::unique_ptr<QDialog> NewPreviewDialog(
    QPrinter* printer, QWidget* parent, QObject* receiver, const char* member)
{
    const PrintingModule::Api* api = module();
    return std::unique_ptr<QDialog>(
        api ? api->newPreviewDialog(printer, parent, receiver, member) : nullptr);
}

void CopySettings(const QPrinter& from, QPrinter& to)
{
    // Without the library `to` keeps its own settings, with no sign to the caller.
    if (const PrintingModule::Api* api = module())
        api->copySettings(from, to);
}

bool IsPreview(QPrinter* printer)
{
    const PrintingModule::Api* api = module();
    // Without the library nothing can be recording a preview, so the answer is false.
    return api && api->isPreview(printer);
}

bool PreviewPictureFiles(QPrinter* printer, const QStringList& files, const PrintProgress& progress)
{
    const PrintingModule::Api* api = module();
    return api && api->previewPictureFiles(printer, files, progress);
}

} // namespace PrintDialogs
