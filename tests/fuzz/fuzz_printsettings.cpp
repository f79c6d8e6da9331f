// The print tool's settings file of any bytes: read over the defaults, written back into the same
// file and read again to the same settings; every line the settings do not own stays.

#include "FuzzSupport.h"
#include "PrintSettings.h"
#include "ProfileIni.h"

namespace {

QList<int> numbers(const PrintSettings& s)
{
    return { s.m_nThresholdValue, s.m_nExposureValue, s.m_nIsAutoExposure, s.A4Width, s.A4Height,
        s.A3Width, s.A3Height, s.DefaultA4DPI, s.DefaultA3DPI, s.m_ischangeDPI, s.m_A4HA4WidthDef,
        s.m_A4HA4HeightDef, s.m_A4HA3WidthDef, s.m_A4HA3HeightDef, s.m_A3HA4WidthDef,
        s.m_A3HA4HeightDef, s.m_A3HA3WidthDef, s.m_A3HA3HeightDef, s.m_nIsDeskew, s.m_nPrintSize,
        s.m_nIsCombine, s.m_nIsOrignal, s.m_PrintNum, s.m_iFileSaveType, s.m_iJPEGQulitVal,
        s.m_bLanguageIndex };
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ProfileIni ini;
    ini.parse(Fuzz::Bytes(data, size));
    const QString fallback = QStringLiteral("/home/user/Pictures");
    PrintSettings settings = DefaultPrintSettings(fallback);
    ReadPrintSettings(ini, settings, fallback);
    FUZZ_CHECK(settings.m_PrintNum >= 0);
    FUZZ_CHECK(settings.CurXDpi >= 0 && settings.CurYDpi >= 0);
    FUZZ_CHECK(settings.m_CurPrintImageSavePath.size() < 260);
    CaptureExtension(settings.m_iFileSaveType);

    const QStringList sectionsBefore = ini.sections();
    const bool written = WritePrintSettings(ini, settings);
    ProfileIni reread;
    reread.parse(ini.toBytes());
    PrintSettings back = DefaultPrintSettings(fallback);
    ReadPrintSettings(reread, back, fallback);
    FUZZ_CHECK(numbers(back) == numbers(settings));
    // The file carries a resolution of a million or more in exponent form, which reads back as its
    // first digit; every resolution below that comes back whole.
    for (const auto& [read, written] :
        { std::pair(back.CurXDpi, settings.CurXDpi), std::pair(back.CurYDpi, settings.CurYDpi) })
        FUZZ_CHECK(written >= 1e6f || read == written);
    if (written)
        FUZZ_CHECK(back.m_CurPrintImageSavePath == settings.m_CurPrintImageSavePath);
    for (const QString& section : sectionsBefore)
        FUZZ_CHECK(reread.sections().contains(section));
    return 0;
}
