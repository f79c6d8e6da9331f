#pragma once

#include <QString>

class QTranslator;

// Qt's own texts (standard buttons, file dialogs) in the interface language, from the system's
// Qt translations.

// Base name of Qt's translation for a language code ("qtbase_de"); empty for English and for
// codes without one.
QString QtTranslationName(const QString& code);

// Loads Qt's translation of the language into the translator and installs it; false (nothing
// installed) when there is none.
bool InstallQtTranslation(QTranslator& translator, const QString& code);

// Makes the language's translation the program's one Qt translation, in place of the one before;
// English and codes without a translation leave Qt's built-in texts. A right-to-left language
// turns the layout, as its translation asks. True when a translation is installed.
bool ApplyQtTranslation(const QString& code);
