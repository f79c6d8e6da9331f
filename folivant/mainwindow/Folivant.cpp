#include "Folivant.h"

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CustomEvents.h"
#include "CustomizeViewer.h"
#include "FolivantCompose.h"
#include "FolivantRemark.h"
#include "InfoDlg.h"
#include "Language.h"
#include "LazyIcon.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "Registry.h"
#include "TSQThread.h"
#include "WindowBus.h"
#include "ZelvoDllLoader.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDockWidget>
#include <QEvent>
#include <QFontDialog>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>

#include <utility>

bool Folivant::BuildHiddenWindowsLater = false;

Folivant::Folivant(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    const bool later = std::exchange(BuildHiddenWindowsLater, false);
    BasicFolderPath = StartPath;
    setWindowFlags(Qt::Window);
    MainWindowPtr = this;
    CurFolderPath = ProgramFolder();
    PenColor = QColor(255, 0, 0, 255);

    // The window's id on the bus: launchers and the capture program address it by this. A
    // launcher is told it before the window is shown.
    if (!later || LauncherWindow != 0)
        joinWindowBus();
    qApp->installEventFilter(this);

    OcrThread = new TSQThread;
    OcrThread->SetThreadFunc(OcrProgramThreadProc, this);
    if (!later)
        createWaitWindows();

    CentralView = new CustomizeViewer();
    setCentralWidget(CentralView);
    CentralView->SetCurItemData(nullptr);

    if (!later)
        createPreviewDialog();

    FolderPanel = new ClassifyView(nullptr);
    ClassifyDock = new QDockWidget(LanguageText(QStringLiteral("STRING_MULU_XUANZELAN")), this);
    ClassifyDock->setAutoFillBackground(true);
    ClassifyDock->setPalette(QPalette(QColor(185, 210, 220)));
    ClassifyDock->setMinimumSize(150, 150);
    ClassifyDock->setWidget(FolderPanel);
    ClassifyDock->setAllowedAreas(Qt::LeftDockWidgetArea);
    addDockWidget(Qt::LeftDockWidgetArea, ClassifyDock);
    ClassifyDock->setFeatures(QDockWidget::NoDockWidgetFeatures);

    FileListPanel = new PixListViewer(nullptr);
    FileViewDock = new QDockWidget(LanguageText(QStringLiteral("STRING_WENJIAN_LIULANQI")), this);
    FileViewDock->setAutoFillBackground(true);
    FileViewDock->setPalette(QPalette(QColor(185, 210, 220)));
    FileViewDock->setMinimumSize(150, 150);
    FileViewDock->setWidget(FileListPanel);
    FileViewDock->setAllowedAreas(Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    FileListPanel->SetSecondListVisible(false);
    if (later)
        FileListPanel->FirstList->HoldSideFileUpdates();
    addDockWidget(Qt::LeftDockWidgetArea, FileViewDock);
    FileViewDock->setFeatures(QDockWidget::NoDockWidgetFeatures);

    if (!later) {
        createPdfWindow();
        CreateComposeWindows(this);
    }

    connect(FileListPanel->FirstList, &CVxListView::signalHitItemIndex, this,
        &Folivant::clickPixItem);
    connect(FileListPanel->SecondList, &CVxListView::signalHitItemIndex, this,
        &Folivant::clickPixItem2);
    if (!later)
        CreateRemarkPanel(this);

    createActions();
    statusBar()->showMessage(tr("完毕"));
    createToolBars();

    connect(FolderPanel, &ClassifyView::CurFolderChangedSignal, FileListPanel->FirstList,
        &CVxListView::SetFileFolder);
    connect(FolderPanel, &ClassifyView::CurFolderChangedSignal, FileListPanel->SecondList,
        &CVxListView::SetFileFolder);
    if (PreviewDialog)
        connect(FolderPanel, &ClassifyView::CurFolderChangedSignal, PreviewDialog,
            &PreVideoDlg::setCurFolderSlot);
    FolderPanel->ReloadWorkPath();
    statusBar()->hide();

    setWindowTitle(tr("文档管理"));
    setWindowIcon(LazyIcon(QStringLiteral(":/Folivant/picture/zelvo.png")));
    Opacity = 1.0;
    PenSize = 1;

    connect(this, &Folivant::SetStep1, this, &Folivant::SetStep2);
    // The folder tree's migrate and open-folder actions.
    ClassifyWidget* tree = FolderPanel->ToolWidget->Tree;
    connect(tree->MigrateAction, SIGNAL(triggered()), this, SLOT(moveDirSlot()));
    connect(tree->OpenFolderAction, &QAction::triggered, this, &Folivant::openCurWorkPathSlot);

    if (!later)
        CreateParamDialog();
    AnswerLauncher();
}

void Folivant::joinWindowBus()
{
    Bus = new WindowBus::Endpoint(QStringLiteral("文档管理"), this);
    connect(Bus, &WindowBus::Endpoint::messageReceived, this, &Folivant::winEvent);
    // Without a private folder for the bus the capture program cannot reach this window: said once,
    // when the window is up.
    if (const QString problem = WindowBus::FolderProblem(); !problem.isEmpty()) {
        QTimer::singleShot(0, this, [this, problem] {
            Prompts::warning(this, LanguageText(QStringLiteral("STRING_TISHI")),
                LanguageFullText(QStringLiteral("STRING_PAIZHAO_LIANJIE_WU_SIYOU_WENJIANJIA"))
                    + QLatin1Char('\n') + problem);
        });
    }
}

// The wait window and the progress dialog.
void Folivant::createWaitWindows()
{
    WaitDialog = new InfoDlg(tr("正在处理，请您稍侯！"));
    WaitDialog->hide();
    ProgressDialog = new QProgressDialog(LanguageText(QStringLiteral("STRING_KAISHI_SHIBIE")),
        QString(), 0, 100, this);
    ProgressDialog->setWindowFlags(ProgressDialog->windowFlags() & ~Qt::WindowCloseButtonHint);
    ProgressDialog->setWindowTitle(LanguageText(QStringLiteral("STRING_QIGNSHAODENG")));
    ProgressDialog->resize(500, 30);
    // The maximum resets the dialog, so it stays closed until progress is reported.
    ProgressDialog->setValue(100);
}

void Folivant::createPreviewDialog()
{
    PreviewDialog = new PreVideoDlg(this);
    PreviewDialog->hide();
}

void Folivant::BuildHiddenWindows()
{
    if (!Bus)
        joinWindowBus();
    if (!WaitDialog)
        createWaitWindows();
    if (!PreviewDialog) {
        createPreviewDialog();
        // The capture folder follows the folder tree, which has chosen its folder already.
        if (FolderPanel)
            connect(FolderPanel, &ClassifyView::CurFolderChangedSignal, PreviewDialog,
                &PreVideoDlg::setCurFolderSlot);
        PreviewDialog->setCurFolderSlot(CurFolderPath);
    }
    if (!PdfWindow)
        createPdfWindow();
    if (!ComposeWindow)
        CreateComposeWindows(this);
    if (!RemarkPanel)
        CreateRemarkPanel(this);
    if (!ParamDialog)
        CreateParamDialog();
    if (FileListPanel)
        FileListPanel->FirstList->UpdateHeldSideFiles();
}

// Tells a launching program the window's id: copy-data 1233 with the id in decimal ASCII,
// without a terminating zero.
void Folivant::AnswerLauncher()
{
    if (LauncherWindow == 0)
        return;
    WindowBus::SendCopyData(LauncherWindow, 0, 1233, QByteArray::number(WindowId()));
}

Folivant::~Folivant()
{
    delete Bus;
    Bus = nullptr;
    qApp->removeEventFilter(this);
    delete OcrThread;
    OcrThread = nullptr;
    delete WaitDialog;
    WaitDialog = nullptr;
    SaveWorkPaths();
    FinishLanguageStore();
}

void OcrProgramThreadProc(void*)
{
    // The separate OCR program is started from its own command, never from this thread.
}

bool Folivant::event(QEvent* e)
{
    if (e->type() == CustomEvents::OcrProgramStartedEvent) {
        if (WaitDialog)
            WaitDialog->hide();
        if (OcrThread)
            OcrThread->quit();
        return true;
    }
    return QMainWindow::event(e);
}

QColorDialog* Folivant::GetColorDialog()
{
    if (!ColorDialog) {
        ColorDialog = new QColorDialog(this);
        ColorDialog->hide();
    }
    return ColorDialog;
}

QFontDialog* Folivant::GetFontDialog()
{
    if (!FontDialog) {
        FontDialog = new QFontDialog(this);
        FontDialog->hide();
    }
    return FontDialog;
}

bool Folivant::IsDeviceConnected() const
{
    return ZelvoDllLoader::IsConnZelvoDevice();
}

qint64 Folivant::WindowId() const
{
    return Bus ? Bus->id() : 0;
}

// Before another picture is shown, the edits of the picture the view actually shows are offered
// for saving; when that save fails the picture stays, with its edits.
void Folivant::clickPixItem(const int& index)
{
    if (!CentralView || !FileListPanel)
        return;
    const QString clicked = index == -1 ? QString() : FileListPanel->FirstList->GetItemPath(index);
    if (!CentralView->SaveChangedImage(CentralView->GetCurItemPath()))
        return;
    if (index == -1) {
        CentralView->SetCurItemData(nullptr);
        // Nothing selected, nothing shown: a turn or a save must not reach a picture out of sight.
        CentralView->Editor()->Clear();
    } else {
        CentralView->SetCurItemData2(clicked);
    }
}

void Folivant::clickPixItem2(const int& index)
{
    if (!CentralView || !FileListPanel)
        return;
    CentralView->SetCurItemData(index == -1 ? nullptr : FileListPanel->SecondList->GetItemData(index));
}

void Folivant::SetStep2(int step)
{
    if (ProgressDialog)
        ProgressDialog->setValue(step);
    ShowProgramCtrl(true);
}

void Folivant::ShowProgramCtrl(bool show)
{
    if (!ProgressDialog)
        return;
    if (show) {
        ProgressDialog->show();
        return;
    }
    // A run that ended at 100 stays on screen until the user closes it.
    if (ProgressDialog->value() == 100)
        Prompts::exec(ProgressDialog);
    ProgressDialog->close();
}
