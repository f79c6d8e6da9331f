#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// What the PDF writer needs to know of a picture file before it decodes anything: its format, its
// size and the resolution it records. A resolution of 0 means the file records none.
namespace PictureHeaders {

enum class Kind { Unknown, Jpeg, Png, Bmp, Tiff, Other };

struct Dpi {
    double x = 0;
    double y = 0;
    bool isSet() const { return x > 0 && y > 0; }
};

// The format by the file's first bytes; Other for anything else Qt may still read.
Kind Sniff(const QByteArray& head);

// A JPEG's resolution: the JFIF density, else the Exif resolution of its first picture.
Dpi JpegDpi(const QByteArray& jpeg);

// How many bytes of a JPEG come before its compressed picture data: everything up to the end of
// the first scan header. 0 when the bytes given do not reach it (or are no JPEG).
qsizetype JpegHeaderLength(const QByteArray& jpeg);

// A PNG file's resolution (pHYs in metres), from its header chunks.
Dpi ReadPngDpi(QIODevice& file);

// The resolution in a BMP file's info header (pixels per metre).
Dpi BmpDpi(const QByteArray& head);

// The number of pages of a TIFF file (0 when libtiff cannot read it) and the resolution of one
// page (0-based).
int TiffPageCount(const QString& path);
Dpi TiffDpi(const QString& path, int page);

} // namespace PictureHeaders
