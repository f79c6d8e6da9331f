#pragma once

#include "AtomicFile.h"

#include <QImage>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <memory>

// JPEG files read and written one row at a time, so a picture of any height passes through a few
// rows of memory. Rows are packed (no padding).
namespace Imaging {

// Reads a JPEG file's rows top to bottom as stored (no orientation tag applied), the file read a
// block at a time: the one JPEG decoder of the programs. Rows are 24-bit RGB unless setFormat()
// asks for others, grey pictures too. Pictures libjpeg cannot give as RGB (CMYK) are refused by
// open(), and so is a picture beyond the image reader's allocation limit, before anything of it is
// allocated.
class JpegRowReader {
public:
    enum class Failure { None, Unreadable, TooLarge, NotRgb };

    explicit JpegRowReader(const QString& path);
    ~JpegRowReader();
    JpegRowReader(const JpegRowReader&) = delete;
    JpegRowReader& operator=(const JpegRowReader&) = delete;

    // Before open(): colour rows as Format_RGB888 or Format_RGB32 (decoded straight into it, with
    // no conversion after); grey pictures as Format_Grayscale8 when keepGrey, else as colour.
    void setFormat(QImage::Format colour, bool keepGrey);
    // Reads the header and starts decoding; false when the file is no JPEG that can be read so.
    bool open();
    Failure failure() const;
    QSize size() const;
    QImage::Format format() const;
    // The next row into row (size().width() pixels of format()); false when the file cannot be
    // decoded further or every row has been read. A file cut short gives grey rows where data is
    // missing, as Qt's reader does.
    bool readRow(unsigned char* row);
    // The next rows, at most count; how many were read.
    int readRows(unsigned char** rows, int count);
    // After the last row, reads on to the end of the picture's data: true when the file held the
    // whole picture, its data running to the end marker within the file.
    bool finish();

    // What the header says beside the pixels, as Qt's reader takes it: the Exif orientation (1 to
    // 8, 1 when there is none), the colour profile, the comments as text keys and values, the
    // resolution in dots per metre (0 when the file records none).
    int orientation() const;
    QByteArray iccProfile() const;
    QList<QPair<QString, QString>> texts() const;
    QSize dotsPerMeter() const;
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Encodes a JPEG file of a size known in advance from rows given top to bottom, into a checked
// file. Baseline JPEG as Qt's writer makes it (the same quality scale and 2x2 chroma sampling).
class JpegRowWriter {
public:
    // dotsPerMeter: the resolution the file records; 0 records none.
    JpegRowWriter(AtomicFile& file, const QSize& size, int quality, int dotsPerMeter = 0);
    ~JpegRowWriter();
    JpegRowWriter(const JpegRowWriter&) = delete;
    JpegRowWriter& operator=(const JpegRowWriter&) = delete;

    // The next row (size.width() x 3 bytes); false once the encoder or the file has failed.
    bool writeRow(const unsigned char* row);
    // Ends the file after its last row; false when a row is missing or anything failed.
    bool finish();
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Imaging
