// Language.ini of any bytes (and any system language, the input's last two bytes), read as the main
// program starts: the code chosen from it, Qt's and the literals' translations of that code
// installed, the interface texts of the shipped lang.xml loaded. A code of the system language is
// written back with every other line kept; any other file is left as it was. A code without a
// package shows the two start-up boxes and the texts in English; with one, none.

#include "FuzzPrompts.h"
#include "FuzzSupport.h"
#include "Language.h"
#include "LanguageCodes.h"
#include "ProfileIni.h"
#include "QtTranslation.h"
#include "Startup.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QSet>

namespace {

Fuzz::AnsweringPrompts prompts(QMessageBox::Ok);
QSet<QString>* shippedCodes = nullptr;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    // The build's program folder, with its lang.xml and translations; what is written goes to the
    // scratch folder, where Language.ini is read from first.
    qputenv("FOLIVANT_PROGRAM_FOLDER", ZELVO_FUZZ_PROGRAM_FOLDER);
    qputenv("FOLIVANT_WRITABLE_FOLDER", QFile::encodeName(Fuzz::Scratch()));
    Prompts::setHandler(&prompts);
    LoadLanguageFile(ZELVO_FUZZ_PROGRAM_FOLDER "/lang.xml");
    shippedCodes = new QSet<QString>;
    for (const LangPackage& package : std::as_const(LangPackageList))
        shippedCodes->insert(QString::fromLatin1(package.id));
    FUZZ_CHECK(shippedCodes->contains(QStringLiteral("1")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const quint16 systemLanguage = input.ConsumeIntegral<quint16>();
    const std::string bytes = input.ConsumeRemainingBytesAsString();
    const QByteArray original = QByteArray::fromStdString(bytes);
    const QString path = Fuzz::Scratch() + QStringLiteral("/Language.ini");
    FUZZ_CHECK(Fuzz::WriteFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ProfileIni before;
    before.parse(original);

    const QString code = ChooseStartupLanguage(systemLanguage);
    ApplyQtTranslation(code);
    prompts.shown = 0;
    const bool loaded = LoadStartupLanguage(code);

    if (before.GetString(QStringLiteral("Country"), QStringLiteral("ID")) == QLatin1String("-1")) {
        FUZZ_CHECK(code == LanguageCodeForLanguageId(systemLanguage));
        ProfileIni after;
        after.parse(readAll(path));
        FUZZ_CHECK(after.GetString(QStringLiteral("Country"), QStringLiteral("ID")) == code);
        for (const QString& section : before.sections())
            for (const QString& key : before.keys(section))
                if (section.compare(QLatin1String("Country"), Qt::CaseInsensitive) != 0
                    || key.compare(QLatin1String("ID"), Qt::CaseInsensitive) != 0)
                    FUZZ_CHECK(after.GetString(section, key) == before.GetString(section, key));
    } else {
        FUZZ_CHECK(readAll(path) == original);
    }
    FUZZ_CHECK(loaded == shippedCodes->contains(code));
    FUZZ_CHECK(prompts.shown == (loaded ? 0 : 2));
    // Whatever the code, the interface has its texts.
    FUZZ_CHECK(LanguageText(QStringLiteral("STRING_TISHI")) != QLatin1String("STRING_TISHI"));
    return 0;
}
