#include "NamedMutex.h"

#include "PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// The per-user runtime folder, else the private fallback that the window bus uses too. A lock in a
// folder that others may write could be planted and held by another user, which would keep the
// program from starting, so none is used unless it is private; without one we run unguarded.
static QString lockFolder()
{
    QString folder = PrivateFolder(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
    if (folder.isEmpty())
        folder = PrivateFallbackFolder(QStringLiteral("zelvo-lock"));
    return folder;
}

QString NamedMutex::LockFilePath(const QString& name)
{
    const QString folder = lockFolder();
    if (folder.isEmpty())
        return QString();
    // A mutex name is free text; only separators would take the file out of the folder.
    QString file = name;
    file.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (file.isEmpty() || file == QLatin1String(".") || file == QLatin1String(".."))
        file = QStringLiteral("_") + file;
    return folder + QStringLiteral("/") + file + QStringLiteral(".lock");
}

static int openLockFile(const QString& path, int flags)
{
    if (path.isEmpty())
        return -1;
    const QByteArray native = QFile::encodeName(path);
    int fd;
    // No link is followed and nothing but a plain file is taken (a FIFO would block the open).
    do
        fd = ::open(native.constData(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    while (fd < 0 && errno == EINTR);
    struct stat st;
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())) {
        ::close(fd);
        fd = -1;
    }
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
        return; // no private folder or no plain lock file: run unguarded rather than refuse to
                // start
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
