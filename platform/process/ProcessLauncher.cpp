#include "ProcessLauncher.h"

#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace ProcessLauncher {

QString CompanionPath(const QString& programName)
{
    QString name = programName;
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return ProgramFolder() + QLatin1Char('/') + name;
}

bool StartCompanion(const QString& programName, const QStringList& arguments, qint64* pid)
{
    const QString path = CompanionPath(programName);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(path, arguments, ProgramFolder(), pid);
}

} // namespace ProcessLauncher

namespace ShellOpen {

static std::function<bool(const QString&)>& hook()
{
    static std::function<bool(const QString&)> current;
    return current;
}

void SetHook(std::function<bool(const QString&)> h) { hook() = std::move(h); }

bool Open(const QString& path)
{
    if (hook())
        return hook()(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace ShellOpen
