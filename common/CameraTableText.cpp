/*
 * Turns the mistakes collected by a CameraTable into one message in the interface language. The
 * public function walks them in the table's order and gets the cause of each from reason(). All
 * wording goes through LanguageText(), so a language must be loaded first, or the bare keys appear
 * in the message.
 */
#include "CameraTableText.h"

#include "Camera.h"
#include "Language.h"

#include <QDir>

namespace {

const int kLinesShown = 10;

QString reason(CameraTableMistake::Kind kind)
{
    switch (kind) {
    case CameraTableMistake::Kind::UnclosedSection:
        return LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_DUAN_WEI_BIHE"));
    case CameraTableMistake::Kind::UnknownSection:
        return LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_WEIZHI_DUAN"));
    case CameraTableMistake::Kind::NotACameraRow:
        return LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_BUSHI_SHEXIANGTOU_HANG"));
    case CameraTableMistake::Kind::NotAPreset:
        return LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_BUSHI_YUSHE"));
    case CameraTableMistake::Kind::OutsideSection:
        return LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_BU_ZAI_DUAN_NEI"));
    }
    // Reached only by a value outside the kinds above; the line is then listed with an empty
    // reason.
    return QString();
}

} // namespace

QString CameraTableMistakeText(const CameraTable& table)
{
    const QList<CameraTableMistake>& mistakes = table.mistakes();
    if (mistakes.isEmpty())
        return QString();
    QString text = LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_YOU_CUOWU_HANG"));
    if (!table.filePath().isEmpty())
        text += QLatin1Char('\n') + QDir::toNativeSeparators(table.filePath());
    // Looked up once before the loop, as each lookup searches the language items one by one.
    const QString lineText = LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_DI_JI_HANG"));
    for (qsizetype i = 0; i < mistakes.size() && i < kLinesShown; ++i) {
        const CameraTableMistake& m = mistakes.at(i);
        // One pass over both arguments: a "%1" in the line itself stays as written.
        text += QStringLiteral("\n\n") + lineText.arg(QString::number(m.line), reason(m.kind))
            + QStringLiteral("\n    ") + m.text;
    }
    // With 13 mistakes, ten are listed and this adds that 3 remain; with exactly ten nothing is
    // added.
    if (mistakes.size() > kLinesShown)
        text += QStringLiteral("\n\n")
            + LanguageText(QStringLiteral("STRING_SHEXIANGTOU_BIAO_HAIYOU_JI_HANG"))
                  .arg(mistakes.size() - kLinesShown);
    return text;
}
