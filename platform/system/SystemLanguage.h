#pragma once

#include <QLocale>
#include <cstdint>

// The system's default language as a Windows language identifier (primary language and
// sub-language), which is what the programs' language tables are keyed by.
std::uint16_t SystemLanguageId();

// The identifier of a locale; 0 (neutral) for a language the table does not know.
std::uint16_t LanguageIdForLocale(const QLocale& locale);
