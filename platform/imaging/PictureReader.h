#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// The one way the programs read a picture file a user gives them: opened, printed, composed, put
// into a PDF, inserted as an answer, shown in a strip, turned. Every read makes the checks that
// keep hostile files from costing seconds or gigabytes (Imaging::WorthDecoding), keeps to the
// image reader's allocation limit before a pixel is decoded, shows the picture upright (an
// orientation tag applied) and says whether the file held the whole picture. Safe on any thread.
namespace Imaging {

enum class ReadFailure {
    None,
    Unreadable, // missing, no picture a reader of the programs takes, refused by the checks, broken
    TooLarge, // beyond the allocation limit the programs keep (QImageReader::allocationLimit)
    NoMemory, // the memory for the picture could not be had
};

// What a picture file's header says, nothing decoded.
struct PictureInfo {
    ReadFailure failure = ReadFailure::Unreadable;
    QSize size; // upright; invalid where the reader cannot tell it before decoding
    QByteArray format; // the reader's name for it ("jpeg", "png", "tiff"...)
    bool storedTurned = false; // stored a quarter turn from upright (its stored size is transposed)
    bool storedUpright = true; // no orientation tag changes it
    bool ok() const { return failure == ReadFailure::None; }
};

struct ReadOptions {
    // The upright size wanted; a picture read smaller is scaled smoothly, where its reader can
    // while decoding. Empty for the picture at its own size.
    QSize scaledTo;
    // The page of a multi-page file (TIFF), from 0.
    int page = 0;
    // Colour JPEG pictures as Format_RGB888, three bytes a pixel (the device library's own
    // format), not as Qt's readers give them (Format_RGB32).
    bool packedRgb = false;
    // An image the caller no longer needs: a picture of its size and format is decoded into its
    // memory, which costs none of the page faults of fresh memory.
    QImage recycle;
};

struct PictureRead {
    QImage image; // null when it was not read
    ReadFailure failure = ReadFailure::Unreadable;
    // Whether the file held the whole picture (false: the image shows as much as could be read,
    // the rest filled by the reader). Judged for reads of the first page at its own size.
    bool complete = true;
    QByteArray format;
    QString error; // why it was not read, for a log line
    bool ok() const { return failure == ReadFailure::None; }
};

// ok() once the checks pass and a reader takes the file (and has the page, from 0); the size is
// invalid where the reader can tell it only by decoding.
PictureInfo InspectPicture(const QString& path, int page = 0);
PictureRead ReadPicture(const QString& path, ReadOptions options = {});
// A picture held in memory (one embedded in another file), read the same way.
PictureRead ReadPictureData(const QByteArray& bytes, const ReadOptions& options = {});

// Which file a path names and which version of it: device, inode, size, and the times of its
// last write and last change to the nanosecond. A file replaced (renamed over) or written since
// has another; empty for a file that cannot be looked at.
QByteArray FileVersion(const QString& path);

// A new image for a whole picture. A large one asks the system for huge pages, so filling it takes
// a few dozen page faults instead of thousands (on a 12 MP page that is most of the time a fresh
// image costs). Its pixels are not initialised.
QImage NewPictureImage(const QSize& size, QImage::Format format);

} // namespace Imaging
