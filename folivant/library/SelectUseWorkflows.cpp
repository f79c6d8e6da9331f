/*
 * Keeps the start screen's workflows as rows of plain data and turns a chosen row into the state
 * of the main window. Apply reads one Setup and passes its values to the file lists, tool bars,
 * actions, folder panel, pen and capture settings; a missing panel, bar, action or view is passed
 * over. The kind numbers of a row reach the lists through ShowKind. That function and the capture
 * step also use program-wide state: the current folder path and the capture flag.
 */
#include "SelectUseWorkflows.h"

#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "PixListViewer.h"
#include "PreVideoDlg.h"
#include "ProgramState.h"
#include "RemarkWidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QToolBar>

namespace SelectUseWorkflows {

// The order must match the bits of Action, since Apply tests bit i for entry i: RectSelectAction
// stands at index 5 because RectSelect is 1u << 5. A swapped pair would show the wrong action.
QAction* Folivant::*const ActionFields[ActionCount] = { &Folivant::SaveAction,
    &Folivant::SaveAsAction, &Folivant::PrintAction, &Folivant::PrintPreviewAction,
    &Folivant::CaptureAction, &Folivant::RectSelectAction, &Folivant::CutAction,
    &Folivant::OcrAction, &Folivant::PdfAction, &Folivant::PicComposeAction };

// clang-format off
const Setup Table[Count] = {
    // title, filter panel, second list, caption, filter enabled, second kind, first kind,
    // mark bar, eraser bar, out bar, edit bar 2, visible actions, panel flag, capture into
    // current folder, red pen
    { QT_TRANSLATE_NOOP("SelectUseView", "全卷扫描"), false, false, nullptr, false, -1, 0,
      Bar::Hidden, Bar::Hidden, Bar::Hidden, Bar::Hidden,
      Save | Print | PrintPreview | Capture | Ocr, true, 1, false },
    { QT_TRANSLATE_NOOP("SelectUseView", "分类裁剪"), false, true,
      QT_TRANSLATE_NOOP("SelectUseView", "裁剪后文件"), false, 2, 0,
      Bar::Hidden, Bar::Hidden, Bar::Hidden, Bar::Hidden,
      Save | RectSelect | Cut | Ocr, false, -1, false },
    { QT_TRANSLATE_NOOP("SelectUseView", "恢复原题"), true, true,
      QT_TRANSLATE_NOOP("SelectUseView", "原题文件"), true, 3, 2,
      Bar::Hidden, Bar::Shown, Bar::Hidden, Bar::Hidden,
      Save | SaveAs | Ocr, false, -1, false },
    { QT_TRANSLATE_NOOP("SelectUseView", "批注&编辑"), true, true,
      QT_TRANSLATE_NOOP("SelectUseView", "已编辑文件"), true, 1, 2,
      Bar::ShownBottomOnly, Bar::Hidden, Bar::Hidden, Bar::Shown,
      Save | SaveAs | Ocr, false, 0, true },
    { QT_TRANSLATE_NOOP("SelectUseView", "合成&导出"), true, true,
      QT_TRANSLATE_NOOP("SelectUseView", "合成文件"), true, 4, 2,
      Bar::Hidden, Bar::Hidden, Bar::Shown, Bar::Hidden,
      Print | PrintPreview | Ocr | Pdf | PicCompose, false, -1, false },
    { QT_TRANSLATE_NOOP("SelectUseView", "文件浏览"), true, false, nullptr, true, -1, 2,
      Bar::Hidden, Bar::Hidden, Bar::Hidden, Bar::Hidden,
      Print | PrintPreview, false, -1, false },
};
// clang-format on

QString Translated(const char* text) { return QCoreApplication::translate("SelectUseView", text); }

// Kind 2 gives the five filters the values 5, 5, 2, 5, 5. Kinds run from 0 to 4; one outside that
// range would leave every filter at 5.
void ShowKind(CVxListView* list, int kind)
{
    for (int k = 0; k < 5; ++k)
        list->SetKindFilter(k, k == kind ? k : 5);
    // Comes after the loop so that the new listing is made with all five filters in place.
    list->SetFileFolder(CurFolderPath);
}

namespace {

    void SetBar(QToolBar* bar, Bar state)
    {
        if (!bar)
            return;
        if (state == Bar::ShownBottomOnly)
            bar->setAllowedAreas(Qt::BottomToolBarArea);
        bar->setVisible(state != Bar::Hidden);
    }

} // namespace

// Fields holding -1, null or false for an extra change nothing, so that part of the window keeps
// what an earlier setup gave it. The panel flag, for one, is only ever set here, not cleared.
void Apply(Folivant& window, const Setup& setup)
{

    if (PixListViewer* panel = window.FileListPanel) {
        panel->SetFilterPanelVisible(setup.FilterPanelVisible);
        panel->SetSecondListVisible(setup.SecondListVisible);
        if (setup.Caption)
            panel->SetCaptionText(Translated(setup.Caption));
        panel->SetFilterEnabled(setup.FilterEnabled);
        if (setup.SecondListKind >= 0)
            ShowKind(panel->SecondList, setup.SecondListKind);
        ShowKind(panel->FirstList, setup.FirstListKind);
    }

    SetBar(window.MarkBar, setup.MarkBar);
    SetBar(window.EraserBar, setup.EraserBar);
    SetBar(window.OutBar, setup.OutBar);
    SetBar(window.EditBar2, setup.EditBar2);
    for (int i = 0; i < ActionCount; ++i) {
        // For the browsing row the mask is 4 + 8 = 12: at i = 2, 12 & 4 is not zero and Print
        // shows; at i = 0, 12 & 1 is zero and Save is hidden.
        if (QAction* action = window.*ActionFields[i])
            action->setVisible(setup.VisibleActions & (1u << i));
    }

    if (setup.PanelFlag && window.FolderPanel)
        window.FolderPanel->ToolWidget->SetPanelFlag(true);
    if (setup.RedPen && window.CentralView)
        window.CentralView->SetPenColor(QColor(255, 0, 0));
    if (setup.CaptureIntoCurrentFolder >= 0) {
        // The bare name is the program-wide flag, the member the row's three-way value. The flag
        // is set before the dialog's slot is called below.
        CaptureIntoCurrentFolder = setup.CaptureIntoCurrentFolder == 1;
        // Captures go to the fixed folder from now on, not only after the next folder change,
        // and it exists, so a capture never stops at a missing folder. When it cannot be made
        // the user is told and the workflow goes on.
        if (!CaptureIntoCurrentFolder) {
            RemarkWidget::MakeRemarkFolder(&window);
            if (window.PreviewDialog)
                window.PreviewDialog->setCurFolderSlot(CurFolderPath);
        }
    }
}

} // namespace SelectUseWorkflows
