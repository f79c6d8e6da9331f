#include "PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QSysInfo>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

QString PrivateFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QString();
    const QByteArray path = QFile::encodeName(folder);
    ::mkdir(path.constData(), 0700);
    struct stat st;
    // A folder that another user made, or made open to others, is not ours to trust.
    if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()
        || (st.st_mode & 077) != 0) {
        // Once a folder: the bus looks its folder up on every message.
        static QMutex mutex;
        static QSet<QByteArray> reported;
        const QMutexLocker lock(&mutex);
        if (!reported.contains(path)) {
            reported.insert(path);
            std::fprintf(stderr, "%s is not a private folder of this user\n", path.constData());
        }
        return QString();
    }
    return folder;
}

QString PrivateFallbackFolder(const QString& name, QString* problem)
{
    const QString temporary = QDir::tempPath() + QLatin1Char('/') + name + QLatin1Char('-')
        + QString::number(::getuid());
    if (!PrivateFolder(temporary).isEmpty())
        return temporary;
    // A home shared between machines keeps one folder per machine: a socket or lock is local.
    QString cache = QString::fromLocal8Bit(qgetenv("XDG_CACHE_HOME"));
    if (cache.isEmpty() || !QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    QString host = QSysInfo::machineHostName();
    host.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QString home = cache + QLatin1Char('/') + name + QLatin1Char('-')
        + (host.isEmpty() ? QStringLiteral("localhost") : host);
    QDir().mkpath(cache);
    if (!PrivateFolder(home).isEmpty())
        return home;
    if (problem)
        *problem = temporary + QStringLiteral(", ") + home;
    return QString();
}
