// The editing-tool slots: move mode and editing mode, the annotation tool, the check marks of the
// tool actions, and the colour, font, zoom, cut, delete and clear commands of the central view.
#include "Folivant.h"

#include "CustomizeViewer.h"
#include "FolivantRemark.h"
#include "Language.h"
#include "ProgramState.h"
#include "Prompts.h"

#include <QAction>
#include <QColorDialog>
#include <QFontDialog>

// The tools whose check marks exclude each other. No QActionGroup does this; the slots clear the
// marks by hand, so a new tool has to be added here to take part. FlashLineAction is not in the
// list.
QList<QAction*> Folivant::toolGroupActions() const
{
    return { NormalAction, InsertRemarkAction, DrawLineAction, RectSelectAction,
        DrawBreakLineAction, DrawRectAction, DrawEllipseAction, DrawArrowheadAction, PencilAction,
        DrawTextAction, DrawLineTextAction, DrawArrowTextAction, DrawHighlightAction, EraserAction,
        EraserLineAction };
}

// Works on a fresh list at each call. Keeping an action that is not in the group, such as
// FlashLineAction, removes nothing, and the whole group comes back.
QList<QAction*> Folivant::toolGroupWithout(std::initializer_list<QAction*> kept) const
{
    QList<QAction*> actions = toolGroupActions();
    for (QAction* a : kept)
        actions.removeAll(a);
    return actions;
}

void Folivant::showNoPictureBox()
{
    Prompts::information(this, LanguageText(QStringLiteral("STRING_TISHI")),
        LanguageText(QStringLiteral("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN")));
}

// Flips between move mode and editing mode. The mark and icon are set from MoveModeOn, not from
// the action's own state, so they agree with the flag even when the slot is called directly.
void Folivant::movePicSlot()
{
    MoveModeOn = !MoveModeOn;
    MoveAction->setChecked(MoveModeOn);
    MoveAction->setIcon(QIcon(MoveModeOn ? QStringLiteral(":/Folivant/picture/movehand.png")
                                         : QStringLiteral(":/Folivant/picture/movehandNot.png")));
    if (MoveModeOn) {
        // The pointer, the line eraser and the flash line keep their marks.
        for (QAction* a : toolGroupWithout({ NormalAction, EraserLineAction }))
            a->setChecked(false);
        if (CentralView)
            CentralView->SetToolType(14);
    }
    // Sent in both directions, after the flag, the marks and the tool are settled, so a receiver
    // sees the finished state.
    emit CheckMoveStateSignal(MoveModeOn);
}

// Whatever the mode was, triggering the move action with the flag set lands in editing mode.
static void enterEditingMode(QAction* moveAction)
{
    // The trigger flips the flag, so setting it to true first makes the result false, which is
    // editing mode. That branch of movePicSlot leaves the view's tool and the marks alone.
    MoveModeOn = true;
    moveAction->trigger();
}

// Choosing the rectangle while already editing: the view gets tool 2, the flag goes from false to
// true, and the trigger flips it back to false. Without the forced true, the trigger would enter
// move mode and reset the tool to 14.
void Folivant::chooseDrawingTool(int tool, QAction* own)
{
    if (CentralView)
        CentralView->SetToolType(tool);
    enterEditingMode(MoveAction);
    // Set again because a click on a tool that is already checked unchecks it.
    own->setChecked(true);
    for (QAction* a : toolGroupWithout({ own }))
        a->setChecked(false);
}

// The number is what the view receives as its tool type, so each number and action must stay
// paired.
void Folivant::drawLineSlot() { chooseDrawingTool(0, DrawLineAction); }
void Folivant::drawBreakLineSlot() { chooseDrawingTool(1, DrawBreakLineAction); }
void Folivant::drawRectSlot() { chooseDrawingTool(2, DrawRectAction); }
void Folivant::drawEllipseSlot() { chooseDrawingTool(3, DrawEllipseAction); }
void Folivant::drawArrowheadSlot() { chooseDrawingTool(4, DrawArrowheadAction); }
void Folivant::pencilSlot() { chooseDrawingTool(5, PencilAction); }
void Folivant::drawTextSlot() { chooseDrawingTool(6, DrawTextAction); }
void Folivant::drawLineTextSlot() { chooseDrawingTool(7, DrawLineTextAction); }
void Folivant::drawArrowTextSlot() { chooseDrawingTool(8, DrawArrowTextAction); }
void Folivant::drawHighlightSlot() { chooseDrawingTool(9, DrawHighlightAction); }
void Folivant::eraserSlot() { chooseDrawingTool(10, EraserAction); }
void Folivant::eraserLineSlot() { chooseDrawingTool(11, EraserLineAction); }

void Folivant::flashLineSlot()
{
    // The flash line stands outside the tool group: it puts every tool of the group down.
    chooseDrawingTool(17, FlashLineAction);
    for (QAction* a : toolGroupActions())
        a->setChecked(false);
}

void Folivant::insertRamarkSlot()
{
    // The tool is chosen first; the panel then appears with the view already in editing mode.
    chooseDrawingTool(15, InsertRemarkAction);
    ShowRemarkPanel(this);
}

void Folivant::rectSelectSlot()
{
    if (CentralView)
        CentralView->SetToolType(16);
    enterEditingMode(MoveAction);
    RectSelectAction->setChecked(true);
}

// Switches between move mode and the pointer tool in editing mode.
void Folivant::normalSlot()
{
    if (CentralView)
        CentralView->SetToolType(14);
    // From editing, the trigger flips the flag to true and move mode begins, so the pointer loses
    // its mark. From move mode, enterEditingMode ends with the flag false and the pointer is
    // marked.
    if (!MoveModeOn) {
        MoveAction->trigger();
        NormalAction->setChecked(false);
    } else {
        enterEditingMode(MoveAction);
        NormalAction->setChecked(true);
    }
    for (QAction* a : toolGroupWithout({ NormalAction }))
        a->setChecked(false);
}

// Ends in move mode whatever the mode was: the flag is set to false and movePicSlot flips it to
// true, clearing the tool marks on the way.
void Folivant::EnterMoveMode()
{
    if (CentralView)
        CentralView->ResetView();
    MoveModeOn = false;
    movePicSlot();
}

void Folivant::zoomInSlot()
{
    // The view is tested first, since the path can only be asked of an existing one. No view and
    // no picture give the same message.
    if (!CentralView || CentralView->GetCurItemPath().isEmpty()) {
        showNoPictureBox();
        return;
    }
    CentralView->ZoomIn();
}

void Folivant::zoomOutSlot()
{
    if (!CentralView || CentralView->GetCurItemPath().isEmpty()) {
        showNoPictureBox();
        return;
    }
    CentralView->ZoomOut();
}

void Folivant::cutSlot()
{
    if (CentralView)
        CentralView->CutRegion();
}

void Folivant::deleteSlot()
{
    if (CentralView)
        CentralView->DeleteSelectedShapes();
}

void Folivant::clearSlot()
{
    if (CentralView)
        CentralView->ClearShapes();
}

void Folivant::setColorSlot()
{
    GetColorDialog()->setCurrentColor(CentralView->GetPenColor());
    if (Prompts::exec(GetColorDialog()) == QDialog::Accepted)
        PenColor = GetColorDialog()->selectedColor();
    // A cancelled dialog applies the current colour again.
    if (PenColor.isValid())
        CentralView->SetPenColor(PenColor);
}

void Folivant::SetFontSlot()
{
    GetFontDialog()->setCurrentFont(CentralView->GetTextFont());
    // A cancelled dialog leaves the view's font as it is.
    if (Prompts::exec(GetFontDialog()) == QDialog::Accepted)
        CentralView->SetTextFont(GetFontDialog()->currentFont());
}

void Folivant::switchOpenFileSlot()
{
    const QString path = Prompts::getOpenFileName(
        this, tr("打开文件"), QStringLiteral("/home"), tr("Images (*.png *.bmp *.jpg)"));
    // An empty path keeps the present picture.
    if (!path.isEmpty() && CentralView)
        CentralView->LoadPicture(path);
}

void Folivant::SetLineWidthSlot()
{
    if (CentralView)
        CentralView->SetPenWidth(2);
}

void Folivant::lineWidthChangedSlot(const QString& text)
{
    bool ok = false;
    const int width = text.toInt(&ok);
    // Text that is not a whole number, such as an empty field or 2.5, leaves the width unchanged.
    if (ok && CentralView)
        CentralView->SetPenWidth(width);
}

void Folivant::SetPenTypeSlot() { }

// The colour modes are exclusive; the view switches the modes, these slots only the marks.
void Folivant::graySlot()
{
    // The slot's own action is not touched, so a second click can switch it off and leave no
    // colour mode marked.
    for (QAction* a : { ReverseAction, ThresholdAction, AdaptiveThresholdAction })
        a->setChecked(false);
}

void Folivant::thresholdSlot()
{
    for (QAction* a : { ReverseAction, GrayAction, AdaptiveThresholdAction })
        a->setChecked(false);
}

void Folivant::reverseSlot()
{
    for (QAction* a : { GrayAction, ThresholdAction, AdaptiveThresholdAction })
        a->setChecked(false);
}

void Folivant::adaptiveThresholdSlot()
{
    for (QAction* a : { ReverseAction, GrayAction, ThresholdAction })
        a->setChecked(false);
}

void Folivant::UncheckColorModeActions()
{
    // The null test lets this run before the actions have been created.
    for (QAction* a : { GrayAction, ThresholdAction, ReverseAction, AdaptiveThresholdAction })
        if (a)
            a->setChecked(false);
}
