#pragma once

#include "AtomicFile.h"

#include <QImage>
#include <QList>
#include <QString>

// Picture-file work that Qt's image writers do not cover.
namespace Imaging {

// Writes the images as one multi-page TIFF file, one uncompressed page per image in list order
// (8-bit grey for grey images, 24-bit RGB for all others). The file is built in an unnamed
// temporary file beside the target and renamed over it only when every page was written, so a
// failure, or a kill, leaves the old file as it was and nothing else. An empty list gives an
// empty file.
WriteResult WriteMultiPageTiff(const QString& path, const QList<QImage>& pages);

// The number of pages of a TIFF file; 0 when it is not a readable TIFF file.
int TiffPageCount(const QString& path);

// Writes target as a TIFF file whose page pageIndex is the image and whose other pages are the
// pages of the source TIFF file, read and stored again losslessly (bilevel as CCITT G4, the rest
// deflated). Written through a temporary file: a failure, also a source page that cannot be read,
// leaves target as it was. Source and target may be the same file.
WriteResult WriteTiffReplacingPage(
    const QString& source, int pageIndex, const QImage& page, const QString& target);

} // namespace Imaging
