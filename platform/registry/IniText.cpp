/*
 * Turns a map of slash-separated keys into the bytes of an INI file that QSettings can read back.
 * IniText first regroups the keys by section, then writes each header with its lines into one
 * buffer that the helpers append to. Names are escaped by appendKey; values go through
 * appendValue, which hands the text, whole or item by item, to appendString. Lines come out in the
 * sort order of the maps, so equal input gives equal bytes.
 */
#include "IniText.h"

#include <QStringList>

namespace {

bool isHexDigit(char16_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Letters, digits, "_", "-" and "." stand as they are; a slash becomes a backslash; everything
// else is written as %XX or %UXXXX.
void appendKey(QByteArray& out, const QString& key)
{
    static const char hex[] = "0123456789ABCDEF";
    for (const QChar qc : key) {
        const char16_t c = qc.unicode();
        if (c == '/') {
            out += '\\';
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.') {
            out += char(c);
        } else if (c <= 0xFF) {
            // Two hex digits, high half first: a blank (0x20) becomes %20.
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            // Four hex digits from the top down: U+4E2D becomes %U4E2D.
            out += "%U";
            for (int shift = 12; shift >= 0; shift -= 4)
                out += hex[(c >> shift) & 15];
        }
    }
}

// Control characters, quotes and backslashes escaped; the text in quotes when it holds ",", ";"
// or "=" or begins or ends with a blank; a leading "@" doubled (a single one marks a typed value).
void appendString(QByteArray& out, const QString& text)
{
    // The buffer already holds the key, "=" and any earlier list items, so the quoting below looks
    // only at what was added from here on.
    const qsizetype start = out.size();
    bool needsQuotes = false;
    // A reader takes hex digits after an escape as part of it, so a digit that follows one must be
    // escaped as well. The character 0x01 followed by "a" goes out as \x1\x61, since \x1a would be
    // read as one character. The flag stays set over a run of such digits.
    bool escapeNextIfHex = false;
    const QString value = text.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + text : text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeNextIfHex && isHexDigit(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextIfHex = false;
        switch (c) {
        case '\0':
            out += "\\0";
            escapeNextIfHex = true;
            break;
        case '\a':
            out += "\\a";
            break;
        case '\b':
            out += "\\b";
            break;
        case '\f':
            out += "\\f";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\v':
            out += "\\v";
            break;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            break;
        default:
            if (c <= 0x1F) {
                out += "\\x" + QByteArray::number(uint(c), 16);
                escapeNextIfHex = true;
            } else if (c < 0x80) {
                out += char(c);
            } else {
                // A surrogate pair goes out whole.
                const qsizetype n = value.at(i).isHighSurrogate() && i + 1 < value.size() ? 2 : 1;
                out += value.mid(i, n).toUtf8();
                // The loop itself adds one more, so a pair skips its low half here.
                i += n - 1;
            }
        }
    }
    // Decided last, because the blanks at the ends count as written. The size check keeps an empty
    // text, which adds nothing, from being indexed; it stays unquoted.
    if (needsQuotes
        || (out.size() > start && (out.at(start) == ' ' || out.at(out.size() - 1) == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

void appendValue(QByteArray& out, const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QStringList) {
        appendString(out, value.toString());
        return;
    }
    // A list of one item is written exactly like a plain string.
    const QStringList items = value.toStringList();
    if (items.isEmpty()) {
        // Without this marker an empty list would look the same as an empty string.
        out += "@Invalid()";
        return;
    }
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        appendString(out, items.at(i));
    }
}

} // namespace

QByteArray IniText(const QMap<QString, QVariant>& values)
{
    // Section by section, keys without a section first.
    QMap<QString, QMap<QString, QVariant>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first slash splits: "a/b/c" is filed in section "a" as "b/c", which appendKey
        // writes as b\c.
        const qsizetype slash = it.key().indexOf(QLatin1Char('/'));
        if (slash < 0)
            sections[QString()].insert(it.key(), it.value());
        else
            sections[it.key().left(slash)].insert(it.key().mid(slash + 1), it.value());
    }
    QByteArray out;
    for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
        if (!out.isEmpty())
            out += '\n';
        out += '[';
        if (section.key().isEmpty())
            out += "General";
        else if (section.key().compare(QLatin1String("General"), Qt::CaseInsensitive) == 0)
            out += "%General"; // a section of that name, not the keys without one
        else
            appendKey(out, section.key());
        out += "]\n";
        for (auto key = section->cbegin(); key != section->cend(); ++key) {
            appendKey(out, key.key());
            out += '=';
            appendValue(out, key.value());
            out += '\n';
        }
    }
    return out;
}
