#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>

namespace Imaging {
class JpegRowReader;
}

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

// A picture read row by row as 24-bit RGB, transparent parts on white, upright. A JPEG file stored
// upright (the usual camera picture) is decoded as its rows are taken, so only a few rows of it
// are ever in memory; any other picture is read whole once and handed out a band at a time.
class RowReader {
public:
    enum class Status {
        Ready,
        Unreadable, // not a picture, broken, or too large for the program
        NoMemory, // the memory for the picture could not be had
    };

    explicit RowReader(const QString& path);
    ~RowReader();
    RowReader(const RowReader&) = delete;
    RowReader& operator=(const RowReader&) = delete;

    Status open();
    QSize size() const { return pictureSize; }
    // The next row (size().width() x 3 bytes), valid until the next call; null when the picture
    // has no more rows or cannot be read further.
    const uchar* nextRow();

private:
    bool nextBand();

    QString path;
    QSize pictureSize;
    int row = 0;
    std::unique_ptr<Imaging::JpegRowReader> jpeg;
    QByteArray jpegRow;
    QImage whole; // a picture that is not decoded row by row
    QImage band; // rows of it as 24-bit RGB
    int bandTop = 0;
};

} // namespace ComposePicture
