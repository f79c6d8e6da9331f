#pragma once

#include <QByteArray>
#include <QString>

// Why a write failed, in the terms a user can act on.
enum class WriteFailure {
    None,
    DiskFull, // no space, quota or file size limit reached
    NoPermission, // the folder or file may not be written (also a read-only file system)
    UnsupportedFormat, // no writer for the file's format (set by the encoding caller)
    Failed, // anything else; detail says what
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    // The system's own words, for logs and for failures without a kind of their own.
    QString detail;

    bool ok() const { return failure == WriteFailure::None; }
    explicit operator bool() const { return ok(); }
    static WriteResult success() { return {}; }
    static WriteResult failed(WriteFailure failure, const QString& detail)
    {
        return { failure, detail };
    }
    // The failure an errno value stands for.
    static WriteResult fromErrno(int errorNumber, const QString& what);
};

// Replaces a file as a whole or not at all. The new content goes into an unnamed temporary file
// in the target's folder (a named one only where the file system has no unnamed files), written
// without a buffer so every count and error is seen at once; commit() flushes it to the disk and
// renames it over the target. The first failure sticks: later writes do nothing, and commit()
// returns it and leaves the target as it was. A file not committed is dropped, also when the
// process is killed. A symbolic link as target keeps its link: the file it points at is replaced.
// The permissions of an existing target carry over.
class AtomicFile {
public:
    explicit AtomicFile(const QString& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    // Writes at the current position; every byte or a failure.
    bool write(const char* data, qint64 size);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), bytes.size()); }
    // For writers that go back (file directories written last): positions within what was written.
    bool seek(qint64 position);
    qint64 position() const { return pos; }
    qint64 size() const { return end; }
    // Reads back what was written, at the current position; -1 on failure.
    qint64 read(char* data, qint64 size);
    // Marks the write failed for a reason found by the caller (an encoder that gave up).
    void fail(const WriteResult& reason);

    // Flushes, then renames over the target. Returns the first failure of the whole write.
    WriteResult commit();
    // Drops the new content; the target stays as it was.
    void discard();

    const WriteResult& result() const { return state; }

private:
    bool failWithErrno(const QString& what);

    QString target;
    QString folder;
    QString tempName; // set while a named temporary file exists
    int fd = -1;
    bool unnamed = false;
    qint64 pos = 0;
    qint64 end = 0;
    WriteResult state;
};

// The whole of bytes as the file's new content, through an AtomicFile.
WriteResult WriteFileAtomically(const QString& path, const QByteArray& bytes);

// Every temporary file the programs make beside a user's files is named NewTemporaryName(): a
// leading dot, the marker "folivant-part-" and 16 random lower-case hexadecimal digits, a form
// no user picks. IsTemporaryName matches exactly that form, so a clean-up of what a killed write
// left never takes a user's file for ours.
QString NewTemporaryName();
bool IsTemporaryName(const QByteArray& name);

// A write past the process's file size limit (ulimit -f) raises SIGXFSZ, which ends the process
// and loses what it holds. Every program calls this first: the write then fails with EFBIG and is
// reported like a full disk.
void IgnoreFileSizeSignal();
