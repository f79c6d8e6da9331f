#pragma once

#include <QByteArray>
#include <QString>

// Whether a picture file holds its whole picture. A JPEG file cut short (a copy or a capture still
// writing it) decodes without an error, its missing rows grey, so the file's own structure tells:
// its segments and its coded data must run to the end-of-image marker. Files of other formats,
// whose readers refuse them when cut short, count as complete.
bool PictureFileIsComplete(const QString& path);
bool PictureBytesAreComplete(const QByteArray& bytes);
