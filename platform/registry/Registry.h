#pragma once

#include "AtomicFile.h"

#include <QList>
#include <QPair>
#include <QString>

// The few string values the programs keep under a registry key. Stored in an INI file in the
// per-user configuration folder, one group per key path. ZELVO_REGISTRY_FILE overrides the file.
namespace Registry {

QString FilePath();
// Creates the key when missing. False when the value could not be written.
bool SetString(const QString& keyPath, const QString& name, const QString& value);
// Sets several values (name, value) in one write. The file is replaced whole or not at all: false
// (and why, when asked) leaves it as it was.
bool SetStrings(const QString& keyPath, const QList<QPair<QString, QString>>& values,
    WriteResult* result = nullptr);
QString GetString(const QString& keyPath, const QString& name, const QString& fallback = QString());

} // namespace Registry
