#include "LanguageChoice.h"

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

LanguageChoice ChooseLanguageCode(const QString& iniValue, std::uint16_t systemLanguageId)
{
    if (iniValue == QLatin1String("-1"))
        return { LanguageCodeForLanguageId(systemLanguageId), true };
    return { iniValue, false };
}
