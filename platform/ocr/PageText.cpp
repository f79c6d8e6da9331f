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

PageText ReadPageText(tesseract::TessBaseAPI* api)
{
    PageText page;
    const std::unique_ptr<tesseract::ResultIterator> it(api->GetIterator());
    if (!it)
        return page;
    PageLine line;
    auto endLine = [&] {
        if (!line.words.isEmpty())
            page.lines.append(line);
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
        if (word.text.isEmpty() || word.confidence < kLeastWordConfidence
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
