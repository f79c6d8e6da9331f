// The commands on picture files as a whole: save, save as, print, print preview and quarter turns.
#include "Folivant.h"

#include "CVxListView.h"
#include "CenterOnScreen.h"
#include "CustomizeViewer.h"
#include "Imaging.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PrintDialogs.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "SaveDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>

#ifdef __GLIBC__
#include <malloc.h>
#endif

static QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

QPrinter* Folivant::GetPrinter(QString* error)
{
    if (!Printer)
        Printer = PrintDialogs::NewPrinter(error);
    return Printer.get();
}

void Folivant::showPrintFailure(const QString& why)
{
    QString message = text("STRING_DAYIN_SHIBAI");
    if (!why.isEmpty())
        message += QLatin1Char('\n') + why;
    Prompts::warning(this, text("STRING_CUOWU"), message);
}

void Folivant::saveSlot()
{
    if (CentralView->GetCurItemPath().isEmpty() || FileListPanel->FirstList->Count() == 0) {
        showNoPictureBox();
        return;
    }
    if (CentralView->SaveCurrent())
        FileListPanel->SecondList->SetFileFolder(SecondListFolder);
}

void Folivant::saveAsSlot()
{
    if (CentralView->GetCurItemPath().isEmpty() || FileListPanel->FirstList->Count() == 0) {
        showNoPictureBox();
        return;
    }
    const QString path = Prompts::getSaveFileName(this, text("STRING_BAOCUN_WENJIAN_"),
        SaveDialogs::CurrentFolder(), tr("Images (*.jpg *.bmp *.png *.tif)"));
    CentralView->SaveToFile(path);
}

static QStringList selectedPictures(PixListViewer* panel)
{
    QStringList files;
    panel->FirstList->GetSelectedFiles(files);
    return files;
}

static void showNoSelectionBox(QWidget* parent)
{
    Prompts::information(
        parent, text("STRING_TISHI"), text("STRING_QINGXUANZE_YAODAYIN_DETUPIAN_WENJIAN"));
}

// The print job runs here on the GUI thread, page by page, under the wait window with its count
// and Cancel; capture reports wait until it ends.
void Folivant::printFiles(QPrinter* printer, const QStringList& files, bool showProgress)
{
    BuildHiddenWindows(); // a print asked for before they were built
    Prompts::ModalScope busy;
    if (showProgress) {
        WaitDialog->SetCount(0, int(files.size()));
        WaitDialog->SetCancelButton(true);
        CenterOnScreen(WaitDialog);
        WaitDialog->show();
    }
    auto progress = [this, showProgress](int done, int total) {
        if (!showProgress)
            return true;
        WaitDialog->SetCount(done, total);
        QApplication::processEvents();
        return !WaitDialog->IsCancelled();
    };
    const PrintResult result = PrintPictureFiles(printer, files, progress);
    if (showProgress) {
        WaitDialog->hide();
        WaitDialog->SetCancelButton(false);
        WaitDialog->SetCount(0, 0);
    }
    if (result == PrintResult::NotStarted || result == PrintResult::Failed)
        showPrintFailure(QString());
}

void Folivant::printSlot()
{
    const QStringList files = selectedPictures(FileListPanel);
    if (files.isEmpty()) {
        showNoSelectionBox(this);
        return;
    }
    QString why;
    QPrinter* printer = GetPrinter(&why);
    if (!printer) {
        showPrintFailure(why);
        return;
    }
    // Without any printer the job goes into a PDF file, which the dialog offers to change.
    PrintDialogs::UseFileWithoutPrinters(
        printer, QDir(CurFolderPath).filePath(QStringLiteral("print.pdf")));
    const std::unique_ptr<QDialog> dialog = PrintDialogs::NewPrintDialog(printer, this);
    if (Prompts::exec(dialog.get()) != QDialog::Accepted)
        return;
    printFiles(printer, files, true);
}

void Folivant::printPreviewSlot()
{
    if (CentralView->GetCurItemPath().isEmpty()) {
        showNoPictureBox();
        return;
    }
    QString why;
    QPrinter* printer = GetPrinter(&why);
    if (!printer) {
        showPrintFailure(why);
        return;
    }
    {
        // The preview runs on a printer of its own, which keeps the pages of its last preview
        // until it goes, while the choices made in it carry over like the print dialog's.
        const PrintDialogs::PrinterPtr previewPrinter = PrintDialogs::NewPrinter();
        PrintDialogs::CopySettings(*printer, *previewPrinter);
        {
            const std::unique_ptr<QDialog> dialog = PrintDialogs::NewPreviewDialog(
                previewPrinter.get(), this, this, SLOT(printPreview(QPrinter*)));
            dialog->setWindowTitle(text("STRING_DAYING_YULAN"));
            Prompts::exec(dialog.get());
        }
        PrintDialogs::CopySettings(*previewPrinter, *printer);
    }
#ifdef __GLIBC__
    // The pages went with the preview; the allocator hands their memory back now instead of
    // keeping it for allocations of their size that may never come.
    malloc_trim(0);
#endif
}

// Called whenever the preview renders its pages, and by the preview's own print command with
// the real printer.
void Folivant::printPreview(QPrinter* printer)
{
    const QStringList files = selectedPictures(FileListPanel);
    if (files.isEmpty()) {
        showNoSelectionBox(this);
        return;
    }
    if (!PrintDialogs::IsPreview(printer)) {
        printFiles(printer, files, true);
        return;
    }
    // The preview's pages, drawn from copies at its resolution, with the count and Cancel while
    // they are made; a cancel closes the preview. Meanwhile the preview must not paint: the pages
    // it would paint are the ones being made.
    BuildHiddenWindows();
    auto* dialog = qobject_cast<QDialog*>(sender());
    const bool updates = dialog && dialog->updatesEnabled();
    if (dialog)
        dialog->setUpdatesEnabled(false);
    Prompts::ModalScope busy;
    WaitDialog->SetCount(0, int(files.size()));
    WaitDialog->SetCancelButton(true);
    CenterOnScreen(WaitDialog);
    WaitDialog->show();
    const bool complete
        = PrintDialogs::PreviewPictureFiles(printer, files, [this](int done, int total) {
              WaitDialog->SetCount(done, total);
              QApplication::processEvents();
              return !WaitDialog->IsCancelled();
          });
    WaitDialog->hide();
    WaitDialog->SetCancelButton(false);
    WaitDialog->SetCount(0, 0);
    if (dialog) {
        dialog->setUpdatesEnabled(updates);
        if (!complete)
            QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
    }
}

// The file is turned on disk in its own format; the view shows the turned pixels afterwards. A
// file that holds less than its whole picture (a copy still writing it) is turned over itself only
// when the user says so: the part it lacks would be lost.
void Folivant::turnShownPicture(bool clockwise)
{
    const QString path = CentralView->GetCurItemPath();
    if (path.isEmpty()) {
        showNoPictureBox();
        return;
    }
    // Kept shapes would sit wrongly on the turned picture, so the edits are offered first.
    if (!CentralView->SaveChangedImage(path))
        return;
    QString error;
    Imaging::TurnResult result = Imaging::TurnPictureFile(path, clockwise, &error);
    QString target = path;
    if (result == Imaging::TurnResult::Incomplete) {
        if (!CentralView->Editor()->ConfirmIncompleteFileWrite(target))
            return;
        result = Imaging::TurnPictureFile(
            path, clockwise, &error, Imaging::IncompleteFile::Turn, target);
        if (result == Imaging::TurnResult::Turned && target != path)
            CentralView->Editor()->ListNewFile(target);
    }
    if (clockwise)
        CentralView->RotateRight();
    else
        CentralView->RotateLeft();
    // A file that cannot be read is left alone quietly: the editor says it cannot be read. One
    // the editor shows and the turn could not take (its library missing) is said.
    const bool shown = !CentralView->Editor()->Picture().isNull();
    if (result == Imaging::TurnResult::WriteFailed) {
        Prompts::warning(this, text("STRING_CUOWU"), text("STRING_WENJIAN_BAOCUN_SHIBAI"));
    } else if (result == Imaging::TurnResult::NotLoaded && shown) {
        Prompts::warning(this, text("STRING_CUOWU"),
            text("STRING_WENJIAN_BAOCUN_SHIBAI") + QLatin1Char('\n') + error);
    }
    CentralView->Editor()->ReloadPicture(false);
}

void Folivant::RotateLeftSlot() { turnShownPicture(false); }
void Folivant::RotateRightSlot() { turnShownPicture(true); }

void Folivant::undoSlot() { }
void Folivant::redoSlot() { }
