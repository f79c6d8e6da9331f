#pragma once

#include <QString>
#include <cstdint>

// The interface language code of a system language identifier: one of the twelve languages the
// program detects, "1" (English) for every other identifier.
QString LanguageCodeForLanguageId(std::uint16_t languageId);

struct LanguageChoice {
    QString Code;
    bool WriteBack = false; // the settings file asked for the system language: store the code
};

// The value of Language.ini [Country] ID wins; "-1" asks for the system language.
LanguageChoice ChooseLanguageCode(const QString& iniValue, std::uint16_t systemLanguageId);

// Base name of Qt's own translation for a language code ("qtbase_de"); empty for English and
// for codes without one.
QString QtTranslationName(const QString& code);
