// The main window's ten tool bars, its page and bar switches, the view toggles' slots and the
// popup menu of the dock and tool-bar area.
#include "Folivant.h"

#include "CustomizeViewer.h"
#include "Language.h"
#include "LazyIcon.h"
#include "ProgramState.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// The common background of the bars that are passed to fillBackground; OutBar, EditBar2 and
// EraserBar keep the style's own look.
const QColor BarBackground(185, 210, 220, 255);

void fillBackground(QToolBar* bar)
{
    // Without this flag Qt does not fill the bar with its palette's background before painting.
    bar->setAutoFillBackground(true);
    // Qt derives the whole palette from this one colour, the window background included.
    bar->setPalette(QPalette(BarBackground));
}
} // namespace

// Needs the actions to exist already, apart from OcrAdvanceAction, which is made here. Bars share
// action objects: the two rotate actions sit in four bars, so enabling, disabling or checking an
// action shows in each bar that holds it. At the end only BasicBar and ImgProcBar are left
// unhidden, which is the picture processing page; the page switches and bar slots below show the
// others.
void Folivant::createToolBars()
{
    BasicBar = new QToolBar(tr("基础工具箱"), this);
    BasicBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fillBackground(BasicBar);
    addToolBar(Qt::TopToolBarArea, BasicBar);
    BasicBar->setIconSize(QSize(35, 40));
    // These four actions are the page switches; each belongs to one of the four bars added to the
    // left area.
    BasicBar->addActions(
        { ImgProcPageAction, VideoPageAction, AdvancePageAction, ExportPageAction });

    ImgProcBar = new QToolBar(tr("图像处理功能工具条"), this);
    ImgProcBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fillBackground(ImgProcBar);
    addToolBar(Qt::LeftToolBarArea, ImgProcBar);
    // The left bars use the same icon size, so changing pages does not change the size of the
    // buttons.
    ImgProcBar->setIconSize(QSize(35, 40));
    ImgProcBar->addActions({ MoveAction, RectSelectAction, CutAction, ZoomInAction, ZoomOutAction,
        RotateLeftAction, RotateRightAction, EditAction, MarkAction, SaveAction });

    VideoBar = new QToolBar(tr("视频功能工具条"), this);
    VideoBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fillBackground(VideoBar);
    // The auxiliary-camera recording command: built, but nothing shows or connects it.
    auto* auxiliaryCamera = new QAction(
        LazyIcon(QStringLiteral(":/Folivant/picture/futouvedio.png")), tr("辅头录像"), this);
    auxiliaryCamera->setStatusTip(tr("打开辅摄像头进行录像"));
    addToolBar(Qt::LeftToolBarArea, VideoBar);
    VideoBar->setIconSize(QSize(35, 40));
    VideoBar->addActions({ ScreenRecAction, RotateLeftAction, RotateRightAction });
    VideoBar->hide();

    AdvanceBar = new QToolBar(tr("高级功能工具条"), this);
    AdvanceBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fillBackground(AdvanceBar);
    // Fills OcrAdvanceAction through its address, so it has to run before the action is connected
    // and added to the bar below.
    makeAction(&OcrAdvanceAction, "STRING_ZHUANYE_SHIBIE", "advocr.png", ActionText::Tip::Literal,
        true, QT_TRANSLATE_NOOP("Folivant", "高级OCR文字识别功能"));
    connect(OcrAdvanceAction, &QAction::triggered, this, &Folivant::ocrAdvanceSlot);
    addToolBar(Qt::LeftToolBarArea, AdvanceBar);
    AdvanceBar->setIconSize(QSize(35, 40));
    AdvanceBar->addActions(
        { OcrAction, OcrAdvanceAction, SendEmailAction, RotateLeftAction, RotateRightAction });
    AdvanceBar->hide();

    ExportBar = new QToolBar(tr("导出功能工具条"), this);
    ExportBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    fillBackground(ExportBar);
    addToolBar(Qt::LeftToolBarArea, ExportBar);
    ExportBar->setIconSize(QSize(35, 40));
    ExportBar->addActions({ SaveAsAction, PdfExportAction, PrintPreviewAction, PrintAction,
        RotateLeftAction, RotateRightAction });
    ExportBar->hide();

    OutBar = new QToolBar(tr("组合&导出工具箱"), this);
    addToolBar(Qt::TopToolBarArea, OutBar);
    OutBar->setIconSize(QSize(35, 35));
    OutBar->addActions({ PdfAction, PicComposeAction, PicCompose2Action });
    OutBar->hide();

    EditBar = new QToolBar(tr("编辑工具箱"), this);
    fillBackground(EditBar);
    addToolBar(Qt::BottomToolBarArea, EditBar);
    // The user can dock this bar at the left, right or bottom, but not in the top area, where
    // BasicBar starts.
    EditBar->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea | Qt::BottomToolBarArea);
    EditBar->setIconSize(QSize(30, 30));
    EditBar->addActions({ ReverseAction, GrayAction, ThresholdAction, AdaptiveThresholdAction });
    EditBar->hide();

    MarkBar = new QToolBar(tr("标注工具箱"), this);
    fillBackground(MarkBar);
    addToolBar(Qt::BottomToolBarArea, MarkBar);
    MarkBar->setAllowedAreas(Qt::LeftToolBarArea | Qt::RightToolBarArea | Qt::BottomToolBarArea);
    MarkBar->setIconSize(QSize(30, 30));
    // The separators part the bar into three groups: the tools to choose, the commands that take
    // shapes away, and the settings of colour, font, opacity and width.
    MarkBar->addActions({ NormalAction, DrawHighlightAction, PencilAction, FlashLineAction,
        DrawLineAction, DrawBreakLineAction, DrawRectAction, DrawEllipseAction, DrawArrowheadAction,
        DrawTextAction, DrawArrowTextAction });
    MarkBar->addSeparator();
    MarkBar->addActions({ DeleteAction, EraserAction, EraserLineAction, ClearAction });
    MarkBar->addSeparator();
    MarkBar->addActions({ SetColorAction, SetFontAction, TransAction, LineThinAction });
    MarkBar->hide();

    EditBar2 = new QToolBar(tr("编辑工具箱2"), this);
    addToolBar(Qt::TopToolBarArea, EditBar2);
    EditBar2->setIconSize(QSize(35, 35));
    // The same action objects as in MarkBar, so both bars run the same commands and show the same
    // state.
    EditBar2->addActions({ SetColorAction, SetFontAction, ClearAction, DeleteAction });
    EditBar2->hide();

    EraserBar = new QToolBar(tr("还原工具箱"), this);
    addToolBar(Qt::TopToolBarArea, EraserBar);
    EraserBar->setIconSize(QSize(35, 35));
    EraserBar->addActions({ EraserAction, EraserLineAction, ClearAction, DeleteAction });
    EraserBar->hide();
}

// A menu bar that nothing builds in the running program.
void Folivant::createMenus()
{
    FileMenu = menuBar()->addMenu(tr("文件"));
    // Adding an action a menu already holds moves it to the end: save, save as, print, preview.
    FileMenu->addActions(
        { SaveAction, PrintAction, SaveAction, SaveAsAction, PrintAction, PrintPreviewAction });
    FileMenu->addSeparator();
    CaptureMenu = menuBar()->addMenu(tr("数据采集"));
    CaptureMenu->addAction(CaptureAction);
    EditMenu = menuBar()->addMenu(LanguageText(QStringLiteral("STRING_BIANJI")));
    ViewMenu = menuBar()->addMenu(tr("视图"));
    menuBar()->addSeparator();
    HelpMenu = menuBar()->addMenu(tr("帮助"));
}

void Folivant::switchToImgProc()
{
    // Set even though the click may have done so: clicking a checkable action that is already
    // checked unchecks it, and the current page must keep its mark. setChecked emits toggled but
    // not triggered.
    ImgProcPageAction->setChecked(true);
    for (QAction* a : { VideoPageAction, AdvancePageAction, ExportPageAction })
        a->setChecked(false);
    // EditBar and MarkBar are not opened here. switchToOtherPage closed them on leaving, so a
    // return to this page starts without them.
    ImgProcBar->show();
    for (QToolBar* bar : { VideoBar, AdvanceBar, ExportBar })
        bar->hide();
}

// Leaving picture processing closes its two bottom bars and puts the drawing tools down.
void Folivant::switchToOtherPage(QAction* pageAction, QToolBar* pageBar)
{
    // Exactly one page stays marked: for the video page the comparison is true for VideoPageAction
    // and false for the other three.
    for (QAction* a : { ImgProcPageAction, VideoPageAction, AdvancePageAction, ExportPageAction })
        a->setChecked(a == pageAction);
    // The two bars are hidden below, so the marks of their switches go as well.
    EditAction->setChecked(false);
    MarkAction->setChecked(false);
    // The same value that normalSlot and movePicSlot send to the view when they put a drawing tool
    // down.
    if (CentralView)
        CentralView->SetToolType(14);
    // NormalAction is left out and keeps whatever mark it has.
    for (QAction* a : toolGroupWithout({ NormalAction }))
        a->setChecked(false);
    EditBar->hide();
    MarkBar->hide();
    ImgProcBar->hide();
    // Shows the page's own bar and hides the other two in one pass. pageBar has to be one of these
    // three, or no left bar would be shown.
    for (QToolBar* bar : { VideoBar, AdvanceBar, ExportBar })
        bar->setVisible(bar == pageBar);
}

// Each switch passes an action and the bar that belongs to it; a wrong pair would mark one page
// and show another's tools.
void Folivant::switchToVideo() { switchToOtherPage(VideoPageAction, VideoBar); }
void Folivant::switchToAdvance() { switchToOtherPage(AdvancePageAction, AdvanceBar); }
void Folivant::switchToExport() { switchToOtherPage(ExportPageAction, ExportBar); }

// The bar switches look at the bar, not at the action's check mark.
static void toggleBar(QToolBar* bar, QWidget* window)
{
    // isVisibleTo asks whether the bar would show if the window did. Plain isVisible is false
    // while the window itself is hidden, and the switch would then show a bar that was already on.
    bar->setVisible(!bar->isVisibleTo(window));
}

void Folivant::switchEditSlot() { toggleBar(EditBar, this); }

void Folivant::switchMarkSlot()
{
    // Done for opening and closing alike, so the bar never comes up or goes away with a drawing
    // tool still active in the view.
    if (CentralView)
        CentralView->SetToolType(14);
    toggleBar(MarkBar, this);
}

void Folivant::switchOutSlot() { toggleBar(OutBar, this); }

// These five slots take the wanted state from the caller, unlike toggleBar, which works it out
// from the bar. Calling one twice with the same value changes nothing.
void Folivant::showBasicBarSlot(bool on) { BasicBar->setVisible(on); }
void Folivant::showEditBarSlot(bool on) { EditBar->setVisible(on); }
void Folivant::showEraserBarSlot(bool on) { EraserBar->setVisible(on); }
void Folivant::showClassifySlot(bool on) { ClassifyDock->setVisible(on); }
void Folivant::showFileViewSlot(bool on) { FileViewDock->setVisible(on); }

// Built anew for each right click on the dock or tool-bar area; the toolkit owns and deletes it.
QMenu* Folivant::buildPopupMenu()
{
    auto* menu = new QMenu(this);
    // The two docks can be switched in modes 0 to 5. Mode 2 adds the eraser bar and mode 3 the
    // edit bar, placed before the docks.
    switch (WorkflowMode) {
    case 0:
    case 1:
    case 4:
    case 5:
        menu->addActions({ ClassifyDockToggle, FileViewDockToggle });
        break;
    case 2:
        menu->addActions({ EraserBarToggle, ClassifyDockToggle, FileViewDockToggle });
        break;
    case 3:
        menu->addActions({ EditBarToggle, ClassifyDockToggle, FileViewDockToggle });
        break;
    // An unknown mode gives an empty menu, not a null pointer.
    default:
        break;
    }
    return menu;
}
