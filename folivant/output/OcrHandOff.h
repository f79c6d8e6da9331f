#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Handing the selected pictures to the separate OCR program: a list file beside the program and
// the program variant of the interface language, started without arguments.
namespace OcrHandOff {

// "0" (simplified Chinese) starts Lexorin, "13" (traditional Chinese) LexorinFT, any other code
// LexorinEN.
QString ProgramForLanguage(const QString& languageCode);

// The list file: "@@", the work root, "@@" and CR LF, then one picture path a line, each ended by
// CR LF.
QByteArray ListFileBytes(const QString& workRoot, const QStringList& pictures);

// Where the list file lies: ocrimages.txt in the writable program folder.
QString ListFilePath();

enum class Result {
    Started,
    ProgramMissing, // detail: the program's path
    NameWithLineBreak, // detail: the name; a line break would split it in the list
    ListNotWritten, // detail: the list's path and why
    StartFailed, // detail: the program's path
};

// Writes the list and starts the program. Nothing is started when the program is missing, a
// name holds a line break or the list cannot be written (the program would read an old one).
Result HandOff(const QString& languageCode, const QString& workRoot, const QStringList& pictures,
    QString* detail = nullptr);

} // namespace OcrHandOff
