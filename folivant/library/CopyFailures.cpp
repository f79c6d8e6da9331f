/*
 * Words the message about files that could not be copied.
 */
#include "CopyFailures.h"

#include "Language.h"

QString CopyFailureText(int failed, const QStringList& names)
{
    QString text = LanguageText(QStringLiteral("STRING_YOU_WENJIAN_WEI_NENG_FUZHI")).arg(failed);
    const int shown = int(qMin<qsizetype>(names.size(), kCopyFailureNamesShown));
    for (int i = 0; i < shown; ++i)
        text += QLatin1Char('\n') + names[i];
    // With 7 failures and 5 names shown the dots follow; without names they are left out.
    if (failed > shown && shown > 0)
        text += QStringLiteral("\n…");
    return text;
}
