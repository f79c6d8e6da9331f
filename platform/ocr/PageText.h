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

// Words the engine is less sure of than this (0-100) are dropped: on a page with nothing to read
// it still finds "words" in specks and shadows, and those score far below real text.
constexpr float kLeastWordConfidence = 40;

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

// The page the engine has just recognised; words below kLeastWordConfidence and lines left
// without words are not taken.
PageText ReadPageText(tesseract::TessBaseAPI* api);

// A line's words joined: one blank between words, none between two Chinese characters.
QString LineText(const PageLine& line);

// Every line's text, in reading order.
QStringList PageLines(const PageText& page);

} // namespace Ocr
