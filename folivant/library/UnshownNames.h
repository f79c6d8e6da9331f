#pragma once

#include <QString>

// Entries that a listing leaves out because their names are not valid UTF-8 (GBK names from a
// Windows archive) are said once per folder and session: left out with no word, the user would
// take the pictures for lost.
namespace UnshownNames {

// Notes that count entries of folder are not shown. The message comes from the event loop after
// the listing, one for every folder noted until then, and never twice for the same folder; it
// counts every entry of the folder left out, sub-folders and pictures alike.
void Report(const QString& folder, int count);

// The line the message gives for one folder.
QString Text(const QString& folder, int count);

// Forgets the folders already reported (a new session, for tests).
void Reset();

} // namespace UnshownNames
