#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;

// Starting companion programs and opening files and folders with the desktop.
namespace ProcessLauncher {

// The path of a companion program in the program folder; a trailing ".exe" is dropped.
QString CompanionPath(const QString& programName);
// Starts a companion program from the program folder with an argument list (never a shell), in
// the caller's working folder. False when it does not exist or cannot be started.
bool StartCompanion(const QString& programName, const QStringList& arguments = {},
    qint64* pid = nullptr);

} // namespace ProcessLauncher

namespace ShellOpen {
// Opens a file or folder with the desktop's default program.
bool Open(const QString& path);
// Opens it the same way and calls failed later, on the context's thread, when nothing could show
// it: no opener was found or started, or the desktop's opener ended with a failure (no program
// for such files on this system).
void Open(const QString& path, QObject* context, std::function<void()> failed);
// While a hook is set (tests), both forms of Open hand it the path instead of the desktop (false
// counts as failed); nullptr removes it.
void SetHook(std::function<bool(const QString&)> hook);
} // namespace ShellOpen
