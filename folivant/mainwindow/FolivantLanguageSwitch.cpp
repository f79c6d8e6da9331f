// Switching the interface language while the program runs.
#include "Folivant.h"

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CompanionPrograms.h"
#include "Language.h"
#include "MakePDFView.h"
#include "NamedMutex.h"
#include "PreVideoDlg.h"
#include "PixListViewer.h"
#include "ProfileIni.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "QtTranslation.h"
#include "WindowBus.h"
#include "WriteFailureText.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThreadPool>

static QString text(const char* key) { return LanguageText(QLatin1String(key)); }
static QString fullText(const char* key) { return LanguageFullText(QLatin1String(key)); }

// The code goes into Language.ini for the next start; the rest of the file stays as it is.
static WriteResult storeLanguageCode(const QString& readFrom, const QString& writeTo, int code)
{
    ProfileIni ini;
    ini.load(readFrom);
    ini.WriteInt(QStringLiteral("Country"), QStringLiteral("ID"), code);
    WriteResult result;
    ini.save(writeTo, &result);
    return result;
}

// Language.ini is written on a thread of its own, one write after the other, so that the switch
// does not wait for the disk; the pool waits for the last write when the program ends.
static QThreadPool& settingsWriter()
{
    static QThreadPool pool;
    static const bool once = [] {
        pool.setMaxThreadCount(1);
        return true;
    }();
    Q_UNUSED(once);
    return pool;
}

void Folivant::FinishLanguageStore() { settingsWriter().waitForDone(); }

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

    const QString name = QStringLiteral("Language.ini");
    const QString readFrom = ReadableProgramFile(name);
    const QString writeTo = WritableFolder() + QLatin1Char('/') + name;
    const QPointer<Folivant> window(this);
    settingsWriter().start([window, readFrom, writeTo, index] {
        const WriteResult stored = storeLanguageCode(readFrom, writeTo, index);
        if (stored)
            return;
        QMetaObject::invokeMethod(
            qApp,
            [window, stored] {
                if (window)
                    Prompts::warning(window, text("STRING_TISHI"),
                        WithWriteFailure(fullText("STRING_YUYAN_XUANZE_WUFA_BAOCUN"), stored));
            },
            Qt::QueuedConnection);
    });

    Retext();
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

    // The actions whose text is a language key, in this order; the three others keep the text of
    // their creation, and status tips keep theirs.
    const QAction* const retexted[] = { CaptureAction, ImgProcPageAction, VideoPageAction,
        AdvancePageAction, ExportPageAction, AboutAction, MoveAction, RectSelectAction, CutAction,
        ZoomInAction, ZoomOutAction, RotateLeftAction, RotateRightAction, EditAction, MarkAction,
        SaveAction, VideoRecAction, ScreenRecAction, OcrAction, OcrAdvanceAction, SendEmailAction,
        ParamSetAction, SaveAsAction, MoveDirAction, PdfExportAction, PrintPreviewAction,
        PrintAction, NormalAction, DrawHighlightAction, PencilAction, FlashLineAction,
        DrawLineAction, DrawBreakLineAction, DrawRectAction, DrawEllipseAction, DrawArrowheadAction,
        DrawTextAction, DrawArrowTextAction, EraserAction, DeleteAction, EraserLineAction,
        ClearAction, SetColorAction, SetFontAction, TransAction, LineThinAction, ReverseAction,
        GrayAction, ThresholdAction, AdaptiveThresholdAction };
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
    if (PdfWindow)
        PdfWindow->Retext();
    if (PreviewDialog)
        PreviewDialog->Retext();
    if (ProgressDialog) {
        ProgressDialog->setLabelText(text("STRING_KAISHI_SHIBIE"));
        ProgressDialog->setWindowTitle(text("STRING_QIGNSHAODENG"));
    }
}
