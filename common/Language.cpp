#include "Language.h"

#include "Codepage.h"
#include "ProgramFolder.h"
#include "Prompts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <tinyxml.h>

QList<LangPackage> LangPackageList;
// Record lists of packages a reload replaces, for LoadLanguageFile to fill again.
static QList<QList<LangItem>> spareItems;
LangPackage CurLangPackage;
LangPackage FallbackLangPackage;

static LanguageReaderFlavor readerFlavor = LanguageReaderFlavor::Folivant;

void SetLanguageReaderFlavor(LanguageReaderFlavor flavor) { readerFlavor = flavor; }

// Copies UTF-8 text into a fixed field, cutting at a character boundary so that a long text never
// ends in half a character.
static void copyField(char* field, size_t width, const char* text)
{
    if (!text)
        text = "";
    size_t n = std::strlen(text);
    if (n >= width) {
        n = width - 1;
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    std::memcpy(field, text, n);
    field[n] = '\0';
}

template <size_t N> static void copyField(char (&field)[N], const char* text)
{
    copyField(field, N, text);
}

// The reader's intermediate buffers: 20 bytes for "id", 200 for "name", 260 for element texts.
static void readInto(char* field, size_t fieldWidth, size_t bufferWidth, const char* text)
{
    char buffer[260];
    copyField(buffer, bufferWidth, text);
    copyField(field, fieldWidth, buffer);
}

static const char* elementText(const TiXmlElement* e)
{
    const TiXmlNode* first = e->FirstChild();
    if (!first || !first->ToText())
        return "";
    return first->Value();
}

static void showReadFailure(const char* path)
{
    if (readerFlavor == LanguageReaderFlavor::ZelvoPrint)
        Prompts::information(nullptr, QCoreApplication::translate("Language", "tishi"),
            QCoreApplication::translate("Language", "打开文档失败"));
    else
        Prompts::information(
            nullptr, QCoreApplication::translate("Language", "提示1"), FromSystemCodepage(path));
}

// Language files are a few hundred kilobytes; anything near this is not one.
static const qint64 kMaxLanguageFileSize = 64 * 1024 * 1024;
// The format nests four deep. TinyXML parses nesting recursively, so a file nested thousands deep
// would exhaust the stack; such a file is refused before it is parsed.
static const int kMaxNesting = 256;

static bool readLanguageFile(const char* path, QByteArray& data)
{
    const QString name = QFile::decodeName(path);
    const QFileInfo info(name);
    if (!info.isFile() || info.size() > kMaxLanguageFileSize)
        return false;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Exactly the size seen (plus one byte to notice growth): a larger request allocates it all.
    data = file.read(std::min(info.size(), kMaxLanguageFileSize) + 1);
    return data.size() <= kMaxLanguageFileSize;
}

// Line ends as TinyXML's own file loading leaves them: CR LF and a lone CR become LF.
static void normalizeLineEnds(QByteArray& data)
{
    if (!data.contains('\r'))
        return;
    data.replace("\r\n", "\n");
    data.replace('\r', '\n');
}

static const char* skipPast(const char* p, const char* end, const char* marker)
{
    const size_t n = std::strlen(marker);
    for (; p + n <= end; ++p)
        if (std::memcmp(p, marker, n) == 0)
            return p + n;
    return end;
}

static bool startsElement(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return u >= 127 || std::isalpha(u) || c == '_';
}

// An upper bound of the element nesting that TinyXML would build: it skips what TinyXML skips
// (comments, CDATA, declarations, quoted attribute values) and counts every other start tag that
// is not closed by "/>" until its end tag.
static bool nestingWithin(const QByteArray& data, int limit)
{
    const char* p = data.constData();
    const char* const end = p + data.size();
    int depth = 0;
    while (p < end) {
        p = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!p || ++p >= end)
            break;
        if (*p == '/') {
            if (depth > 0)
                --depth;
        } else if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0) {
            p = skipPast(p + 3, end, "-->");
        } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
            p = skipPast(p + 8, end, "]]>");
        } else if (!startsElement(*p)) {
            p = skipPast(p, end, ">");
        } else {
            char last = 0;
            while (p < end && *p != '>') {
                if (*p == '=') {
                    ++p;
                    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
                        ++p;
                    if (p < end && (*p == '"' || *p == '\'')) {
                        const char quote = *p++;
                        while (p < end && *p != quote)
                            ++p;
                        if (p < end)
                            ++p;
                    }
                    last = 0;
                    continue;
                }
                last = *p++;
            }
            if (last != '/' && ++depth > limit)
                return false;
        }
    }
    return true;
}

// TinyXML steps over a multi-byte character by the length its first byte announces, so a text
// cut inside one would carry it past a single terminator: the parser gets a few more zero bytes.
static const int kZeroPadding = 8;

// The encoding the XML declaration names, lower case; empty when the file has no declaration or
// the declaration names none.
static QByteArray declaredEncoding(const QByteArray& data)
{
    qsizetype i = 0;
    while (i < data.size() && std::isspace(static_cast<unsigned char>(data[i])))
        ++i;
    if (data.mid(i, 5) != "<?xml" || i + 5 >= data.size()
        || !(std::isspace(static_cast<unsigned char>(data[i + 5])) || data[i + 5] == '?'))
        return {};
    const qsizetype end = data.indexOf("?>", i);
    if (end < 0)
        return {};
    const QByteArray declaration = data.mid(i, end - i);
    qsizetype at = declaration.indexOf("encoding");
    if (at < 0)
        return {};
    at = declaration.indexOf('=', at);
    if (at < 0)
        return {};
    const QByteArray rest = declaration.mid(at + 1).trimmed();
    if (rest.isEmpty() || (rest[0] != '"' && rest[0] != '\''))
        return {};
    const qsizetype close = rest.indexOf(rest[0], 1);
    if (close < 0)
        return {};
    return rest.mid(1, close - 1).trimmed().toLower();
}

// Turns the file into UTF-8 for the parser. The language file is UTF-8; a file saved by a Chinese
// editor may declare GBK or GB2312 instead, which GB18030 reads byte for byte. Anything else, and
// bytes that are not valid in the declared encoding, would end up garbled in labels and folder
// names, so such a file is refused.
static bool toUtf8(QByteArray& data)
{
    if (data.startsWith("\xEF\xBB\xBF"))
        data.remove(0, 3);
    const QByteArray encoding = declaredEncoding(data);
    if (encoding.isEmpty() || encoding == "utf-8" || encoding == "utf8")
        return data.isValidUtf8();
    if (encoding != "gbk" && encoding != "gb2312" && encoding != "gb18030")
        return false;
    const QString text = FromGbk(data);
    // GB18030 maps every valid sequence to one character and back; a byte sequence that does not
    // come back unchanged was not valid.
    if (ToGbk(text) != data)
        return false;
    data = text.toUtf8();
    return true;
}

// The file's bytes as UTF-8 that TinyXML can take, or false (the reader's box follows).
static bool readForParser(const char* path, QByteArray& data)
{
    if (!readLanguageFile(path, data) || !toUtf8(data))
        return false;
    normalizeLineEnds(data);
    return nestingWithin(data, kMaxNesting);
}

static bool parseDocument(QByteArray data, TiXmlDocument& doc)
{
    data.append(QByteArray(kZeroPadding, '\0'));
    try {
        // TinyXML stops quietly at what it cannot read at the top level (the "]>" of an
        // internal DOCTYPE subset, text after the root) and returns where; a file read to
        // its end gives its end, or null when the last node ends right there.
        const char* stop = doc.Parse(data.constData(), nullptr, TIXML_ENCODING_UTF8);
        return !doc.Error() && (!stop || *stop == '\0');
    } catch (...) {
        return false;
    }
}

// Appends the packages of a parsed document to LangPackageList: all of them, or with codes the
// first package of each code listed.
static void appendPackages(const TiXmlDocument& doc, const QList<QByteArray>* codes = nullptr)
{
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Value(), "Language_package") != 0)
        return;
    QList<QByteArray> wanted = codes ? *codes : QList<QByteArray>();
    for (const TiXmlElement* pkg = root->FirstChildElement(); pkg;
         pkg = pkg->NextSiblingElement()) {
        LangPackage package;
        readInto(package.id, sizeof package.id, 20, pkg->Attribute("id"));
        if (codes && wanted.removeAll(QByteArray(package.id)) == 0)
            continue;
        readInto(package.name, sizeof package.name, 200, pkg->Attribute("name"));
        qsizetype count = 0;
        for (const TiXmlElement* it = pkg->FirstChildElement(); it; it = it->NextSiblingElement())
            ++count;
        // The records are filled where they lie: a copy of each would cost as much as the parse.
        // A reload fills the memory of the packages it replaces (see LoadLanguage).
        if (!spareItems.isEmpty()) {
            package.items = spareItems.takeLast();
            package.items.clear();
        }
        package.items.resize(count);
        LangItem* record = package.items.data();
        for (const TiXmlElement* it = pkg->FirstChildElement(); it;
             it = it->NextSiblingElement(), ++record) {
            LangItem& item = *record;
            for (const TiXmlElement* f = it->FirstChildElement(); f; f = f->NextSiblingElement()) {
                const char* tag = f->Value();
                const char* text = elementText(f);
                if (std::strcmp(tag, "ID") == 0)
                    readInto(item.ID, sizeof item.ID, 260, text);
                else if (std::strcmp(tag, "Lang") == 0)
                    readInto(item.Lang, sizeof item.Lang, 260, text);
                else if (std::strcmp(tag, "Abbr") == 0)
                    readInto(item.Abbr, sizeof item.Abbr, 260, text);
                else if (std::strcmp(tag, "Describe") == 0)
                    readInto(item.Describe, sizeof item.Describe, 260, text);
            }
        }
        LangPackageList.append(std::move(package));
    }
}

void LoadLanguageFile(const char* path)
{
    QByteArray data;
    TiXmlDocument doc;
    if (!path || !readForParser(path, data) || !parseDocument(std::move(data), doc)) {
        showReadFailure(path ? path : "");
        return;
    }
    appendPackages(doc);
}

namespace {

// Where the root element and each of its child elements (the packages) lie in the file's bytes,
// found by a walk over its tags that skips what TinyXML skips, without building anything.
struct PackageSpans {
    qsizetype rootStart = -1; // the root's start tag
    qsizetype rootContent = -1; // just after it
    QByteArray rootName;
    struct Span {
        qsizetype start; // the package's start tag
        qsizetype startTagEnd; // just after it
        qsizetype end; // just after its end tag
    };
    QList<Span> packages;
};

// Just after the next occurrence of marker, or null when there is none.
const char* after(const char* p, const char* end, const char* marker)
{
    const size_t n = std::strlen(marker);
    for (; p + n <= end; ++p)
        if (std::memcmp(p, marker, n) == 0)
            return p + n;
    return nullptr;
}

// False for anything but a plain document: one root element, closed, with nothing but comments,
// declarations and blanks around it, and no comment, CDATA or element inside it that is not
// closed. Anything else goes to the whole parse, which judges it.
bool findPackages(const QByteArray& data, PackageSpans& spans)
{
    const char* const begin = data.constData();
    const char* const end = begin + data.size();
    // TinyXML stops at a zero byte.
    if (std::memchr(begin, 0, size_t(data.size())))
        return false;
    const char* p = begin;
    int depth = 0;
    bool rootClosed = false;
    while (p && p < end) {
        const char* open = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (depth == 0) {
            // Only blanks outside the root.
            for (const char* c = p; c < (open ? open : end); ++c)
                if (!std::isspace(static_cast<unsigned char>(*c)))
                    return false;
        }
        if (!open)
            break;
        p = open + 1;
        if (p >= end)
            return false;
        if (*p == '/') {
            p = static_cast<const char*>(std::memchr(p, '>', size_t(end - p)));
            if (!p || depth == 0)
                return false;
            ++p;
            --depth;
            if (depth == 1)
                spans.packages.last().end = p - begin;
            else if (depth == 0)
                rootClosed = true;
        } else if (end - p >= 3 && std::memcmp(p, "!--", 3) == 0) {
            p = after(p + 3, end, "-->");
        } else if (end - p >= 8 && std::memcmp(p, "![CDATA[", 8) == 0) {
            if (depth == 0)
                return false;
            p = after(p + 8, end, "]]>");
        } else if (!startsElement(*p)) {
            // Declarations stand before the root only.
            if (depth > 0 || rootClosed || spans.rootStart >= 0)
                return false;
            p = static_cast<const char*>(std::memchr(p, '>', size_t(end - p)));
            if (p)
                ++p;
        } else {
            if (rootClosed)
                return false;
            const char* name = p;
            while (
                p < end && *p != '>' && *p != '/' && !std::isspace(static_cast<unsigned char>(*p)))
                ++p;
            const QByteArray tagName(name, p - name);
            char last = 0;
            while (p && p < end && *p != '>') {
                if (*p == '"' || *p == '\'') {
                    const char quote = *p++;
                    p = static_cast<const char*>(std::memchr(p, quote, size_t(end - p)));
                    if (p)
                        ++p;
                    last = 0;
                    continue;
                }
                last = *p++;
            }
            if (!p || p >= end)
                return false;
            ++p;
            const bool closed = last == '/';
            if (depth == 0) {
                if (closed)
                    return false;
                spans.rootStart = open - begin;
                spans.rootContent = p - begin;
                spans.rootName = tagName;
            } else if (depth == 1) {
                spans.packages.append({ open - begin, p - begin, closed ? p - begin : -1 });
            }
            if (!closed)
                ++depth;
        }
    }
    return p && rootClosed && depth == 0;
}

// The "id" of a package's start tag, as the reader stores it.
bool packageCode(const QByteArray& data, const PackageSpans::Span& span, char (&code)[200])
{
    QByteArray tag = data.mid(span.start, span.startTagEnd - span.start);
    if (span.end != span.startTagEnd) {
        tag.chop(1);
        tag += "/>";
    }
    TiXmlDocument doc;
    if (!parseDocument(tag, doc) || !doc.RootElement())
        return false;
    readInto(code, sizeof code, 20, doc.RootElement()->Attribute("id"));
    return true;
}

} // namespace

void LoadLanguagePackages(const char* path, const QList<QByteArray>& codes)
{
    QByteArray data;
    if (!path || !readForParser(path, data)) {
        showReadFailure(path ? path : "");
        return;
    }
    PackageSpans spans;
    if (findPackages(data, spans) && spans.rootName == "Language_package") {
        // The first package of each code, in file order, between the document's own prolog and
        // root tags.
        QByteArray part = data.left(spans.rootContent);
        QList<QByteArray> wanted = codes;
        bool ok = true;
        for (const PackageSpans::Span& span : std::as_const(spans.packages)) {
            char code[200] = {};
            if (!packageCode(data, span, code)) {
                ok = false;
                break;
            }
            if (wanted.removeAll(QByteArray(code)) > 0)
                part += data.mid(span.start, span.end - span.start);
        }
        part += "</" + spans.rootName + ">";
        TiXmlDocument doc;
        if (ok && parseDocument(std::move(part), doc)) {
            appendPackages(doc);
            return;
        }
    }
    // Anything the walk does not take for a plain file is judged by the whole parse, which gives
    // the same packages.
    TiXmlDocument doc;
    if (!parseDocument(std::move(data), doc)) {
        showReadFailure(path);
        return;
    }
    appendPackages(doc, &codes);
}

static const char* const kFallbackCode = "1";

static const LangPackage* findPackage(const char* code)
{
    for (const LangPackage& p : LangPackageList)
        if (std::strcmp(p.id, code) == 0)
            return &p;
    return nullptr;
}

int SelectLanguagePackage(const char* code)
{
    const LangPackage* found = code ? findPackage(code) : nullptr;
    if (!found)
        return -1;
    CurLangPackage = *found;
    const LangPackage* english = findPackage(kFallbackCode);
    FallbackLangPackage = english ? *english : LangPackage();
    return 1;
}

static const LangItem* findItem(const LangPackage& package, const char* key)
{
    if (!key)
        return nullptr;
    for (const LangItem& item : package.items)
        if (std::strcmp(item.ID, key) == 0)
            return &item;
    return nullptr;
}

static const char* shortText(const LangItem& item) { return item.Abbr[0] ? item.Abbr : item.Lang; }
static const char* fullText(const LangItem& item) { return item.Lang; }

std::optional<std::string> FindItemText(const char* key)
{
    const LangItem* item = findItem(CurLangPackage, key);
    if (!item)
        return std::nullopt;
    return std::string(shortText(*item));
}

std::optional<std::string> FindItemFullText(const char* key)
{
    const LangItem* item = findItem(CurLangPackage, key);
    if (!item)
        return std::nullopt;
    return std::string(fullText(*item));
}

bool LoadLanguage(const QString& code)
{
    // A second load replaces the list, so a switch selects the package of the file as it is now.
    // The old packages' records are kept for it to fill: fresh memory for them costs more than
    // the parse.
    for (LangPackage& package : LangPackageList)
        spareItems.append(std::move(package.items));
    LangPackageList.clear();
    const QByteArray path = ToSystemCodepage(ProgramFolder() + QStringLiteral("/lang.xml"));
    const QByteArray latin = code.toLatin1();
    // Only the packages a lookup can reach are read: the code's and the English one.
    LoadLanguagePackages(path.constData(), { latin, QByteArray(kFallbackCode) });
    spareItems.clear();
    // A code with a zero in it is no package's, though the text before the zero may be one.
    if (!latin.contains('\0') && SelectLanguagePackage(latin.constData()) == 1)
        return true;
    // A language the file has no package for is shown in English rather than not at all.
    SelectLanguagePackage(kFallbackCode);
    return false;
}

// The current package's item for the key, else the English one.
static const LangItem* findWithFallback(const QString& key)
{
    const QByteArray latin = key.toLatin1();
    const LangItem* item = findItem(CurLangPackage, latin.constData());
    return item ? item : findItem(FallbackLangPackage, latin.constData());
}

bool HasLanguageText(const QString& key) { return findWithFallback(key) != nullptr; }

// A key that no package holds shows as itself: never as a not-found message in a label.
QString LanguageText(const QString& key)
{
    const LangItem* item = findWithFallback(key);
    return item ? QString::fromUtf8(shortText(*item)) : key;
}

QString LanguageFullText(const QString& key)
{
    const LangItem* item = findWithFallback(key);
    return item ? QString::fromUtf8(fullText(*item)) : key;
}
