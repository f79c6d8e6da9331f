/*
 * Shows message boxes, dialogs, file choosers and menus, either through Qt or through a handler
 * that answers in their place. The prompt functions share one pattern: a ModalScope raises the
 * depth, then an installed handler is asked, and Qt's own dialog or menu runs only when there is
 * none. A handler therefore has to be set before the prompt it is to answer. Depth and handler are
 * plain statics without a lock, so they rely on use from one thread.
 */
#include "Prompts.h"

#include "TextFit.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>

namespace Prompts {

// Null selects the real dialogs. The pointer is not owned: nothing here deletes the handler, so it
// has to stay alive until another one or null is set.
static Handler* currentHandler = nullptr;
static int modalDepth = 0;

int ModalDepth() { return modalDepth; }

// Tying the count to the object's lifetime lowers it on early returns too. A prompt opened from
// within another takes the depth from 1 to 2.
ModalScope::ModalScope() { ++modalDepth; }
ModalScope::~ModalScope() { --modalDepth; }

void setHandler(Handler* h) { currentHandler = h; }
Handler* handler() { return currentHandler; }

static QMessageBox::StandardButton show(Kind kind, QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    ModalScope scope;
    if (currentHandler)
        return currentHandler->message(kind, parent, title, text, buttons, defaultButton);
    const std::unique_ptr<QMessageBox> box
        = MessageBox(kind, parent, title, text, buttons, defaultButton);
    // Cancel can come back here even when buttons does not contain it, so callers have to expect
    // it. Otherwise the clicked button is mapped to its standard value.
    if (box->exec() == -1)
        return QMessageBox::Cancel;
    return box->standardButton(box->clickedButton());
}

// Builds the box without running it: neither the depth nor the handler is involved, and the caller
// owns the result.
std::unique_ptr<QMessageBox> MessageBox(Kind kind, QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton)
{
    const QMessageBox::Icon icon = kind == Kind::Warning ? QMessageBox::Warning
        : kind == Kind::Critical                         ? QMessageBox::Critical
        : kind == Kind::Question                         ? QMessageBox::Question
                                                         : QMessageBox::Information;
    auto box = std::make_unique<QMessageBox>(icon, title, text, buttons, parent);
    box->setDefaultButton(defaultButton);
    // The title bar holds the title beside the window's icon and buttons: a short message
    // ("Saved.") under a long title gets a box as wide as the title needs.
    const int titleWidth = TitleBarWidth(title);
    // An item of zero height in a new last row spans all columns and forces the width. With rows 0
    // to 2 in use it goes into row 3, and the grid takes ownership.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleWidth, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
            grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(Kind::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(Kind::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return show(Kind::Question, parent, title, text, buttons, defaultButton);
}

int exec(QDialog* dialog)
{
    // A null dialog counts as rejected and leaves the depth alone.
    if (!dialog)
        return QDialog::Rejected;
    ModalScope scope;
    if (currentHandler)
        return currentHandler->exec(dialog);
    return dialog->exec();
}

// An empty list means that nothing was chosen and becomes an empty string, as Qt's own functions
// return on cancel.
static QString first(const QStringList& list) { return list.isEmpty() ? QString() : list.first(); }

// File dialogs run a modal loop like any question: they count in ModalDepth.
static QStringList askFiles(Kind kind, QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QFileDialog::Options options)
{
    // Callers have already tested currentHandler. The options are passed ahead because fileNames
    // has no parameter for them.
    currentHandler->fileDialogOptions(options);
    return currentHandler->fileNames(kind, parent, caption, dir, filter);
}

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QFileDialog::Options options)
{
    ModalScope scope;
    if (currentHandler)
        return first(askFiles(Kind::OpenFile, parent, caption, dir, filter, options));
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, nullptr, options);
}

QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QFileDialog::Options options)
{
    ModalScope scope;
    if (currentHandler)
        return askFiles(Kind::OpenFiles, parent, caption, dir, filter, options);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, nullptr, options);
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter, const QString& hint)
{
    ModalScope scope;
    if (currentHandler) {
        // For "Text (*.txt);;All (*)" this reports "Text (*.txt)", whatever the caller had
        // preselected and even if the handler then gives no name.
        if (selectedFilter)
            *selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
        currentHandler->fileDialogHint(hint);
        return first(currentHandler->fileNames(Kind::SaveFile, parent, caption, dir, filter));
    }
    if (hint.isEmpty())
        return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
    // Qt's own dialog, which takes a line of ours under its fields (a platform dialog does not).
    QFileDialog dialog(parent, caption, dir, filter);
    // Has to precede the use of layout() below, since the added line shows only in the dialog that
    // Qt draws itself.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
        auto* line = new QLabel(hint, &dialog);
        line->setWordWrap(true);
        grid->addWidget(line, grid->rowCount(), 0, 1, grid->columnCount());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    // Reached only after acceptance; a cancelled dialog leaves the caller's filter as it was.
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
}

QString getExistingDirectory(
    QWidget* parent, const QString& caption, const QString& dir, QFileDialog::Options options)
{
    ModalScope scope;
    if (currentHandler)
        return first(askFiles(Kind::Folder, parent, caption, dir, QString(), options));
    return QFileDialog::getExistingDirectory(parent, caption, dir, options);
}

QAction* execMenu(QMenu* menu, const QPoint& pos)
{
    if (!menu || menu->isEmpty())
        return nullptr;
    ModalScope scope;
    // A real menu triggers the chosen action itself, so trigger() below is for a handler's choice
    // alone. The scope is still open then, so the action's slots see a depth of at least 1.
    if (!currentHandler)
        return menu->exec(pos);
    QAction* chosen = currentHandler->menu(menu, pos);
    // As a real menu does: the action fires before the menu's loop has ended.
    if (chosen)
        chosen->trigger();
    return chosen;
}

} // namespace Prompts
