#include "Folivant.h"

#include "Language.h"
#include "ProgramFolder.h"
#include "ProgramState.h"

#include <QAction>
#include <QEvent>
#include <QProgressDialog>

Folivant::Folivant(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    BasicFolderPath = StartPath;
    setWindowFlags(Qt::Window);
    MainWindowPtr = this;
    CurFolderPath = ProgramFolder();
    PenColor = QColor(255, 0, 0, 255);

    setWindowTitle(QStringLiteral("文档管理"));
    Opacity = 1.0;
    PenSize = 1;
}

Folivant::~Folivant() = default;

bool Folivant::event(QEvent* e)
{
    return QMainWindow::event(e);
}

QList<QAction*> Folivant::drawingToolActions() const
{
    return { DrawHighlightAction, PencilAction, FlashLineAction, DrawLineAction,
        DrawBreakLineAction, DrawRectAction, DrawEllipseAction, DrawArrowheadAction,
        DrawTextAction, DrawArrowTextAction, DrawLineTextAction, EraserAction, EraserLineAction,
        RectSelectAction, InsertRemarkAction };
}

void Folivant::UncheckColorModeActions()
{
    for (QAction* a : { GrayAction, ThresholdAction, ReverseAction, AdaptiveThresholdAction })
        if (a)
            a->setChecked(false);
}

void Folivant::clickPixItem(const int&) { }
void Folivant::clickPixItem2(const int&) { }
void Folivant::curPixChangedSlot() { }

void Folivant::normalSlot()
{
    const bool wasMoveMode = MoveModeOn;
    if (MoveAction)
        MoveAction->trigger();
    else
        movePicSlot();
    if (NormalAction)
        NormalAction->setChecked(wasMoveMode);
    for (QAction* a : drawingToolActions())
        if (a)
            a->setChecked(false);
}

void Folivant::movePicSlot()
{
    MoveModeOn = !MoveModeOn;
    if (MoveAction) {
        MoveAction->setChecked(MoveModeOn);
        MoveAction->setIcon(QIcon(MoveModeOn ? QStringLiteral(":/Folivant/picture/movehand.png")
                                             : QStringLiteral(":/Folivant/picture/movehandNot.png")));
    }
    if (MoveModeOn) {
        for (QAction* a : drawingToolActions())
            if (a)
                a->setChecked(false);
    }
    emit CheckMoveStateSignal(MoveModeOn);
}

void Folivant::SetStep2(int step)
{
    if (ProgressDialog)
        ProgressDialog->setValue(step);
    ShowProgramCtrl(true);
}

void Folivant::ShowProgramCtrl(bool) { }
void Folivant::pdfExpSlot() { }
void Folivant::ocrSlot() { }
