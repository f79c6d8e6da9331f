#pragma once

#include <QString>

// Keeps the picture editor in step with files that the folder tree and the file list rename,
// move or delete under it.
namespace ShownPicture {

// path (a file, or a folder above the shown file) now lives at newPath: the editor follows it
// and keeps its edits.
void Moved(const QString& path, const QString& newPath);
// path (a file, or a folder above the shown file) is gone: its edits are dropped unasked, since
// saving them would bring the file back.
void Deleted(const QString& path);

} // namespace ShownPicture
