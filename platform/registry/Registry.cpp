#include "Registry.h"

#include "IniText.h"

#include <QDir>
#include <QFileInfo>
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

// QSettings reads the file; the new file, the values it held and the new ones, is written by the
// checked writer, which QSettings' own writing is not (a write cut by a full disk was taken as
// done).
bool SetStrings(
    const QString& keyPath, const QList<QPair<QString, QString>>& values, WriteResult* result)
{
    const QString path = FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QMap<QString, QVariant> all;
    {
        const QSettings settings(path, QSettings::IniFormat);
        if (settings.status() == QSettings::AccessError) {
            // Values it holds and we cannot read would be lost.
            const WriteResult refused = WriteResult::failed(
                WriteFailure::NoPermission, QStringLiteral("%1 cannot be read").arg(path));
            if (result)
                *result = refused;
            return false;
        }
        for (const QString& key : settings.allKeys())
            all.insert(key, settings.value(key));
    }
    const QString group = groupName(keyPath);
    for (const auto& [name, value] : values)
        all.insert(group + QLatin1Char('/') + name, value);
    const WriteResult written = WriteFileAtomically(path, IniText(all));
    if (result)
        *result = written;
    return written.ok();
}

QString GetString(const QString& keyPath, const QString& name, const QString& fallback)
{
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.beginGroup(groupName(keyPath));
    return settings.value(name, fallback).toString();
}

} // namespace Registry
