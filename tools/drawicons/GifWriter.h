// A small GIF89a writer for looping animations, since Qt reads GIF but cannot write it.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

// Encodes the frames (all of one size) as a looping animation, delayMs between frames. Pixels with
// alpha below 128 become transparent. Returns an empty array when the frames differ in size or
// use more than 255 distinct colours.
QByteArray encodeGif(const QList<QImage>& frames, int delayMs);
