#pragma once

#include "AtomicFile.h"

#include <QImage>
#include <QList>
#include <QString>

#include <memory>

// Picture-file work that Qt's image writers do not cover.
namespace Imaging {

// Writes the images as one multi-page TIFF file, one uncompressed page per image in list order
// (8-bit grey for grey images, 24-bit RGB for all others). The file is built in an unnamed
// temporary file beside the target and renamed over it only when every page was written, so a
// failure, or a kill, leaves the old file as it was and nothing else. An empty list gives an
// empty file.
WriteResult WriteMultiPageTiff(const QString& path, const QList<QImage>& pages);

// Writes a multi-page TIFF file one page at a time, so that a caller never holds more than the
// page it is writing. Pages are stored as WriteMultiPageTiff stores them. The file is built in an
// unnamed temporary file beside the target; Commit() renames it over the target, Abort() (or the
// destructor, when nothing was committed) drops it and leaves the target as it was. The first
// failure sticks: later pages are not written and Commit() returns it. Committing without a page
// gives an empty file.
class TiffPageWriter {
public:
    // pageCount, when known, is stored in each page's page-number tag; 0 for unknown.
    explicit TiffPageWriter(const QString& path, int pageCount = 0);
    ~TiffPageWriter();
    TiffPageWriter(const TiffPageWriter&) = delete;
    TiffPageWriter& operator=(const TiffPageWriter&) = delete;

    // Appends the image as the next page; false once any write has failed.
    bool Append(const QImage& page);
    WriteResult Commit();
    void Abort();

    int PagesWritten() const;
    // The first failure so far (success while none).
    WriteResult Result() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The number of pages of a TIFF file; 0 when it is not a readable TIFF file.
int TiffPageCount(const QString& path);

// Writes target as a TIFF file whose page pageIndex is the image and whose other pages are the
// pages of the source TIFF file, read and stored again losslessly (bilevel as CCITT G4, the rest
// deflated). Written through a temporary file: a failure, also a source page that cannot be read,
// leaves target as it was. Source and target may be the same file.
WriteResult WriteTiffReplacingPage(
    const QString& source, int pageIndex, const QImage& page, const QString& target);

enum class TurnResult {
    Turned,
    NotLoaded, // the file could not be read as a picture; it was left alone
    Incomplete, // the file holds less than its whole picture (cut short); it was left alone
    WriteFailed // the turned picture could not be written; the file is as it was
};

// What a turn does with a file that reads incomplete: leave it alone, or write what was read.
enum class IncompleteFile { Refuse, Turn };

// Turns a picture file a quarter turn, clockwise or counter-clockwise, and writes it back in the
// format it is in (a PNG stays PNG, alpha included; JPEG at quality 95), or under target when one
// is given (a name with the same extension). The picture is read upright (an EXIF orientation is
// applied) and written without the tag. In a TIFF file only the first page is turned and the
// other pages are kept. A file that does not hold its whole picture is turned only when
// incomplete says so: its missing part would replace what the file holds. The file is replaced
// through a temporary file, so a failure leaves it as it was. On failure, error (when given) says
// why.
TurnResult TurnPictureFile(const QString& path, bool clockwise, QString* error = nullptr,
    IncompleteFile incomplete = IncompleteFile::Refuse, const QString& target = QString());

} // namespace Imaging
