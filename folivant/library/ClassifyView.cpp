#include "ClassifyView.h"

#include "ClassifyToolWidget.h"
#include "ClassifyWidget.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "ProgramState.h"

#include <QDir>
#include <QKeyEvent>

ClassifyView::ClassifyView(QWidget* parent)
    : QWidget(parent)
{
    ToolWidget = new ClassifyToolWidget(this);
    connect(ToolWidget, &ClassifyToolWidget::CurBasicFolderChanged, ToolWidget->Tree,
        &ClassifyWidget::GetBasicFolderSlot);
    connect(ToolWidget->Tree, &ClassifyWidget::CurFolderChangedSignal, this,
        &ClassifyView::CurFolderChangedSignal);
    connect(ToolWidget->Tree, &ClassifyWidget::CurFolderChangedSignal, ToolWidget,
        &ClassifyToolWidget::SetCurFolderSlot);
    CreateWorkFolders();
}

ClassifyView::~ClassifyView() = default;

void ClassifyView::ReloadWorkPath()
{
    ToolWidget->Tree->GetBasicFolderSlot(ToolWidget->GetBasicFolder());
}

void ClassifyView::CreateWorkFolders()
{
    const QString program = WritableFolder();
    const QString n1 = LanguageText(QStringLiteral("STRING_WENDANG"));
    const QString n2 = LanguageFullText(QStringLiteral("STRING_PIAOJU"));
    const QString n3 = LanguageText(QStringLiteral("STRING_PDF_DAOCHU"));
    QDir p(program);
    const QString workPath = QStringLiteral("WorkPath");
    if (p.exists(workPath)) {
        QDir work(p.filePath(workPath));
        for (const QString& name : { n1, n2 })
            if (!work.exists(name) && !work.mkdir(name))
                return;
    } else if (p.mkdir(workPath)) {
        QDir work(p.filePath(workPath));
        if (!work.mkdir(n1) || !work.mkdir(n2))
            return;
    }
    if (!p.exists(n3) && !p.mkdir(n3))
        return;
    if (!p.exists(workPath))
        p.mkdir(workPath);
}

void ClassifyView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        ShiftKeyDown = true;
}

void ClassifyView::keyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Shift)
        ShiftKeyDown = false;
}

void ClassifyView::resizeEvent(QResizeEvent* event)
{
    ToolWidget->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}
