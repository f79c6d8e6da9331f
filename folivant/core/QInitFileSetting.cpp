#include "QInitFileSetting.h"

#include "ProgramFolder.h"

#include <QFileInfo>
#include <QSettings>

namespace {

int readInt(const QSettings& settings, const char* key)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key), QString()).toString().toInt(&ok);
    return ok ? value : 0;
}

bool write(const QString& path, std::initializer_list<std::pair<const char*, int>> values)
{
    QSettings settings(path, QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(QLatin1String(key), value);
    settings.sync(); // written through a temporary file and a rename
    return settings.status() == QSettings::NoError;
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
    QSettings settings(path, QSettings::IniFormat);
    Bright = readInt(settings, "/Capture/bright");
    Contrast = readInt(settings, "/Capture/contrast");
    Saturation = readInt(settings, "/Capture/saturation");
    Sharpness = readInt(settings, "/Capture/sharpness");
    PixQuality = readInt(settings, "/Capture/pixquality");
    if (PixQuality <= 0)
        PixQuality = 100;
    ThresholdValue = readInt(settings, "/Capture/thresholdvalue");
    GradeIndex = readInt(settings, "/Capture/gradeindex");
    SemesterIndex = readInt(settings, "/Capture/semesterindex");
}

bool QInitFileSetting::Save() const
{
    return write(FilePath(),
        { { "/Capture/bright", Bright }, { "/Capture/contrast", Contrast },
            { "/Capture/saturation", Saturation }, { "/Capture/sharpness", Sharpness },
            { "/Capture/pixquality", PixQuality }, { "/Capture/thresholdvalue", ThresholdValue },
            { "/Capture/gradeindex", GradeIndex }, { "/Capture/semesterindex", SemesterIndex } });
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
    QSettings settings(path, QSettings::IniFormat);
    GradeIndex = readInt(settings, "/Capture/gradeindex");
    SemesterIndex = readInt(settings, "/Capture/semesterindex");
}

bool QInitFileSetting2::Save() const
{
    return write(FilePath(),
        { { "/Capture/gradeindex", GradeIndex }, { "/Capture/semesterindex", SemesterIndex } });
}
