#pragma once

#include <QByteArray>
#include <QImage>

// Reads back the picture of a one-picture PDF page as PdfKit writes it: the first image object
// (8-bit grey or RGB, JPEG or Flate), with the resolution its page gives it. Null for anything
// else; never reads past the bytes given.
QImage ReadPdfImage(const QByteArray& pdf);
