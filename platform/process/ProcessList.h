#pragma once

#include <QList>
#include <QString>

// Running processes of this user, by executable name.
namespace ProcessList {

// Processes of the current user whose executable file name equals the name (a trailing ".exe"
// dropped, compared without regard to case).
QList<qint64> FindByName(const QString& executableName);
// Asks each such process to end (SIGTERM), then kills what is left after graceMs (SIGKILL).
// Returns how many were found.
int TerminateByName(const QString& executableName, int graceMs = 3000);

} // namespace ProcessList
