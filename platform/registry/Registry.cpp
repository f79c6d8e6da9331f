#include "Registry.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace Registry {

QString FilePath()
{
    const QString overridden = QString::fromLocal8Bit(qgetenv("ZELVO_REGISTRY_FILE"));
    if (!overridden.isEmpty())
        return overridden;
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        folder = QDir::homePath() + QStringLiteral("/.config");
    return folder + QStringLiteral("/zelvo/registry.ini");
}

// Backslashes separate the levels of a key path; the INI group keeps them as one name.
static QString groupName(const QString& keyPath)
{
    QString g = keyPath.toLower();
    g.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return g;
}

bool SetString(const QString& keyPath, const QString& name, const QString& value)
{
    return SetStrings(keyPath, { { name, value } });
}

// QSettings replaces the file through a temporary file, so a failed write leaves the old one.
bool SetStrings(const QString& keyPath, const QList<QPair<QString, QString>>& values)
{
    QDir().mkpath(QFileInfo(FilePath()).absolutePath());
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(groupName(keyPath));
    for (const auto& [name, value] : values)
        settings.setValue(name, value);
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString GetString(const QString& keyPath, const QString& name, const QString& fallback)
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(groupName(keyPath));
    return settings.value(name, fallback).toString();
}

} // namespace Registry
