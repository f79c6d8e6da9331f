#include "NamedMutex.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

static QString runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder;
}

QString NamedMutex::LockFilePath(const QString& name)
{
    // A mutex name is free text; only separators would take the file out of the folder.
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = QStringLiteral("_") + file;
    return runtimeFolder() + QStringLiteral("/") + file + QStringLiteral(".lock");
}

static int openLockFile(const QString& path, int flags)
{
    const QByteArray native = QFile::encodeName(path);
    int fd;
    do
        fd = ::open(native.constData(), flags | O_CLOEXEC, 0600);
    while (fd < 0 && errno == EINTR);
    return fd;
}

static bool lockNow(int fd, int operation)
{
    int rc;
    do
        rc = ::flock(fd, operation | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    return rc == 0;
}

NamedMutex::NamedMutex(const QString& name)
{
    // O_CLOEXEC keeps programs we start from inheriting the lock and outliving us with it.
    fd = openLockFile(LockFilePath(name), O_RDWR | O_CREAT);
    if (fd < 0)
        return; // no runtime folder: run unguarded rather than refuse to start
    if (!lockNow(fd, LOCK_EX)) {
        existed = errno == EWOULDBLOCK;
        ::close(fd);
        fd = -1;
    }
}

NamedMutex::~NamedMutex()
{
    // The lock file stays: removing it would race with a process that has just opened it.
    if (fd >= 0)
        ::close(fd);
}

bool NamedMutex::Exists(const QString& name)
{
    const int probe = openLockFile(LockFilePath(name), O_RDONLY);
    if (probe < 0)
        return false;
    bool held = false;
    if (lockNow(probe, LOCK_SH))
        ::flock(probe, LOCK_UN);
    else
        held = errno == EWOULDBLOCK;
    ::close(probe);
    return held;
}
