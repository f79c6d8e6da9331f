/*
 * Takes the place of the program's prompt handler, so that each prompt is recorded in asked and
 * answered from a queue instead of by a user. Messages, dialogs, file dialogs and menus have
 * separate queues, each used first in, first out, with a fallback when it is empty. Answers must
 * therefore be queued before the code that prompts is run.
 */
#include "ScriptedPrompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>

// The handler in place is remembered before this one replaces it, and the destructor puts it back.
// Nested objects must end in reverse order.
ScriptedPrompts::ScriptedPrompts()
    : previous(Prompts::handler())
{
    Prompts::setHandler(this);
}

ScriptedPrompts::~ScriptedPrompts() { Prompts::setHandler(previous); }

void ScriptedPrompts::answerDialog(int result)
{
    dialogs.enqueue([result](QDialog*) { return result; });
}

int ScriptedPrompts::count(Prompts::Kind kind) const
{
    int n = 0;
    for (const Entry& e : asked)
        n += e.kind == kind ? 1 : 0;
    return n;
}

bool ScriptedPrompts::hasText(const QString& text) const
{
    for (const Entry& e : asked)
        if (e.text == text || e.title == text)
            return true;
    return false;
}

QMessageBox::StandardButton ScriptedPrompts::message(Prompts::Kind kind, QWidget* parent,
    const QString& title, const QString& text, QMessageBox::StandardButtons offered,
    QMessageBox::StandardButton defaultButton)
{
    Entry entry { kind, title, text };
    entry.parent = parent;
    asked.append(entry);
    // The entry is already recorded and the queue not yet read, so the callback can still queue
    // the answer to this very message.
    if (onMessage)
        onMessage(entry);
    // A queued button is returned even when it is not among those offered.
    if (!buttons.isEmpty())
        return buttons.dequeue();
    if (offered & QMessageBox::Ok)
        return QMessageBox::Ok;
    if (offered & QMessageBox::Yes)
        return QMessageBox::Yes;
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    if (offered & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    return QMessageBox::No;
}

int ScriptedPrompts::exec(QDialog* dialog)
{
    asked.append(Entry { Prompts::Kind::Dialog, dialog->windowTitle(), QString() });
    if (dialogs.isEmpty())
        return QDialog::Rejected;
    return dialogs.dequeue()(dialog);
}

QStringList ScriptedPrompts::fileNames(
    Prompts::Kind kind, QWidget*, const QString& caption, const QString& dir, const QString&)
{
    // Hint and options were announced for this one file dialog; clearing them keeps them out of
    // the next entry.
    asked.append(Entry { kind, caption, pendingHint, pendingOptions, dir });
    pendingOptions = {};
    pendingHint.clear();
    return files.isEmpty() ? QStringList() : files.dequeue();
}

void ScriptedPrompts::answerMenu(const QString& actionText)
{
    answerMenu([actionText](QMenu* menu) -> QAction* {
        for (QAction* action : menu->actions())
            if (action->text() == actionText)
                return action;
        // No action has the text: the menu counts as dismissed.
        return nullptr;
    });
}

QAction* ScriptedPrompts::menu(QMenu* menu, const QPoint&)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    asked.append(Entry { Prompts::Kind::Menu, texts.join(QLatin1Char('|')), QString() });
    return menus.isEmpty() ? nullptr : menus.dequeue()(menu);
}
