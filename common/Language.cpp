#include "Language.h"

#include "Codepage.h"
#include "ProgramFolder.h"
#include "Prompts.h"

#include <cstring>
#include <tinyxml.h>

QList<LangPackage> LangPackageList;
LangPackage CurLangPackage;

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

template <size_t N>
static void copyField(char (&field)[N], const char* text)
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
        Prompts::information(nullptr, QStringLiteral("tishi"), QStringLiteral("打开文档失败"));
    else
        Prompts::information(nullptr, QStringLiteral("提示1"), FromSystemCodepage(path));
}

void LoadLanguageFile(const char* path)
{
    TiXmlDocument doc;
    if (!path || !doc.LoadFile(path, TIXML_ENCODING_UNKNOWN)) {
        showReadFailure(path ? path : "");
        return;
    }
    const TiXmlElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Value(), "Language_package") != 0)
        return;
    for (const TiXmlElement* pkg = root->FirstChildElement(); pkg; pkg = pkg->NextSiblingElement()) {
        LangPackage package;
        readInto(package.id, sizeof package.id, 20, pkg->Attribute("id"));
        readInto(package.name, sizeof package.name, 200, pkg->Attribute("name"));
        for (const TiXmlElement* it = pkg->FirstChildElement(); it; it = it->NextSiblingElement()) {
            LangItem item;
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
            package.items.append(item);
        }
        LangPackageList.append(package);
    }
}

int SelectLanguagePackage(const char* code)
{
    if (!code)
        return -1;
    for (const LangPackage& p : LangPackageList) {
        if (std::strcmp(p.id, code) == 0) {
            CurLangPackage = p;
            return 1;
        }
    }
    return -1;
}

static const LangItem* findItem(const char* key)
{
    if (!key)
        return nullptr;
    for (const LangItem& item : CurLangPackage.items)
        if (std::strcmp(item.ID, key) == 0)
            return &item;
    return nullptr;
}

std::optional<std::string> FindItemText(const char* key)
{
    const LangItem* item = findItem(key);
    if (!item)
        return std::nullopt;
    return std::string(item->Abbr[0] ? item->Abbr : item->Lang);
}

std::optional<std::string> FindItemFullText(const char* key)
{
    const LangItem* item = findItem(key);
    if (!item)
        return std::nullopt;
    return std::string(item->Lang);
}

bool LoadLanguage(const QString& code)
{
    // A second load replaces the list, so a switch selects the package of the file as it is now.
    LangPackageList.clear();
    const QByteArray path = ToSystemCodepage(ProgramFolder() + QStringLiteral("/lang.xml"));
    LoadLanguageFile(path.constData());
    return SelectLanguagePackage(code.toLatin1().constData()) == 1;
}

static QString lookUp(const std::optional<std::string>& found, const char* notFound)
{
    if (!found)
        return QString::fromUtf8(notFound);
    return QString::fromUtf8(found->c_str());
}

QString LanguageText(const QString& key)
{
    return lookUp(FindItemText(key.toLatin1().constData()), "没有此ID的Item!");
}

QString LanguageFullText(const QString& key)
{
    return lookUp(FindItemFullText(key.toLatin1().constData()), "没有此ID的Item！");
}
