#pragma once

#include "PageText.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

struct Pix;

// A PDF file of pictures with their recognised text laid invisibly over them, so that a viewer
// finds and selects the words where they stand. The text uses a font without glyphs (the
// engine's pdf.ttf): every character has the same width and each word is stretched over its
// place. Chinese characters of a line stand together without blanks, so a search finds a phrase.
// Written page by page; every write is checked.
namespace Ocr {

// A page's picture as a PDF image object: its dictionary (without the length) and its data.
struct PageImage {
    QByteArray dictionary;
    QByteArray data;
    int width = 0;
    int height = 0;
};

// The picture ready to embed. A JPEG file given as jpegFile, whose pixels the picture holds
// unchanged, is embedded as its own bytes; otherwise a picture read from a JPEG file (lossy) is
// stored as JPEG, and any other losslessly. Empty data when it cannot be encoded.
PageImage EncodePageImage(Pix* picture, const QString& jpegFile, bool lossy);

class SearchablePdf {
public:
    // The file is created at once; font is the glyphless font file.
    SearchablePdf(const QString& path, const QString& font);
    ~SearchablePdf();
    SearchablePdf(const SearchablePdf&) = delete;
    SearchablePdf& operator=(const SearchablePdf&) = delete;

    // False once anything failed (the font unreadable, a write refused).
    bool isGood() const { return good; }

    // Adds a page showing the picture at dpi with the text over it (coordinates in the picture's
    // pixels).
    bool addPage(const PageImage& picture, int dpi, const PageText& text);

    // Writes the page tree, the cross-reference table and the trailer, and closes the file.
    bool finish();

private:
    int reserveObject();
    bool beginObject(int number);
    bool write(const QByteArray& bytes);
    bool writeStream(int number, const QByteArray& dictionary, const QByteArray& data);
    bool writeFont(const QByteArray& fontFile);

    QFile file;
    bool good = true;
    qint64 written = 0;
    QList<qint64> offsets; // of object n at n - 1; -1 until written
    QList<int> pages;
    int catalogObject = 0;
    int pagesObject = 0;
    int fontObject = 0;
};

// The content of a page's text layer in PDF operators: pageHeight and scale (points per pixel)
// turn picture pixels into page points.
QByteArray TextLayer(const PageText& text, double pageHeight, double scale);

} // namespace Ocr
