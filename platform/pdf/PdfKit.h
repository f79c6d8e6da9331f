#pragma once

#include "AtomicFile.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <functional>
#include <memory>

// Writes PDF files whose pages hold pictures, in the manner of a PDF kit's object interface: set a
// parameter, open a file, load an image, begin a page, fit the image, close the image, end the
// page, close the file. JPEG files go in as they stand; other pictures are stored losslessly
// (Flate). The output path is checked when the file is opened and the document is written when it
// is closed (under a temporary name renamed over the target), so an unfinished document never
// replaces a file. Picture files are read again, one at a time, while the document is written, so
// memory holds the headers of all pages and the pixels of one. Errors never escape as exceptions:
// the failing call reports it and lastError() says why. One object is used by one thread at a time.
class PdfKit {
public:
    enum class Failure {
        None,
        Output, // the file cannot be written (lastWriteResult says why)
        Picture, // a picture file cannot be read (lastErrorPicture names it)
        PictureTooLarge, // a picture too large to hold in memory (lastErrorPicture)
        PictureChanged, // a picture file changed before its data was written (lastErrorPicture)
        Cancelled, // the write progress asked to stop
        Other,
    };

    PdfKit();
    ~PdfKit(); // a document still open is dropped, the target left as it was
    PdfKit(const PdfKit&) = delete;
    PdfKit& operator=(const PdfKit&) = delete;

    // "compatibility" with "1.3" .. "1.7" sets the version the file declares (1.4 by default).
    // False for an unknown parameter or value.
    bool setParameter(const QString& key, const QString& value);

    // Starts a document for the path. -1 when the path cannot be written, else 1.
    int openFile(const QString& path);

    // The number of pictures in a picture file: the pages of a TIFF file, 1 for other pictures,
    // 0 when the file is no picture that can be read.
    static int pageCount(const QString& path);

    // Loads a picture file. type "auto" (or "jpeg", "png", "bmp", "tiff") detects the format from
    // the content; the option "page=N" picks page N (from 1) of a multi-page file. Returns an
    // image id >= 1, or -1 when the picture cannot be read. The page size follows the resolution
    // the file records; a file that records none counts as 72 dots per inch: one pixel, one point.
    int loadImage(const QString& type, const QString& path, const QString& options = QString());
    // Loads a picture from memory: stored as JPEG with the given quality (1..100), or losslessly
    // when the quality is 0. Its resolution is the image's own.
    int loadImage(const QImage& image, int jpegQuality = 0);

    // Starts a page of the size in points (1/72 inch). False when no document is open.
    bool beginPageExt(double width, double height, const QString& options = QString());
    // Places the image with its lower-left corner at (x, y), at its natural size (pixels at its
    // resolution). The option "adjustpage" also sizes the page to the image. A page larger than
    // 14,400 points (the limit of the format) is scaled down to fit, image with it.
    bool fitImage(int image, double x, double y, const QString& options = QString());
    void closeImage(int image);
    bool endPageExt(const QString& options = QString());

    // Called while close() writes, before the data of each picture file: how many are written and
    // how many there are. Returning false stops the write; the target stays as it was.
    void setWriteProgress(std::function<bool(int done, int total)> progress);

    // Writes the document and ends it. False when nothing was open or writing failed.
    bool close();

    bool isOpen() const;
    QString lastError() const;
    Failure lastFailure() const;
    // The picture file the last failure concerns; empty when it concerns none.
    QString lastErrorPicture() const;
    // How writing the file failed, when it did.
    WriteResult lastWriteResult() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
