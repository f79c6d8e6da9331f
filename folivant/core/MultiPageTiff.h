#pragma once

#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>

// Writes the page pictures as one multi-page TIFF file, one uncompressed page per picture in list
// order, each page being the picture as a JPEG round trip gives it back. True when every page was
// written; on false the file at path is as it was before. An empty list gives an empty file.
bool WriteMultiPageTiff(const QString& path, const QList<QPixmap>& pages);

// A page as it is stored in a multi-page TIFF file: the picture after a JPEG round trip. A null
// image when the page is null or the round trip fails. Safe on any thread.
QImage PageJpegRoundTrip(const QImage& page);
