#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The recognition result files, made from the recognised text: one list of lines for each picture
// page, in order.
namespace OcrExport {

enum class Format {
    None, // not exported
    Txt, // UTF-8 text
    Doc, // RTF, which word processors open under the .doc name
    Xls, // SpreadsheetML 2003, a row a line
    Pdf, // the pictures with an invisible text layer
};

// The format the result path names by the text after the last dot of the whole path, ASCII case
// ignored. No dot, or a dot only as the first character, means text; any other extension (ppt
// too, and text after a dot in a folder name) is not exported.
Format FormatForPath(const QString& path);

// The save dialog's filter, as it lists them for the user.
QString SaveFilter();

// A file name typed without an extension gets the one of the chosen filter ("… (*.doc)"); any
// other path is returned as it is.
QString WithFilterExtension(const QString& path, const QString& selectedFilter);

// The engine separates Chinese characters by blanks; a blank between two of them goes.
QString JoinChineseBlanks(const QString& line);

// Lines end with a line feed; a form feed separates the pages.
QByteArray ToText(const QList<QStringList>& pages);
// A paragraph a line, a page break between the pages; every character beyond ASCII as \uN?.
QByteArray ToRtf(const QList<QStringList>& pages);
// One worksheet: a row a line, an empty row between the pages; control characters dropped.
QByteArray ToSpreadsheetXml(const QList<QStringList>& pages);

// The bytes of a result file in a format made from text (not Pdf, not None).
QByteArray Export(Format format, const QList<QStringList>& pages);

} // namespace OcrExport
