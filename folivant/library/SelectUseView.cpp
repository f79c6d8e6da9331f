/*
 * Shows the start screen, with six workflow buttons and a help button over a stretched background,
 * and owns the main window that the workflows run in. Each workflow slot hands its fixed number to
 * startWorkflow, which closes the main window, records the number in WorkflowMode, applies the
 * matching table row and shows the window again. The same number indexes the pictures, the
 * tooltips and the layout rectangles, so all these orders have to agree. Closing the start screen
 * closes the main window first and is called off if that one refuses.
 */
#include "SelectUseView.h"

#include "BmpPushButton.h"
#include "CenterOnScreen.h"
#include "Folivant.h"
#include "Language.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "SelectUseLayout.h"
#include "SelectUseWorkflows.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

QPixmap Picture(const char* name)
{
    return QPixmap(QStringLiteral(":/Folivant/picture/") + QLatin1String(name));
}

// The order is that of the workflow numbers; together with a look the names form file names such
// as scan_hover.png.
const char* const WorkflowPictureNames[6] = { "scan", "cut", "back", "edit", "out", "browse" };
const char* const LookNames[4] = { "normal", "hover", "press", "disable" };

} // namespace

SelectUseView::SelectUseView(QWidget* parent)
    : QWidget(parent)
{
    for (int look = 0; look < 4; ++look)
        HelpPictures[look] = Picture(QByteArray("help_") + LookNames[look] + ".png");
    Background = Picture("loginback.png");
    for (int i = 0; i < 6; ++i) {
        for (int look = 0; look < 4; ++look)
            WorkflowPictures[i][look]
                = Picture(QByteArray(WorkflowPictureNames[i]) + '_' + LookNames[look] + ".png");
    }
    setWindowTitle(tr("Folivant"));
    // The paint covers the whole screen: no background fill beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Pointers to the members let one loop create and fill the buttons. Their order must match
    // SelectUseWorkflows::Table, or a button would carry another workflow's tooltip.
    BmpPushButton** workflowButtons[6]
        = { &ScanButton, &CutButton, &BackButton, &EditButton, &OutButton, &BrowseButton };
    for (int i = 0; i < 6; ++i) {
        *workflowButtons[i] = new BmpPushButton(this);
        // A bare picture says nothing about where it leads.
        (*workflowButtons[i])
            ->setToolTip(SelectUseWorkflows::Translated(SelectUseWorkflows::Table[i].Title));
    }
    HelpButton = new BmpPushButton(this);
    HelpButton->setToolTip(tr("帮助"));
    // Created without a parent, so Qt does not delete it with this widget; the destructor has to.
    MainWindow = new Folivant(nullptr, {});

    for (int i = 0; i < 6; ++i) {
        QPixmap* p = WorkflowPictures[i];
        (*workflowButtons[i])->SetPixmaps(&p[0], &p[1], &p[2], &p[3]);
    }
    HelpButton->SetPixmaps(&HelpPictures[0], &HelpPictures[1], &HelpPictures[2], &HelpPictures[3]);

    connect(ScanButton, &BmpPushButton::buttonClicked, this, &SelectUseView::scanAndSaveSlot);
    connect(CutButton, &BmpPushButton::buttonClicked, this, &SelectUseView::cutFilesSlot);
    connect(BackButton, &BmpPushButton::buttonClicked, this, &SelectUseView::backToOriginalSlot);
    connect(EditButton, &BmpPushButton::buttonClicked, this, &SelectUseView::editFilesSlot);
    connect(OutButton, &BmpPushButton::buttonClicked, this, &SelectUseView::composeAndPdfSlot);
    connect(BrowseButton, &BmpPushButton::buttonClicked, this, &SelectUseView::browsePixSlot);
    connect(HelpButton, &BmpPushButton::buttonClicked, this, &SelectUseView::helpSlot);

    // Asked once: a camera plugged in later does not enable the buttons.
    if (!MainWindow->IsDeviceConnected()) {
        // Browsing and help stay usable without a camera.
        for (BmpPushButton* b : { ScanButton, CutButton, BackButton, EditButton, OutButton })
            b->SetButtonEnabled(false);
    }
}

SelectUseView::~SelectUseView()
{
    // Its destructor writes the work root. Its children reach it through MainWindowPtr while it
    // goes, so the pointer is cleared only afterwards.
    const bool current = MainWindowPtr == MainWindow;
    delete MainWindow;
    if (current)
        MainWindowPtr = nullptr;
}

QString SelectUseView::HelpFilePath() { return ProgramFolder() + QStringLiteral("/help.html"); }

void SelectUseView::scanAndSaveSlot() { startWorkflow(0); }
void SelectUseView::cutFilesSlot() { startWorkflow(1); }
void SelectUseView::backToOriginalSlot() { startWorkflow(2); }
void SelectUseView::editFilesSlot() { startWorkflow(3); }
void SelectUseView::composeAndPdfSlot() { startWorkflow(4); }
void SelectUseView::browsePixSlot() { startWorkflow(5); }

void SelectUseView::startWorkflow(int number)
{
    // The close handling runs for the workflow that was active (workflow 4 empties its windows).
    if (!MainWindow->close())
        return;
    // Set only once the close has succeeded: a refused close leaves the old workflow active, and
    // the close handling must still see the old number.
    WorkflowMode = number;
    const SelectUseWorkflows::Setup& setup = SelectUseWorkflows::Table[number];
    SelectUseWorkflows::Apply(*MainWindow, setup);
    MainWindow->setWindowTitle(SelectUseWorkflows::Translated(setup.Title));
    MainWindow->EnterMoveMode();
    ShowMaximizedOnScreen(MainWindow);
    // Only workflow 0 opens the camera preview. The dialog gets the current folder first, so that
    // the preview does not start with an earlier one.
    if (number == 0) {
        if (MainWindow->PreviewDialog)
            MainWindow->PreviewDialog->setCurFolderSlot(CurFolderPath);
        MainWindow->openPreview();
    }
}

void SelectUseView::helpSlot()
{
    const QString help = HelpFilePath();
    // The failure handler holds its own copy of the path and so does not depend on this method's
    // local variable. It shows the path so that the user can open the help by hand.
    ShellOpen::Open(help, this, [this, help] {
        Prompts::information(this, LanguageText(QStringLiteral("STRING_TISHI")),
            LanguageText(QStringLiteral("STRING_BANGZHU_WUFA_DAKAI")) + QLatin1Char('\n') + help);
    });
}

void SelectUseView::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    // With the opaque attribute set, Qt clears nothing beforehand, so a missing picture still
    // needs a fill of the exposed area.
    if (Background.isNull()) {
        painter.fillRect(e->rect(), palette().window());
        return;
    }
    // Smooth scaling is costly, so the stretched picture is kept and made anew only when the
    // window size has changed. The proportions of the picture are not preserved.
    if (scaledBackground.size() != size())
        scaledBackground
            = Background.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // The copy has the widget's size, so the same rectangle serves as source and target and only
    // the exposed part is drawn.
    painter.drawPixmap(e->rect(), scaledBackground, e->rect());
}

void SelectUseView::resizeEvent(QResizeEvent* e)
{
    const SelectUseLayout layout = ComputeSelectUseLayout(width(), height());
    PanelRect = layout.Panel;
    HelpRect = layout.Help;
    // Both arrays follow the order of layout.Buttons: scan, cut, back, then edit, out, browse.
    QRect* rects[6] = { &ScanRect, &CutRect, &BackRect, &EditRect, &OutRect, &BrowseRect };
    BmpPushButton* buttons[6]
        = { ScanButton, CutButton, BackButton, EditButton, OutButton, BrowseButton };
    for (int i = 0; i < 6; ++i) {
        *rects[i] = layout.Buttons[i];
        buttons[i]->setGeometry(layout.Buttons[i]);
    }
    HelpButton->setGeometry(HelpRect);
    QWidget::resizeEvent(e);
}

void SelectUseView::closeEvent(QCloseEvent* e)
{
    // The main window's close handling runs (the save question included) before the program ends.
    MainWindow->show();
    MainWindow->raise();
    // close() returns false when the main window turns its close event down; ignoring this event
    // as well keeps the start screen open.
    if (!MainWindow->close()) {
        // A save that failed keeps the edits, the main window and the screen.
        e->ignore();
        return;
    }
    e->accept();
}
