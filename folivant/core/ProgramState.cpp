/*
 * Gives the program-wide state its starting values. Each atomic is read and written alone, so the
 * camera thread may see a changed threshold switch while the level is still the old one.
 */
#include "ProgramState.h"

Folivant* MainWindowPtr = nullptr;

QString StartPath;
qint64 LauncherWindow = 0;
QString LanguageCode;

QString CurFolderPath;
QString CurItemFolderPath;
bool ShiftKeyDown = false;
int WorkflowMode = -1;
bool PropertyFilterOn = false;
PicPropertyFlags PropertyFilter;

bool MoveModeOn = true;
float RemarkAreaFactor = 2.0f;

bool CaptureIntoCurrentFolder = true;
bool PreviewRunning = false;
std::atomic<int> CaptureRotation { 1 };
std::atomic<bool> CaptureGrayOn { false };
std::atomic<bool> CaptureThresholdOn { false };
std::atomic<std::uint8_t> CaptureThreshold { 128 };
int CaptureJpegQuality = 80;
QString CaptureFileFormat;
