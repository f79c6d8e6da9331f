/*
 * Hands pictures to a separate recognition program through a list file. HandOff picks the program
 * by language code, checks that it can be run and that the names fit the list, writes the list and
 * then starts the program. The first failing step ends the hand-off and decides the result.
 */
#include "OcrHandOff.h"

#include "Codepage.h"
#include "OcrRun.h"
#include "ProcessLauncher.h"
#include "ProgramFolder.h"

#include <QFileInfo>

namespace OcrHandOff {

QString ProgramForLanguage(const QString& languageCode)
{
    if (languageCode == QLatin1String("0"))
        return QStringLiteral("Lexorin");
    if (languageCode == QLatin1String("13"))
        return QStringLiteral("LexorinFT");
    return QStringLiteral("LexorinEN");
}

QByteArray ListFileBytes(const QString& workRoot, const QStringList& pictures)
{
    // The first line in the system code page, the pictures in UTF-8, as the program reads them.
    QByteArray bytes = "@@" + ToSystemCodepage(workRoot) + "@@\r\n";
    // Every entry ends with a line break, the last one too.
    for (const QString& picture : pictures)
        bytes += picture.toUtf8() + "\r\n";
    return bytes;
}

QString ListFilePath() { return WritableFolder() + QStringLiteral("/ocrimages.txt"); }

// The list holds one name a line, so a break inside a name would split it into two entries.
static bool hasLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

Result HandOff(const QString& languageCode, const QString& workRoot, const QStringList& pictures,
    QString* detail)
{
    // Sets the optional detail text and returns the result in one step; a null detail is allowed.
    auto result = [detail](Result r, const QString& text) {
        if (detail)
            *detail = text;
        return r;
    };
    const QString program = ProgramForLanguage(languageCode);
    const QString programPath = ProcessLauncher::CompanionPath(program);
    const QFileInfo info(programPath);
    if (!info.isFile() || !info.isExecutable())
        return result(Result::ProgramMissing, programPath);
    if (hasLineBreak(workRoot))
        return result(Result::NameWithLineBreak, workRoot);
    // All names are checked before writing, so a refused name leaves an existing list file
    // untouched.
    for (const QString& picture : pictures)
        if (hasLineBreak(picture))
            return result(Result::NameWithLineBreak, picture);
    QString error;
    const QString list = ListFilePath();
    // The list has to be complete before the program starts, since the start call passes no
    // pictures.
    if (!WriteResultFile(list, ListFileBytes(workRoot, pictures), &error))
        return result(
            Result::ListNotWritten, list + QStringLiteral(" (") + error + QLatin1Char(')'));
    if (!ProcessLauncher::StartCompanion(program))
        return result(Result::StartFailed, programPath);
    return result(Result::Started, programPath);
}

} // namespace OcrHandOff
