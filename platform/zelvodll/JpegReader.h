#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG file's bytes straight into the library's own pixel formats: RGB888 for colour,
// Grayscale8 for grey, with the resolution of the JFIF header. Null for what it leaves to Qt's
// reader: CMYK files, files carrying Exif data (which may turn the picture), broken files.
QImage ReadJpeg(const QByteArray& bytes);
