#include "Prompts.h"

#include <QDialog>
#include <QFileDialog>

namespace Prompts {

static Handler* currentHandler = nullptr;
static int modalDepth = 0;

int ModalDepth() { return modalDepth; }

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
    switch (kind) {
    case Kind::Warning:
        return QMessageBox::warning(parent, title, text, buttons, defaultButton);
    case Kind::Critical:
        return QMessageBox::critical(parent, title, text, buttons, defaultButton);
    case Kind::Question:
        return QMessageBox::question(parent, title, text, buttons, defaultButton);
    default:
        return QMessageBox::information(parent, title, text, buttons, defaultButton);
    }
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
    if (!dialog)
        return QDialog::Rejected;
    ModalScope scope;
    if (currentHandler)
        return currentHandler->exec(dialog);
    return dialog->exec();
}

static QString first(const QStringList& list) { return list.isEmpty() ? QString() : list.first(); }

QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter)
{
    if (currentHandler)
        return first(currentHandler->fileNames(Kind::OpenFile, parent, caption, dir, filter));
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QStringList getOpenFileNames(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter)
{
    if (currentHandler)
        return currentHandler->fileNames(Kind::OpenFiles, parent, caption, dir, filter);
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter);
}

QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, QString* selectedFilter)
{
    if (currentHandler) {
        if (selectedFilter)
            *selectedFilter = filter.section(QStringLiteral(";;"), 0, 0);
        return first(currentHandler->fileNames(Kind::SaveFile, parent, caption, dir, filter));
    }
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
}

QString getExistingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    if (currentHandler)
        return first(currentHandler->fileNames(Kind::Folder, parent, caption, dir, QString()));
    return QFileDialog::getExistingDirectory(parent, caption, dir);
}

} // namespace Prompts
