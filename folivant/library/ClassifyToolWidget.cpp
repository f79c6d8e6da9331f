/*
 * Frames the folder tree in a titled group box and passes choices on. The grade and semester slots
 * announce the main window's work root, which ClassifyView feeds to the tree, then save the
 * settings. The type slots share setTypeFilter, which changes the main window's first file list.
 * Resizing computes both rectangles before applying them.
 */
#include "ClassifyToolWidget.h"

#include "CVxListView.h"
#include "ClassifyWidget.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "QInitFileSetting.h"

#include <QGroupBox>

ClassifyToolWidget::ClassifyToolWidget(QWidget* parent)
    : QWidget(parent)
    , Settings(std::make_unique<QInitFileSetting2>())
{
    GroupBox = new QGroupBox(LanguageText(QStringLiteral("STRING_MULU_XUANZELAN")), this);
    Tree = new ClassifyWidget(GroupBox);
    Settings->Load();
}

// Defined here because the unique_ptr needs the complete QInitFileSetting2, which the header only
// declares.
ClassifyToolWidget::~ClassifyToolWidget() = default;

QString ClassifyToolWidget::GetBasicFolder() const
{
    return MainWindowPtr ? MainWindowPtr->BasicFolderPath : QString();
}

void ClassifyToolWidget::SetPanelFlag(bool flag)
{
    PanelFlag = flag;
    ComputeLayout();
    ApplyLayout();
}

void ClassifyToolWidget::SetCurFolderSlot(const QString&) { }

void ClassifyToolWidget::gradeSelSlot(const QString&)
{
    emit CurBasicFolderChanged(GetBasicFolder());
    Settings->Save();
}

void ClassifyToolWidget::semesterSelSlot(const QString&)
{
    emit CurBasicFolderChanged(GetBasicFolder());
    Settings->Save();
}

// A ticked box keeps pictures of the type in the first file list (the filter holds the type's own
// number); any other state leaves them out (5). The list is then listed again.
void ClassifyToolWidget::setTypeFilter(int type, int state)
{
    if (!MainWindowPtr || !MainWindowPtr->FileListPanel)
        return;
    CVxListView* list = MainWindowPtr->FileListPanel->FirstList;
    // The slots below pass types 0 to 4, so 5 equals none of them: ticking type 2 passes 2,
    // clearing it passes 5.
    list->SetKindFilter(type, state == Qt::Checked ? type : 5);
    list->SetFileFolder(CurFolderPath);
}

void ClassifyToolWidget::originalChkSlot(int state) { setTypeFilter(0, state); }
void ClassifyToolWidget::hasEditedChkSlot(int state) { setTypeFilter(1, state); }
void ClassifyToolWidget::waitEditChkSlot(int state) { setTypeFilter(2, state); }
void ClassifyToolWidget::hasEraserChkSlot(int state) { setTypeFilter(3, state); }
void ClassifyToolWidget::composeChkSlot(int state) { setTypeFilter(4, state); }

void ClassifyToolWidget::openCurFolderSlot() { ShellOpen::Open(CurFolderPath); }

void ClassifyToolWidget::ComputeLayout()
{
    const int w = width();
    const int h = height();
    const int margin = 5;
    groupRect = QRect(margin, margin, w - margin, h - 2 * margin);
    // Counted from the group box, the tree's parent. At 300 by 600 the box is 295 by 590 and the
    // tree 285 by 570, which ends 5 pixels short of the box's right and bottom edges.
    treeRect = QRect(margin, 15, w - 15, h - 30);
}

void ClassifyToolWidget::ApplyLayout()
{
    GroupBox->setGeometry(groupRect);
    Tree->setGeometry(treeRect);
}

void ClassifyToolWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ComputeLayout();
    ApplyLayout();
}
