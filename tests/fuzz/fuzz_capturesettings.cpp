// The capture dialog's settings file ("Folivant.ini") and the folder panel's ("Folivant2.ini") of
// any bytes: read, saved and read again to the same values; the JPEG quality never reads as 0.

#include "FuzzSupport.h"
#include "QInitFileSetting.h"

#include <QDateTime>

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
    qputenv("FOLIVANT_PROGRAM_FOLDER", QFile::encodeName(Fuzz::Scratch()));
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(Fuzz::Scratch()));
    return 0;
}

// Writes the file with a time stamp of its own: the settings reader caches files by name, size and
// time stamp, and two inputs of one size within one millisecond would otherwise read as one.
static void writeSettingsFile(const QString& name, const uint8_t* data, size_t size)
{
    static qint64 run = 0;
    const QString path = Fuzz::Scratch() + QLatin1Char('/') + name;
    FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadWrite)
        && file.setFileTime(
            QDateTime::fromSecsSinceEpoch(1000000000 + ++run), QFileDevice::FileModificationTime));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeSettingsFile(QStringLiteral("Folivant.ini"), data, size);
    writeSettingsFile(QStringLiteral("Folivant2.ini"), data, size);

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
    return 0;
}
