// Text recognition: the main window's commands, the editor's region recognition and the hand-off
// to the separate OCR program.
#include "Folivant.h"

#include "AnnotationLayerWidget.h"
#include "CVxListView.h"
#include "Language.h"
#include "OcrExport.h"
#include "OcrHandOff.h"
#include "OcrRun.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "RegionMapping.h"
#include "SaveDialogs.h"

#include <QProgressDialog>
#include <QTemporaryDir>

namespace {

QString text(const char* key) { return LanguageText(QString::fromLatin1(key)); }

// The progress dialog of a run, application-modal with Cancel, until the run ends. Cancel,
// Escape or anything else that closes it early stops the run. The one place that shows it.
void ExecOcrProgress(Folivant* window, OcrRun& run)
{
    QProgressDialog* dialog = window->ProgressDialog;
    if (!dialog)
        return;
    bool ended = false;
    const QMetaObject::Connection cancel
        = QObject::connect(dialog, &QProgressDialog::canceled, &run, &OcrRun::Cancel);
    const QMetaObject::Connection end = QObject::connect(&run, &OcrRun::Finished, dialog, [&] {
        ended = true;
        dialog->done(QDialog::Accepted);
    });
    dialog->setCancelButtonText(text("STRING_QUXIAO"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->reset();
    dialog->setValue(0); // may deliver events, the end of a quick run among them
    if (!ended && !run.IsFinished())
        Prompts::exec(dialog);
    QObject::disconnect(cancel);
    QObject::disconnect(end);
    if (!run.IsFinished())
        run.Cancel();
    // Also stops the dialog's own timer, which would show it again after a short run.
    dialog->reset();
}

// Asks for the result file and recognises the pictures into it on a worker, then opens the
// result, or says why there is none. A cancelled run leaves no file and opens nothing.
void RecognizeIntoResultFile(Folivant* window, const QStringList& pictures, const QString& caption)
{
    const QString title = text("STRING_TISHI");
    if (OcrRun::IsRunning()) {
        Prompts::information(window, title, text("STRING_SHIBIE_ZHENGZAI_JINXING"));
        return;
    }
    // The filters list the Office and text formats; a searchable PDF is had by typing ".pdf",
    // which a line in the dialog tells: the title of a file dialog is too narrow to hold it.
    const QString path = SaveDialogs::AskSavePath(window, caption, SaveDialogs::CurrentFolder(),
        OcrExport::SaveFilter(), OcrExport::WithFilterExtension,
        text("STRING_SHIBIE_PDF_SHURU_KUOZHANMING"));
    if (path.isEmpty())
        return;
    if (OcrExport::FormatForPath(path) == OcrExport::Format::None) {
        Prompts::warning(window, text("STRING_CUOWU"), text("STRING_SHIBIE_JIEGUO_GESHI_BUZHICHI"));
        return;
    }

    OcrRun run;
    if (!run.Start(pictures, path, [window](int step) { window->ReportOcrStep(step); })) {
        Prompts::information(window, title, text("STRING_SHIBIE_ZHENGZAI_JINXING"));
        return;
    }
    run.CancelOnClose(window);
    ExecOcrProgress(window, run);
    run.WaitForEnd();
    window->ShowProgramCtrl(false);

    switch (run.GetOutcome()) {
    case OcrRun::Outcome::Written:
        if (!run.NoticeText().isEmpty())
            Prompts::information(window, title, run.NoticeText());
        ShellOpen::Open(path);
        break;
    case OcrRun::Outcome::Failed:
        Prompts::warning(window, text("STRING_CUOWU"), run.FailureText());
        break;
    case OcrRun::Outcome::Cancelled:
    case OcrRun::Outcome::Running:
        break;
    }
}

} // namespace

void Folivant::ReportOcrStep(int step) { emit SetStep1(step); }

void Folivant::ocrSlot()
{
    QStringList pictures;
    if (FileListPanel)
        FileListPanel->FirstList->GetSelectedFiles(pictures);
    if (pictures.isEmpty()) {
        Prompts::information(this, text("STRING_TISHI"),
            LanguageFullText(QStringLiteral("STRING_QINGXUANZE_YAOSHIBIEDE_TUPIAN_WENJIAN")));
        return;
    }
    RecognizeIntoResultFile(
        this, pictures, LanguageFullText(QStringLiteral("STRING_BAOCUN_SHIBIE_JIEGUOWEI")));
}

void Folivant::OcrPictureFile(QString path)
{
    RecognizeIntoResultFile(this, { path }, text("STRING_BAOCUN_SHIBIE_JIEGUOWEI"));
}

void Folivant::ocrAdvanceSlot()
{
    QStringList pictures;
    if (FileListPanel)
        FileListPanel->FirstList->GetSelectedFiles(pictures);
    QString detail;
    const char* key = nullptr;
    switch (OcrHandOff::HandOff(LanguageCode, BasicFolderPath, pictures, &detail)) {
    case OcrHandOff::Result::Started:
        return;
    case OcrHandOff::Result::ProgramMissing:
        key = "STRING_SHIBIE_CHENGXU_WEI_ANZHUANG";
        break;
    case OcrHandOff::Result::NameWithLineBreak:
        key = "STRING_TUPIAN_MINGCHENG_HAN_HUANHANGFU";
        break;
    case OcrHandOff::Result::ListNotWritten:
        key = "STRING_SHIBIE_LIEBIAO_WUFA_XIERU";
        break;
    case OcrHandOff::Result::StartFailed:
        key = "STRING_SHIBIE_CHENGXU_WUFA_QIDONG";
        break;
    }
    Prompts::warning(this, text("STRING_TISHI"), text(key) + QLatin1Char('\n') + detail);
}

// The region's pixels of the shown picture, with its colour mode and without the shapes, go
// through a temporary JPEG picture in a private folder that is gone when the command ends.
void PixWidget::slotRectOCR()
{
    const QRect crop = RegionToPicture(layer->GetRegionRect(), size(), picture.size());
    if (crop.isEmpty()) {
        Prompts::information(
            messageParent(), text("STRING_TISHI"), text("STRING_QING_XUANZE_QUYU"));
        return;
    }
    QImage image = picture.copy(crop).toImage();
    if (image.allGray())
        image = image.convertToFormat(QImage::Format_Grayscale8);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("region.jpg"));
    if (!folder.isValid() || !image.save(file, "JPEG", 95)) {
        Prompts::warning(
            messageParent(), text("STRING_CUOWU"), text("STRING_WENJIAN_BAOCUN_SHIBAI"));
        return;
    }
    if (MainWindowPtr)
        MainWindowPtr->OcrPictureFile(file);
    layer->ClearRegion();
}
