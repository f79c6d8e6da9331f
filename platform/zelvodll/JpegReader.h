#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG file's bytes straight into the library's own pixel formats: RGB888 for colour,
// Grayscale8 for grey, with the resolution of the JFIF header. Null for what it leaves to Qt's
// reader: CMYK files, files carrying Exif data (which may turn the picture), broken files; and
// null for a picture larger than the image reader's allocation limit, which no reader is to try.
enum class JpegResult { Read, LeftToQt, TooLarge };
QImage ReadJpeg(const QByteArray& bytes, JpegResult* result = nullptr);
