#pragma once

#include "PicturePrinting.h"

#include <QString>

#include <memory>

class QDialog;
class QObject;
class QPrinter;
class QWidget;

// The printer of the print commands and Qt's print and preview dialogs on it. They live with the
// print job in libzelvoPrinting.so, which the main program opens the first time the user prints
// or previews: Qt's printing and the print system's libraries are not needed before.
namespace PrintDialogs {

struct PrinterDeleter {
    void operator()(QPrinter* printer) const;
};
using PrinterPtr = std::unique_ptr<QPrinter, PrinterDeleter>;

// A printer in the screen-resolution mode; null when printing cannot be loaded, which `error`
// then says.
PrinterPtr NewPrinter(QString* error = nullptr);

// Where no printer is installed, a job goes into this file unless the printer names one.
void UseFileWithoutPrinters(QPrinter* printer, const QString& file);

// Qt's print dialog on the printer.
std::unique_ptr<QDialog> NewPrintDialog(QPrinter* printer, QWidget* parent);

// Qt's print preview on the printer. Whenever it renders its pages, and when it prints them, it
// calls `member` (a SLOT() taking a QPrinter*) of `receiver`, whose sender() is the dialog.
std::unique_ptr<QDialog> NewPreviewDialog(
    QPrinter* printer, QWidget* parent, QObject* receiver, const char* member);

// The choices made on one printer given to another: printer, file, paper and layout, copies,
// colour, duplex, page order and range.
void CopySettings(const QPrinter& from, QPrinter& to);

// Whether the printer records the pages of a preview rather than printing them.
bool IsPreview(QPrinter* printer);

// The pages of a preview drawn on the printer, as DrawPreviewPages draws them. Returns false when
// the progress callback cancelled.
bool PreviewPictureFiles(
    QPrinter* printer, const QStringList& files, const PrintProgress& progress = {});

} // namespace PrintDialogs
