#pragma once

#include <QImage>
#include <QString>

// Writes an edited picture to a file in the format its extension names, through a temporary file
// renamed over the target, so a failed write leaves an existing file exactly as it was. A path
// without an extension, or with one no image writer knows, fails.
// When the target is a TIFF file and pagesFrom (the picture's own file) is a TIFF file of several
// pages, the picture becomes the first page and the other pages are kept.
bool WritePictureFile(const QImage& image, const QString& target, const QString& pagesFrom,
    QString* error = nullptr);
