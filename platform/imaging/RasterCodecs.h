#pragma once

#include <QByteArray>
#include <QImage>

// Encoders (and matching decoders) for the capture formats Qt cannot write: Truevision TGA,
// ZSoft PCX and Sun raster. Grey images (Format_Grayscale8) are kept grey where the format allows;
// every other image is written as 24-bit colour. An encoder returns an empty array for a null
// image; a decoder returns a null image for bytes it cannot read, never reads past its input.
namespace Imaging {

// Uncompressed 24-bit true-colour TGA (type 2), rows bottom-up, with the TGA 2.0 footer: the
// variant every reader knows.
QByteArray EncodeTga(const QImage& image);
// Qt's TGA reader, given only files whose pixel data is as long as their header says.
QImage DecodeTga(const QByteArray& bytes);
// Whether a TGA file of fileSize bytes that starts with header can hold the colour map and pixels
// its header declares, and the map is one a reader takes. Qt's reader reads on past the end of a
// shorter file for as many pixels as its header claims: seconds for a file of a few bytes.
bool TgaHeaderFits(const QByteArray& header, qint64 fileSize);

// PCX version 5, run-length encoded: grey as one 8-bit plane with a grey palette, colour as three
// 8-bit planes. The resolution fields carry the image's dots per inch.
QByteArray EncodePcx(const QImage& image);
QImage DecodePcx(const QByteArray& bytes);

// Sun raster, standard (uncompressed) type: grey as 8-bit with a grey colour map, colour as 24-bit
// BGR. The decoder also reads the run-length type and the RGB-ordered type.
QByteArray EncodeSunRaster(const QImage& image);
QImage DecodeSunRaster(const QByteArray& bytes);

} // namespace Imaging
