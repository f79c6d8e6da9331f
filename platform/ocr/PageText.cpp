/*
 * Turns the engine's recognition into lines of words with boxes, baselines and confidences,
 * leaving out lines that look like noise. ReadPageText walks the result word by word, gathers
 * words into a line and lines into a block, and judges a block only when it is complete, since how
 * a short line is judged depends on its neighbours. The judging rests on counts of non-blank
 * characters. LineText and PageLines then join the kept words into plain strings.
 */
#include "PageText.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <algorithm>
#include <memory>

namespace Ocr {

bool NeedsBlankBetween(const QString& before, const QString& after)
{
    if (before.isEmpty() || after.isEmpty())
        return false;
    // Two UTF-16 units are taken because a character may be a surrogate pair; only the code points
    // that touch at the join are compared.
    const QList<uint> last = before.right(2).toUcs4();
    const QList<uint> first = after.left(2).toUcs4();
    return !(IsChinese(last.last()) && IsChinese(first.first()));
}

namespace {

    // Letters, digits, Chinese characters and Chinese punctuation (a paragraph's last line may
    // be a character and its full stop); not blanks, other punctuation, rules or other signs.
    int realCharacters(const QString& text, int* all)
    {
        int real = 0;
        for (const uint c : text.toUcs4()) {
            if (QChar::isSpace(c))
                continue;
            // Added to, never reset: the caller starts the count at 0 and may sum over several
            // words.
            ++*all;
            if (QChar::isLetterOrNumber(c) || IsChinese(c))
                ++real;
        }
        return real;
    }

    int characters(const PageLine& line)
    {
        int all = 0;
        for (const PageWord& word : line.words)
            realCharacters(word.text, &all);
        return all;
    }

} // namespace

bool IsTextLine(const PageLine& line, bool inTextBlock)
{
    int all = 0, real = 0;
    double confidence = 0;
    for (const PageWord& word : line.words) {
        int count = 0;
        real += realCharacters(word.text, &count);
        all += count;
        // Weighted by length: nine characters at 90 and one at 20 give 83, not 55.
        confidence += double(word.confidence) * count;
    }
    if (all == 0)
        return false;
    const float least
        = all < kShortLine && !inTextBlock ? kLeastShortLineConfidence : kLeastLineConfidence;
    return confidence / all >= least && real >= kLeastRealShare * all;
}

PageLine WithoutUnsureSigns(PageLine line)
{
    // One letter, digit or Chinese character keeps a word, however unsure it is.
    line.words.removeIf([](const PageWord& word) {
        int all = 0;
        return realCharacters(word.text, &all) == 0 && word.confidence < kLeastSignConfidence;
    });
    return line;
}

PageText ReadPageText(tesseract::TessBaseAPI* api)
{
    PageText page;
    // Null when nothing has been recognised; the iterator belongs to the caller.
    const std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it)
        return page;
    PageLine line;
    QList<PageLine> block;
    auto endLine = [&] {
        if (!line.words.isEmpty())
            block.append(line);
        // Reset even when no word was kept, so that a box or baseline never passes to the next
        // line.
        line = PageLine();
    };
    // A block that holds a full line of text is a paragraph: its short lines (the end of the
    // paragraph, a number) are judged as full ones.
    auto endBlock = [&] {
        endLine();
        const bool textBlock = std::any_of(block.cbegin(), block.cend(),
            [](const PageLine& l) { return characters(l) >= kShortLine && IsTextLine(l); });
        for (const PageLine& l : std::as_const(block)) {
            if (!IsTextLine(l, textBlock))
                continue;
            // Signs go only after the line is judged, so they still weigh in its confidence and
            // share.
            const PageLine kept = WithoutUnsureSigns(l);
            if (!kept.words.isEmpty())
                page.lines.append(kept);
        }
        block.clear();
    };
    do {
        // Comes before the line check: endBlock resets the line and would wipe the box and
        // baseline set there.
        if (it->IsAtBeginningOf(tesseract::RIL_BLOCK))
            endBlock();
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            endLine();
            int left = 0, top = 0, right = 0, bottom = 0;
            // The engine's right and bottom lie one past the box, QRect's corners inside it: 10 to
            // 50 becomes 10 to 49, width 40.
            if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                line.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (it->Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2))
                line.baseline = QLine(x1, y1, x2, y2);
            else
                line.baseline = QLine(
                    line.box.left(), line.box.bottom(), line.box.right() + 1, line.box.bottom());
        }
        // In this loop continue still runs Next, so a skipped word cannot stall it.
        if (it->Empty(tesseract::RIL_WORD))
            continue;
        const std::unique_ptr<char[]> text(it->GetUTF8Text(tesseract::RIL_WORD));
        if (!text)
            continue;
        PageWord word;
        word.text = QString::fromUtf8(text.get()).trimmed();
        word.confidence = it->Confidence(tesseract::RIL_WORD);
        int left = 0, top = 0, right = 0, bottom = 0;
        if (word.text.isEmpty()
            || !it->BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom))
            continue;
        word.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        line.words.append(word);
    } while (it->Next(tesseract::RIL_WORD));
    // No further block start follows the last block, so it is closed here.
    endBlock();
    return page;
}

QString LineText(const PageLine& line)
{
    QString text;
    for (const PageWord& word : line.words) {
        if (NeedsBlankBetween(text, word.text))
            text += QLatin1Char(' ');
        text += word.text;
    }
    return text;
}

QStringList PageLines(const PageText& page)
{
    QStringList lines;
    for (const PageLine& line : page.lines)
        lines.append(LineText(line));
    return lines;
}

} // namespace Ocr
