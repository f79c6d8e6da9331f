#pragma once

#include "AtomicFile.h"

#include <QImage>
#include <QString>

// JPEG files written from an edited picture keep the detail of camera pictures.
inline constexpr int EditedJpegQuality = 95;

// Writes an edited picture to a file in the format its extension names, through a temporary file
// renamed over the target, so a failed write leaves an existing file exactly as it was. A path
// without an extension, or with one no image writer knows, fails as an unsupported format.
// When the target is a TIFF file and pagesFrom (the picture's own file) is a TIFF file of several
// pages, the picture becomes the first page and the other pages are kept.
WriteResult WritePictureFile(const QImage& image, const QString& target, const QString& pagesFrom);

// Writes a picture in the named image format ("JPG", "PNG", "BMP", "TIFF"; empty: by the file's
// extension) at the writer's quality (-1: the writer's own), through the same temporary file and
// rename.
WriteResult WritePictureFileAs(
    const QImage& image, const QString& target, const QByteArray& format, int quality);
