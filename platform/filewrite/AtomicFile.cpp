/*
 * Puts a file's new content into a temporary file in the target's folder and swaps it in with one
 * rename. open() settles the real target and creates the temporary file; write(), read() and
 * seek() then share one position, and commit() flushes, names, closes and renames, in that order.
 * A first failure kept in the shared state stops later writes and makes commit() clean up through
 * discard(), which the destructor also runs. The functions that make and recognise temporary names
 * share the same prefix and tag length.
 */
#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

constexpr char kTemporaryHead[] = ".folivant-part-";
constexpr int kTemporaryTagLength = 16;

// A name beside the target that no picture list or settings reader takes for one of its files.
QString partialName(const QString& folder)
{
    return folder + QLatin1Char('/') + NewTemporaryName();
}

// Makes the folder's new entry last through a power cut; where it cannot, the rename stands anyway.
void syncFolder(const QString& folder)
{
    const int dir = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

} // namespace

WriteResult WriteResult::fromErrno(int errorNumber, const QString& what)
{
    const QString detail = what + QStringLiteral(": ") + qt_error_string(errorNumber);
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return failed(WriteFailure::DiskFull, detail);
    case EACCES:
    case EPERM:
    case EROFS:
        return failed(WriteFailure::NoPermission, detail);
    default:
        return failed(WriteFailure::Failed, detail);
    }
}

AtomicFile::AtomicFile(const QString& path)
    : target(path)
{
}

AtomicFile::~AtomicFile() { discard(); }

bool AtomicFile::failWithErrno(const QString& what)
{
    const int errorNumber = errno;
    if (state.ok())
        state = WriteResult::fromErrno(errorNumber, what);
    return false;
}

void AtomicFile::fail(const WriteResult& reason)
{
    // A caller that passes a success as its reason still fails the write, with a general text, so
    // commit() cannot go through after fail().
    if (state.ok())
        state = reason.ok()
            ? WriteResult::failed(WriteFailure::Failed, QStringLiteral("write failed"))
            : reason;
}

bool AtomicFile::open()
{
    // A second call on an open file changes nothing and returns true; after a failure the object
    // cannot be opened again.
    if (fd >= 0 || !state.ok())
        return state.ok();
    if (target.isEmpty()) {
        fail(WriteResult::failed(WriteFailure::Failed, QStringLiteral("no file name")));
        return false;
    }
    // The link is resolved before the folder is taken, so the temporary file lands beside the real
    // file: rename() cannot cross file systems.
    QFileInfo info(target);
    // Replacing a link would cut it; the file it leads to is what the user means.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    target = info.absoluteFilePath();
    folder = info.absolutePath();
    if (info.isDir()) {
        errno = EISDIR;
        return failWithErrno(target);
    }

    fd = ::open(native(folder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    unnamed = fd >= 0;
    if (fd < 0) {
        const int why = errno;
        // Only file systems without unnamed files get a named one.
        if (why != EOPNOTSUPP && why != EISDIR && why != EINVAL) {
            errno = why;
            return failWithErrno(folder);
        }
        // O_EXCL refuses a name that is taken, and only that error is worth another random name.
        for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
            tempName = partialName(folder);
            fd = ::open(native(tempName).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0666);
            if (fd < 0 && errno != EEXIST)
                break;
        }
        // The last name tried was not created here, so it is cleared before discard() could unlink
        // somebody else's file.
        if (fd < 0) {
            tempName.clear();
            return failWithErrno(folder);
        }
    }
    struct stat old;
    if (::stat(native(target).constData(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Owner first, as a change of owner clears set-id bits. Only the superuser may give a
        // file away; for anyone else the new file stays the writer's own.
        [[maybe_unused]] const int owned = ::fchown(fd, old.st_uid, old.st_gid);
        ::fchmod(fd, old.st_mode & 07777);
    }
    pos = end = 0;
    return true;
}

bool AtomicFile::write(const char* data, qint64 size)
{
    if (fd < 0 || !state.ok())
        return false;
    // pwrite() may take only part: of 10000 bytes with 4096 taken, the next round writes the other
    // 5904 at pos + 4096.
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(pos));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return failWithErrno(target);
        }
        // No progress without an error would loop for ever, so it counts as a full disk.
        if (n == 0) {
            errno = ENOSPC;
            return failWithErrno(target);
        }
        data += n;
        size -= n;
        pos += n;
        // Going back must not shrink the size: after 100 bytes, seek(10) and 4 more bytes, pos is
        // 14 and end stays 100.
        end = qMax(end, pos);
    }
    return true;
}

bool AtomicFile::seek(qint64 position)
{
    if (fd < 0 || position < 0)
        return false;
    // Only the number changes; pwrite() and pread() are given it as their offset, so the
    // descriptor's own offset plays no part.
    pos = position;
    return true;
}

// Moves the same position that write() uses, so seek before writing again. Returns 0 at the end of
// the file; an error here gives -1 but does not mark the write failed.
qint64 AtomicFile::read(char* data, qint64 size)
{
    if (fd < 0)
        return -1;
    for (;;) {
        const ssize_t n = ::pread(fd, data, size_t(qMax<qint64>(0, size)), off_t(pos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n > 0)
            pos += n;
        return n;
    }
}

WriteResult AtomicFile::commit()
{
    if (fd < 0 && state.ok())
        fail(WriteResult::failed(WriteFailure::Failed, QStringLiteral("not open")));
    if (!state.ok()) {
        discard();
        return state;
    }
    // The content must be on the disk before the rename, or a power cut could leave the target's
    // name on an incomplete file.
    if (::fsync(fd) != 0) {
        failWithErrno(target);
        discard();
        return state;
    }
    if (unnamed) {
        // The unnamed file gets a name only now, for the instant before the rename.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // linkat() does not replace an existing name, so the file cannot be linked straight onto
        // the target; it takes a temporary name first. The second call serves where the /proc path
        // does not work.
        for (int attempt = 0; attempt < 8 && tempName.isEmpty(); ++attempt) {
            const QString name = partialName(folder);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, native(name).constData(),
                    AT_SYMLINK_FOLLOW)
                    == 0
                || ::linkat(fd, "", AT_FDCWD, native(name).constData(), AT_EMPTY_PATH) == 0)
                tempName = name;
            else if (errno != EEXIST)
                break;
        }
        if (tempName.isEmpty()) {
            failWithErrno(folder);
            discard();
            return state;
        }
    }
    // fd is cleared first so that discard() cannot close the same number twice, when it may
    // already belong to another file. On Linux the descriptor is gone even after EINTR.
    const int closing = fd;
    fd = -1;
    if (::close(closing) != 0 && errno != EINTR) {
        failWithErrno(target);
        discard();
        return state;
    }
    if (::rename(native(tempName).constData(), native(target).constData()) != 0) {
        failWithErrno(target);
        discard();
        return state;
    }
    // The temporary name no longer exists after the rename, so discard() must have nothing to
    // unlink.
    tempName.clear();
    syncFolder(folder);
    return state;
}

void AtomicFile::discard()
{
    // Closing is enough to free a file that has no name. Clearing both members makes repeated
    // calls harmless.
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!tempName.isEmpty()) {
        ::unlink(native(tempName).constData());
        tempName.clear();
    }
}

WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    // The results of open() and write() can be ignored: the failure stays in the object and
    // commit() returns it.
    AtomicFile file(path);
    if (file.open())
        file.write(bytes);
    return file.commit();
}

QString NewTemporaryName()
{
    const quint64 tag = QRandomGenerator::system()->generate64();
    // Padding with zeros keeps the length fixed, as IsTemporaryName() requires: a tag of 255
    // becomes 00000000000000ff.
    return QLatin1String(kTemporaryHead)
        + QStringLiteral("%1").arg(tag, kTemporaryTagLength, 16, QLatin1Char('0'));
}

bool IsTemporaryName(const QByteArray& name)
{
    // sizeof counts the closing zero byte, so the head is 15 bytes and a full name 31.
    const qsizetype head = qsizetype(sizeof(kTemporaryHead)) - 1;
    if (name.size() != head + kTemporaryTagLength || !name.startsWith(kTemporaryHead))
        return false;
    for (qsizetype i = head; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }
