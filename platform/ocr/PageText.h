#pragma once

#include "ChineseText.h"

#include <QLine>
#include <QList>
#include <QRect>
#include <QString>

namespace tesseract {
class TessBaseAPI;
}

// The text the engine read on a page, in reading order, with where each word lies in the picture
// the engine was given (pixels, origin at the top left).
namespace Ocr {

// On a page with nothing to read the engine still finds "lines" in specks, shadows and scribbles;
// they score far below real text and hold few letters. Junk is judged by the line, never by the
// word: the engine scores each Chinese character as a word of its own, and a sure line holds
// characters it scores low.
//
// A line is kept when the engine is this sure of its characters together (0-100, each word
// weighed by its characters)...
constexpr float kLeastLineConfidence = 50;
// ...or this sure when it holds fewer than kShortLine characters (a few specks read as a word),
// unless its block holds a full line of text...
constexpr float kLeastShortLineConfidence = 75;
constexpr int kShortLine = 6;
// ...and when this share of its characters are letters, digits or Chinese characters.
constexpr double kLeastRealShare = 0.7;
// In a kept line, a word of neither (a rule, a speck at the line's end) is dropped below this.
constexpr float kLeastSignConfidence = 40;

struct PageWord {
    QString text;
    QRect box;
    float confidence = 0;
};

struct PageLine {
    QList<PageWord> words;
    QRect box;
    QLine baseline; // from its left end to its right end
};

struct PageText {
    QList<PageLine> lines;
};

// Whether the text between two words needs a blank: not between two Chinese characters.
bool NeedsBlankBetween(const QString& before, const QString& after);

// Whether a line as the engine read it (every word with its confidence) is text, not junk.
// inTextBlock: its block holds a full line of text.
bool IsTextLine(const PageLine& line, bool inTextBlock = false);

// The line without the signs it is unsure of (see kLeastSignConfidence).
PageLine WithoutUnsureSigns(PageLine line);

// The page the engine has just recognised: its text lines, junk lines and lines left without
// words not taken.
PageText ReadPageText(tesseract::TessBaseAPI* api);

// A line's words joined: one blank between words, none between two Chinese characters.
QString LineText(const PageLine& line);

// Every line's text, in reading order.
QStringList PageLines(const PageText& page);

} // namespace Ocr
