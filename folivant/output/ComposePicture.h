#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// Reading the pictures that are composed: their size and a small copy for the windows when they
// are dropped, and the whole picture when the files are written. Pictures are read upright (an
// orientation tag applied). Safe on any thread.
namespace ComposePicture {

enum class Check {
    Readable,
    Unreadable, // not a picture, or broken
    TooLarge, // a picture the program cannot hold (over its 1 GiB limit)
};

// The upright pixel size of the picture file, and whether it can be composed.
Check Inspect(const QString& path, QSize& size);

// The picture scaled to size; a null image when it cannot be read or the size is empty.
QImage ReadScaled(const QString& path, const QSize& size);

// The whole picture as 24-bit RGB, transparent parts on white; a null image when it cannot be
// read (also when the file changed into something too large since it was dropped).
QImage ReadWhole(const QString& path);

} // namespace ComposePicture
