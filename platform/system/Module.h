#pragma once

#include <QString>

// Libraries of the program folder that the programs open the first time one of their calls is
// made, so that what they bring (GStreamer, libharu, libtiff, Tesseract...) is not loaded before
// the first window is shown. Each exports one function that gives a table of plain functions for
// a version. A module stays loaded once it was: its libraries leave threads and data behind.

// The table of the module `name` (libNAME.so in the program folder) for this version, or null when
// the module is missing or has no such table; `error` then says why. Safe from any thread.
const void* OpenModule(const char* name, const char* entry, int version, QString* error = nullptr);

template <typename Table>
const Table* OpenModuleTable(
    const char* name, const char* entry, int version, QString* error = nullptr)
{
    return static_cast<const Table*>(OpenModule(name, entry, version, error));
}
