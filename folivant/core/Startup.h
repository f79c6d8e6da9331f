#pragma once

#include "LanguageCodes.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class Folivant;
class QWidget;

// The main program's start, step by step; RunFolivant runs them in order. The steps are apart so
// tests can drive each with a program folder and prompts of their own.

// Where the work root lies when the command line gives none.
QString DefaultStartPath();

// Sets LauncherWindow and StartPath from the program's path and arguments.
void ApplyCommandLine(const QStringList& args);

// Reads Language.ini [Country] ID; "-1" is replaced by the system language's code, which is
// then written back. Returns the code (empty when the file or the key is missing).
QString ChooseStartupLanguage(std::uint16_t systemLanguageId);

// Loads the language texts for the code; on failure shows the two start-up boxes and goes on.
bool LoadStartupLanguage(const QString& code);

// With no folder to write to at all, says so once and returns true; nothing else is written then.
bool ReportMissingWritableFolder(QWidget* parent);

// Lines of the camera table that were skipped: says once which and why, and returns true. The
// lines that are right are used all the same.
bool ReportCameraTableMistakes(QWidget* parent);

// What start-up does once the window has painted: nothing of it delays the first paint.
void FinishStartup(Folivant& window, bool askCamera = true);

// The whole start: single instance, command line, application, language, main window, event loop.
// Returns 0 at once when another instance runs. With startScreen the learning-mode start screen
// is shown in place of the main window; a starter of one of the main window's own windows passes
// what to show once the main window has painted.
int RunFolivant(int argc, char** argv, bool startScreen = false,
    const std::function<void(Folivant&)>& started = {});
