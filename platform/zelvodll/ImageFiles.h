#pragma once

#include "ImageOps.h"

#include <QImage>
#include <QString>

// Reading and writing the device library's picture files, the format chosen by the extension.
namespace ImageFiles {

// The picture in the file: any format Qt reads, PCX, Sun raster, or a PDF file of one picture as
// this library writes it. Null when it cannot be read.
QImage Load(const QString& path, QString* error = nullptr);

// Writes the image in the format of the path's extension (bmp, jpg, jpeg, png, tif, tiff, tga,
// pcx, ras, pdf, letter case aside) under a temporary name renamed over the target. quality is the
// JPEG quality 1..100; 0 or less gives 90. Black-and-white images are written with one bit a pixel
// where the format has it (BMP, PNG, TIFF). A PDF holds one page of the image's size at its
// resolution; colour pictures go in as JPEG, the others losslessly.
bool Save(const QImage& image, ImageOps::Kind kind, const QString& path, int quality,
    QString* error = nullptr);

constexpr int DefaultJpegQuality = 90;

} // namespace ImageFiles
