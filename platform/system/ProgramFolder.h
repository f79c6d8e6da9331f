#pragma once

#include <QString>

// The folder the running executable lives in, with the files it ships beside it.
// FOLIVANT_PROGRAM_FOLDER overrides it (tests, running from another folder).
// Returned without a trailing separator.
QString ProgramFolder();

// Where the programs write the files they keep beside themselves: the program folder when it is
// writable, else the per-user data folder (FOLIVANT_WRITABLE_FOLDER overrides it).
// Returned without a trailing separator; created on demand.
QString WritableFolder();

// Whether WritableFolder() is a folder that can be written: false with a read-only program folder
// and no usable per-user data folder.
bool HasWritableFolder();

// A file that ships in the program folder and may also be written: the writable copy when one
// exists, else the shipped one.
QString ReadableProgramFile(const QString& fileName);
