#pragma once

#include <QString>
#include <cstdint>

class QTranslator;

// Language codes shared by both programs: the code of a system language, and Qt's own
// translation that goes with a code.

// The interface language code of a system language identifier: one of the twelve languages the
// programs detect, "1" (English) for every other identifier.
QString LanguageCodeForLanguageId(std::uint16_t languageId);

// Base name of Qt's own translation for a language code ("qtbase_de"); empty for English and
// for codes without one.
QString QtTranslationName(const QString& code);

// Base name of the programs' own translation of their literal texts for a language code
// ("zelvo_de"); empty for Chinese, the texts' own language, and for unknown codes.
QString LiteralTranslationName(const QString& code);

// Loads Qt's own translation of the language into the translator and installs it; nothing is
// reported when there is none.
bool InstallQtTranslation(QTranslator& translator, const QString& code);
