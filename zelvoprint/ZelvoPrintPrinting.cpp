// Printing: the checked pages of the strip, or the previewed picture, through one print dialog
// and one print job.

#include "ZelvoPrint.h"

#include "InfoDlg.h"
#include "Language.h"
#include "PageComposition.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrinter>

namespace {

const char16_t* U(const QString& text) { return reinterpret_cast<const char16_t*>(text.utf16()); }

QString T(const char* key) { return LanguageText(QString::fromLatin1(key)); }

} // namespace

QStringList ZelvoPrint::CheckedStripFiles() const
{
    QStringList files;
    const int count = ZelvoThumbnail_GetCount(m_hThumbnail);
    for (int i = 0; i < count; ++i) {
        if (!ZelvoThumbnail_GetCheck(m_hThumbnail, i))
            continue;
        const char16_t* name = ZelvoThumbnail_GetFileName(m_hThumbnail, i);
        files.append(name ? QString::fromUtf16(name) : QString());
    }
    return files;
}

void ZelvoPrint::OnPrintPic()
{
    WritePendingCropPage();
    QStringList files;
    int copies = 1;
    if (m_bVideoMode) {
        files = CheckedStripFiles();
        if (files.isEmpty()) {
            Prompts::information(this, T("STRING_PRINT_TIPS"), T("STRING_PRINT_CHECK_SELECTED"));
            return;
        }
        copies = qMax(1, m_PrintNum);
    } else {
        const QString file = m_hCropRect ? m_strCropPagePath : m_strCurPicturePath;
        if (file.isEmpty())
            return; // the preview took no picture
        files.append(file);
    }

    // One printer and its dialog for the window's life: the dialog comes up with the printer (or
    // file) chosen the last time, and without asking the print system anew at every press.
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_pPrintDialog = new QPrintDialog(m_pPrinter.get(), this);
        // Every page chosen is printed, each copy of a page after the other: the dialog offers
        // no page range and no collating that would not hold.
        m_pPrintDialog->setOption(QAbstractPrintDialog::PrintToFile, true);
        m_pPrintDialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
        m_pPrintDialog->setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    }
    QPrinter& printer = *m_pPrinter;
    printer.setCopyCount(copies);
    if (Prompts::exec(m_pPrintDialog) != QDialog::Accepted)
        return;
    // The copies are printed here, page after page; the printer must not repeat the job.
    copies = printer.copyCount();
    printer.setCopyCount(1);
    PrintFiles(printer, files, copies);
}

void ZelvoPrint::PrintFiles(QPrinter& printer, const QStringList& files, int copies)
{
    const int total = int(files.size()) * copies;
    std::unique_ptr<InfoDlg> progress;
    if (total > 1) {
        progress = std::make_unique<InfoDlg>(T("STRING_PRINT_PRINTING"), this);
        progress->SetCount(0, total);
        progress->SetCancelButton(true);
        progress->show();
    }

    QStringList notPrinted;
    QStringList skipped; // not printed for a reason of their own
    bool jobFailed = !ZelvoGlobal_BeginPrintJob(&printer);
    int done = 0;
    for (const QString& file : files) {
        if (jobFailed || (progress && progress->IsCancelled()))
            break;
        if (m_hCaptureImage) {
            ZelvoImage_Release(m_hCaptureImage);
            m_hCaptureImage = 0;
        }
        m_hCaptureImage = ZelvoGlobal_CreateImageFromFile(U(file), 0);
        if (!m_hCaptureImage) {
            notPrinted.append(file + QStringLiteral(": ") + T("STRING_PRINT_UNREADABLE"));
            skipped.append(file);
            done += copies;
            continue;
        }
        if (!m_bVideoMode && !m_hCropRect) {
            if (!configUi.cB_Original->isChecked())
                ZelvoImage_AdaptiveThreshold(m_hCaptureImage, m_nThresholdValue);
            // The raw frame of the preview is enlarged as a capture is; printing takes it back.
            if (!m_bPreviewFileIsPage) {
                const QSize size = EnlargedSize(QSize(
                    ZelvoImage_GetWidth(m_hCaptureImage), ZelvoImage_GetHeight(m_hCaptureImage)));
                ZelvoImage_Resize(m_hCaptureImage, size.width(), size.height(), 0);
            }
        }
        ComposePageForPrint(m_hCaptureImage);
        if (!m_hPrintPage) {
            notPrinted.append(file + QStringLiteral(": ") + T("STRING_PRINT_PAGEFAILED"));
            skipped.append(file);
            done += copies;
            continue;
        }
        for (int c = 0; c < copies && !jobFailed; ++c) {
            jobFailed = !ZelvoImage_AdaptivePrintByDPI(m_hPrintPage, 0);
            if (progress) {
                progress->SetCount(++done, total);
                // Cancel is read between pages: what the job holds already still prints.
                QCoreApplication::processEvents();
                if (progress->IsCancelled())
                    break;
            }
        }
        ZelvoImage_Release(m_hPrintPage);
        m_hPrintPage = 0;
    }
    if (m_hCaptureImage) {
        ZelvoImage_Release(m_hCaptureImage);
        m_hCaptureImage = 0;
    }
    if (!ZelvoGlobal_EndPrintJob())
        jobFailed = true;
    progress.reset();

    if (jobFailed) {
        // A failed job sends none of its pages, and the pages after the failure were not tried.
        for (const QString& file : files)
            if (!skipped.contains(file))
                notPrinted.append(file + QStringLiteral(": ") + T("STRING_PRINT_JOBFAILED"));
    }
    if (!notPrinted.isEmpty())
        Prompts::warning(this, T("STRING_PRINT_TIPS"),
            T("STRING_PRINT_NOTPRINTED") + QLatin1Char('\n') + notPrinted.join(QLatin1Char('\n')));
}

void ZelvoPrint::ComposePageForPrint(ZelvoHandle picture)
{
    if (m_hPrintPage) {
        ZelvoImage_Release(m_hPrintPage);
        m_hPrintPage = 0;
    }
    const QSize landscapePage
        = configUi.rB_A3->isChecked() ? QSize(A3Width, A3Height) : QSize(A4Width, A4Height);
    QSize size(ZelvoImage_GetWidth(picture), ZelvoImage_GetHeight(picture));
    const QSize shrunk = ShrunkSize(size);
    if (ZelvoImage_Resize(picture, shrunk.width(), shrunk.height(), 0))
        size = shrunk;
    if (size.isEmpty())
        return; // no picture: a blank page is no print of it
    const PageLayout layout = ComposePrintPage(size, landscapePage);
    m_hPrintPage
        = ZelvoGlobal_CreateImage(layout.page.width(), layout.page.height(), ZelvoImageColour);
    if (!m_hPrintPage)
        return;
    ZelvoImage_SetXDPI(m_hPrintPage, int(CurXDpi));
    ZelvoImage_SetYDPI(m_hPrintPage, int(CurYDpi));
    const QRect& d = layout.destination;
    const QRect& s = layout.source;
    const ZelvoHandle destination = ZelvoGlobal_CreateRect(d.x(), d.y(), d.width(), d.height());
    const ZelvoHandle source = ZelvoGlobal_CreateRect(s.x(), s.y(), s.width(), s.height());
    ZelvoImage_Blend(m_hPrintPage, destination, picture, source, 0, 0);
    ZelvoRect_Release(destination);
    ZelvoRect_Release(source);
}

void ZelvoPrint::OnStopPrint()
{
    ZelvoVideo_DisableDelBkColor(m_hVideo);
    if (m_hView) {
        ZelvoView_Release(m_hView);
        m_hView = 0;
    }
    if (m_hCaptureImage) {
        ZelvoImage_Release(m_hCaptureImage);
        m_hCaptureImage = 0;
    }
    // The view's host keeps its widget; only the view's handle is given up.
    m_PrintNum = 1;
}

void ZelvoPrint::OnCbSelectAll()
{
    const int checked = ui.cB_SelectAll->isChecked() ? 1 : 0;
    const int count = ZelvoThumbnail_GetCount(m_hThumbnail);
    for (int i = 0; i < count; ++i)
        ZelvoThumbnail_SetCheck(m_hThumbnail, i, checked);
}
