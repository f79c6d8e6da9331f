#pragma once

#include <QString>

// The maker's companion programs: which one a command starts and what it is handed.
namespace CompanionPrograms {

inline const QString CaptureProgram = QStringLiteral("zelvoSample");
// The mutex the capture program holds while it runs.
inline const QString CaptureProgramMutex = QStringLiteral("zelvosample.exe");
inline const QString Recorder = QStringLiteral("Kestrom");
inline const QString AuxiliaryCamera = QStringLiteral("Helvane");

// The fewest free bytes on the capture folder's file system with which a capture may start.
constexpr qint64 CaptureMinFreeBytes = 5242880;

// The screen-capture program of a language: the Chinese one for Simplified and Traditional
// Chinese, the English one for every other language.
QString ScreenCaptureProgram(const QString& languageCode);

// The capture program's one argument: the folder to save into, "/|" and the window to report to.
QString CaptureArgument(const QString& captureFolder, qint64 windowId);

// Whether a capture may start with this many free bytes (-1: unknown, which is not enough).
bool HasRoomForCaptures(qint64 freeBytes);

} // namespace CompanionPrograms
