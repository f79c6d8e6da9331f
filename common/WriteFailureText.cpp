/*
 * Turns the result of a write into a reason the user can read, and puts that reason below a
 * message.
 */
#include "WriteFailureText.h"

#include "Language.h"

QString WriteFailureText(const WriteResult& result)
{
    switch (result.failure) {
    case WriteFailure::None:
        return QString();
    case WriteFailure::DiskFull:
        return LanguageText(QStringLiteral("STRING_CIPAN_KONGJIAN_BUZU"));
    case WriteFailure::NoPermission:
        return LanguageText(QStringLiteral("STRING_MEIYOU_XIERU_QUANXIAN"));
    case WriteFailure::UnsupportedFormat:
        return LanguageText(QStringLiteral("STRING_BU_ZHICHI_CI_WENJIAN_GESHI"));
    case WriteFailure::Failed:
        break;
    }
    // Reached for Failed, which has no text of its own.
    return result.detail;
}

QString WithWriteFailure(const QString& message, const WriteResult& result)
{
    const QString reason = WriteFailureText(result);
    // Without a reason the message stays as it is, with no empty line below it.
    return reason.isEmpty() ? message : message + QLatin1Char('\n') + reason;
}
