#include "ZelvoSDK.h"

#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QScreen>

int GetSysScreenSize(int* width, int* height)
{
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? QGuiApplication::primaryScreen()
        : nullptr;
    const QSize size = screen ? screen->geometry().size() : QSize(0, 0);
    if (width)
        *width = size.width();
    if (height)
        *height = size.height();
    return screen ? 1 : 0;
}

QStringList EmailArguments(const QStringList& recipients, const QString& subject,
    const QString& body, const QStringList& attachments)
{
    QStringList args { QStringLiteral("--utf8") };
    if (!subject.isEmpty())
        args << QStringLiteral("--subject") << subject;
    if (!body.isEmpty())
        args << QStringLiteral("--body") << body;
    for (const QString& file : attachments)
        args << QStringLiteral("--attach") << file;
    // "--to" takes the next argument as an address whatever it looks like, so a recipient that
    // begins with "-" cannot pass for an option.
    for (const QString& recipient : recipients)
        if (!recipient.trimmed().isEmpty())
            args << QStringLiteral("--to") << recipient.trimmed();
    return args;
}

void DirectSendEmail(const QStringList& recipients, const QString& subject, const QString& body,
    const QStringList& attachments, QObject* context, std::function<void(EmailFailure)> failed)
{
    if (attachments.isEmpty())
        return;
    // No parent: the mail program may stay open longer than the window that asked for it, and a
    // QProcess deleted with its parent would kill it.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    const QPointer<QObject> guard(context);
    auto report = [guard, hasContext = context != nullptr, failed](EmailFailure why) {
        if (failed && (!hasContext || guard))
            failed(why);
    };
    QObject::connect(process, &QProcess::errorOccurred, process,
        [process, report](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart)
                return;
            report(EmailFailure::NoMailProgram);
            process->deleteLater();
        });
    QObject::connect(process, &QProcess::finished, process,
        [process, report](int exitCode, QProcess::ExitStatus status) {
            process->deleteLater();
            if (status == QProcess::NormalExit && exitCode == 0)
                return;
            // xdg-email: 2 a file missing, 3 no mail program or tool found, 5 a file unreadable.
            if (status == QProcess::NormalExit && exitCode == 3)
                report(EmailFailure::NoMailProgram);
            else if (status == QProcess::NormalExit && (exitCode == 2 || exitCode == 5))
                report(EmailFailure::FileMissing);
            else
                report(EmailFailure::Failed);
        });
    process->start(
        QStringLiteral("xdg-email"), EmailArguments(recipients, subject, body, attachments));
}
