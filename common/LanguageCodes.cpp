#include "LanguageCodes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <iterator>
#include <utility>

QString LanguageCodeForLanguageId(std::uint16_t languageId)
{
    static const std::pair<std::uint16_t, const char*> kCodes[] = {
        { 0x0804, "0" }, // Chinese (PRC)
        { 0x0409, "1" }, // English (United States)
        { 0x0401, "2" }, // Arabic (Saudi Arabia)
        { 0x0407, "3" }, // German (Germany)
        { 0x0411, "4" }, // Japanese
        { 0x0408, "5" }, // Greek
        { 0x0415, "6" }, // Polish
        { 0x0419, "7" }, // Russian
        { 0x040C, "8" }, // French (France)
        { 0x0412, "9" }, // Korean
        { 0x0816, "10" }, // Portuguese (Portugal)
        { 0x040A, "11" }, // Spanish (traditional sort)
    };
    for (const auto& [id, code] : kCodes)
        if (id == languageId)
            return QString::fromLatin1(code);
    return QStringLiteral("1");
}

// The language list's index of a code, or -1 for anything but a plain index.
static int languageIndex(const QString& code, int count)
{
    bool ok = false;
    const int index = code.toInt(&ok);
    return ok && index >= 0 && index < count && code == QString::number(index) ? index : -1;
}

QString QtTranslationName(const QString& code)
{
    // The language list's order: its index is the code. The system has no Qt translation for
    // Greek and Swedish, and Portuguese only in Brazil's.
    static const char* const kLocales[] = { "zh_CN", nullptr, "ar", "de", "ja", nullptr, "pl", "ru",
        "fr", "ko", "pt_BR", "es", nullptr, "zh_TW" };
    const int index = languageIndex(code, int(std::size(kLocales)));
    if (index < 0 || !kLocales[index])
        return QString();
    return QStringLiteral("qtbase_") + QLatin1String(kLocales[index]);
}

QString LiteralTranslationName(const QString& code)
{
    // Portuguese is Portugal's, as the language table maps it.
    static const char* const kLocales[] = { nullptr, "en", "ar", "de", "ja", "el", "pl", "ru", "fr",
        "ko", "pt_PT", "es", "sv", "zh_TW" };
    const int index = languageIndex(code, int(std::size(kLocales)));
    if (index < 0 || !kLocales[index])
        return QString();
    return QStringLiteral("zelvo_") + QLatin1String(kLocales[index]);
}

bool InstallQtTranslation(QTranslator& translator, const QString& code)
{
    const QString name = QtTranslationName(code);
    if (name.isEmpty()
        || !translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
