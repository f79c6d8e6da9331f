#pragma once

#include <QString>

#include <functional>

class QWidget;

// The file dialogs that write: where they start, and the names they are answered with.
namespace SaveDialogs {

// The start folder of a file dialog that has no folder of its own: the current folder, so the
// user sees the pictures being worked on (and never the program's own folder); the home folder
// while there is no current folder.
QString CurrentFolder();

// Turns the path chosen in the dialog into the path written, e.g. by adding an extension; returns
// a path that needs nothing unchanged.
using Completion = std::function<QString(const QString& chosen, const QString& selectedFilter)>;

// A save dialog whose answer may still get an extension. The dialog itself asks about replacing
// the name as typed; a name that is only completed afterwards is asked about here, with the
// dialog's own question, before anything is written. "No" goes back to the dialog. Returns the
// completed path, or an empty one when the user cancelled. A hint is shown in the dialog.
QString AskSavePath(QWidget* parent, const QString& caption, const QString& dir,
    const QString& filter, const Completion& complete, const QString& hint = QString());

// The save dialog's question about replacing an existing file, in the dialog's words.
bool ConfirmReplace(QWidget* parent, const QString& caption, const QString& path);

} // namespace SaveDialogs
