#pragma once

#include <QString>
#include <QStringList>

struct PicDataItem;
struct PicPropertyFlags;

// The picture files of one folder, by name: "*.jpg", "*.jpeg", "*.bmp", "*.png" and "*.tif" in any
// case; the folder's own regular files only (no sub-folders, no hidden files, no symbolic links,
// nothing else that is not a regular file). Newest modification first, equal times by name.
// Reads directory entries only; no file is opened. A missing or unreadable folder gives nothing.
// A name that is not valid UTF-8 (GBK from a Windows archive) could not be opened again under any
// name the program holds: such pictures are left out, and unshown, when given, gets their count.
QStringList ListPictureFileNames(const QString& folder, int* unshown = nullptr);

// The sub-folders of folder as the folder tree shows them: directories only, no hidden ones, no
// symbolic links, sorted by a plain, case-sensitive comparison of their characters. Folders whose
// names are not valid UTF-8 are left out; unshown, when given, gets their count.
QStringList ListSubFolderNames(const QString& folder, int* unshown = nullptr);

// True when the last 10 characters are ".zelvodata" (case-sensitive).
bool IsSideFilePath(const QString& path);

// The list's question-kind and property filter for a record read from a side file. kindFilter[k]
// holds k when kind k is shown, 5 when not. The property filter applies only while
// propertyFilterOn, and only to kinds other than 0 and 4: the record's Conquered must equal the
// wanted one, and when any of Difficult, Wrong, Typical, SpecialAttention is wanted the record
// must carry at least one of those wanted.
bool RecordPassesFilters(const PicDataItem& record, const int kindFilter[5], bool propertyFilterOn,
    const PicPropertyFlags& wanted);
