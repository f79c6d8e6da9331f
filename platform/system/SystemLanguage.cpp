/*
 * Turns a QLocale into a Windows language identifier by two table searches in order of precision:
 * first language together with territory, then language alone. SystemLanguageId feeds the system
 * locale through the same search, so both entry points agree on every result. The tables are
 * constant and no state is kept between calls. A language missing from both tables gives 0.
 */
#include "SystemLanguage.h"

namespace {

// One exact pairing for the first search. Both language and territory must match, so a language
// has one row per territory.
struct LocaleId {
    QLocale::Language language;
    QLocale::Territory territory;
    // The low ten bits hold the primary language and the bits above them the sub-language: 0x0C07
    // is 3 * 0x400 + 0x07, German with sub-language 3.
    std::uint16_t id;
};

// Windows language identifiers of the languages the programs translate to, with the variants a
// user is likely to run, so that those resolve to their own identifier and not to the main one.
const LocaleId kLocaleIds[] = {
    { QLocale::Chinese, QLocale::China, 0x0804 },
    { QLocale::Chinese, QLocale::Taiwan, 0x0404 },
    { QLocale::Chinese, QLocale::HongKong, 0x0C04 },
    { QLocale::Chinese, QLocale::Singapore, 0x1004 },
    { QLocale::Chinese, QLocale::Macao, 0x1404 },
    { QLocale::English, QLocale::UnitedStates, 0x0409 },
    { QLocale::English, QLocale::UnitedKingdom, 0x0809 },
    { QLocale::English, QLocale::Australia, 0x0C09 },
    { QLocale::English, QLocale::Canada, 0x1009 },
    { QLocale::English, QLocale::NewZealand, 0x1409 },
    { QLocale::English, QLocale::Ireland, 0x1809 },
    { QLocale::English, QLocale::SouthAfrica, 0x1C09 },
    { QLocale::English, QLocale::India, 0x4009 },
    { QLocale::English, QLocale::Singapore, 0x4809 },
    { QLocale::Arabic, QLocale::SaudiArabia, 0x0401 },
    { QLocale::Arabic, QLocale::Iraq, 0x0801 },
    { QLocale::Arabic, QLocale::Egypt, 0x0C01 },
    { QLocale::Arabic, QLocale::Morocco, 0x1801 },
    { QLocale::Arabic, QLocale::UnitedArabEmirates, 0x3801 },
    { QLocale::German, QLocale::Germany, 0x0407 },
    { QLocale::German, QLocale::Switzerland, 0x0807 },
    { QLocale::German, QLocale::Austria, 0x0C07 },
    { QLocale::German, QLocale::Luxembourg, 0x1007 },
    { QLocale::Japanese, QLocale::Japan, 0x0411 },
    { QLocale::Greek, QLocale::Greece, 0x0408 },
    { QLocale::Polish, QLocale::Poland, 0x0415 },
    { QLocale::Russian, QLocale::Russia, 0x0419 },
    { QLocale::French, QLocale::France, 0x040C },
    { QLocale::French, QLocale::Belgium, 0x080C },
    { QLocale::French, QLocale::Canada, 0x0C0C },
    { QLocale::French, QLocale::Switzerland, 0x100C },
    { QLocale::Korean, QLocale::SouthKorea, 0x0412 },
    { QLocale::Portuguese, QLocale::Brazil, 0x0416 },
    { QLocale::Portuguese, QLocale::Portugal, 0x0816 },
    // Linux locales carry no sort order; Spanish of Spain takes the identifier the tables use.
    { QLocale::Spanish, QLocale::Spain, 0x040A },
    { QLocale::Spanish, QLocale::Mexico, 0x080A },
    { QLocale::Spanish, QLocale::Argentina, 0x2C0A },
    { QLocale::Swedish, QLocale::Sweden, 0x041D },
    { QLocale::Swedish, QLocale::Finland, 0x081D },
};

// Primary language identifiers, for a territory the table above does not list (sub-language 0).
const std::pair<QLocale::Language, std::uint16_t> kPrimaryIds[] = {
    { QLocale::Arabic, 0x01 },
    { QLocale::Chinese, 0x04 },
    { QLocale::German, 0x07 },
    { QLocale::Greek, 0x08 },
    { QLocale::English, 0x09 },
    { QLocale::Spanish, 0x0A },
    { QLocale::French, 0x0C },
    { QLocale::Japanese, 0x11 },
    { QLocale::Korean, 0x12 },
    { QLocale::Polish, 0x15 },
    { QLocale::Portuguese, 0x16 },
    { QLocale::Russian, 0x19 },
    { QLocale::Swedish, 0x1D },
};

} // namespace

// The exact table has to be searched first. Were the primary identifiers tried before it, German
// of Austria would stop at 0x07 and never reach 0x0C07.
std::uint16_t LanguageIdForLocale(const QLocale& locale)
{
    for (const LocaleId& entry : kLocaleIds)
        if (entry.language == locale.language() && entry.territory == locale.territory())
            return entry.id;
    // Reached when no row has this territory: German of Liechtenstein is not listed above, so it
    // yields the bare primary identifier 0x07.
    for (const auto& [language, id] : kPrimaryIds)
        if (language == locale.language())
            return id;
    // No row of either table has an identifier of 0, so a caller can tell this result from a
    // match.
    return 0;
}

// The system locale is asked for at each call and nothing is cached here.
std::uint16_t SystemLanguageId() { return LanguageIdForLocale(QLocale::system()); }
