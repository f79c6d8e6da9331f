#include "QInitFileSetting.h"

#include "ProfileIni.h"
#include "ProgramFolder.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Read by the same INI reader that writes the file: QSettings reads some lines another way (a
// quote left open runs on over the following lines, the last of two equal keys wins), so a value
// saved would read back as another. A value that is not a whole number reads as 0.
int readInt(const ProfileIni& ini, const char* key)
{
    bool ok = false;
    const int value
        = ini.GetString(QStringLiteral("Capture"), QLatin1String(key)).trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Written through the checked writer: QSettings' own writing took a write cut by a full disk as
// done. Lines of the file other than these keys stay as they are.
bool write(const QString& path, std::initializer_list<std::pair<const char*, int>> values,
    WriteResult* result)
{
    WriteResult outcome;
    ProfileIni ini;
    if (!ini.load(path)) {
        outcome = WriteResult::failed(
            WriteFailure::Failed, QStringLiteral("%1 cannot be read").arg(path));
    } else {
        for (const auto& [key, value] : values)
            ini.WriteInt(QStringLiteral("Capture"), QLatin1String(key), value);
        ini.save(path, &outcome);
    }
    if (!outcome)
        std::fprintf(stderr, "Folivant: the capture settings could not be written to %s: %s\n",
            qPrintable(path), qPrintable(outcome.detail));
    if (result)
        *result = outcome;
    return outcome.ok();
}

} // namespace

QString QInitFileSetting::FilePath()
{
    return WritableFolder() + QStringLiteral("/Folivant.ini");
}

void QInitFileSetting::Load()
{
    const QString path = ReadableProgramFile(QStringLiteral("Folivant.ini"));
    if (!QFileInfo::exists(path))
        return;
    ProfileIni ini;
    ini.load(path);
    Bright = readInt(ini, "bright");
    Contrast = readInt(ini, "contrast");
    Saturation = readInt(ini, "saturation");
    Sharpness = readInt(ini, "sharpness");
    PixQuality = readInt(ini, "pixquality");
    if (PixQuality <= 0)
        PixQuality = 100;
    ThresholdValue = readInt(ini, "thresholdvalue");
    GradeIndex = readInt(ini, "gradeindex");
    SemesterIndex = readInt(ini, "semesterindex");
}

bool QInitFileSetting::Save(WriteResult* result) const
{
    return write(FilePath(),
        { { "bright", Bright }, { "contrast", Contrast }, { "saturation", Saturation },
            { "sharpness", Sharpness }, { "pixquality", PixQuality },
            { "thresholdvalue", ThresholdValue }, { "gradeindex", GradeIndex },
            { "semesterindex", SemesterIndex } },
        result);
}

QString QInitFileSetting2::FilePath()
{
    return WritableFolder() + QStringLiteral("/Folivant2.ini");
}

void QInitFileSetting2::Load()
{
    const QString path = ReadableProgramFile(QStringLiteral("Folivant2.ini"));
    if (!QFileInfo::exists(path))
        return;
    ProfileIni ini;
    ini.load(path);
    GradeIndex = readInt(ini, "gradeindex");
    SemesterIndex = readInt(ini, "semesterindex");
}

bool QInitFileSetting2::Save(WriteResult* result) const
{
    return write(
        FilePath(), { { "gradeindex", GradeIndex }, { "semesterindex", SemesterIndex } }, result);
}
