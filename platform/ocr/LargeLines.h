#pragma once

#include "PageText.h"

struct Pix;

namespace tesseract {
class ETEXT_DESC;
}

// Lines printed far larger than the engine reads best (a bold heading of 72-120 pixels): the
// engine's page layout breaks their characters apart, and reads pieces of them, or other
// characters. Read again as one line from a reduced copy of its band, such a line comes out whole.
namespace Ocr {

// A line at least this high (pixels of the picture the engine read) is read again...
constexpr int kLargeLineHeight = 80;
// ...with its band reduced to this height of text.
constexpr int kReducedLineHeight = 48;

// Reads the large lines of a page again, each band of lines lying side by side as one line, and
// takes the new reading where the engine is surer of it. The engine has just recognised page
// (from read) and page holds what it read; the engine is left in automatic page segmentation.
void ReadLargeLinesAgain(
    tesseract::TessBaseAPI* api, Pix* read, tesseract::ETEXT_DESC* monitor, PageText* page);

} // namespace Ocr
