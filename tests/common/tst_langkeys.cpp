/*
 * Checks the shipped translations against the program sources and against each other. The start-up
 * step scans the source tree under ZELVO_SOURCE_DIR for key literals, and the completeness test
 * looks each one up in every package, one data row per package. The length test reads lang.xml
 * itself instead of the loaded packages, and the last tests compare each package's texts with the
 * English ones. Tests that need a package load a language first and then search LangPackageList.
 */
#include "Language.h"
#include "ProgramFolder.h"
#include "ScriptedPrompts.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Every language key that the programs' sources name in a string literal has a text in each of the
// fourteen packages of the shipped lang.xml, and each package is a translation, not a copy of the
// English one.
class TestLangKeys : public QObject {
    Q_OBJECT

    QMap<QString, QString> keys; // key -> first source file that uses it

    // Compares whole ids, so "1" does not find "13". The result points into LangPackageList and is
    // null when no package has the id.
    static const LangPackage* package(const char* code)
    {
        for (const LangPackage& p : LangPackageList)
            if (qstrcmp(p.id, code) == 0)
                return &p;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        const QString root = QString::fromLocal8Bit(qgetenv("ZELVO_SOURCE_DIR"));
        QVERIFY2(!root.isEmpty(), "ZELVO_SOURCE_DIR is not set");
        // Two of the three prefixes are misspelled on purpose, since the sources use such keys.
        // The key runs to the closing quote and may hold dots, but a literal with white space in
        // it is no match.
        const QRegularExpression literal(QStringLiteral("\"((?:STRING|STRIGN|STRNG)_[^\"\\s]*)\""));
        for (const char* folder : { "common", "folivant", "zelvoprint", "platform" }) {
            QDirIterator it(
                root + "/" + folder, { "*.cpp", "*.h" }, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString source = QString::fromUtf8(file.readAll());
                auto matches = literal.globalMatch(source);
                while (matches.hasNext()) {
                    const QString key = matches.next().captured(1);
                    // Only the first file is kept for a key, as a path relative to the root; the +
                    // 1 drops the slash after it.
                    if (!keys.contains(key))
                        keys.insert(key, path.mid(root.size() + 1));
                }
            }
        }
        // A folder that is missing or empty yields no files and no error, so without these two
        // keys an empty scan would let everyPackage pass. The second key also proves that a
        // misspelled prefix and a dot are matched.
        QVERIFY(keys.contains("STRING_TISHI"));
        QVERIFY(keys.contains("STRNG_BRONDELIA_V4.0"));
    }

    void everyPackage_data()
    {
        QTest::addColumn<QString>("code");
        const char* const names[] = { "Simplified Chinese", "English", "Arabic", "German",
            "Japanese", "Greek", "Polish", "Russian", "French", "Korean", "Portuguese", "Spanish",
            "Swedish", "Traditional Chinese" };
        for (int code = 0; code < 14; ++code)
            QTest::newRow(names[code]) << QString::number(code);
    }
    // The package has a text of its own for every key the sources use and every key the English
    // package holds.
    void everyPackage()
    {
        QFETCH(QString, code);
        ScriptedPrompts prompts;
        QVERIFY(LoadLanguage(code));
        QCOMPARE(prompts.asked.size(), 0);
        QStringList missing;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (!FindItemText(it.key().toLatin1().constData()))
                missing << it.key() + " (" + it.value() + ")";
        const LangPackage* english = package("1");
        QVERIFY(english);
        // Keys the sources use were looked up above and are passed over here, so none is listed
        // twice.
        for (const LangItem& item : english->items)
            if (!FindItemText(item.ID) && !keys.contains(QString::fromLatin1(item.ID)))
                missing << QString::fromLatin1(item.ID);
        QVERIFY2(missing.isEmpty(),
            qPrintable(QString("package %1 (%2) has no text for %3 keys (tools/lang-missing lists "
                               "them all): %4")
                           .arg(code, QString::fromUtf8(CurLangPackage.name))
                           .arg(missing.size())
                           .arg(missing.join(", "))));
    }

    // The reader keeps at most 199 bytes of a text: a longer one would show cut off.
    void noTextIsCut()
    {
        // The file is read directly because a text in a loaded package would already be cut, and
        // its true length lost.
        QFile file(ProgramFolder() + "/lang.xml");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QString package, key;
        QStringList cut;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"Language")
                package = xml.attributes().value("id").toString();
            else if (xml.name() == u"ID")
                key = xml.readElementText();
            else if (xml.name() == u"Lang" || xml.name() == u"Abbr")
                if (xml.readElementText().toUtf8().size() >= int(sizeof(LangItem::Lang)))
                    cut << QString("%1 in package %2").arg(key, package);
        }
        // A syntax error ends the loop as well, so this keeps a half-read file from passing.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY2(cut.isEmpty(), qPrintable("too long: " + cut.join(", ")));
    }

    // A package in which more than half of the texts longer than three characters are the English
    // ones word for word is an English copy, not a translation.
    static QString englishCopy(const LangPackage& own, const LangPackage& english)
    {
        QHash<QByteArray, QByteArray> englishText;
        for (const LangItem& item : english.items)
            englishText.insert(item.ID, item.Lang);
        int counted = 0;
        QStringList same;
        for (const LangItem& item : own.items) {
            // Short texts such as "PDF" are often the same in every language and would count
            // against a real translation.
            if (QString::fromUtf8(item.Lang).size() <= 3)
                continue;
            ++counted;
            if (englishText.value(item.ID) == QByteArray(item.Lang))
                same << QString::fromLatin1(item.ID);
        }
        // Exactly half still passes. A package with no text long enough to count is refused too.
        if (counted > 0 && same.size() * 2 <= counted)
            return QString();
        return QString("%1 of %2 texts are the English ones: %3")
            .arg(same.size())
            .arg(counted)
            .arg(same.join(", "));
    }

    void englishCopyIsRefused()
    {
        auto make = [](std::initializer_list<std::pair<const char*, const char*>> texts) {
            LangPackage p;
            for (const auto& [id, lang] : texts) {
                LangItem item;
                qstrncpy(item.ID, id, sizeof item.ID);
                qstrncpy(item.Lang, lang, sizeof item.Lang);
                p.items.append(item);
            }
            return p;
        };
        const LangPackage english
            = make({ { "A", "Save" }, { "B", "Open file" }, { "C", "PDF" }, { "D", "Print" } });
        // "PDF" is too short to count, so one of two texts is English: 1 * 2 <= 2 passes. With
        // "Print" below it is two of three, and 4 > 3 is refused.
        QVERIFY(englishCopy(
            make({ { "A", "Speichern" }, { "B", "Open file" }, { "C", "PDF" } }), english)
                    .isEmpty());
        QVERIFY(!englishCopy(
            make({ { "A", "Speichern" }, { "B", "Open file" }, { "C", "PDF" }, { "D", "Print" } }),
            english)
                     .isEmpty());
    }

    void everyPackageIsTranslated_data() { everyPackage_data(); }
    void everyPackageIsTranslated()
    {
        QFETCH(QString, code);
        // English would match itself in every text.
        if (code == "1")
            QSKIP("the English package itself");
        ScriptedPrompts prompts;
        QVERIFY(LoadLanguage(code));
        const LangPackage* english = package("1");
        const LangPackage* own = package(code.toLatin1().constData());
        QVERIFY(english && own);
        const QString copy = englishCopy(*own, *english);
        QVERIFY2(copy.isEmpty(), qPrintable(copy));
    }
};

QTEST_MAIN(TestLangKeys)
#include "tst_langkeys.moc"
