/*
 * Copies, counts, renames and deletes files and folder trees through Linux system calls, mostly
 * relative to open folder descriptors. Single-file and tree copies meet in copyAt, which passes
 * links to copyLinkAt and content to copyContent, while copyFolder recurses and gathers its totals
 * in one TreeResult. Deletion runs through removeEntry and removeContent, which call each other
 * and share a DeleteResult. With Flush::ToDisk a file's content is synced before the folder that
 * names it. One process-wide observer hears of flushes after they succeed and of requested
 * removals before they are tried.
 */
#include "FileWork.h"

#include "AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace FileWork {

namespace {

    // A file descriptor closed when it goes out of scope.
    class Fd {
    public:
        explicit Fd(int fd = -1)
            : fd(fd)
        {
        }
        ~Fd()
        {
            if (fd >= 0)
                ::close(fd);
        }
        // Two owners of one number would close it twice, and the second close could hit an
        // unrelated file that had been given the same number since.
        Fd(const Fd&) = delete;
        Fd& operator=(const Fd&) = delete;
        // Closes what was held, then takes over the number and leaves the other side at -1.
        // Closing -1 makes no system call, so in "out = Fd(::openat(...))" with an empty out, the
        // errno of a failed open is still there to be read afterwards.
        Fd& operator=(Fd&& other) noexcept
        {
            if (this != &other) {
                close();
                fd = other.fd;
                other.fd = -1;
            }
            return *this;
        }
        int get() const { return fd; }
        bool valid() const { return fd >= 0; }
        // Closes now and says whether the close succeeded (the last write errors show here).
        bool close()
        {
            const int f = fd;
            // Cleared before the close, so a second close() or the destructor finds nothing to do,
            // whether or not this close succeeds.
            fd = -1;
            return f < 0 || ::close(f) == 0;
        }

    private:
        // The owned descriptor; a negative value means none is held.
        int fd;
    };

    constexpr int kDirFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
    // For folders found inside a tree: a symbolic link in the last position is refused instead of
    // followed. With kDirFlags alone, used for the paths callers pass in, such a link is followed.
    constexpr int kSubDirFlags = kDirFlags | O_NOFOLLOW;
    // Between two looks at Progress inside one large file.
    constexpr size_t kBlock = size_t(16) << 20;

    QByteArray enc(const QString& path) { return QFile::encodeName(path); }

    Observer& observer()
    {
        // Built on first use, so SetObserver and tell share one instance without depending on the
        // order of static initialisation.
        static Observer instance;
        return instance;
    }

    void tell(Step step, const QString& path)
    {
        // An Observer that has not been set is empty and converts to false; calling it would
        // throw. The call runs on the caller's thread, and the file operation waits for it.
        if (const Observer& o = observer())
            o(step, path);
    }

    // The file's content and size on the disk.
    bool syncFile(int fd, const QString& path)
    {
        if (::fsync(fd) != 0)
            return false;
        tell(Step::FlushFile, path);
        return true;
    }

    // The folder's entries on the disk. A file system that cannot sync a folder (EINVAL) does
    // what it can by itself; there is nothing more to ask of it.
    bool syncFolder(int dirFd, const QString& path)
    {
        if (::fsync(dirFd) != 0 && errno != EINVAL)
            return false;
        tell(Step::FlushFolder, path);
        return true;
    }

    void noteFailure(TreeResult& result, const QString& name)
    {
        // The count grows for each failure but the names stop at kFailedNamesKept, so failed can
        // be larger than the length of failedNames.
        ++result.failed;
        if (result.failedNames.size() < kFailedNamesKept)
            result.failedNames.append(name);
    }

    QString joined(const QString& folder, const QByteArray& name)
    {
        return folder + QLatin1Char('/') + QFile::decodeName(name);
    }

    // The folder part and the name part of a path.
    void split(const QString& path, QString& folder, QString& name)
    {
        // Cleaning first drops a trailing slash, so "/a/b/" gives "/a" and "b". "/x" gives "/" and
        // "x", a bare "x" gives "." and "x", and "/" gives an empty name, which CopyFile refuses.
        const QString clean = QDir::cleanPath(path);
        const int slash = clean.lastIndexOf(QLatin1Char('/'));
        folder = slash < 0 ? QStringLiteral(".")
            : slash == 0   ? QStringLiteral("/")
                           : clean.left(slash);
        name = slash < 0 ? clean : clean.mid(slash + 1);
    }

    // Names of a folder's entries, read whole before anything in it changes.
    struct DirEntry {
        QByteArray name;
        // The d_type from readdir. Some file systems report DT_UNKNOWN, so users of this field
        // must be ready to ask fstatat instead.
        unsigned char type;
    };

    bool readEntries(int dirFd, std::vector<DirEntry>& entries)
    {
        // closedir also closes the descriptor given to fdopendir, so the stream gets a duplicate
        // and the caller's dirFd stays open. A duplicate shares its read position with the
        // original, which is why the stream is rewound before reading.
        const int copy = ::fcntl(dirFd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0)
            return false;
        DIR* dir = ::fdopendir(copy);
        if (!dir) {
            ::close(copy);
            return false;
        }
        ::rewinddir(dir);
        while (const dirent* e = ::readdir(dir)) {
            // Skips just "." and "..", which would lead a recursion back into the same folder or
            // out of it; other hidden names are kept.
            if (e->d_name[0] == '.'
                && (e->d_name[1] == 0 || (e->d_name[1] == '.' && e->d_name[2] == 0)))
                continue;
            entries.push_back({ QByteArray(e->d_name), e->d_type });
        }
        ::closedir(dir);
        return true;
    }

    // Tries copy_file_range, then sendfile, then plain read and write, moving on when a way is not
    // supported. All three advance the descriptors' own positions, so a later way goes on exactly
    // where the earlier one stopped. Cancelled and Failed leave partial content in out, which the
    // caller has to remove.
    Outcome copyContent(int in, int out, const Progress& progress, int filesDone)
    {
        bool rangeCopy = true;
        bool sendFile = true;
        std::vector<char> buffer;
        for (;;) {
            ssize_t n;
            if (rangeCopy) {
                n = ::copy_file_range(in, nullptr, out, nullptr, kBlock, 0);
                // Not across these file systems, or not at all: the next way.
                if (n < 0
                    && (errno == EXDEV || errno == EINVAL || errno == ENOSYS
                        || errno == EOPNOTSUPP)) {
                    rangeCopy = false;
                    continue;
                }
            } else if (sendFile) {
                n = ::sendfile(out, in, nullptr, kBlock);
                if (n < 0 && (errno == EINVAL || errno == ENOSYS)) {
                    sendFile = false;
                    continue;
                }
            } else {
                // Allocates on the first pass through this branch; later passes find the size
                // already right.
                buffer.resize(size_t(1) << 20);
                n = ::read(in, buffer.data(), buffer.size());
                // write may take less than it was given, so the rest is offered again from done.
                // If 1000 bytes were read and 600 written, the next call writes 400 from offset
                // 600.
                for (ssize_t done = 0; n > 0 && done < n;) {
                    const ssize_t w = ::write(out, buffer.data() + done, size_t(n - done));
                    if (w < 0 && errno == EINTR)
                        continue;
                    if (w <= 0)
                        return Outcome::Failed;
                    done += w;
                }
            }
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return Outcome::Failed;
            }
            // Zero means the end of the source, for each of the three ways.
            if (n == 0)
                return Outcome::Done;
            // Asked after each block, with the number of files finished before this one. When
            // calls move full blocks, a 40 MiB file goes as 16, 16 and 8 MiB, so progress is asked
            // three times before the closing zero.
            if (progress && !progress(filesDone))
                return Outcome::Cancelled;
        }
    }

    // A hidden name beside the target for content that is not complete yet.
    QByteArray temporaryName() { return enc(NewTemporaryName()); }

    Outcome copyLinkAt(int srcDir, const char* srcName, const struct stat& st, int dstDir,
        const QByteArray& dstName, Existing existing)
    {
        // One byte more than the reported length, so a target that has grown since is noticed: for
        // "../a" the length is 4 and the buffer 5, a result of 4 is whole, and 5 may be cut off. A
        // reported size of zero gets room for 255 bytes.
        QByteArray target(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlinkat(srcDir, srcName, target.data(), size_t(target.size()));
        if (n < 0 || n >= target.size())
            return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
        // readlinkat writes no terminating zero; truncating to n puts one where symlinkat needs
        // it.
        target.truncate(n);
        if (existing == Existing::Keep) {
            // symlinkat refuses a name that is already taken, so no separate check is needed to
            // keep an existing entry.
            if (::symlinkat(target.constData(), dstDir, dstName.constData()) == 0)
                return Outcome::Done;
            return errno == EEXIST ? Outcome::Exists : Outcome::Failed;
        }
        // symlinkat cannot replace, so the link is made under a temporary name and renamed over
        // the target. The old entry stays in place until that one step.
        const QByteArray temp = temporaryName();
        if (::symlinkat(target.constData(), dstDir, temp.constData()) != 0)
            return Outcome::Failed;
        if (::renameat(dstDir, temp.constData(), dstDir, dstName.constData()) != 0) {
            ::unlinkat(dstDir, temp.constData(), 0);
            return Outcome::Failed;
        }
        return Outcome::Done;
    }

    // The regular file or link srcName in srcDir to dstName in dstDir (named targetPath when
    // telling the observer). With Flush::ToDisk a new file's content is on the disk before Done;
    // the folder entry is the caller's to flush.
    Outcome copyAt(int srcDir, const char* srcName, int dstDir, const QByteArray& dstName,
        Existing existing, const Progress& progress, int filesDone, Flush flush,
        const QString& targetPath)
    {
        const bool toDisk = flush == Flush::ToDisk;
        struct stat st;
        if (::fstatat(srcDir, srcName, &st, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Failed;
        if (S_ISLNK(st.st_mode))
            return copyLinkAt(srcDir, srcName, st, dstDir, dstName, existing);
        // Pipes, sockets and devices are refused before the open, since opening a pipe for reading
        // can wait for a writer without end.
        if (!S_ISREG(st.st_mode))
            return Outcome::Failed;
        Fd in(::openat(srcDir, srcName, O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
        if (!in.valid())
            return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
        // Asked again on the open descriptor: the name may have come to mean another file since
        // the first look, and the mode and time must belong to the file that is read.
        if (::fstat(in.get(), &st) != 0 || !S_ISREG(st.st_mode))
            return Outcome::Failed;
        // Only the permission bits go along; set-user, set-group and sticky bits are dropped. The
        // process umask still applies when the file is created.
        const mode_t mode = st.st_mode & 0777;
        // UTIME_OMIT leaves the access time alone, so just the modification time is carried over.
        const struct timespec times[2] = { { 0, UTIME_OMIT }, st.st_mtim };

        if (existing == Existing::Keep) {
            // O_EXCL makes the check for an existing target and its creation one step. It also
            // proves that this call made the file, which is what allows removing it by name after
            // a failure.
            Fd out(::openat(dstDir, dstName.constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!out.valid())
                return errno == EEXIST ? Outcome::Exists : Outcome::Failed;
            Outcome result = copyContent(in.get(), out.get(), progress, filesDone);
            // The order matters: the time is set after the last write, which would change it, and
            // before the sync, so that the sync covers it too. The close comes last because it can
            // still report a write error.
            if (result == Outcome::Done
                && (::futimens(out.get(), times) != 0
                    || (toDisk && !syncFile(out.get(), targetPath)) || !out.close()))
                result = Outcome::Failed;
            if (result != Outcome::Done) {
                out.close();
                ::unlinkat(dstDir, dstName.constData(), 0);
            }
            return result;
        }

        struct stat old;
        // A folder cannot be replaced by a file; finding that out here saves copying the content
        // only for the rename to fail.
        if (::fstatat(dstDir, dstName.constData(), &old, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(old.st_mode))
            return Outcome::Failed;
        QByteArray temp;
        Fd out;
        // A temporary name that is already taken is answered with a fresh one, up to five times;
        // another error ends the attempt at once.
        for (int attempt = 0; attempt < 5 && !out.valid(); ++attempt) {
            temp = temporaryName();
            out = Fd(::openat(dstDir, temp.constData(),
                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (!out.valid() && errno != EEXIST)
                return Outcome::Failed;
        }
        if (!out.valid())
            return Outcome::Failed;
        // Until the rename below, a failure or a cancel costs just the temporary file, and the old
        // target keeps its content.
        Outcome result = copyContent(in.get(), out.get(), progress, filesDone);
        // The old content is given up only for new content that is on the disk. The source's time
        // is given once the copy has its name: before, the temporary file would look long
        // untouched, and a listing of the folder meanwhile would remove it as a stale one.
        if (result == Outcome::Done
            && ((toDisk ? !syncFile(out.get(), targetPath) : ::fdatasync(out.get()) != 0)
                || !out.close()
                || ::renameat(dstDir, temp.constData(), dstDir, dstName.constData()) != 0))
            result = Outcome::Failed;
        if (result != Outcome::Done) {
            out.close();
            ::unlinkat(dstDir, temp.constData(), 0);
            return result;
        }
        // The content is whole under its name; a time that cannot be set leaves it as written.
        ::utimensat(dstDir, dstName.constData(), times, AT_SYMLINK_NOFOLLOW);
        return Outcome::Done;
    }

    // rel names the source folder for failures, dstPath the target folder for the observer.
    void copyFolder(int srcDir, int dstDir, const QString& rel, const QString& dstPath,
        TreeResult& result, const Progress& progress, Flush flush)
    {
        // Failures are recorded and the loop goes on, so one unreadable entry does not stop the
        // rest; only a cancel ends the copy early.
        std::vector<DirEntry> entries;
        if (!readEntries(srcDir, entries)) {
            noteFailure(result, rel);
            return;
        }
        for (const DirEntry& entry : entries) {
            const char* name = entry.name.constData();
            const QString entryRel = joined(rel, entry.name);
            bool isDir = entry.type == DT_DIR;
            struct stat st;
            // A known folder is looked up as well, because its mode is needed for the new folder
            // below.
            if (entry.type == DT_UNKNOWN || isDir) {
                if (::fstatat(srcDir, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                    noteFailure(result, entryRel);
                    continue;
                }
                isDir = S_ISDIR(st.st_mode);
            }
            if (isDir) {
                // Writable for us while it is filled; the source's own bits afterwards.
                if (::mkdirat(dstDir, name, (st.st_mode & 07777) | S_IRWXU) != 0) {
                    // A folder already present under this name also lands here (EEXIST): trees are
                    // not merged, and the whole sub-folder counts as one failure.
                    noteFailure(result, entryRel);
                    continue;
                }
                Fd from(::openat(srcDir, name, kSubDirFlags));
                Fd to(::openat(dstDir, name, kSubDirFlags));
                if (!from.valid() || !to.valid()) {
                    noteFailure(result, entryRel);
                    continue;
                }
                // Each level keeps its two descriptors open while it recurses, so the depth that
                // can be copied is bounded by the process's descriptor limit. After a cancel
                // inside, the mode is still set before the check at the end of the loop returns.
                copyFolder(from.get(), to.get(), entryRel, joined(dstPath, entry.name), result,
                    progress, flush);
                ::fchmod(to.get(), st.st_mode & 07777);
            } else {
                switch (copyAt(srcDir, name, dstDir, entry.name, Existing::Keep, progress,
                    result.files, flush, joined(dstPath, entry.name))) {
                case Outcome::Done:
                    ++result.files;
                    break;
                case Outcome::Cancelled:
                    result.cancelled = true;
                    break;
                // Exists and Missing count as failures too: the target entry was not to be
                // replaced, or the source vanished after the listing.
                default:
                    noteFailure(result, entryRel);
                }
                // Asked once more between entries, now with the updated count, so small files and
                // failed ones give a chance to cancel as well.
                if (!result.cancelled && progress && !progress(result.files))
                    result.cancelled = true;
            }
            if (result.cancelled)
                return;
        }
        // The new entries, sub-folders included, are named on the disk.
        if (flush == Flush::ToDisk && !syncFolder(dstDir, dstPath))
            noteFailure(result, rel);
    }

    // Counts whatever is not a folder, links included, without following them. A folder that
    // cannot be opened or read adds nothing, so the result is a basis for progress rather than an
    // exact promise.
    int countIn(int dirFd)
    {
        std::vector<DirEntry> entries;
        if (!readEntries(dirFd, entries))
            return 0;
        int n = 0;
        for (const DirEntry& entry : entries) {
            bool isDir = entry.type == DT_DIR;
            if (entry.type == DT_UNKNOWN) {
                struct stat st;
                isDir = ::fstatat(dirFd, entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0
                    && S_ISDIR(st.st_mode);
            }
            if (!isDir) {
                ++n;
                continue;
            }
            Fd sub(::openat(dirFd, entry.name.constData(), kSubDirFlags));
            if (sub.valid())
                n += countIn(sub.get());
        }
        return n;
    }

    void removeEntry(int dirFd, const char* name, DeleteResult& result);

    void removeContent(int dirFd, DeleteResult& result)
    {
        std::vector<DirEntry> entries;
        if (!readEntries(dirFd, entries)) {
            ++result.failed;
            return;
        }
        for (const DirEntry& entry : entries) {
            const char* name = entry.name.constData();
            // Folders and unknown types need the closer look in removeEntry; the rest is unlinked
            // directly, which saves a stat for each file.
            if (entry.type == DT_DIR || entry.type == DT_UNKNOWN) {
                removeEntry(dirFd, name, result);
            } else if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT) {
                // The entry was listed as something else but is a folder by now, so it takes the
                // folder route.
                if (errno == EISDIR)
                    removeEntry(dirFd, name, result);
                else
                    ++result.failed;
            }
        }
    }

    void removeEntry(int dirFd, const char* name, DeleteResult& result)
    {
        struct stat st;
        // An entry that is already gone is what deletion wants, so ENOENT is not a failure here or
        // in the calls below.
        if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                ++result.failed;
            return;
        }
        if (!S_ISDIR(st.st_mode)) {
            if (::unlinkat(dirFd, name, 0) != 0 && errno != ENOENT)
                ++result.failed;
            return;
        }
        Fd sub(::openat(dirFd, name, kSubDirFlags));
        // Without read permission the folder cannot be listed; the owner's bits are added and the
        // open is tried once more.
        if (!sub.valid() && errno == EACCES
            && ::fchmodat(dirFd, name, (st.st_mode & 07777) | S_IRWXU, AT_SYMLINK_NOFOLLOW) == 0)
            sub = Fd(::openat(dirFd, name, kSubDirFlags));
        if (!sub.valid()) {
            ++result.failed;
            return;
        }
        // A read-only folder cannot give up its entries until its owner may write it.
        if ((st.st_mode & S_IRWXU) != S_IRWXU)
            ::fchmod(sub.get(), (st.st_mode & 07777) | S_IRWXU);
        removeContent(sub.get(), result);
        sub.close();
        // Tried even when something inside could not be removed. The folder is then not empty, so
        // this fails as well and one stuck file adds a failure for each folder above it that is
        // removed this way.
        if (::unlinkat(dirFd, name, AT_REMOVEDIR) != 0 && errno != ENOENT)
            ++result.failed;
    }

    // The path with the links of its existing part resolved; the rest as written.
    QString resolved(const QString& path)
    {
        QString head = QDir::cleanPath(path);
        QString tail;
        // Cuts names off the end until the rest exists. If "/a/link" leads to "/b" and
        // "/a/link/new/x" does not exist, tail grows to "/x" and then "/new/x", and the result is
        // "/b/new/x".
        while (!head.isEmpty()) {
            const QString canonical = QFileInfo(head).canonicalFilePath();
            if (!canonical.isEmpty())
                return tail.isEmpty() ? canonical : QDir::cleanPath(canonical + tail);
            const int slash = head.lastIndexOf(QLatin1Char('/'));
            if (slash < 0)
                break;
            tail = head.mid(slash) + tail;
            head = head.left(slash);
            // Nothing below the root exists, so there is no link to resolve and the path is put
            // together again.
            if (head.isEmpty())
                return QDir::cleanPath(QStringLiteral("/") + tail);
        }
        return QDir::cleanPath(path);
    }

} // namespace

// Copies one file or link to target, whose folder must exist already. The folder is opened once,
// and the same descriptor serves the copy, the sync and the removal, even if the folder is renamed
// meanwhile.
Outcome CopyFile(const QString& source, const QString& target, Existing existing,
    const Progress& progress, int filesDone, Flush flush)
{
    QString folder, name;
    split(target, folder, name);
    // An empty name or ".." would point at a folder instead of an entry in one.
    if (source.isEmpty() || name.isEmpty() || name == QLatin1String(".."))
        return Outcome::Failed;
    Fd dir(::open(enc(folder).constData(), kDirFlags));
    if (!dir.valid())
        return Outcome::Failed;
    const QByteArray encodedName = enc(name);
    const QString clean = QDir::cleanPath(target);
    const Outcome outcome = copyAt(AT_FDCWD, enc(source).constData(), dir.get(), encodedName,
        existing, progress, filesDone, flush, clean);
    if (outcome != Outcome::Done || flush != Flush::ToDisk || syncFolder(dir.get(), folder))
        return outcome;
    // Not known to be on the disk: a new copy goes, so the source is not taken for moved.
    if (existing == Existing::Keep)
        ::unlinkat(dir.get(), encodedName.constData(), 0);
    // After a replace the new content stays under its name: the old content is gone by then, and
    // removing the new would leave nothing.
    return Outcome::Failed;
}

// Puts the entries of source directly into target, which must exist; no folder named after source
// is made there. That name is just the start of failure names: for "/a/pics/" they read like
// "pics/sub/x".
TreeResult CopyTreeInto(
    const QString& source, const QString& target, const Progress& progress, Flush flush)
{
    TreeResult result;
    const QString top = QFileInfo(QDir::cleanPath(source)).fileName();
    // A copy into itself would never end.
    if (source.isEmpty() || target.isEmpty() || IsInside(target, source)) {
        noteFailure(result, top);
        return result;
    }
    Fd from(::open(enc(source).constData(), kDirFlags));
    Fd to(::open(enc(target).constData(), kDirFlags));
    if (!from.valid() || !to.valid()) {
        noteFailure(result, top);
        return result;
    }
    const QString cleanTarget = QDir::cleanPath(target);
    copyFolder(from.get(), to.get(), top, cleanTarget, result, progress, flush);
    if (flush == Flush::ToDisk && !result.cancelled) {
        // The target itself may be new: its name lives in the folder above.
        QString parent, ignored;
        split(cleanTarget, parent, ignored);
        Fd above(::open(enc(parent).constData(), kDirFlags));
        if (!above.valid() || !syncFolder(above.get(), parent))
            noteFailure(result, top);
    }
    return result;
}

int CountFiles(const QString& folder)
{
    Fd dir(::open(enc(folder).constData(), kDirFlags));
    return dir.valid() ? countIn(dir.get()) : 0;
}

// Removes path, which must be root itself or lie below it. Both are compared as cleaned absolute
// text, so "/data/app/../x" becomes "/data/x" and is refused for the root "/data/app".
DeleteResult DeleteTree(const QString& root, const QString& path)
{
    DeleteResult result;
    const QString base = QDir::cleanPath(root);
    const QString clean = QDir::cleanPath(path);
    if (root.isEmpty() || path.isEmpty() || !QDir::isAbsolutePath(base)
        || !QDir::isAbsolutePath(clean)) {
        result.outside = true;
        return result;
    }
    // The slash at the end keeps "/data/app2" from passing as a part of "/data/app"; the root "/"
    // already has it.
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (clean != base && !clean.startsWith(prefix)) {
        result.outside = true;
        return result;
    }
    tell(Step::Remove, clean);
    Fd dir(::open(enc(base).constData(), kDirFlags));
    if (!dir.valid()) {
        // A root that does not exist holds nothing to delete, so that counts as success.
        result.deleted = errno == ENOENT;
        result.failed = result.deleted ? 0 : 1;
        return result;
    }
    if (clean == base) {
        removeContent(dir.get(), result);
        dir.close();
        if (result.failed == 0 && ::rmdir(enc(base).constData()) != 0 && errno != ENOENT)
            ++result.failed;
        result.deleted = result.failed == 0;
        return result;
    }
    // Walks down one name at a time, each opened relative to the last without following links. For
    // "/data/app" and "/data/app/a/b" the parts are "a" and "b": "a" is opened and "b" is handed
    // to removeEntry.
    const QList<QByteArray> parts = enc(clean.mid(prefix.size())).split('/');
    for (int i = 0; i + 1 < parts.size(); ++i) {
        Fd next(::openat(dir.get(), parts[i].constData(), kSubDirFlags));
        if (!next.valid()) {
            if (errno == ENOENT) {
                // With a folder on the way missing, the entry below it cannot exist either.
                result.deleted = true;
            } else {
                // A link or a file on the way: what lies behind it is not inside the root.
                result.outside = errno == ELOOP || errno == ENOTDIR;
                result.failed = 1;
            }
            return result;
        }
        // The assignment closes the folder above, so the walk holds one or two descriptors however
        // deep the path is.
        dir = std::move(next);
    }
    removeEntry(dir.get(), parts.last().constData(), result);
    result.deleted = result.failed == 0;
    return result;
}

// Moves from to to without replacing anything. RENAME_NOREPLACE lets the kernel check and rename
// in one step. No content is copied, so a move to another file system ends as Failed.
Outcome Rename(const QString& from, const QString& to)
{
    const QByteArray a = enc(from);
    const QByteArray b = enc(to);
    if (::renameat2(AT_FDCWD, a.constData(), AT_FDCWD, b.constData(), RENAME_NOREPLACE) == 0)
        return Outcome::Done;
    if (errno == EINVAL || errno == ENOSYS) {
        // A file system that cannot refuse by itself.
        struct stat st;
        // lstat sees a dangling link as well, which a plain rename would replace silently.
        if (::lstat(b.constData(), &st) == 0)
            return Outcome::Exists;
        if (::rename(a.constData(), b.constData()) == 0)
            return Outcome::Done;
    }
    if (errno == EEXIST || errno == ENOTEMPTY)
        return Outcome::Exists;
    return errno == ENOENT ? Outcome::Missing : Outcome::Failed;
}

Outcome RemoveFile(const QString& path)
{
    if (path.isEmpty())
        return Outcome::Missing;
    tell(Step::Remove, path);
    // unlink never removes a folder (EISDIR).
    if (::unlink(enc(path).constData()) == 0)
        return Outcome::Done;
    // ENOTDIR means that a part of the path is a file, so nothing can exist below it.
    return errno == ENOENT || errno == ENOTDIR ? Outcome::Missing : Outcome::Failed;
}

bool Exists(const QString& path)
{
    struct stat st;
    // lstat looks at the entry itself, so a link whose target is gone still exists.
    return !path.isEmpty() && ::lstat(enc(path).constData(), &st) == 0;
}

// Returns bare names in the order the file system gives them, unsorted, with folders and hidden
// entries among them. An unreadable folder gives the same empty list as one without matches.
QStringList EntryNames(const QString& folder, const QString& suffix)
{
    QStringList names;
    Fd dir(::open(enc(folder).constData(), kDirFlags));
    std::vector<DirEntry> entries;
    if (!dir.valid() || !readEntries(dir.get(), entries))
        return names;
    const QByteArray end = enc(suffix);
    for (const DirEntry& entry : entries)
        if (entry.name.endsWith(end))
            names.append(QFile::decodeName(entry.name));
    return names;
}

// Returns how many files were removed. Age is counted from the last modification, so a copy still
// being written keeps looking young: with a limit of 3600 a file changed 600 seconds ago stays,
// and one changed exactly 3600 seconds ago goes.
int RemoveStaleTemporaryFiles(const QString& folder, qint64 olderThanSeconds)
{
    if (folder.isEmpty())
        return 0;
    Fd dir(::open(enc(folder).constData(), kDirFlags));
    std::vector<DirEntry> entries;
    if (!dir.valid() || !readEntries(dir.get(), entries))
        return 0;
    struct timespec now { };
    ::clock_gettime(CLOCK_REALTIME, &now);
    const uid_t self = ::geteuid();
    int removed = 0;
    for (const DirEntry& entry : entries) {
        if ((entry.type != DT_REG && entry.type != DT_UNKNOWN) || !IsTemporaryName(entry.name))
            continue;
        struct stat st;
        // The name alone is not enough: it must be a regular file that belongs to the effective
        // user. A modification time in the future gives a negative age, which stays below any
        // limit of zero or more.
        if (::fstatat(dir.get(), entry.name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(st.st_mode) || st.st_uid != self
            || qint64(now.tv_sec) - qint64(st.st_mtim.tv_sec) < olderThanSeconds)
            continue;
        tell(Step::Remove, joined(QDir::cleanPath(folder), entry.name));
        if (::unlinkat(dir.get(), entry.name.constData(), 0) == 0)
            ++removed;
    }
    return removed;
}

void SetObserver(Observer o) { observer() = std::move(o); }

// A folder counts as inside itself, which is how CopyTreeInto refuses equal source and target.
// Links are resolved on both sides first, so a target reached through a link into the source is
// found too, even if its last parts do not exist yet.
bool IsInside(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString p = resolved(path);
    const QString f = resolved(folder);
    return p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/'));
}

} // namespace FileWork
