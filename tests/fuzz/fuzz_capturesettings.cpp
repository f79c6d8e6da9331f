// The capture dialog's settings file ("Folivant.ini") and the folder panel's ("Folivant2.ini") of
// any bytes: read, saved and read again to the same values; the JPEG quality never reads as 0.

#include "FuzzSupport.h"
#include "QInitFileSetting.h"

#include <QDir>

namespace {

bool same(const QInitFileSetting& a, const QInitFileSetting& b)
{
    return a.Bright == b.Bright && a.Contrast == b.Contrast && a.Saturation == b.Saturation
        && a.Sharpness == b.Sharpness && a.PixQuality == b.PixQuality
        && a.ThresholdValue == b.ThresholdValue && a.GradeIndex == b.GradeIndex
        && a.SemesterIndex == b.SemesterIndex;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A folder of each input's own: the settings reader caches files by name and time stamp, and
    // two inputs within the same millisecond would otherwise read as one.
    static quint64 run = 0;
    const QString folder = Fuzz::Scratch() + QStringLiteral("/") + QString::number(++run);
    QDir().mkpath(folder);
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(folder));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(folder));
    FUZZ_CHECK(Fuzz::WriteFile(folder + QStringLiteral("/Folivant.ini"), data, size));
    FUZZ_CHECK(Fuzz::WriteFile(folder + QStringLiteral("/Folivant2.ini"), data, size));

    QInitFileSetting settings;
    settings.Load();
    FUZZ_CHECK(settings.PixQuality > 0);
    QInitFileSetting2 panel;
    panel.Load();

    if (settings.Save()) {
        QInitFileSetting again;
        again.Load();
        FUZZ_CHECK(same(again, settings));
    }
    if (panel.Save()) {
        QInitFileSetting2 again;
        again.Load();
        FUZZ_CHECK(
            again.GradeIndex == panel.GradeIndex && again.SemesterIndex == panel.SemesterIndex);
    }
    QDir(folder).removeRecursively();
    return 0;
}
