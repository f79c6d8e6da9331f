#pragma once

#include "PrintDialogs.h"

class QPainter;

// The print job, the preview's pages, the printer and Qt's print dialogs live in a library of
// their own, libzelvoPrinting.so in the program folder, which the main program opens the first
// time the user prints or previews. Its one export gives this table; printers and dialogs are
// made and deleted through it.
namespace PrintingModule {

struct Api {
    int version;
    PrintResult (*printPictureFiles)(
        QPrinter* printer, const QStringList& files, const PrintProgress& progress);
    bool (*drawPicturePages)(QPainter& painter, QPrinter* printer, const QStringList& files,
        const PrintProgress& progress);
    bool (*drawPreviewPages)(QPainter& painter, QPrinter* printer, const QStringList& files,
        const PrintProgress& progress);
    bool (*previewPictureFiles)(
        QPrinter* printer, const QStringList& files, const PrintProgress& progress);
    QPrinter* (*newPrinter)();
    void (*deletePrinter)(QPrinter* printer);
    void (*useFileWithoutPrinters)(QPrinter* printer, const QString& file);
    QDialog* (*newPrintDialog)(QPrinter* printer, QWidget* parent);
    QDialog* (*newPreviewDialog)(
        QPrinter* printer, QWidget* parent, QObject* receiver, const char* member);
    void (*copySettings)(const QPrinter& from, QPrinter& to);
    bool (*isPreview)(QPrinter* printer);
};

inline constexpr int ApiVersion = 1;
inline constexpr char Name[] = "zelvoPrinting";
inline constexpr char Entry[] = "ZelvoPrinting_Api";

} // namespace PrintingModule

// The table of the library (a PrintingModule::Api), null for a version it does not have; of the
// one type every module entry has, as OpenModule calls it.
extern "C" const void* ZelvoPrinting_Api(int version);
