#pragma once

#include <QImage>
#include <QString>

// Prints one copy of a picture at its own resolution, centred on paper turned like the picture:
// A4 when the picture fits it, else A3 when that fits, else the printer's paper with the picture
// scaled down to fit. Paper margins are not added: a calibrated page prints at its true size.
namespace PagePrinter {

// To the default printer, or to the PDF file set by SetPdfOutput. False when no printer is there
// or the job could not be started.
bool Print(const QImage& image, QString* error = nullptr);

// Sends printing to a PDF file instead of the printer (an empty path undoes it).
void SetPdfOutput(const QString& path);
int JobCount();

} // namespace PagePrinter
