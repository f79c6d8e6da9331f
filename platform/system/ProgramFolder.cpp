/*
 * Decides where the programs find their own files and where they may write. Environment variables
 * override both folders; otherwise the program folder serves for writing as well if it can, with
 * the user's data folder as the substitute.
 */
#include "ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString ProgramFolder()
{
    const QByteArray overridden = qgetenv("FOLIVANT_PROGRAM_FOLDER");
    if (!overridden.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(overridden));
    return QCoreApplication::applicationDirPath();
}

static bool isWritableFolder(const QString& folder)
{
    QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString WritableFolder()
{
    // Tests keep what the programs write out of the shared program folder of the build.
    const QByteArray overridden = qgetenv("FOLIVANT_WRITABLE_FOLDER");
    if (!overridden.isEmpty()) {
        const QString folder = QDir::cleanPath(QString::fromLocal8Bit(overridden));
        QDir().mkpath(folder);
        return folder;
    }
    const QString program = ProgramFolder();
    if (isWritableFolder(program))
        return program;
    QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share/Folivant");
    QDir().mkpath(data);
    return QDir::cleanPath(data);
}

// WritableFolder returns its path even when creating the folder failed, so the result is tested
// here.
bool HasWritableFolder() { return isWritableFolder(WritableFolder()); }

QString ReadableProgramFile(const QString& fileName)
{
    // A copy in the writable folder hides the one in the program folder. When neither exists, the
    // program folder's path is returned, so the caller must still expect opening to fail.
    const QString writable = WritableFolder() + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(writable))
        return writable;
    return ProgramFolder() + QLatin1Char('/') + fileName;
}
