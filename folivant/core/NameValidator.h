#pragma once

#include <QString>

// Why a typed name (folder, file, compose or PDF name, capture prefix) cannot be used.
enum class NameProblem {
    None,
    Empty,
    DotName, // "." or ".."
    Separator, // "/" or "\"
    ControlChar, // NUL or another control character
    EdgeBlank, // a blank at the start or the end
    TooLong, // over 255 bytes in UTF-8, or over the caller's own limit
    LeadingDot, // a folder or picture name that the tree and the lists would hide
};

// The one check of every name the user types. maxChars is the caller's own limit in characters
// (-1 for none); the 255-byte limit of the file system applies always.
NameProblem ValidateName(const QString& name, int maxChars = -1);

// Names of folders and pictures, which the folder tree and the file lists show: ValidateName, and
// no "." in front (such names are hidden).
NameProblem ValidateShownName(const QString& name, int maxChars = -1);

// A message for the user; callers whose window has its own text for a problem use that instead.
QString NameProblemText(NameProblem problem);
