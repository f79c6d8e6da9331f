#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

// Reads PDF files the programs wrote, through poppler-utils (pdfinfo, pdfimages, pdftoppm).
namespace PdfProbe {

// False when poppler-utils are not installed; the caller skips.
bool Available();

// Page sizes in points, one a page; empty when the file cannot be read.
QList<QSizeF> PageSizes(const QString& pdf);

// The pictures placed in the file, in page order.
QList<QImage> Pictures(const QString& pdf);

// One page (1-based) rendered at the resolution, in grey.
QImage RenderPage(const QString& pdf, int page, int dpi);
// The same in colour.
QImage RenderColourPage(const QString& pdf, int page, int dpi);

// The share of the picture's pixels within the distance (per channel) of the colour.
double ColourShare(const QImage& picture, QColor colour, int distance = 60);

} // namespace PdfProbe
