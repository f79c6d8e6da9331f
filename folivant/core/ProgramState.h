#pragma once

#include "PicPropertyFlags.h"

#include <QString>
#include <atomic>
#include <cstdint>

class Folivant;

// Program-wide state of the main program. Each value is written by the one place that owns it
// (named beside it) and read by the views that follow it.

extern Folivant* MainWindowPtr;      // the main window; set by its constructor, never cleared

// Start-up.
extern QString StartPath;            // the work root given on the command line
extern qint64 LauncherWindow;        // window id of the launching program, 0 for none
extern QString LanguageCode;         // the interface language code, decimal text

// Folder tree and lists.
extern QString CurFolderPath;        // the current folder (set by the folder tree)
extern QString CurItemFolderPath;    // folder of the editor's current property record
extern bool ShiftKeyDown;            // true while Shift is held (folder panel, lists)
extern int WorkflowMode;             // -1 at start; only the learning-mode start screen sets it
extern bool PropertyFilterOn;        // the file lists' property filter (filter panel)
extern PicPropertyFlags PropertyFilter;

// Central view and editor.
extern bool MoveModeOn;              // true: the view pans; false: mouse goes to the annotations
extern float RemarkAreaFactor;       // 2.0 at start

// Capture dialog and its live view. The atomic ones are read on the camera thread.
extern bool CaptureIntoCurrentFolder; // true at start: captures go into the tree's current folder
extern bool PreviewRunning;           // false at start
extern std::atomic<int> CaptureRotation;       // 1 to 4, 1 at start
extern std::atomic<bool> CaptureGrayOn;
extern std::atomic<bool> CaptureThresholdOn;
extern std::atomic<std::uint8_t> CaptureThreshold; // 128 at start
extern int CaptureJpegQuality;        // 80 at start
extern QString CaptureFileFormat;     // empty at start
