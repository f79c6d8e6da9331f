/*
 * Moves the print tool's settings between a PrintSettings and a ProfileIni, and turns the stored
 * file type into an extension. Reading takes each number as text through ParseSettingsInt, so that
 * a missing or unreadable value can be told from a real 0 and get its own fallback. Writing covers
 * one of the two groups read and reports one result for all its keys. A new setting needs its
 * member, a line in the reader and, if it is to be saved, a line in the writer with the same key.
 */
#include "PrintSettings.h"

#include "ProfileIni.h"

#include <limits>

const char* const kPrintParamGroup = "Print param";
const char* const kDriverParamGroup = "DigCamera driver param";
const char* const kPrintConfigFileName = "QDilgCameraConfig.ini";

namespace {

// The capture folder was always read into a buffer of 260 UTF-16 units.
constexpr int kMaxFolderLength = 259;

QString group(const char* name) { return QString::fromLatin1(name); }

// The value of a key, or the fallback when the key is missing or its text is not a number.
int readInt(const ProfileIni& ini, const char* groupName, const char* key, int fallback)
{
    int value = 0;
    if (!ParseSettingsInt(ini.GetString(group(groupName), QString::fromLatin1(key)), &value))
        return fallback;
    return value;
}

} // namespace

PrintSettings DefaultPrintSettings(const QString& captureFolder)
{
    // The folder is taken at full length here, while ReadPrintSettings cuts it to
    // kMaxFolderLength.
    PrintSettings s;
    s.m_CurPrintImageSavePath = captureFolder;
    return s;
}

// Sets *value only on success, so a caller's variable keeps its content when the text is refused.
// The text "  -12abc" gives -12, while "-" and "abc" are refused.
bool ParseSettingsInt(const QString& text, int* value)
{
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    // At most one sign is taken; a second one, as in "+-5", ends the number before its first
    // digit.
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+')))
        negative = text.at(i++) == QLatin1Char('-');
    const qsizetype firstDigit = i;
    qint64 n = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        n = n * 10 + (text.at(i).unicode() - '0');
        // Checked at each digit, so n cannot overflow 64 bits however long the text is. The limit
        // is one above the largest int because the sign is not applied yet: 2147483648 must pass
        // here to become the smallest int.
        if (n > qint64(std::numeric_limits<int>::max()) + 1)
            return false; // too large to be any setting
    }
    if (i == firstDigit)
        return false;
    if (negative)
        n = -n;
    // Refuses 2147483648 without a minus sign, which the check in the loop let through.
    if (n > std::numeric_limits<int>::max() || n < std::numeric_limits<int>::min())
        return false;
    *value = int(n);
    return true;
}

// Every member is overwritten, also when its key is missing, so values put into s beforehand, such
// as camera presets, do not survive the call.
void ReadPrintSettings(const ProfileIni& ini, PrintSettings& s, const QString& keyMissingFolder)
{
    const QString printParam = group(kPrintParamGroup);
    const QString folderKey = QStringLiteral("m_CurPrintImageSavePath");
    // An empty folder counts as missing: joined with a file name it would put pages into "/".
    s.m_CurPrintImageSavePath = ini.GetString(printParam, folderKey).left(kMaxFolderLength);
    if (s.m_CurPrintImageSavePath.isEmpty())
        s.m_CurPrintImageSavePath = keyMissingFolder.left(kMaxFolderLength);

    s.m_iFileSaveType = readInt(ini, kDriverParamGroup, "m_iFileSaveType", 0);
    s.m_iJPEGQulitVal = readInt(ini, kDriverParamGroup, "m_iJPEGQulitVal", 0);
    s.m_bLanguageIndex = readInt(ini, kDriverParamGroup, "m_bLanguageIndex", 0);

    // The fallbacks here are not the start values of PrintSettings: a file without this key gives
    // 0, not 40, and one without m_nIsDeskew gives 0, not 1.
    s.m_nThresholdValue = readInt(ini, kPrintParamGroup, "m_nThresholdValue", 0);
    s.m_nExposureValue = readInt(ini, kPrintParamGroup, "m_nExposureValue", 0);
    s.m_nIsAutoExposure = readInt(ini, kPrintParamGroup, "m_nIsAutoExposure", 0);
    // Resolutions were read as unsigned numbers: a negative one is not a resolution.
    const int xDpi = readInt(ini, kPrintParamGroup, "CurXDpi", 0);
    const int yDpi = readInt(ini, kPrintParamGroup, "CurYDpi", 0);
    // The numbers are read as integers, so a stored "199.8" comes back as 199.
    s.CurXDpi = float(xDpi < 0 ? 0 : xDpi);
    s.CurYDpi = float(yDpi < 0 ? 0 : yDpi);
    s.A4Width = readInt(ini, kPrintParamGroup, "A4Width", 0);
    s.A4Height = readInt(ini, kPrintParamGroup, "A4Height", 0);
    s.A3Width = readInt(ini, kPrintParamGroup, "A3Width", 0);
    s.A3Height = readInt(ini, kPrintParamGroup, "A3Height", 0);
    s.DefaultA4DPI = readInt(ini, kPrintParamGroup, "DefaultA4DPI", 0);
    s.DefaultA3DPI = readInt(ini, kPrintParamGroup, "DefaultA3DPI", 0);
    s.m_A4HA4WidthDef = readInt(ini, kPrintParamGroup, "m_A4HA4WidthDef", 0);
    s.m_A4HA4HeightDef = readInt(ini, kPrintParamGroup, "m_A4HA4HeightDef", 0);
    s.m_A4HA3WidthDef = readInt(ini, kPrintParamGroup, "m_A4HA3WidthDef", 0);
    s.m_A4HA3HeightDef = readInt(ini, kPrintParamGroup, "m_A4HA3HeightDef", 0);
    s.m_A3HA4WidthDef = readInt(ini, kPrintParamGroup, "m_A3HA4WidthDef", 0);
    s.m_A3HA4HeightDef = readInt(ini, kPrintParamGroup, "m_A3HA4HeightDef", 0);
    s.m_A3HA3WidthDef = readInt(ini, kPrintParamGroup, "m_A3HA3WidthDef", 0);
    s.m_A3HA3HeightDef = readInt(ini, kPrintParamGroup, "m_A3HA3HeightDef", 0);
    // A missing key reads as not calibrated: on 0 the window's constructor calls
    // UseDefaultPageSizes(false).
    s.m_ischangeDPI = readInt(ini, kPrintParamGroup, "m_ischangeDPI", 0);
    s.m_nIsDeskew = readInt(ini, kPrintParamGroup, "m_nIsDeskew", 0);
    s.m_nPrintSize = readInt(ini, kPrintParamGroup, "m_nPrintSize", 0);
    s.m_nIsCombine = readInt(ini, kPrintParamGroup, "m_nIsCombine", 0);
    s.m_nIsOrignal = readInt(ini, kPrintParamGroup, "m_nIsOrignal", 0);
    // A missing or negative copy count would silently print nothing: one copy.
    s.m_PrintNum = readInt(ini, kPrintParamGroup, "m_PrintNum", 1);
    // A stored 0 is kept; just negative numbers are replaced.
    if (s.m_PrintNum < 0)
        s.m_PrintNum = 1;
}

// Six digits also hide the rounding of a float widened to double: 199.8f is written as "199.8".
QString FormatDpi(float dpi) { return QString::asprintf("%g", double(dpi)); }

// A failed write does not stop the others: the remaining keys are still tried, and the result is
// true only if all of them succeeded.
bool WritePrintSettings(ProfileIni& ini, const PrintSettings& s)
{
    const QString g = group(kPrintParamGroup);
    bool ok = ini.WriteString(g, QStringLiteral("m_CurPrintImageSavePath"), s.m_CurPrintImageSavePath);
    const auto put = [&](const char* key, int value) {
        // The call must stand left of the &&; on the right it would be skipped once ok is false.
        // The same holds for the two resolutions below.
        ok = ini.WriteInt(g, QString::fromLatin1(key), value) && ok;
    };
    // Keep these calls in step with the member order in PrintSettings. ReadPrintSettings goes
    // through the keys in another order, which makes no difference there because it looks each one
    // up by name.
    put("m_nThresholdValue", s.m_nThresholdValue);
    put("m_nExposureValue", s.m_nExposureValue);
    put("m_nIsAutoExposure", s.m_nIsAutoExposure);
    ok = ini.WriteString(g, QStringLiteral("CurXDpi"), FormatDpi(s.CurXDpi)) && ok;
    ok = ini.WriteString(g, QStringLiteral("CurYDpi"), FormatDpi(s.CurYDpi)) && ok;
    put("A4Width", s.A4Width);
    put("A4Height", s.A4Height);
    put("A3Width", s.A3Width);
    put("A3Height", s.A3Height);
    put("DefaultA4DPI", s.DefaultA4DPI);
    put("DefaultA3DPI", s.DefaultA3DPI);
    put("m_ischangeDPI", s.m_ischangeDPI);
    put("m_A4HA4WidthDef", s.m_A4HA4WidthDef);
    put("m_A4HA4HeightDef", s.m_A4HA4HeightDef);
    put("m_A4HA3WidthDef", s.m_A4HA3WidthDef);
    put("m_A4HA3HeightDef", s.m_A4HA3HeightDef);
    put("m_A3HA4WidthDef", s.m_A3HA4WidthDef);
    put("m_A3HA4HeightDef", s.m_A3HA4HeightDef);
    put("m_A3HA3WidthDef", s.m_A3HA3WidthDef);
    put("m_A3HA3HeightDef", s.m_A3HA3HeightDef);
    put("m_nIsDeskew", s.m_nIsDeskew);
    put("m_nPrintSize", s.m_nPrintSize);
    put("m_nIsCombine", s.m_nIsCombine);
    put("m_nIsOrignal", s.m_nIsOrignal);
    put("m_PrintNum", s.m_PrintNum);
    return ok;
}

QString CaptureExtension(int fileSaveType)
{
    // Each entry is four characters long, which NextFileNumber relies on when it takes four
    // characters off the end of a name; an extension of another length would shift the digits it
    // reads.
    static const char* const extensions[]
        = { ".bmp", ".jpg", ".png", ".tif", ".tga", ".pcx", ".ras", ".pdf" };
    // The number comes from the settings file and can be any int, so it is checked before it is
    // used as an index: 1 gives ".jpg", while 8 and -1 give ".bmp". The upper limit must follow
    // the length of the table.
    if (fileSaveType < 0 || fileSaveType > 7)
        return QStringLiteral(".bmp");
    return QString::fromLatin1(extensions[fileSaveType]);
}
