#pragma once

#include "LanguageCodes.h"

#include <QString>
#include <cstdint>

struct LanguageChoice {
    QString Code;
    bool WriteBack = false; // the settings file asked for the system language: store the code
};

// The value of Language.ini [Country] ID wins; "-1" asks for the system language.
LanguageChoice ChooseLanguageCode(const QString& iniValue, std::uint16_t systemLanguageId);
