#pragma once

#include <QByteArray>

class QImageReader;

// Checks made before a picture file is handed to a decoder.
namespace Imaging {

// Whether a Qt image reader is to decode its picture: not an MNG (whatever the file's name), and
// no more picture than the file can hold where the header says how much (TGA, JPEG, GIF, BMP). Qt's
// readers allocate and fill a claimed picture from whatever bytes there are: seconds of work for a
// few hundred bytes. Asks the reader for its format, so the reader picks its handler here.
bool WorthDecoding(QImageReader& reader);

// Whether a JPEG file of fileSize bytes that starts with head can hold the coded data of the
// picture its frame header declares. Huffman coding spends at least two bits on each 8x8 block of
// a sequential picture (its DC code and end of block) and one on each block of a progressive one
// (its first DC scan), so a real picture, however plain, is never refused. True where head does not
// reach a frame header, or the coding has no such floor (arithmetic, lossless).
bool JpegDataFits(const QByteArray& head, qint64 fileSize);

// Enough for the segments before a JPEG frame header in camera and phone files.
constexpr qint64 JpegHeadBytes = 256 * 1024;

// Enough for a GIF's header, colour table and the extensions before its first frame.
constexpr qint64 GifHeadBytes = 64 * 1024;

// Whether a GIF file of fileSize bytes that starts with head can give the pixels its screen and
// first frame claim (a screen side of 0 is the first frame's offset and size). Qt's reader fills
// the whole screen whatever the data; LZW spends at least two bits on each code and a code stands
// for at most 4096 pixels, so a real picture, however plain, is never refused. True where head is
// no GIF or does not reach the first frame's descriptor.
bool GifDataFits(const QByteArray& head, qint64 fileSize);

// Whether a BMP file of fileSize bytes that starts with head holds at least half the rows its
// header claims, where they are stored plain (Qt's reader shows a file cut shorter than its rows
// as far as it goes). True where head is no BMP or its rows are run-length coded.
bool BmpDataFits(const QByteArray& head, qint64 fileSize);

} // namespace Imaging
