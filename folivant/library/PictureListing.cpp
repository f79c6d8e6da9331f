/*
 * Lists a folder's pictures and sub-folders straight from the directory and decides which records
 * a list shows. Both listings follow one path: skip dot names, settle the entry's type, drop and
 * count names that do not survive decoding, then sort what is left. Stat calls take the raw entry
 * name relative to the open directory, so they work for undecodable names too. The path and record
 * checks use only their arguments, and no state outlives a call.
 */
#include "PictureListing.h"

#include "PicDataItem.h"

#include <QFile>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace {

// The dot is part of each suffix, so "scan.JPG" matches while "scanjpg" and "scan.tiff" do not.
const char* const PictureSuffixes[] = { ".jpg", ".jpeg", ".bmp", ".png", ".tif" };

bool HasPictureSuffix(const QString& name)
{
    for (const char* suffix : PictureSuffixes)
        if (name.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    return false;
}

struct Found {
    QString name;
    qint64 seconds;
    qint64 nanoseconds;
};

// A name the file system holds that does not come back from decoding (not valid UTF-8).
bool Undecodable(const char* raw, const QString& decoded)
{
    return QFile::encodeName(decoded) != QByteArray(raw);
}

} // namespace

QStringList ListPictureFileNames(const QString& folder, int* unshown)
{
    // readdir and fstatat directly: one lstat per candidate and no time-zone conversion, so a
    // folder of thousands of pictures lists about as fast as the directory can be read.
    QStringList names;
    // Zeroed before the early returns, so the caller reads 0 even for an empty or unreadable
    // folder.
    if (unshown)
        *unshown = 0;
    if (folder.isEmpty())
        return names;
    const QByteArray encodedFolder = QFile::encodeName(folder);
    DIR* dir = ::opendir(encodedFolder.constData());
    if (!dir)
        return names;
    const int dirFd = ::dirfd(dir);
    std::vector<Found> found;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.') // hidden, and "." and ".."
            continue;
        // Some file systems report DT_UNKNOWN; such entries stay in and the stat below decides.
        if (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN)
            continue;
        const QString name = QFile::decodeName(raw);
        // The name test goes first, so files of other kinds cost no stat call.
        if (!HasPictureSuffix(name))
            continue;
        struct stat st;
        if (::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        // A name that does not survive decoding could never be opened again under it.
        if (Undecodable(raw, name)) {
            if (unshown)
                ++*unshown;
            continue;
        }
        found.push_back({ name, qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec) });
    }
    ::closedir(dir);

    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.seconds != b.seconds)
            return a.seconds > b.seconds;
        if (a.nanoseconds != b.nanoseconds)
            return a.nanoseconds > b.nanoseconds;
        // Names within a folder differ, so this leaves no ties and the order is the same on each
        // listing.
        return a.name < b.name;
    });
    names.reserve(int(found.size()));
    for (Found& f : found)
        names.append(std::move(f.name));
    return names;
}

QStringList ListSubFolderNames(const QString& folder, int* unshown)
{
    QStringList names;
    if (unshown)
        *unshown = 0;
    if (folder.isEmpty())
        return names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.') // hidden, and "." and ".."
            continue;
        // Only an unknown type costs a stat call here; a known non-folder is dropped by the first
        // condition.
        if (entry->d_type != DT_DIR) {
            struct stat st;
            // A link to a folder is not walked.
            if (entry->d_type != DT_UNKNOWN || ::fstatat(dirFd, raw, &st, AT_SYMLINK_NOFOLLOW) != 0
                || !S_ISDIR(st.st_mode))
                continue;
        }
        const QString name = QFile::decodeName(raw);
        if (Undecodable(raw, name)) {
            if (unshown)
                ++*unshown;
            continue;
        }
        names.append(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool IsSideFilePath(const QString& path)
{
    return path.endsWith(QLatin1String(".zelvodata"), Qt::CaseSensitive);
}

bool RecordPassesFilters(const PicDataItem& record, const int kindFilter[5], bool propertyFilterOn,
    const PicPropertyFlags& wanted)
{
    const int kind = record.QuestionType;
    // Kinds outside 0 to 4 have no slot in kindFilter: they skip this test but still meet the
    // property filter. With kindFilter[2] at 5, a record of kind 2 stops here.
    if (kind >= 0 && kind <= 4 && kindFilter[kind] != kind)
        return false;
    if (!propertyFilterOn || kind == 0 || kind == 4)
        return true;
    if (record.Flags.Conquered != wanted.Conquered)
        return false;
    const bool anyWanted
        = wanted.Difficult || wanted.Wrong || wanted.Typical || wanted.SpecialAttention;
    if (!anyWanted)
        return true;
    // With Wrong and Typical wanted and Conquered not, an unconquered record flagged only Typical
    // passes; one flagged only Difficult fails.
    return (wanted.Difficult && record.Flags.Difficult) || (wanted.Wrong && record.Flags.Wrong)
        || (wanted.Typical && record.Flags.Typical)
        || (wanted.SpecialAttention && record.Flags.SpecialAttention);
}
