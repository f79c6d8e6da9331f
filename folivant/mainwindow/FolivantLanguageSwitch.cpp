// Switching the interface language while the program runs.
#include "Folivant.h"

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CompanionPrograms.h"
#include "Language.h"
#include "NamedMutex.h"
#include "PixListViewer.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QtTranslation.h"
#include "WindowBus.h"
#include "WriteFailureText.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>

static QString text(const char* key) { return LanguageText(QLatin1String(key)); }
static QString fullText(const char* key) { return LanguageFullText(QLatin1String(key)); }

// The code goes into Language.ini for the next start; the rest of the file stays as it is.
static WriteResult storeLanguageCode(int code)
{
    const QString name = QStringLiteral("Language.ini");
    ProfileIni ini;
    ini.load(ReadableProgramFile(name));
    ini.WriteInt(QStringLiteral("Country"), QStringLiteral("ID"), code);
    WriteResult result;
    ini.save(WritableFolder() + QLatin1Char('/') + name, &result);
    return result;
}

// The texts come from the new package; the boxes about the recorder and the capture program come
// last, once everything has its new text.
void Folivant::SelectLanguageSlot(const QString&)
{
    if (!LanguageCombo)
        return;
    // The recorder titles its window in the language it was started in: the one until now.
    const QString recorderTitle = fullText("STRING_LUXIANGJI");
    const int index = LanguageCombo->currentIndex();
    LanguageCode = QString::number(index);
    if (!LoadLanguage(LanguageCode))
        Prompts::warning(this, tr("警告"), tr("此种语言选择失败！"));
    ApplyQtTranslation(LanguageCode);
    const WriteResult stored = storeLanguageCode(index);
    Retext();
    if (!stored)
        Prompts::warning(this, text("STRING_TISHI"),
            WithWriteFailure(fullText("STRING_YUYAN_XUANZE_WUFA_BAOCUN"), stored));

    if (WindowBus::FindWindow(recorderTitle) != 0)
        Prompts::information(
            this, QString(), fullText("STRING_QINGGUANBI_DANGQIANDAKAIDE_LUXIANGJI_CHUANGKOU"));
    if (NamedMutex::Exists(CompanionPrograms::CaptureProgramMutex))
        Prompts::information(
            this, QString(), fullText("STRING_QING_GUANBI_TUXIANGHUOQU_CHUANGKOU"));
}

void Folivant::Retext()
{
    setWindowTitle(text("STRNG_BRONDELIA_V4.0"));
    if (Bus)
        Bus->setTitle(windowTitle());

    // The actions whose text is a language key, in this order; the three others keep the text of
    // their creation, and status tips keep theirs.
    const QAction* const retexted[] = { CaptureAction, ImgProcPageAction, VideoPageAction,
        AdvancePageAction, ExportPageAction, AboutAction, MoveAction, RectSelectAction, CutAction,
        ZoomInAction, ZoomOutAction, RotateLeftAction, RotateRightAction, EditAction, MarkAction,
        SaveAction, VideoRecAction, ScreenRecAction, OcrAction, OcrAdvanceAction, SendEmailAction,
        ParamSetAction, SaveAsAction, MoveDirAction, PdfExportAction, PrintPreviewAction,
        PrintAction, NormalAction, DrawHighlightAction, PencilAction, FlashLineAction,
        DrawLineAction, DrawBreakLineAction, DrawRectAction, DrawEllipseAction,
        DrawArrowheadAction, DrawTextAction, DrawArrowTextAction, EraserAction, DeleteAction,
        EraserLineAction, ClearAction, SetColorAction, SetFontAction, TransAction,
        LineThinAction, ReverseAction, GrayAction, ThresholdAction, AdaptiveThresholdAction };
    for (const QAction* action : retexted) {
        for (const ActionText& entry : qAsConst(ActionTexts)) {
            if (entry.Action != action)
                continue;
            entry.Action->setText(LanguageText(entry.Key));
            entry.Action->setToolTip(LanguageFullText(entry.Key));
            break;
        }
    }

    if (ClassifyDock)
        ClassifyDock->setWindowTitle(text("STRING_MULU_XUANZELAN"));
    if (FileViewDock)
        FileViewDock->setWindowTitle(text("STRING_WENJIAN_LIULANQI"));
    if (FolderPanel) {
        FolderPanel->ToolWidget->Retext();
        FolderPanel->ToolWidget->Tree->Retext();
    }
    if (ParamDialog) {
        ParamDialog->setWindowTitle(text("STRING_CANSHU_SHEZHI"));
        WorkPathGroup->setTitle(text("STRING_CANSHU_SHEZHI"));
        WorkPathLabel->setText(text("STRING_GOGNZUO_MULU"));
        SetCurrentWorkPathButton->setText(text("STRING_SHEWEI_DANGQIAN_MULU"));
        AddWorkPathButton->setText(text("STRING_TIANJIA_GONGZUO_MULU"));
        LanguageGroup->setTitle(text("STRING_YUYAN"));
        LanguageLabel->setText(text("STRING_YUYAN_XUANZE"));
    }
    if (FileListPanel)
        FileListPanel->FirstList->Retext();
    if (ProgressDialog) {
        ProgressDialog->setLabelText(text("STRING_KAISHI_SHIBIE"));
        ProgressDialog->setWindowTitle(text("STRING_QIGNSHAODENG"));
    }
}
