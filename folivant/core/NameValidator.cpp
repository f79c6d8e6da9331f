/*
 * Checks a name in a fixed order and returns the first problem found, so a name with several
 * reports just one. ValidateShownName adds its dot rule after the common checks, and
 * NameProblemText turns a result into a message.
 */
#include "NameValidator.h"

#include "Language.h"

namespace {
constexpr int kMaxNameBytes = 255;
}

NameProblem ValidateName(const QString& name, int maxChars)
{
    if (name.isEmpty())
        return NameProblem::Empty;
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return NameProblem::DotName;
    // A loop of its own, so a separator is reported even when a control character stands before
    // it.
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return NameProblem::Separator;
    }
    for (QChar c : name) {
        // Tabs and line breaks are caught here, so at an edge they count as ControlChar, not
        // EdgeBlank.
        if (c.category() == QChar::Other_Control)
            return NameProblem::ControlChar;
    }
    // front() and back() need the non-empty name that the first check guarantees.
    if (name.front().isSpace() || name.back().isSpace())
        return NameProblem::EdgeBlank;
    // The two limits count differently: 86 characters of three bytes each make 258 bytes and fail,
    // though size() is 86.
    if (name.toUtf8().size() > kMaxNameBytes || (maxChars >= 0 && name.size() > maxChars))
        return NameProblem::TooLong;
    return NameProblem::None;
}

NameProblem ValidateShownName(const QString& name, int maxChars)
{
    const NameProblem problem = ValidateName(name, maxChars);
    // "." and ".." never get here as LeadingDot; they already have DotName.
    if (problem == NameProblem::None && name.startsWith(QLatin1Char('.')))
        return NameProblem::LeadingDot;
    return problem;
}

QString NameProblemText(NameProblem problem)
{
    switch (problem) {
    case NameProblem::None:
        return QString();
    case NameProblem::Empty:
        return LanguageText(QStringLiteral("STRIGN_WENJIANMING_BUNENG_WEIKONG"));
    case NameProblem::DotName:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_BUNENG_SHI_DIAN"));
    case NameProblem::Separator:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_BUNENG_BAOHAN_XIEGANG"));
    case NameProblem::ControlChar:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_BUNENG_BAOHAN_KONGZHIFU"));
    case NameProblem::EdgeBlank:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_SHOUWEI_BUNENG_KONGGE"));
    case NameProblem::TooLong:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_TAICHANG"));
    case NameProblem::LeadingDot:
        return LanguageText(QStringLiteral("STRING_MINGCHENG_BUNENG_YI_DIAN_KAITOU"));
    }
    return QString();
}
