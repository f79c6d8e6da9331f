#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

class QPrinter;

// Prints pictures at their own resolution, centred on paper turned like the picture: A4 when the
// picture fits it, else A3; a picture at most 2 % larger than its paper is not scaled (its blank
// edge falls off). A printer without that paper keeps its own, and a picture larger than it is
// scaled down to fit. Paper margins are not added: a calibrated page prints at its true size.
namespace PagePrinter {

enum class Paper { A4, A3, PrinterOwn };

struct PaperChoice {
    Paper paper = Paper::A4;
    bool landscape = false;
    double scale = 1; // 1: true size; below 1: scaled down to fit the paper
};

// The paper for a picture of the size (millimetres), given which of A4 and A3 the printer has and
// its own paper (millimetres, either way round).
PaperChoice ChoosePaper(QSizeF pictureMm, bool hasA4, bool hasA3, QSizeF printerPaperMm);

// One picture, one page. Inside a job (BeginJob) the page is added to that job; otherwise it is a
// job of its own on the default printer, or in the PDF file set by SetPdfOutput. False when the
// page could not be printed (no printer, the job could not start or failed).
bool Print(const QImage& image, QString* error = nullptr);

// Pages printed until EndJob go to this printer as one job. The caller keeps the printer alive
// until EndJob. False when a job is open already or there is no printer.
bool BeginJob(QPrinter* printer);
// Ends the job; true when every page of it was printed (a job without pages prints nothing).
bool EndJob();

// Sends printing outside a job to a PDF file instead of the printer (an empty path undoes it).
void SetPdfOutput(const QString& path);
// Pages printed since the library was loaded.
int JobCount();

} // namespace PagePrinter
