#pragma once

#include <QByteArray>
#include <QString>

namespace Imaging {

// Whether a picture file holds its whole picture, judged from the file's own structure without
// decoding it. A file cut short (a copy or a capture still writing it) is what this tells apart:
// where a format's reader shows such a file as far as it goes, with no word, its structure must
// run to the picture's end. JPEG: its segments and coded data reach the end-of-image marker. BMP:
// its rows are all there (run-length coded ones reach the end of the picture). GIF: the coded data
// of the first frame, the one shown, ends within the file. XBM: every byte of the picture is
// written. Other formats, whose readers refuse a file cut short (PNG, TIFF, PNM, WebP, ICO, TGA
// with its footer...), count as complete, and so do files that are no picture at all.
bool PictureFileIsComplete(const QString& path);
bool PictureBytesAreComplete(const QByteArray& bytes);
bool PictureDataIsComplete(const uchar* data, qint64 size);

} // namespace Imaging
