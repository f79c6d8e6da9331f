#pragma once

#include <QString>
#include <QStringList>

// How many names a copy failure message lists before it ends with "…".
inline constexpr int kCopyFailureNamesShown = 5;

// The message for files that a copy, drop or move could not copy: how many, then the first few
// of them by name, one a line. names may hold fewer than failed (and more: only the first few
// are shown).
QString CopyFailureText(int failed, const QStringList& names);
