/*
 * Passes a stored code through unchecked, even an empty one; only "-1" consults systemLanguageId.
 */
#include "LanguageChoice.h"

LanguageChoice ChooseLanguageCode(const QString& iniValue, std::uint16_t systemLanguageId)
{
    if (iniValue == QLatin1String("-1"))
        return { LanguageCodeForLanguageId(systemLanguageId), true };
    return { iniValue, false };
}
