#pragma once

#include "PdfKit.h"

#include <QString>
#include <QStringList>

#include <functional>

// How writing pictures into one PDF file ended.
struct PdfWriteOutcome {
    enum class Result { Written, Cancelled, Failed };
    Result result = Result::Failed;
    PdfKit::Failure failure = PdfKit::Failure::None;
    QString target;
    QString picture; // the picture a failure concerns
    QString detail; // the library's words, for what has no text of its own
    WriteResult write; // how writing the file failed
    int pages = 0;

    bool written() const { return result == Result::Written; }
};

// Writes one PDF 1.4 page per picture, in order (every page of a multi-page TIFF file), each page
// the size of its picture at the resolution the file records. step(done, total) is called before
// each piece of work with a fixed total, and returning false cancels. A failure or a cancel leaves
// the target as it was; the file is replaced only when every page was written.
PdfWriteOutcome WritePdfPages(const QStringList& pictures, const QString& target,
    const std::function<bool(int done, int total)>& step = nullptr);

// The message for the user (in the interface language) of a failed outcome; empty otherwise.
QString PdfFailureText(const PdfWriteOutcome& outcome);

// A PDF path as typed: ".pdf" is added when the name has no extension.
QString WithPdfExtension(const QString& path);
