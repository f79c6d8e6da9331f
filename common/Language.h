#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>
#include <string>

// One text of one language. Fixed-width UTF-8 fields, as the language file's records have always
// been; a longer text is cut at a character boundary.
struct LangItem {
    char ID[200] = {};
    char Lang[200] = {};
    char Abbr[200] = {};
    char Describe[256] = {};
};

// One language of the language file.
struct LangPackage {
    char id[200] = {};
    char name[200] = {};
    char describe[256] = {};
    QList<LangItem> items;
};

extern QList<LangPackage> LangPackageList;
extern LangPackage CurLangPackage;
// The English package of the file the current package came from: the text of a key that the
// current package lacks.
extern LangPackage FallbackLangPackage;

// The two programs differ only in the box shown when lang.xml cannot be read.
enum class LanguageReaderFlavor { Folivant, ZelvoPrint };
void SetLanguageReaderFlavor(LanguageReaderFlavor flavor);

// Parses the file and appends its packages to LangPackageList. A file that cannot be opened or
// parsed shows the reader's box and appends nothing.
void LoadLanguageFile(const char* path);
// As LoadLanguageFile, but appends only the first package of each code, in file order; the other
// packages are stepped over without being parsed, so a fault inside one of them goes unnoticed
// until it is read.
void LoadLanguagePackages(const char* path, const QList<QByteArray>& codes);
// Makes the first package with this code current: 1 when found, -1 when not (nothing changes).
// The list's English package becomes the fallback of the lookups.
int SelectLanguagePackage(const char* code);
// The short text (Abbr, else Lang) / the full text (Lang) of a key; none when the key is unknown.
std::optional<std::string> FindItemText(const char* key);
std::optional<std::string> FindItemFullText(const char* key);

// Reads the package of the code and the English one from lang.xml in the program folder and
// selects the package of the code. False when the file has no package of the code; English is
// then selected when the file has it.
bool LoadLanguage(const QString& code);

// Whether the current package or the English one has a text for the key.
bool HasLanguageText(const QString& key);

// The text the interface shows for a key: the current package's, else the English one; a key
// that neither has gives the key itself.
QString LanguageText(const QString& key);
QString LanguageFullText(const QString& key);
