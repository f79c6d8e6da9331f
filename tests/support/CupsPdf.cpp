/*
 * Finds the PDF that a print job produced by asking lpstat for the queue's jobs and reading the
 * cups-pdf configuration. A caller takes Jobs() before printing and passes it to WaitForOutput,
 * which spots the new job, learns its user, derives the output folder from that and watches it for
 * the file.
 */
#include "CupsPdf.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <pwd.h>

namespace CupsPdf {

namespace {

    // Failing to start, running past 10 seconds, crashing and a non-zero exit code all set ok to
    // false. Whatever was printed is returned in any case, so callers that care must pass ok.
    QByteArray Run(const QString& program, const QStringList& arguments, bool* ok = nullptr)
    {
        QProcess process;
        process.start(program, arguments);
        const bool done = process.waitForFinished(10000)
            && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (ok)
            *ok = done;
        return process.readAllStandardOutput();
    }

    // The last value of a key, from lines "Key value"; lines starting with # are comments.
    QString Setting(const QByteArray& configuration, const QByteArray& key, const QString& value)
    {
        QString found = value;
        for (const QByteArray& raw : configuration.split('\n')) {
            const QByteArray line = raw.trimmed();
            // The blank or tab after the key keeps "Out" from matching a longer key that begins
            // with it. Later matches overwrite earlier ones, and value stands when there is none.
            if (line.startsWith(key + ' ') || line.startsWith(key + '\t'))
                found = QString::fromLocal8Bit(line.mid(key.size()).trimmed());
        }
        return found;
    }

} // namespace

QString Unavailable()
{
    const QString lpstat = QStandardPaths::findExecutable(QStringLiteral("lpstat"));
    if (lpstat.isEmpty())
        return QStringLiteral("CUPS is not installed");
    bool ok = false;
    Run(lpstat, { QStringLiteral("-p"), kQueue }, &ok);
    if (!ok)
        return QStringLiteral("no CUPS queue ZelvoPdf (cups-pdf) is set up");
    return QString();
}

QMap<int, QString> Jobs()
{
    // "ZelvoPdf-12   root   15360   date"
    QMap<int, QString> jobs;
    const QByteArray listing = Run(QStringLiteral("lpstat"),
        { QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), kQueue });
    for (const QByteArray& line : listing.split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || !fields[0].startsWith(kQueue.toLatin1() + '-'))
            continue;
        bool ok = false;
        // Skips the queue name and its dash: "ZelvoPdf-12" leaves "12". An entry whose rest is not
        // a number is left out.
        const int id = fields[0].mid(kQueue.size() + 1).toInt(&ok);
        if (ok)
            jobs.insert(id, QString::fromLocal8Bit(fields[1]));
    }
    return jobs;
}

QString OutputFolder(const QString& user, const QByteArray& configuration)
{
    const passwd* account = ::getpwnam(user.toLocal8Bit().constData());
    if (!account)
        return Setting(
            configuration, "AnonDirName", QStringLiteral("/var/spool/cups-pdf/ANONYMOUS"));
    // With no Out setting, user root gets /var/spool/cups-pdf/root.
    QString out = Setting(configuration, "Out", QStringLiteral("/var/spool/cups-pdf/${USER}"));
    out.replace(QStringLiteral("${HOME}"), QString::fromLocal8Bit(account->pw_dir));
    out.replace(QStringLiteral("${USER}"), user);
    return out;
}

QString OutputFolder(const QString& user)
{
    QFile conf(QStringLiteral("/etc/cups/cups-pdf.conf"));
    // A configuration that cannot be opened counts as empty, so the defaults apply.
    return OutputFolder(user, conf.open(QIODevice::ReadOnly) ? conf.readAll() : QByteArray());
}

QString WaitForOutput(
    const QMap<int, QString>& jobsBefore, const QString& title, int ms, QString* why)
{
    QDeadlineTimer deadline(ms);
    QString user;
    QString folder;
    while (!deadline.hasExpired()) {
        if (user.isEmpty()) {
            const QMap<int, QString> jobs = Jobs();
            // The map runs in rising job number, so among several new jobs the highest decides the
            // user.
            for (auto it = jobs.cbegin(); it != jobs.cend(); ++it)
                if (!jobsBefore.contains(it.key()))
                    user = it.value();
            if (!user.isEmpty())
                folder = OutputFolder(user);
        }
        if (!folder.isEmpty()) {
            // Written whole: cups-pdf renames nothing, so wait for the file to stop growing.
            const QFileInfoList found = QDir(folder).entryInfoList(
                { QLatin1Char('*') + title + QStringLiteral("*.pdf") }, QDir::Files);
            if (!found.isEmpty()) {
                const qint64 size = found.first().size();
                QTest::qWait(300);
                // A fresh QFileInfo is needed because the listed one caches its size. The file
                // counts as finished when it is not empty and has kept its size for 300 ms.
                if (size > 0 && QFileInfo(found.first().filePath()).size() == size)
                    return found.first().filePath();
            }
        }
        QTest::qWait(200);
    }
    *why = user.isEmpty()
        ? QStringLiteral("the queue shows no new job")
        : QStringLiteral("cups-pdf wrote nothing for %1 into %2").arg(user, folder);
    return QString();
}

} // namespace CupsPdf
