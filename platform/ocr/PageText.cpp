#include "PageText.h"

#include <tesseract/baseapi.h>
#include <tesseract/resultiterator.h>

#include <memory>

namespace Ocr {

bool NeedsBlankBetween(const QString& before, const QString& after)
{
    if (before.isEmpty() || after.isEmpty())
        return false;
    const QList<uint> last = before.right(2).toUcs4();
    const QList<uint> first = after.left(2).toUcs4();
    return !(IsChinese(last.last()) && IsChinese(first.first()));
}

namespace {

    // Letters, digits and Chinese characters; not blanks, punctuation, rules or other signs.
    int realCharacters(const QString& text, int* all)
    {
        int real = 0;
        for (const uint c : text.toUcs4()) {
            if (QChar::isSpace(c))
                continue;
            ++*all;
            if (QChar::isLetterOrNumber(c))
                ++real;
        }
        return real;
    }

} // namespace

bool IsTextLine(const PageLine& line)
{
    int all = 0, real = 0;
    double confidence = 0;
    for (const PageWord& word : line.words) {
        int characters = 0;
        real += realCharacters(word.text, &characters);
        all += characters;
        confidence += double(word.confidence) * characters;
    }
    if (all == 0)
        return false;
    const float least = all < kShortLine ? kLeastShortLineConfidence : kLeastLineConfidence;
    return confidence / all >= least && real >= kLeastRealShare * all;
}

PageLine WithoutUnsureSigns(PageLine line)
{
    line.words.removeIf([](const PageWord& word) {
        int all = 0;
        return realCharacters(word.text, &all) == 0 && word.confidence < kLeastSignConfidence;
    });
    return line;
}

PageText ReadPageText(tesseract::TessBaseAPI* api)
{
    PageText page;
    const std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it)
        return page;
    PageLine line;
    auto endLine = [&] {
        if (IsTextLine(line)) {
            line = WithoutUnsureSigns(line);
            if (!line.words.isEmpty())
                page.lines.append(line);
        }
        line = PageLine();
    };
    do {
        if (it->IsAtBeginningOf(tesseract::RIL_TEXTLINE)) {
            endLine();
            int left = 0, top = 0, right = 0, bottom = 0;
            if (it->BoundingBox(tesseract::RIL_TEXTLINE, &left, &top, &right, &bottom))
                line.box = QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (it->Baseline(tesseract::RIL_TEXTLINE, &x1, &y1, &x2, &y2))
                line.baseline = QLine(x1, y1, x2, y2);
            else
                line.baseline = QLine(
                    line.box.left(), line.box.bottom(), line.box.right() + 1, line.box.bottom());
        }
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
    endLine();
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
