#pragma once

#include <QString>
#include <QStringList>

// Starting companion programs and opening files and folders with the desktop.
namespace ProcessLauncher {

// The path of a companion program in the program folder; a trailing ".exe" is dropped.
QString CompanionPath(const QString& programName);
// Starts a companion program from the program folder with an argument list (never a shell).
// False when it does not exist or cannot be started.
bool StartCompanion(const QString& programName, const QStringList& arguments = {},
    qint64* pid = nullptr);

} // namespace ProcessLauncher

namespace ShellOpen {
// Opens a file or folder with the desktop's default program.
bool Open(const QString& path);
} // namespace ShellOpen
