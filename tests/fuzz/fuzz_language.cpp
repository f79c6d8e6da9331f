// The language file reader on any bytes, read from a file as the programs read lang.xml, then every
// package selected and every key looked up; then the reader of chosen packages only, which must
// give exactly the packages the whole reader gives whenever that one reads the file.

#include "FuzzPrompts.h"
#include "FuzzSupport.h"
#include "Language.h"

#include <cstring>

namespace {

// Answers the reader's "cannot read" box without a window.
Fuzz::AnsweringPrompts prompts(QMessageBox::Ok);

bool samePackage(const LangPackage& a, const LangPackage& b)
{
    if (std::memcmp(a.id, b.id, sizeof a.id) != 0 || std::memcmp(a.name, b.name, sizeof a.name) != 0
        || a.items.size() != b.items.size())
        return false;
    for (qsizetype i = 0; i < a.items.size(); ++i)
        if (std::memcmp(&a.items.at(i), &b.items.at(i), sizeof(LangItem)) != 0)
            return false;
    return true;
}

template <size_t N> bool terminated(const char (&field)[N])
{
    return ::memchr(field, 0, N) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    Prompts::setHandler(&prompts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::Scratch() + QStringLiteral("/lang.xml");
    FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
    LangPackageList.clear();
    prompts.shown = 0;
    LoadLanguageFile(QFile::encodeName(path).constData());
    const bool wholeRead = prompts.shown == 0;
    const QList<LangPackage> whole = LangPackageList;
    QList<QByteArray> selected;
    for (const LangPackage& package : LangPackageList) {
        FUZZ_CHECK(
            terminated(package.id) && terminated(package.name) && terminated(package.describe));
        FUZZ_CHECK(SelectLanguagePackage(package.id) == 1);
        // A later package of the same code is never selected.
        if (selected.contains(QByteArray(package.id)))
            continue;
        selected.append(QByteArray(package.id));
        for (const LangItem& item : package.items) {
            FUZZ_CHECK(terminated(item.ID) && terminated(item.Lang) && terminated(item.Abbr)
                && terminated(item.Describe));
            // The first item of a key answers for it; whichever it is, the key is known.
            FUZZ_CHECK(FindItemText(item.ID).has_value());
            FUZZ_CHECK(FindItemFullText(item.ID).has_value());
            LanguageText(QString::fromLatin1(item.ID));
        }
    }
    // The chosen packages alone: the first package of the first code the file holds and of a code
    // it may not hold, as the first of each in the whole file.
    const QList<QByteArray> codes {
        whole.isEmpty() ? QByteArray("1") : QByteArray(whole.first().id), QByteArray("1")
    };
    LangPackageList.clear();
    prompts.shown = 0;
    LoadLanguagePackages(QFile::encodeName(path).constData(), codes);
    if (wholeRead) {
        FUZZ_CHECK(prompts.shown == 0);
        QList<const LangPackage*> expected;
        for (const QByteArray& code : codes)
            for (const LangPackage& package : whole)
                if (code == package.id) {
                    if (!expected.contains(&package))
                        expected.append(&package);
                    break;
                }
        FUZZ_CHECK(LangPackageList.size() == expected.size());
        for (const LangPackage& read : std::as_const(LangPackageList)) {
            bool found = false;
            for (const LangPackage* want : std::as_const(expected))
                found = found || samePackage(read, *want);
            FUZZ_CHECK(found);
        }
    }
    LangPackageList.clear();
    CurLangPackage = LangPackage();
    return 0;
}
