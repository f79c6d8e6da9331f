/*
 * Hosts the folder panel and wires its parts: a work root announced by the tool widget rebuilds
 * the tree, and the folder the tree then announces goes out through this view's own signal and
 * back to the tool widget. Building the view also creates the default folders on disk; loading the
 * tree is left to ReloadWorkPath.
 */
#include "ClassifyView.h"

#include "ClassifyToolWidget.h"
#include "ClassifyWidget.h"
#include "Language.h"
#include "NameValidator.h"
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

// A default folder is named only by a text the language file holds, and only by one that is a
// plain name; otherwise it is not created.
static QString workFolderName(const QString& key, QString (*lookup)(const QString&))
{
    if (!HasLanguageText(key))
        return {};
    const QString name = lookup(key);
    return ValidateName(name) == NameProblem::None ? name : QString();
}

void ClassifyView::CreateWorkFolders()
{
    const QString program = WritableFolder();
    const QString n1 = workFolderName(QStringLiteral("STRING_WENDANG"), LanguageText);
    const QString n2 = workFolderName(QStringLiteral("STRING_PIAOJU"), LanguageFullText);
    const QString n3 = workFolderName(QStringLiteral("STRING_PDF_DAOCHU"), LanguageText);
    QDir p(program);
    const QString workPath = QStringLiteral("WorkPath");
    // An unnamed folder is left out; it does not end the routine as a failed creation does.
    auto create = [](const QDir& dir, const QString& name) {
        // An existing entry counts as success, so a repeated call leaves it alone; QDir::exists
        // also accepts a plain file of that name.
        return name.isEmpty() || dir.exists(name) || dir.mkdir(name);
    };
    if (p.exists(workPath)) {
        QDir work(p.filePath(workPath));
        for (const QString& name : { n1, n2 })
            if (!create(work, name))
                return;
    } else if (p.mkdir(workPath)) {
        QDir work(p.filePath(workPath));
        if (!create(work, n1) || !create(work, n2))
            return;
    }
    if (!create(p, n3))
        return;
    // A failed mkdir of WorkPath above does not return, so it is tried once more here; the folders
    // inside it then wait for the next call.
    if (!p.exists(workPath))
        p.mkdir(workPath);
}

void ClassifyView::keyPressEvent(QKeyEvent* event)
{
    // The base handler is not called, so a key event that arrives here stays accepted and does not
    // go on to the parent widget.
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
    // The tool widget fills the view; its own resize event then places the group box and the tree.
    ToolWidget->setGeometry(0, 0, width(), height());
    QWidget::resizeEvent(event);
}
