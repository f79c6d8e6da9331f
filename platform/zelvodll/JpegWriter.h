#pragma once

#include "AtomicFile.h"

#include <QImage>
#include <QString>

// Encodes the image as a baseline JPEG (4:2:0 for colour, as cjpeg does) straight from its own
// rows into the file, a block of output at a time: no full-size copy of the picture or of the
// encoded file is made. Grey images give one-channel files. The resolution goes into the JFIF
// header in dots per inch. False with the reason when the encoder or the file gave up.
bool WriteJpeg(const QImage& image, int quality, AtomicFile& file, QString* error = nullptr);
