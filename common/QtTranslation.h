#pragma once

#include "LanguageCodes.h"

// The interface language's translations: Qt's own texts (standard buttons, file dialogs) from the
// system's Qt translations, and the programs' literal texts from their own (LiteralTranslator).

// Makes the language's translations the program's ones, in place of those before, and gives the
// windows already built their literal texts in the language. English and codes without a Qt
// translation leave Qt's built-in texts; Chinese leaves the literals as written. A right-to-left
// language turns the layout, as its translation asks. True when a Qt translation is installed.
bool ApplyQtTranslation(const QString& code);
