#pragma once

#include <QString>

// The few string values the programs keep under a registry key. Stored in an INI file in the
// per-user configuration folder, one group per key path. ZELVO_REGISTRY_FILE overrides the file.
namespace Registry {

QString FilePath();
// Creates the key when missing. False when the value could not be written.
bool SetString(const QString& keyPath, const QString& name, const QString& value);
QString GetString(const QString& keyPath, const QString& name, const QString& fallback = QString());

} // namespace Registry
