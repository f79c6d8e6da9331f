#pragma once

#include "LanguageCodes.h"

// Qt's own texts (standard buttons, file dialogs) in the interface language, from the system's
// Qt translations.

// Makes the language's translation the program's one Qt translation, in place of the one before;
// English and codes without a translation leave Qt's built-in texts. A right-to-left language
// turns the layout, as its translation asks. True when a translation is installed.
bool ApplyQtTranslation(const QString& code);
