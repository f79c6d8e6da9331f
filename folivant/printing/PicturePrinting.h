#pragma once

#include <QStringList>
#include <functional>

class QPainter;
class QPrinter;

enum class PrintResult {
    Printed,
    Cancelled, // the progress callback asked to stop
    NotStarted, // the printer could not be opened (an unwritable file, no printer)
    Failed // the job ended in an error (a file not completely written)
};

// Called after each page with the pages done and the page count; false cancels the job.
using PrintProgress = std::function<bool(int done, int total)>;

// Prints the picture files, one a page in list order. Each picture is read upright at its own
// size, placed by PlacePictureOnPage on the painter's viewport and handed to the printer whole,
// so the printer gets every pixel; a file that cannot be read gives an empty page. A job into a
// file is written under a temporary name beside it and renamed over it only when it is complete,
// so a cancelled or failed job leaves no file behind and an older file as it was.
PrintResult PrintPictureFiles(
    QPrinter* printer, const QStringList& files, const PrintProgress& progress = {});

// Draws the pages on a painter that is already open on the printer. Returns false when the
// progress callback cancelled.
bool DrawPicturePages(QPainter& painter, QPrinter* printer, const QStringList& files,
    const PrintProgress& progress = {});

// Draws the pages of a preview: each picture is read at the size it takes on the page at the
// printer's resolution (a JPEG decoded at a fraction of its size) and drawn as it is, so the
// pages the preview records hold copies of that size, not whole pictures. The placement is the
// print's. Returns false when the progress callback cancelled.
bool DrawPreviewPages(QPainter& painter, QPrinter* printer, const QStringList& files,
    const PrintProgress& progress = {});
