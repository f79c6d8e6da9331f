#pragma once

#include "AtomicFile.h"

#include <QSize>
#include <QString>

#include <memory>

// JPEG files read and written one row at a time, so a picture of any height passes through a few
// rows of memory. Rows are 24-bit RGB, packed (width x 3 bytes).
namespace Imaging {

// Reads a JPEG file's rows top to bottom as stored (no orientation tag applied); grey pictures
// come as RGB rows too. Pictures libjpeg cannot give as RGB (CMYK) are refused by open().
class JpegRowReader {
public:
    explicit JpegRowReader(const QString& path);
    ~JpegRowReader();
    JpegRowReader(const JpegRowReader&) = delete;
    JpegRowReader& operator=(const JpegRowReader&) = delete;

    // Reads the header and starts decoding; false when the file is no JPEG that can be read so.
    bool open();
    QSize size() const;
    // The next row into row (size().width() x 3 bytes); false when the file cannot be decoded
    // further or every row has been read. A file cut short gives grey rows where data is
    // missing, as Qt's reader does.
    bool readRow(unsigned char* row);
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
