#pragma once

#include <QString>

class ProfileIni;

// The print tool's settings, named like their keys in QDilgCameraConfig.ini. The window inherits
// them, so its code reads them as plain members.
struct PrintSettings {
    // "Print param", in the order they are written.
    QString m_CurPrintImageSavePath;
    int m_nThresholdValue = 40;
    int m_nExposureValue = 5;
    int m_nIsAutoExposure = 1;
    float CurXDpi = 0;
    float CurYDpi = 0;
    int A4Width = 0;
    int A4Height = 0;
    int A3Width = 0;
    int A3Height = 0;
    int DefaultA4DPI = 0;
    int DefaultA3DPI = 0;
    int m_ischangeDPI = 0;
    int m_A4HA4WidthDef = 0;
    int m_A4HA4HeightDef = 0;
    int m_A4HA3WidthDef = 0;
    int m_A4HA3HeightDef = 0;
    int m_A3HA4WidthDef = 0;
    int m_A3HA4HeightDef = 0;
    int m_A3HA3WidthDef = 0;
    int m_A3HA3HeightDef = 0;
    int m_nIsDeskew = 1;
    int m_nPrintSize = 0;
    int m_nIsCombine = 0;
    int m_nIsOrignal = 0;
    int m_PrintNum = 1;
    // "DigCamera driver param": read, never written.
    int m_iFileSaveType = 0;
    int m_iJPEGQulitVal = 0;
    int m_bLanguageIndex = 0;
};

extern const char* const kPrintParamGroup; // "Print param"
extern const char* const kDriverParamGroup; // "DigCamera driver param"
extern const char* const kPrintConfigFileName; // "QDilgCameraConfig.ini"

// The start values when there is no settings file: every member as initialised, the capture folder
// the given folder.
PrintSettings DefaultPrintSettings(const QString& captureFolder);

// Reads every key over the settings. A key that is missing, empty or not readable as a number gets
// its "key missing" value; the capture folder's is keyMissingFolder.
void ReadPrintSettings(const ProfileIni& ini, PrintSettings& settings, const QString& keyMissingFolder);
// Writes the 26 keys of "Print param" in their order; every other line stays.
bool WritePrintSettings(ProfileIni& ini, const PrintSettings& settings);

// The integer a settings value holds: leading blanks, a sign, digits, up to the first other
// character. Empty, digit-less or out-of-range text gives none.
bool ParseSettingsInt(const QString& text, int* value);
// A resolution as written to the file: at most six significant digits, no trailing zeros.
QString FormatDpi(float dpi);
// ".bmp", ".jpg", ... for m_iFileSaveType.
QString CaptureExtension(int fileSaveType);
