#include "ProcessLauncher.h"

#include "ProgramFolder.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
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
    // No working folder of its own: the program starts in ours, as a shell start would.
    return QProcess::startDetached(path, arguments, QString(), pid);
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

void Open(const QString& path, QObject* context, std::function<void()> failed)
{
    if (hook()) {
        if (!hook()(path))
            QTimer::singleShot(0, context, failed);
        return;
    }
    // The desktop's opener answers only through its exit status, which openUrl does not wait
    // for: run it ourselves, without blocking, to hear whether it found a program.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!Open(path))
            QTimer::singleShot(0, context, failed);
        return;
    }
    auto* process = new QProcess(context);
    process->setProgram(opener);
    process->setArguments({ path });
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, context,
        [process, failed](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status != QProcess::NormalExit || code != 0)
                failed();
        });
    QObject::connect(process, &QProcess::errorOccurred, context,
        [process, failed](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            process->deleteLater();
            failed();
        });
    process->start();
}

} // namespace ShellOpen
