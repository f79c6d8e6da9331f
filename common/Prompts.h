#pragma once

#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Every message box, question, file dialog and modal exec() of both programs goes through here,
// so tests can answer them. Without a handler the real Qt dialogs run.
namespace Prompts {

enum class Kind {
    Information,
    Warning,
    Critical,
    Question,
    Dialog,
    OpenFile,
    OpenFiles,
    SaveFile,
    Folder,
    Menu
};

struct Handler {
    virtual ~Handler() = default;
    virtual QMessageBox::StandardButton message(Kind kind, QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)
        = 0;
    virtual int exec(QDialog* dialog) = 0;
    // OpenFile, SaveFile, Folder: one path (empty = cancelled); OpenFiles: any number.
    virtual QStringList fileNames(Kind kind, QWidget* parent, const QString& caption,
        const QString& dir, const QString& filter)
        = 0;
    // The options of the file dialog that fileNames is about to answer.
    virtual void fileDialogOptions(QFileDialog::Options) { }
    // The hint line of the save dialog that fileNames is about to answer (empty: none).
    virtual void fileDialogHint(const QString&) { }
    // A context menu: the action chosen (Prompts triggers it), or null when it was dismissed.
    virtual QAction* menu(QMenu*, const QPoint&) { return nullptr; }
};

// How many prompts are open right now (a modal loop runs inside each).
int ModalDepth();

// Counts as an open prompt while it lives: a long job that pumps events under its wait window is a
// modal loop too, and what waits for prompts to close waits for it.
class ModalScope {
public:
    ModalScope();
    ~ModalScope();
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;
};

// Installs a handler (nullptr goes back to the real dialogs). The caller keeps ownership.
void setHandler(Handler* handler);
Handler* handler();

QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The message box the functions above show: wide enough for its title as well, which the window
// manager would cut otherwise.
std::unique_ptr<QMessageBox> MessageBox(Kind kind, QWidget* parent, const QString& title,
    const QString& text, QMessageBox::StandardButtons buttons,
    QMessageBox::StandardButton defaultButton);

// Runs a modal dialog and returns its result code.
int exec(QDialog* dialog);

QString getOpenFileName(QWidget* parent, const QString& caption = QString(),
    const QString& dir = QString(), const QString& filter = QString(),
    QFileDialog::Options options = {});
QStringList getOpenFileNames(QWidget* parent, const QString& caption = QString(),
    const QString& dir = QString(), const QString& filter = QString(),
    QFileDialog::Options options = {});
// selectedFilter (when given) receives the filter the user chose; under a handler, the first.
// A hint is a line the dialog shows under its fields, whole in any language, for what the user
// needs to know beyond the title.
QString getSaveFileName(QWidget* parent, const QString& caption = QString(),
    const QString& dir = QString(), const QString& filter = QString(),
    QString* selectedFilter = nullptr, const QString& hint = QString());
QString getExistingDirectory(QWidget* parent, const QString& caption = QString(),
    const QString& dir = QString(), QFileDialog::Options options = QFileDialog::ShowDirsOnly);

// Runs a context menu at pos (global) and returns the action chosen, which has then been
// triggered; null when it was dismissed. A menu without actions is not shown.
QAction* execMenu(QMenu* menu, const QPoint& pos);

} // namespace Prompts
