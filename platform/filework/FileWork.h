#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Copies, deletes and renames of files and folder trees. A symbolic link is never followed: it is
// copied or removed as the link itself. Trees are walked relative to folders held open, so a
// folder swapped for a link half-way cannot lead a copy or a delete somewhere else.
namespace FileWork {

// Told the number of files finished so far, between files and between the blocks of a large file;
// false cancels the job. An empty one lets the job run to its end.
using Progress = std::function<bool(int filesDone)>;

enum class Outcome {
    Done,
    Exists, // the target exists and was not to be replaced
    Missing, // the source (or what was to be removed) is not there
    Cancelled, // Progress said stop; nothing of the unfinished file is left
    Failed, // anything else
};

enum class Existing {
    Keep, // an existing target is left alone: Outcome::Exists
    Replace, // the copy goes into a temporary file that is then renamed over the target
};

// How far a copy goes before it reports Done.
enum class Flush {
    None, // the system writes it out in its own time: enough for a copy
    // The file's content and the folder entry that names it are on the disk. A move asks for
    // this before it removes a source, so a power cut cannot lose both.
    ToDisk,
};

// Copies a regular file (or a link, as a link) to target. The copy keeps the file's permission
// bits and modification time. A failed or cancelled copy leaves no partial file, and a replaced
// target stays as it was until the new content is complete and on the disk.
Outcome CopyFile(const QString& source, const QString& target, Existing existing = Existing::Keep,
    const Progress& progress = {}, int filesDone = 0, Flush flush = Flush::None);

struct TreeResult {
    int files = 0; // files and links copied
    int failed = 0; // files, links and folders that could not be copied
    bool cancelled = false;
    // The first few of those that failed, as paths below source ("" for source itself).
    QStringList failedNames;
    bool complete() const { return failed == 0 && !cancelled; }
};

// How many failed names a TreeResult keeps.
inline constexpr int kFailedNamesKept = 5;

// Copies everything in the folder source into the existing folder target. A sub-folder is created
// new (one that exists counts as failed and is not entered); files and links are never replaced
// (an existing one counts as failed). A target inside source is refused whole (one failure). With
// Flush::ToDisk every file and folder of the copy, and the folder that holds target, are on the
// disk before it returns; one that could not be flushed counts as failed.
TreeResult CopyTreeInto(const QString& source, const QString& target, const Progress& progress = {},
    Flush flush = Flush::None);

// The number of files and links below folder, at every depth, for a progress total.
int CountFiles(const QString& folder);

struct DeleteResult {
    bool deleted = false; // path is gone (also when it was not there)
    bool outside = false; // refused: path does not lie inside the root
    int failed = 0; // entries that could not be removed
};

// Deletes path with everything in it, provided it lies inside root or is root itself. Nothing
// outside root is touched: links are removed, never followed, and a link on the way to path
// refuses the delete. Read-only folders are opened up for their owner so their content can go.
DeleteResult DeleteTree(const QString& root, const QString& path);

// Renames a file or folder without ever replacing one: an existing target (even an empty
// folder) gives Outcome::Exists.
Outcome Rename(const QString& from, const QString& to);

// Removes one file or link, never a folder. Outcome::Missing when it was already gone.
Outcome RemoveFile(const QString& path);

// Whether something (a link counts as itself) exists at path.
bool Exists(const QString& path);

// The names in folder that end with suffix (all with an empty one), unsorted, read without
// looking at each entry: for many look-ups in one large folder, where asking for each missing
// name costs as much as deleting a file.
QStringList EntryNames(const QString& folder, const QString& suffix = {});

// Whether path lies inside folder (or is folder), after cleaning both and resolving the links
// of the part that exists.
bool IsInside(const QString& path, const QString& folder);

// Removes, from folder itself (not its sub-folders), the temporary files that our own writes
// leave when the process dies half-way: those named exactly as NewTemporaryName() names them
// (AtomicFile.h), regular files of this user not modified for olderThanSeconds. Anything else is
// left alone, names that earlier versions gave their temporary files included: a user may have
// named a file so. Returns how many went.
int RemoveStaleTemporaryFiles(const QString& folder, qint64 olderThanSeconds = 3600);

// For tests: told, in order, each file and folder a copy flushed to the disk and each path that
// is removed (RemoveFile, DeleteTree). Empty: nothing is told.
enum class Step { FlushFile, FlushFolder, Remove };
using Observer = std::function<void(Step step, const QString& path)>;
void SetObserver(Observer observer);

} // namespace FileWork
