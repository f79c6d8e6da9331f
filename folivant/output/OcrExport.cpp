/*
 * Turns recognised lines, grouped by page, into the bytes of a text, RTF or spreadsheet file.
 * FormatForPath chooses the format from the result path, and Export passes the pages to the
 * matching writer. Each writer sends every line through cleanLine, which drops control characters
 * and then joins Chinese text, before it adds its own escaping and page separator. The functions
 * keep no state between calls and leave writing the file to the caller.
 */
#include "OcrExport.h"

#include "ChineseText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <string>

namespace OcrExport {

namespace {

    // Only A to Z change, so the result does not depend on the locale and no other letter can turn
    // into one of an extension.
    QString asciiLower(const QString& text)
    {
        QString lower = text;
        for (QChar& c : lower)
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
                c = QChar(c.unicode() + ('a' - 'A'));
        return lower;
    }

    // Characters a result file cannot carry: C0 and C1 controls, non-characters, lone surrogates.
    bool isDropped(char32_t c)
    {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFE || c == 0xFFFF
            || (c >= 0xD800 && c <= 0xDFFF);
    }

    // Works on whole code points, so a character stored as two halves stays together. Tabs and
    // line breaks count as controls and go too, which keeps one line in one paragraph or row.
    // Joining comes last, because a dropped control could stand between a blank and its Chinese
    // neighbour.
    QString cleanLine(const QString& line)
    {
        QString out;
        out.reserve(line.size());
        for (const uint u : line.toUcs4()) {
            const char32_t c = u;
            if (!isDropped(c))
                out.append(QString::fromUcs4(&c, 1));
        }
        return JoinChineseBlanks(out);
    }

} // namespace

Format FormatForPath(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return Format::Txt;
    // For "out/report.v2.DOC" the text after the last dot is "DOC", lowered to "doc", which
    // selects Doc.
    const QString extension = asciiLower(path.mid(dot + 1));
    if (extension == QLatin1String("doc"))
        return Format::Doc;
    if (extension == QLatin1String("txt"))
        return Format::Txt;
    if (extension == QLatin1String("xls"))
        return Format::Xls;
    if (extension == QLatin1String("pdf"))
        return Format::Pdf;
    return Format::None;
}

QString SaveFilter()
{
    return QCoreApplication::translate(
        "Folivant", "Word文件 (*.doc);;文本文件 (*.txt);;Excel文件 (*.xls)");
}

QString WithFilterExtension(const QString& path, const QString& selectedFilter)
{
    // Here dots in folder names do not count, and a name whose only dot comes first, such as
    // ".notes", still gets an extension.
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty() || name.lastIndexOf(QLatin1Char('.')) > 0)
        return path;
    // The first pattern in the filter decides: "(*.doc)" captures ".doc", so "out/report" becomes
    // "out/report.doc". A filter such as "(*.*)" does not match and leaves the path unchanged.
    static const QRegularExpression pattern(QStringLiteral("\\*(\\.[A-Za-z0-9]+)"));
    const QRegularExpressionMatch match = pattern.match(selectedFilter);
    return match.hasMatch() ? path + match.captured(1) : path;
}

QString JoinChineseBlanks(const QString& line)
{
    const QList<uint> chars = line.toUcs4();
    std::u32string out;
    out.reserve(size_t(chars.size()));
    for (qsizetype i = 0; i < chars.size(); ++i) {
        // Looks past the whole run of blanks and drops it only when Chinese characters stand on
        // both sides. Blanks at the start or end of the line, or next to a Latin word, are kept.
        if (chars[i] == U' ' && !out.empty() && Ocr::IsChinese(out.back())) {
            qsizetype next = i;
            while (next < chars.size() && chars[next] == U' ')
                ++next;
            if (next < chars.size() && Ocr::IsChinese(chars[next])) {
                // The loop's own increment then lands on the Chinese character. With blanks at 1
                // and 2 and the character at 3, i becomes 2 and the next round reads 3.
                i = next - 1;
                continue;
            }
        }
        out.push_back(chars[i]);
    }
    return QString::fromUcs4(out.data(), qsizetype(out.size()));
}

QByteArray ToText(const QList<QStringList>& pages)
{
    QString text;
    for (qsizetype p = 0; p < pages.size(); ++p) {
        // Written before every page but the first, so an empty page still keeps its place among
        // the others.
        if (p > 0)
            text += QLatin1Char('\f');
        for (const QString& line : pages[p])
            text += cleanLine(line) + QLatin1Char('\n');
    }
    return text.toUtf8();
}

QByteArray ToRtf(const QList<QStringList>& pages)
{
    QByteArray rtf("{\\rtf1\\ansi\\ansicpg936\\deff0\\uc1"
                   "{\\fonttbl{\\f0\\fnil\\fcharset134 SimSun;}}\\f0\\fs24\n");
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            rtf += "\\page\n";
        for (const QString& line : pages[p]) {
            for (const QChar c : cleanLine(line)) {
                const ushort u = c.unicode();
                // These three characters are RTF syntax and need a backslash to appear as text.
                if (u == '\\' || u == '{' || u == '}') {
                    rtf += '\\';
                    rtf += char(u);
                } else if (u < 0x80) {
                    rtf += char(u);
                } else {
                    // A signed 16-bit number; characters beyond 16 bits as their two halves.
                    rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
                }
            }
            rtf += "\\par\n";
        }
    }
    rtf += "}\n";
    return rtf;
}

QByteArray ToSpreadsheetXml(const QList<QStringList>& pages)
{
    QString xml
        = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<?mso-application progid=\"Excel.Sheet\"?>\n"
                         "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\"\n"
                         " xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                         " xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                         " xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                         " <Worksheet ss:Name=\"Sheet1\">\n"
                         "  <Table>\n");
    for (qsizetype p = 0; p < pages.size(); ++p) {
        if (p > 0)
            xml += QStringLiteral("   <Row/>\n");
        // Escaping comes after cleaning, so markup characters in the text cannot break the XML,
        // and the control characters that XML 1.0 forbids are already gone.
        for (const QString& line : pages[p])
            xml += QStringLiteral("   <Row><Cell><Data ss:Type=\"String\">")
                + cleanLine(line).toHtmlEscaped() + QStringLiteral("</Data></Cell></Row>\n");
    }
    xml += QStringLiteral("  </Table>\n </Worksheet>\n</Workbook>\n");
    return xml.toUtf8();
}

QByteArray Export(Format format, const QList<QStringList>& pages)
{
    switch (format) {
    case Format::Txt:
        return ToText(pages);
    case Format::Doc:
        return ToRtf(pages);
    case Format::Xls:
        return ToSpreadsheetXml(pages);
    // Neither can be made from text alone; the caller gets an empty array.
    case Format::Pdf:
    case Format::None:
        break;
    }
    return QByteArray();
}

} // namespace OcrExport
