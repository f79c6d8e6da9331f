/*
 * Finds the current user's processes by walking /proc and ends them with signals. FindByName names
 * each process through its exe link or comm and leaves out the calling process. TerminateByName
 * works on the list from a single walk, so matching processes that start later are not signalled,
 * and it blocks the calling thread while it waits for the others to end.
 */
#include "ProcessList.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProcessList {

static QString bareName(QString name)
{
    if (name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// The executable's file name: from /proc/<pid>/exe, else (a script, or no access) from comm,
// which the kernel cuts to 15 characters.
static QString executableName(const QString& procDir)
{
    const QString exe = QFileInfo(procDir + QStringLiteral("/exe")).symLinkTarget();
    QFile comm(procDir + QStringLiteral("/comm"));
    QString commName;
    if (comm.open(QIODevice::ReadOnly))
        commName = QString::fromUtf8(comm.readAll()).trimmed();
    if (!exe.isEmpty()) {
        QString name = QFileInfo(exe).fileName();
        // The kernel adds this suffix to the link target once the file has been removed or
        // replaced, as an update does while the program runs.
        if (name.endsWith(QLatin1String(" (deleted)")))
            name.chop(10);
        // An interpreter runs a script: the script's name is what the process calls itself.
        if (!commName.isEmpty() && !name.startsWith(commName))
            return commName;
        return name;
    }
    return commName;
}

QList<qint64> FindByName(const QString& executable)
{
    const QString wanted = bareName(executable);
    QList<qint64> found;
    const uid_t me = getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        if (!ok || pid == getpid())
            continue;
        const QString dir = QStringLiteral("/proc/") + entry;
        struct stat st;
        // A process may end between the listing and this call; stat then fails and the entry is
        // skipped.
        if (::stat(QFile::encodeName(dir).constData(), &st) != 0 || st.st_uid != me)
            continue;
        const QString name = executableName(dir);
        // A name of 15 characters may be a cut comm, so a longer wanted name also matches by its
        // first 15. Two long names that share those 15 cannot be told apart here.
        if (name.compare(wanted, Qt::CaseInsensitive) == 0
            || (wanted.size() > 15 && name.size() == 15
                && wanted.left(15).compare(name, Qt::CaseInsensitive) == 0))
            found.append(pid);
    }
    return found;
}

static bool alive(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    // A zombie has ended; only its parent has not collected it yet.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The line reads "812 (my app) Z 1 ...". The name may itself hold spaces and parentheses, so
    // the last ")" is the one that ends it, and the state letter stands two places further on.
    const int close = line.lastIndexOf(')');
    return close < 0 || line.size() < close + 3 || line.at(close + 2) != 'Z';
}

int TerminateByName(const QString& executable, int graceMs)
{
    const QList<qint64> pids = FindByName(executable);
    for (qint64 pid : pids)
        ::kill(static_cast<pid_t>(pid), SIGTERM);
    // One clock serves the whole list: graceMs limits the total wait, not the wait for each
    // process.
    QElapsedTimer timer;
    timer.start();
    for (qint64 pid : pids) {
        while (alive(pid) && timer.elapsed() < graceMs)
            QThread::msleep(20);
        if (alive(pid))
            ::kill(static_cast<pid_t>(pid), SIGKILL);
    }
    return pids.size();
}

} // namespace ProcessList
