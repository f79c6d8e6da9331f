// The language file reader on any bytes, read from a file as the programs read lang.xml, then every
// package selected and every key looked up.

#include "FuzzSupport.h"
#include "Language.h"
#include "Prompts.h"

#include <cstring>

namespace {

// Answers the reader's "cannot read" box without a window.
struct SilentPrompts : Prompts::Handler {
    QMessageBox::StandardButton message(Prompts::Kind, QWidget*, const QString&, const QString&,
        QMessageBox::StandardButtons, QMessageBox::StandardButton) override
    {
        return QMessageBox::Ok;
    }
    int exec(QDialog*) override { return 0; }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        return {};
    }
};

template <size_t N> bool terminated(const char (&field)[N])
{
    return ::memchr(field, 0, N) != nullptr;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::InitApp(argc, argv);
    static SilentPrompts prompts;
    Prompts::setHandler(&prompts);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = Fuzz::Scratch() + QStringLiteral("/lang.xml");
    FUZZ_CHECK(Fuzz::WriteFile(path, data, size));
    LangPackageList.clear();
    LoadLanguageFile(QFile::encodeName(path).constData());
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
    LangPackageList.clear();
    CurLangPackage = LangPackage();
    return 0;
}
