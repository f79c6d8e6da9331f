// The main window's commands that hand pictures to the world outside the library: the PDF window,
// PDF export of the list's selection and e-mail.
#include "Folivant.h"

#include "CVxListView.h"
#include "Language.h"
#include "MakePDFView.h"
#include "NameValidator.h"
#include "PdfExporter.h"
#include "PixListViewer.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "Prompts.h"
#include "SaveDialogs.h"
#include "ZelvoSDK.h"

#include <QFileInfo>

// The keys are plain ASCII, so the Latin-1 conversion loses nothing.
static QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

static QStringList selectedPictures(PixListViewer* panel)
{
    // Without a panel, or with nothing selected, the list stays empty; both commands answer that
    // with a message and stop.
    QStringList files;
    if (panel)
        panel->FirstList->GetSelectedFiles(files);
    return files;
}

// The window is built once and kept hidden, as a child of the main window that is deleted with it;
// pdfSlot only brings it up.
void Folivant::createPdfWindow()
{
    PdfWindow = new MakePDFView(this);
    PdfWindow->setGeometry(680, 110, 160, 620);
    PdfWindow->hide();
}

void Folivant::pdfSlot()
{
    // showNormal also restores the window when it was minimized or maximized.
    if (PdfWindow)
        PdfWindow->showNormal();
}

void Folivant::pdfExpSlot()
{
    const QStringList files = selectedPictures(FileListPanel);
    if (files.isEmpty()) {
        Prompts::information(
            this, text("STRING_TISHI"), text("STRING_QINGXUANZE_YAOSHIBIEDE_TUPIAN_WENJIAN"));
        return;
    }
    // No member holds the exporter. It is looked up among the window's direct children, so the one
    // created by the first export is found and used again.
    auto* exporter = findChild<PdfExporter*>(QString(), Qt::FindDirectChildrenOnly);
    // One export runs at a time: a request during a running one ends here, before any path is
    // asked for.
    if (exporter && exporter->IsRunning())
        return;
    const QString path = SaveDialogs::AskSavePath(this, text("STRING_BAOCUNWEI_PDF"),
        SaveDialogs::CurrentFolder(), tr("PDF file (*.pdf)"),
        [](const QString& chosen, const QString&) { return WithPdfExtension(chosen); });
    if (path.isEmpty())
        return;
    // Only the last part of the path is checked: for /home/a/b.pdf that is b.pdf.
    const NameProblem problem = ValidateName(QFileInfo(path).fileName());
    if (problem != NameProblem::None) {
        Prompts::warning(this, text("STRING_CUOWU"), NameProblemText(problem));
        return;
    }
    // Created only once there is a valid target. The window as parent is what lets findChild find
    // it next time.
    if (!exporter)
        exporter = new PdfExporter(this);
    exporter->Export(files, path);
}

// The recipient is a setting of Folivant.ini: [Email] recipient, empty unless the user sets it.
static QString emailRecipient()
{
    // Read afresh for each mail, so a changed setting counts from the next one.
    ProfileIni ini;
    ini.load(ReadableProgramFile(QStringLiteral("Folivant.ini")));
    return ini.GetString(QStringLiteral("Email"), QStringLiteral("recipient"));
}

void Folivant::sendEmailSlot()
{
    const QStringList files = selectedPictures(FileListPanel);
    if (files.isEmpty()) {
        Prompts::information(
            this, text("STRING_TISHI"), text("STRING_XUANZE_XUYAO_FASONG_DE_TUPIAN"));
        return;
    }
    // An empty setting is passed on as an empty list, not as a list holding one empty address.
    const QString recipient = emailRecipient();
    const QString subject = tr("发送图片");
    // A silent failure would read as sent.
    DirectSendEmail(recipient.isEmpty() ? QStringList() : QStringList { recipient }, subject,
        subject, files, this, [this](EmailFailure why) {
            // Two reasons have their own message; whatever else EmailFailure holds, now or later,
            // gets the general one.
            const char* key = why == EmailFailure::NoMailProgram
                ? "STRING_YOUJIAN_CHENGXU_WUFA_QIDONG"
                : why == EmailFailure::FileMissing ? "STRING_YOUJIAN_FUJIAN_WUFA_DUQU"
                                                   : "STRING_YOUJIAN_FASONG_SHIBAI";
            Prompts::warning(this, text("STRING_CUOWU"), text(key));
        });
}
