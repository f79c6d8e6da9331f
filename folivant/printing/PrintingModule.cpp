// The export of libzelvoPrinting.so: printing behind a table of plain functions.
#include "PrintingModule.h"

#include <QDialog>

namespace {

// The initialisers must stand in the order of Api's members. The lambdas capture nothing, so they
// convert to plain function pointers; release() hands the new object to the caller, who must see
// to its deletion.
const PrintingModule::Api api = {
    PrintingModule::ApiVersion,
    PrintPictureFiles,
    DrawPicturePages,
    DrawPreviewPages,
    PrintDialogs::PreviewPictureFiles,
    []() { return PrintDialogs::NewPrinter().release(); },
    [](QPrinter* printer) { PrintDialogs::PrinterDeleter()(printer); },
    PrintDialogs::UseFileWithoutPrinters,
    [](QPrinter* printer, QWidget* parent) {
        return PrintDialogs::NewPrintDialog(printer, parent).release();
    },
    [](QPrinter* printer, QWidget* parent, QObject* receiver, const char* member) {
        return PrintDialogs::NewPreviewDialog(printer, parent, receiver, member).release();
    },
    PrintDialogs::CopySettings,
    PrintDialogs::IsPreview,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const void* ZelvoPrinting_Api(int version)
{
    // A caller built for another version gets null instead of a table whose members it would
    // misread.
    return version == PrintingModule::ApiVersion ? &api : nullptr;
}
