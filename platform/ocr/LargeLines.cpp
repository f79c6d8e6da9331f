#include "LargeLines.h"

#include "PagePreparation.h"

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cmath>

namespace Ocr {

namespace {

    // Large lines lying side by side: the pieces the engine's page layout made of one heading.
    struct Band {
        QRect box;
        QList<int> lines; // in page order
    };

    QList<Band> largeBands(const PageText& page)
    {
        QList<Band> bands;
        for (int i = 0; i < page.lines.size(); ++i) {
            const QRect box = page.lines[i].box;
            if (box.height() < kLargeLineHeight)
                continue;
            auto beside = std::find_if(bands.begin(), bands.end(), [&](const Band& band) {
                const int shared = std::min(band.box.bottom(), box.bottom())
                    - std::max(band.box.top(), box.top()) + 1;
                return 2 * shared >= std::min(band.box.height(), box.height());
            });
            if (beside == bands.end()) {
                bands.append({ box, { i } });
            } else {
                beside->box = beside->box.united(box);
                beside->lines.append(i);
            }
        }
        return bands;
    }

    // How sure the engine is of lines together, each word weighed by its characters.
    double confidence(const QList<PageLine>& lines)
    {
        double sum = 0;
        int characters = 0;
        for (const PageLine& line : lines)
            for (const PageWord& word : line.words) {
                const int count = int(word.text.toUcs4().size());
                sum += double(word.confidence) * count;
                characters += count;
            }
        return characters > 0 ? sum / characters : 0;
    }

    // A box on the reduced band, in the page's pixels.
    QRect onPage(const QRect& box, const QRect& area, double scale)
    {
        return QRect(QPoint(area.x() + int(std::floor(box.left() / scale)),
                         area.y() + int(std::floor(box.top() / scale))),
            QPoint(area.x() + int(std::ceil((box.right() + 1) / scale)) - 1,
                area.y() + int(std::ceil((box.bottom() + 1) / scale)) - 1));
    }

    QPoint onPage(const QPoint& point, const QRect& area, double scale)
    {
        return QPoint(area.x() + int(std::lround(point.x() / scale)),
            area.y() + int(std::lround(point.y() / scale)));
    }

    // The band read as one line from its reduced copy; false when the engine was stopped or
    // found no single line of text.
    bool readBand(tesseract::TessBaseAPI* api, Pix* read, const QRect& area, int lineHeight,
        tesseract::ETEXT_DESC* monitor, PageLine* line)
    {
        Box* box = boxCreate(area.x(), area.y(), area.width(), area.height());
        const PixPtr band(pixClipRectangle(read, box, nullptr));
        boxDestroy(&box);
        if (!band)
            return false;
        const float scale = float(kReducedLineHeight) / float(lineHeight);
        const PixPtr reduced(pixScale(band.get(), scale, scale));
        if (!reduced)
            return false;
        pixCopyResolution(reduced.get(), read);
        api->SetPageSegMode(tesseract::PSM_SINGLE_LINE);
        api->SetImage(reduced.get());
        const bool recognised = api->Recognize(monitor) == 0;
        const PageText again = recognised ? ReadPageText(api) : PageText();
        api->SetPageSegMode(tesseract::PSM_AUTO);
        if (again.lines.size() != 1)
            return false;
        *line = again.lines.first();
        line->box = onPage(line->box, area, scale);
        line->baseline = QLine(
            onPage(line->baseline.p1(), area, scale), onPage(line->baseline.p2(), area, scale));
        for (PageWord& word : line->words)
            word.box = onPage(word.box, area, scale);
        return true;
    }

} // namespace

void ReadLargeLinesAgain(
    tesseract::TessBaseAPI* api, Pix* read, tesseract::ETEXT_DESC* monitor, PageText* page)
{
    const QList<Band> bands = largeBands(*page);
    const QRect picture(0, 0, pixGetWidth(read), pixGetHeight(read));
    QList<int> replaced;
    QList<QPair<int, PageLine>> readAgain; // at the place of the band's first line
    for (const Band& band : bands) {
        // A quarter of the line's height above and below, half of it at either end: the band
        // holds the strokes the page's lines cut off, and little of its neighbours.
        const int height = band.box.height();
        const QRect area
            = band.box.adjusted(-height / 2, -height / 4, height / 2, height / 4) & picture;
        PageLine line;
        if (!readBand(api, read, area, height, monitor, &line))
            continue;
        QList<PageLine> before;
        for (const int index : band.lines)
            before.append(page->lines[index]);
        if (!IsTextLine(line) || confidence({ line }) < confidence(before))
            continue;
        replaced += band.lines;
        readAgain.append({ band.lines.first(), WithoutUnsureSigns(line) });
    }
    if (readAgain.isEmpty())
        return;
    QList<PageLine> lines;
    for (int i = 0; i < page->lines.size(); ++i) {
        for (const auto& [at, line] : std::as_const(readAgain))
            if (at == i)
                lines.append(line);
        if (!replaced.contains(i))
            lines.append(page->lines[i]);
    }
    page->lines = lines;
}

} // namespace Ocr
