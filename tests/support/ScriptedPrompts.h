#pragma once

#include "Prompts.h"

#include <QList>
#include <QPointer>
#include <QQueue>
#include <functional>

// Answers every prompt of the code under test and records what was asked.
// Installed for its lifetime.
class ScriptedPrompts : public Prompts::Handler {
public:
    struct Entry {
        Prompts::Kind kind;
        QString title; // a menu: its action texts, "|" between them (separators are "-")
        QString text; // a save dialog: its hint line
        QFileDialog::Options options = {}; // a file dialog's options
        QString dir = {}; // a file dialog's start folder
        QPointer<QWidget> parent; // a message's parent window
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    // Answers, used in order; when none is queued a message gets Ok, else Yes when offered,
    // else the default button, else Cancel / No; a dialog gets Rejected; a file dialog nothing.
    void answer(QMessageBox::StandardButton button) { buttons.enqueue(button); }
    void answerDialog(std::function<int(QDialog*)> script) { dialogs.enqueue(std::move(script)); }
    void answerDialog(int result);
    void answerFiles(const QStringList& paths) { files.enqueue(paths); }
    void answerFile(const QString& path) { files.enqueue(QStringList { path }); }
    // A menu: the script picks the action (null dismisses it); it may act while the menu is open.
    void answerMenu(std::function<QAction*(QMenu*)> script) { menus.enqueue(std::move(script)); }
    // A menu: the action with this text.
    void answerMenu(const QString& actionText);

    // Called when a message is asked, before it is answered (e.g. to act while a question is open).
    std::function<void(const Entry&)> onMessage;

    QList<Entry> asked;
    int count(Prompts::Kind kind) const;
    bool hasText(const QString& text) const;
    void clear() { asked.clear(); }

    QMessageBox::StandardButton message(Prompts::Kind kind, QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override;
    int exec(QDialog* dialog) override;
    QStringList fileNames(Prompts::Kind kind, QWidget* parent, const QString& caption,
        const QString& dir, const QString& filter) override;
    void fileDialogOptions(QFileDialog::Options options) override { pendingOptions = options; }
    void fileDialogHint(const QString& hint) override { pendingHint = hint; }
    QAction* menu(QMenu* menu, const QPoint& pos) override;

private:
    QQueue<QMessageBox::StandardButton> buttons;
    QQueue<std::function<int(QDialog*)>> dialogs;
    QQueue<QStringList> files;
    QQueue<std::function<QAction*(QMenu*)>> menus;
    QFileDialog::Options pendingOptions;
    QString pendingHint;
    Prompts::Handler* previous;
};
