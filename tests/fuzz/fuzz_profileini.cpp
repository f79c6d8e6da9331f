// A settings file of any bytes: read, looked up, changed key by key and written back. Every line
// the writes do not touch stays as it was, and what was written reads back.

#include "FuzzSupport.h"
#include "ProfileIni.h"

#include <fuzzer/FuzzedDataProvider.h>

namespace {

bool isBlank(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); }

QString trimBlanks(const QString& value)
{
    qsizetype b = 0, e = value.size();
    while (b < e && isBlank(value.at(b)))
        ++b;
    while (e > b && isBlank(value.at(e - 1)))
        --e;
    return value.mid(b, e - b);
}

// Every (section, key) the profile answers for, with its value.
QList<QStringList> allValues(const ProfileIni& ini)
{
    QList<QStringList> values;
    for (const QString& section : ini.sections())
        for (const QString& key : ini.keys(section))
            values.append({ section, key, ini.GetString(section, key) });
    return values;
}

QString pick(FuzzedDataProvider& input, const QStringList& names, const char* fresh)
{
    if (!names.isEmpty() && input.ConsumeBool())
        return names.at(input.ConsumeIntegralInRange<qsizetype>(0, names.size() - 1));
    if (input.ConsumeBool())
        return QString::fromLatin1(fresh);
    return QString::fromStdString(input.ConsumeRandomLengthString(24));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(size);
    const QByteArray bytes(text.data(), qsizetype(text.size()));

    ProfileIni ini;
    ini.parse(bytes);
    FUZZ_CHECK(ini.toBytes() == bytes);
    for (const QStringList& v : allValues(ini)) {
        FUZZ_CHECK(ini.contains(v[0], v[1]));
        ini.GetInt(v[0], v[1], -1);
    }

    for (int round = 0; round < 3 && input.remaining_bytes() > 0; ++round) {
        const QString section = pick(input, ini.sections(), "Print param");
        const QString key = pick(input, ini.keys(section), "m_PrintNum");
        // Names are stored without surrounding blanks and looked up as given.
        const QString sectionName = trimBlanks(section), keyName = trimBlanks(key);
        const QString value = QString::fromStdString(input.ConsumeRandomLengthString(40));
        QList<QStringList> before = allValues(ini);
        if (!ini.WriteString(section, key, value)) {
            FUZZ_CHECK(allValues(ini) == before);
            continue;
        }
        FUZZ_CHECK(ini.GetString(sectionName, keyName) == value);
        // Every other key reads as before.
        for (const QStringList& v : before) {
            if (v[0].compare(sectionName, Qt::CaseInsensitive) == 0
                && v[1].compare(keyName, Qt::CaseInsensitive) == 0)
                continue;
            FUZZ_CHECK(ini.GetString(v[0], v[1], QStringLiteral("\x01missing")) == v[2]);
        }
        // What is written is what is read back.
        ProfileIni reread;
        reread.parse(ini.toBytes());
        FUZZ_CHECK(allValues(reread) == allValues(ini));
        FUZZ_CHECK(reread.toBytes() == ini.toBytes());
    }

    // Through the file: saved and loaded again, byte for byte.
    const QString path = Fuzz::Scratch() + QStringLiteral("/settings.ini");
    FUZZ_CHECK(ini.save(path));
    ProfileIni loaded;
    FUZZ_CHECK(loaded.load(path));
    FUZZ_CHECK(loaded.toBytes() == ini.toBytes());
    return 0;
}
