/*
 * Reads and edits INI text while keeping the lines it does not change byte for byte. parse splits
 * the bytes into lines, and classify gives each its raw bytes plus, for a section header or key,
 * the decoded name and value; toBytes joins the raw bytes again. Lookups go through findSection
 * and findKey, which take the first match without regard to case. Writes change only the lines in
 * memory until save is called. The free functions at the end load the file anew for each call.
 */
#include "ProfileIni.h"

#include <QFile>

#include <limits>

static const QByteArray kBom("\xEF\xBB\xBF");

static bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

static QString trimBlanks(const QString& s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && isBlank(s.at(b)))
        ++b;
    while (e > b && isBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// Takes off one pair only, and only when both ends are the same quote character; a lone quote
// stays as it is.
static QString unquote(const QString& s)
{
    if (s.size() >= 2 && s.front() == s.back()
        && (s.front() == QLatin1Char('"') || s.front() == QLatin1Char('\'')))
        return s.mid(1, s.size() - 2);
    return s;
}

static bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The one place where a line gets its meaning; writes pass their new text through it too, so a
// value in memory is what a later load would read. For Path = " a b " the name is Path and the
// value keeps its inner blanks. A semicolon after the value does not start a comment: a=1 ; x has
// the value 1 ; x.
ProfileIni::Line ProfileIni::classify(const QByteArray& raw)
{
    Line line;
    line.raw = raw;
    QByteArray bytes = raw;
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    // Only the decoded text loses the mark; raw keeps it, so it is saved again.
    if (bytes.startsWith(kBom))
        bytes.remove(0, kBom.size());
    const QString text = trimBlanks(QString::fromUtf8(bytes));
    if (text.isEmpty() || text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1Char('#')))
        return line;
    if (text.startsWith(QLatin1Char('['))) {
        const qsizetype close = text.indexOf(QLatin1Char(']'));
        // Text after the first "]" is ignored. A line with "[" but no "]" is neither a section nor
        // a key, even if it holds "=".
        if (close > 0) {
            line.kind = Line::Section;
            line.name = trimBlanks(text.mid(1, close - 1));
        }
        return line;
    }
    const qsizetype eq = text.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return line;
    const QString key = trimBlanks(text.left(eq));
    if (key.isEmpty())
        return line;
    line.kind = Line::Key;
    line.name = key;
    line.value = unquote(trimBlanks(text.mid(eq + 1)));
    return line;
}

void ProfileIni::parse(const QByteArray& bytes)
{
    lines.clear();
    lineBreak = "\n";
    endsWithLineBreak = true;
    if (bytes.isEmpty())
        return;
    QList<QByteArray> raws = bytes.split('\n');
    // "a=1\n" splits into "a=1" and an empty piece. That piece is no line of its own, only the
    // sign that the text ended with a line break.
    endsWithLineBreak = raws.last().isEmpty();
    if (endsWithLineBreak)
        raws.removeLast();
    if (raws.size() > 1 && raws.first().endsWith('\r'))
        lineBreak = "\r\n";
    lines.reserve(raws.size());
    for (const QByteArray& raw : raws)
        lines.append(classify(raw));
}

QByteArray ProfileIni::toBytes() const
{
    QByteArray out;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        // A "\r" is still part of raw, so "\n" alone restores either kind of line break, even in a
        // file that mixes them.
        out += lines.at(i).raw;
    }
    if (!lines.isEmpty() && endsWithLineBreak)
        out += '\n';
    return out;
}

bool ProfileIni::load(const QString& path)
{
    // Emptied first, so a failed load leaves no lines from an earlier file. A missing file counts
    // as an empty one and succeeds.
    parse(QByteArray());
    QFile file(path);
    if (!file.exists())
        return true;
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly))
        return false;
    // Asking for more than the file holds would allocate all of it.
    const QByteArray bytes = file.read(qMin(file.size(), kMaxFileSize) + 1);
    if (bytes.size() > kMaxFileSize)
        return false;
    parse(bytes);
    return true;
}

bool ProfileIni::save(const QString& path, WriteResult* result) const
{
    const WriteResult written = WriteFileAtomically(path, toBytes());
    if (result)
        *result = written;
    return written.ok();
}

int ProfileIni::findSection(const QString& section) const
{
    // When a section name appears twice, reads and writes use the first and never reach keys that
    // stand only in the second.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).kind == Line::Section && sameName(lines.at(i).name, section))
            return int(i);
    return -1;
}

// Returns the index one past the section's last line, which is the next header or the end of the
// file.
int ProfileIni::sectionEnd(int header) const
{
    qsizetype i = header + 1;
    while (i < lines.size() && lines.at(i).kind != Line::Section)
        ++i;
    return int(i);
}

int ProfileIni::findKey(int header, const QString& key) const
{
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines.at(i).kind == Line::Key && sameName(lines.at(i).name, key))
            return i;
    return -1;
}

bool ProfileIni::contains(const QString& section, const QString& key) const
{
    const int header = findSection(section);
    return header >= 0 && findKey(header, key) >= 0;
}

QString ProfileIni::GetString(
    const QString& section, const QString& key, const QString& defaultValue) const
{
    const int header = findSection(section);
    const int at = header >= 0 ? findKey(header, key) : -1;
    return at >= 0 ? lines.at(at).value : defaultValue;
}

// Reads the leading number and ignores the rest: "12abc" gives 12. The default is for a missing
// key only, so a value without digits gives 0.
int ProfileIni::GetInt(const QString& section, const QString& key, int defaultValue) const
{
    if (!contains(section, key))
        return defaultValue;
    const QString value = GetString(section, key);
    qsizetype i = 0;
    while (i < value.size() && value.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < value.size() && (value.at(i) == QLatin1Char('-') || value.at(i) == QLatin1Char('+')))
        negative = value.at(i++) == QLatin1Char('-');
    qint64 n = 0;
    for (; i < value.size() && value.at(i) >= QLatin1Char('0') && value.at(i) <= QLatin1Char('9');
         ++i) {
        n = n * 10 + (value.at(i).unicode() - '0');
        // Held at 2147483648 in each round, so a long run of digits cannot overflow n. That is one
        // more than the largest int because a minus sign makes it the smallest int; without the
        // sign it is cut to 2147483647 below.
        if (n > qint64(std::numeric_limits<int>::max()) + 1)
            n = qint64(std::numeric_limits<int>::max()) + 1;
    }
    if (negative)
        n = -n;
    if (n > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    return int(n);
}

// A value the reader would change (blanks around it, one pair of enclosing quotes) is written in
// quotes, so that it reads back exactly as it was written.
static QByteArray storedValue(const QString& value)
{
    // A value of "a" with its quotes would read back as a, so it is stored as ""a"" and loses just
    // the outer pair when read.
    if (unquote(trimBlanks(value)) != value)
        return '"' + value.toUtf8() + '"';
    return value.toUtf8();
}

// A zero character is refused along with the line breaks.
static bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\n')) || s.contains(QLatin1Char('\r')) || s.contains(QChar(0));
}

// Changes an existing key in place, adds a missing key to its section, or appends a new section.
// False means a name or value that could not be read back as given, and nothing has changed.
bool ProfileIni::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString sectionName = trimBlanks(section);
    const QString keyName = trimBlanks(key);
    // Each refused form would be read differently by classify: "]" ends a section name early, "="
    // ends a key early, a leading "[", ";" or "#" makes another kind of line, and a leading U+FEFF
    // is dropped as a byte order mark.
    if (sectionName.isEmpty() || keyName.isEmpty() || hasLineBreak(section) || hasLineBreak(key)
        || hasLineBreak(value) || sectionName.contains(QLatin1Char(']'))
        || keyName.contains(QLatin1Char('=')) || keyName.startsWith(QLatin1Char('['))
        || keyName.startsWith(QLatin1Char(';')) || keyName.startsWith(QLatin1Char('#'))
        || keyName.startsWith(QChar(0xFEFF)))
        return false;

    const QByteArray cr = lineBreak == "\r\n" ? QByteArray("\r") : QByteArray();
    int header = findSection(sectionName);
    if (header >= 0) {
        const int at = findKey(header, keyName);
        if (at >= 0) {
            Line& line = lines[at];
            const QByteArray lineCr = line.raw.endsWith('\r') ? QByteArray("\r") : QByteArray();
            const QByteArray bom = line.raw.startsWith(kBom) ? kBom : QByteArray();
            // The key keeps its spelling from the file, and the line its own "\r" and byte order
            // mark. Blanks around "=" are not kept.
            line = classify(bom + line.name.toUtf8() + '=' + storedValue(value) + lineCr);
            return true;
        }
        // After the section's last non-blank line, so a blank line before the next section stays.
        int pos = sectionEnd(header);
        // With the header at 0, a key at 1, a blank line at 2 and the next header at 3, pos goes
        // from 3 back to 2 and the new key lands above the blank line. It stops at the header, so
        // an empty section gets its key right below it.
        while (pos - 1 > header && lines.at(pos - 1).raw.trimmed().isEmpty())
            --pos;
        lines.insert(pos, classify(keyName.toUtf8() + '=' + storedValue(value) + cr));
        return true;
    }
    if (!lines.isEmpty() && !endsWithLineBreak)
        endsWithLineBreak = true;
    lines.append(classify('[' + sectionName.toUtf8() + ']' + cr));
    lines.append(classify(keyName.toUtf8() + '=' + storedValue(value) + cr));
    return true;
}

bool ProfileIni::WriteInt(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

// In file order, with a repeated section listed each time it appears.
QStringList ProfileIni::sections() const
{
    QStringList names;
    for (const Line& line : lines)
        if (line.kind == Line::Section)
            names.append(line.name);
    return names;
}

// Lists the first section of that name only. A key given twice is listed twice, though GetString
// returns the first value.
QStringList ProfileIni::keys(const QString& section) const
{
    QStringList names;
    const int header = findSection(section);
    if (header < 0)
        return names;
    const int end = sectionEnd(header);
    for (int i = header + 1; i < end; ++i)
        if (lines.at(i).kind == Line::Key)
            names.append(lines.at(i).name);
    return names;
}

QString GetProfileString(
    const QString& path, const QString& section, const QString& key, const QString& defaultValue)
{
    ProfileIni ini;
    // The result can be ignored: after a failed load the object is empty, and the lookup returns
    // the default.
    ini.load(path);
    return ini.GetString(section, key, defaultValue);
}

int GetProfileInt(const QString& path, const QString& section, const QString& key, int defaultValue)
{
    ProfileIni ini;
    ini.load(path);
    return ini.GetInt(section, key, defaultValue);
}

bool WriteProfileString(
    const QString& path, const QString& section, const QString& key, const QString& value)
{
    ProfileIni ini;
    // A file we could not read is not replaced by one holding only this key.
    return ini.load(path) && ini.WriteString(section, key, value) && ini.save(path);
}
