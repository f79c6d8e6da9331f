#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Picture type ids by file extension (1 bmp, 2 gif, 3 jpg/jpeg, 4 png, 5 ico, 6 tif/tiff, 7 tga,
// 8 pcx, 9 wbmp, 10 wmf/emf, 11 j2k, 12 jbg, 13 jp2, 14 jpc/j2c, 15 pgx, 16 pnm/pgm/ppm, 17 ras).
// An unknown extension gives 0; a path without a usable extension (no dot, or the dot first or
// last) gives 1. The extension in path is lower-cased in place.
int GetImageTypeFromExtension(QString& path);

// Loads a picture as an uncompressed 24-bit BMP file in memory (bottom-up rows padded to four
// bytes). Fills the picture's width, height, its bit depth before the conversion and the byte
// size of the result; an empty result when the picture cannot be loaded.
QByteArray LoadImageAsBmp(
    const QString& path, int& width, int& height, int& bitDepth, int& byteSize);
// As LoadImageAsBmp, but the width is cut down to a multiple of 8 and the rows carry no padding.
QByteArray LoadImageAsBmpWidth8(
    const QString& path, int& width, int& height, int& bitDepth, int& byteSize);
// The picture through LoadImageAsBmp; a null image for a failed load or a bit depth other than
// 1, 8, 24 or 32.
QImage LoadImageAsQImage(const QString& path);
