/*
 * Drives the language reader from end to end: each case writes a lang.xml into a throwaway program
 * folder, loads a language code from it, then compares what the lookups return and how many
 * message boxes came up. The reader keeps its result in globals (the package list, the current
 * package and the English fallback), so these are emptied before every test row. Recording of
 * prompts has to start before the load, because a refused file shows its box during the load.
 * Small builders assemble the XML from raw bytes, which lets the same helpers produce well-formed,
 * wrongly encoded and broken files.
 */
#include "Language.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QDir>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

// The arguments go in unescaped, so a caller can pass entities, markup or bytes of another
// encoding and they reach the reader unchanged.
static QByteArray item(const QByteArray& id, const QByteArray& lang, const QByteArray& abbr = {})
{
    QByteArray x = "<Item><ID>" + id + "</ID><Lang>" + lang + "</Lang>";
    // Null and empty differ here: the default argument writes no Abbr element, while "" writes an
    // empty <Abbr></Abbr>. Testing isEmpty() instead would make the "abbr empty" row lose its
    // element.
    if (!abbr.isNull())
        x += "<Abbr>" + abbr + "</Abbr>";
    return x + "</Item>";
}

static QByteArray package(const QByteArray& id, const QByteArray& items)
{
    return "<Language id=\"" + id + "\" name=\"n\">" + items + "</Language>";
}

// The declaration says UTF-8, so rows in another encoding have to build their own header.
// doctypes() also relies on the "?>" and line break that end the declaration, as it inserts its
// DOCTYPE there.
static QByteArray languageFile(const QByteArray& packages)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Language_package>\n" + packages
        + "\n</Language_package>\n";
}

// Decoding turns a broken sequence into U+FFFD, which encodes back as EF BF BD. A three-byte
// character cut after two bytes, such as E4 B8, therefore comes back different and the comparison
// fails.
static bool isWholeUtf8(const char* text)
{
    const QByteArray bytes(text);
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

class TestLanguage : public QObject {
    Q_OBJECT

    // A fresh program folder holding the given lang.xml (none for a null array); it lives until
    // the next load so that lookups after the load see what was read.
    std::unique_ptr<ScopedProgramFolder> folder;
    // Returns what LoadLanguage returns. That can be false while lookups still answer, from the
    // English package or from the one loaded before.
    bool load(const QByteArray& xml, const QString& code)
    {
        // The old folder has to be gone before the next one is constructed. The assignment alone
        // would build the new folder first and destroy the old one after it.
        folder.reset();
        folder = std::make_unique<ScopedProgramFolder>();
        // A null array leaves the folder without lang.xml; an empty but non-null one writes a file
        // of zero bytes, which is a different case.
        if (!xml.isNull())
            WriteFile(folder->file("lang.xml"), xml);
        return LoadLanguage(code);
    }

private slots:
    // QtTest calls this before every data row. The globals outlive a row, so without the reset a
    // package from one row could answer the lookups of the next. The flavor is reset as well,
    // because some tests switch it to ZelvoPrint.
    void init()
    {
        LangPackageList.clear();
        CurLangPackage = LangPackage();
        FallbackLangPackage = LangPackage();
        SetLanguageReaderFlavor(LanguageReaderFlavor::Folivant);
    }
    void cleanup() { folder.reset(); }

    // "loaded" is the result of the load, "text" the short lookup and "fullText" the long one. The
    // short lookup prefers Abbr and falls back to Lang when Abbr is absent or empty.
    void lookups_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fullText");

        const QByteArray two
            = package("0", item("K", "全文", "短")) + package("1", item("K", "Full", "Short"));
        QTest::newRow("abbr given") << languageFile(two) << "1"
                                    << "K" << true << "Short"
                                    << "Full";
        QTest::newRow("abbr given, Chinese") << languageFile(two) << "0"
                                             << "K" << true << "短"
                                             << "全文";
        QTest::newRow("abbr empty") << languageFile(package("1", item("K", "Full", ""))) << "1"
                                    << "K" << true << "Full"
                                    << "Full";
        QTest::newRow("both empty") << languageFile(package("1", item("K", "", ""))) << "1"
                                    << "K" << true << ""
                                    << "";
        QTest::newRow("unknown key: the key itself") << languageFile(two) << "0"
                                                     << "NOPE" << true << "NOPE"
                                                     << "NOPE";
        QTest::newRow("key the package lacks: English") << languageFile(
            package("0", item("X", "别的")) + package("1", item("K", "Full", "Short")))
                                                        << "0"
                                                        << "K" << true << "Short"
                                                        << "Full";
        QTest::newRow("key the package lacks, English after it")
            << languageFile(package("1", item("K", "Full", "Short")) + package("0", item("X", "x")))
            << "0"
            << "K" << true << "Short"
            << "Full";
        // Package 2 does hold K, yet the lookup gives the key itself: besides the chosen package,
        // only the one with code 1 is consulted.
        QTest::newRow("key the package lacks, no English: the key")
            << languageFile(package("0", item("X", "x")) + package("2", item("K", "k"))) << "0"
            << "K" << true << "K"
            << "K";
        QTest::newRow("first of two equal keys")
            << languageFile(package("1", item("K", "first") + item("K", "second"))) << "1"
            << "K" << true << "first"
            << "first";
        QTest::newRow("first of two equal packages")
            << languageFile(package("1", item("K", "first")) + package("1", item("K", "second")))
            << "1"
            << "K" << true << "first"
            << "first";
        // The load reports false because code 7 is not in the file, but the English package has
        // been read and answers the lookups.
        QTest::newRow("unknown code: English") << languageFile(two) << "7"
                                               << "K" << false << "Short"
                                               << "Full";
        QTest::newRow("empty code: English") << languageFile(two) << ""
                                             << "K" << false << "Short"
                                             << "Full";
        QTest::newRow("unknown code, no English: the key")
            << languageFile(package("0", item("K", "全文"))) << "7"
            << "K" << false << "K"
            << "K";
        // With another root name no package is read, not even English, so the lookup ends at the
        // key. lookups() also expects no box here: this is a failed load, not an unreadable file.
        QTest::newRow("root misnamed") << QByteArray("<Languages>" + two + "</Languages>") << "1"
                                       << "K" << false << "K"
                                       << "K";
        QTest::newRow("item without ID: empty key")
            << languageFile(package("1", "<Item><Lang>orphan</Lang></Item>")) << "1"
            << "" << true << "orphan"
            << "orphan";
        // Within one item the last Lang overwrites the earlier one, so "b" is kept. Between two
        // items with the same ID it is the other way round, as the row with two equal keys shows:
        // the first is found.
        QTest::newRow("later element wins, order free")
            << languageFile(package("1", "<Item><Lang>a</Lang><ID>K</ID><Lang>b</Lang></Item>"))
            << "1"
            << "K" << true << "b"
            << "b";
        // Only the first child of Lang counts as its text. Here that is the comment, so "x" is
        // dropped and the value is empty. The key was still found, which is why the result is ""
        // and not "K".
        QTest::newRow("comment as first child gives empty")
            << languageFile(package("1", "<Item><ID>K</ID><Lang><!-- c -->x</Lang></Item>")) << "1"
            << "K" << true << ""
            << "";
        QTest::newRow("white space condensed, entities decoded")
            << languageFile(package("1", item("K", "  a \n\t b &amp; &lt;c&gt;  "))) << "1"
            << "K" << true << "a b & <c>"
            << "a b & <c>";
        // Packages and items are recognised by their place under the root, not by their tag names;
        // inside an item the names ID and Lang do matter.
        QTest::newRow("any tag names; other elements ignored")
            << languageFile("<X id=\"1\"><Y><ID>K</ID><Lang>ok</Lang><Other>no</Other></Y></X>")
            << "1"
            << "K" << true << "ok"
            << "ok";
        QTest::newRow("self-closing Abbr")
            << languageFile(package("1", "<I><ID>K</ID><Lang>x</Lang><Abbr/></I>")) << "1"
            << "K" << true << "x"
            << "x";
    }
    void lookups()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(bool, loaded);
        QFETCH(QString, text);
        QFETCH(QString, fullText);
        ScriptedPrompts prompts;
        QCOMPARE(load(xml, code), loaded);
        QCOMPARE(LanguageText(key), text);
        QCOMPARE(LanguageFullText(key), fullText);
        // Holds for the failing rows too: an unknown code or a wrong root makes the load return
        // false without a box.
        QVERIFY(prompts.asked.isEmpty());
    }

    // UTF-8 (declared, undeclared, with a byte-order mark) and the GBK family, read as GB18030,
    // are read; any other declared encoding, and bytes not valid in the declared one, are refused
    // with the reader's box.
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("text"); // null: refused
        // An empty declaration makes the file start with a line break and then the root, which is
        // the undeclared case.
        auto file = [](const QByteArray& declaration, const QByteArray& text) {
            return declaration + "\n<Language_package>" + package("1", item("K", text))
                + "</Language_package>\n";
        };
        auto gb = [](const QString& text) {
            QStringEncoder encoder("GB18030");
            // encode() returns a proxy that does its work on conversion and refers to the encoder.
            // Storing it in a QByteArray converts it while the local encoder still exists;
            // returning the proxy itself would leave it pointing at a destroyed one.
            const QByteArray bytes = encoder.encode(text);
            return bytes;
        };
        const QString han = QStringLiteral("票据 文档");
        const QString beyondGbk
            = QString::fromUtf8("\xF0\xA0\x80\x80\xF0\x9F\x98\x80"); // U+20000, U+1F600
        QTest::newRow("GBK") << file("<?xml version=\"1.0\" encoding=\"GBK\"?>", gb(han)) << han;
        QTest::newRow("gb2312, single quotes, blanks")
            << file("<?xml version='1.0' encoding = 'gb2312' ?>", gb(han)) << han;
        QTest::newRow("GB18030 beyond GBK")
            << file("<?xml version=\"1.0\" encoding=\"GB18030\"?>", gb(beyondGbk)) << beyondGbk;
        // 0x81 opens a two-byte character, but 0x20 lies below the range of trail bytes, so the
        // pair cannot be decoded.
        QTest::newRow("GBK, invalid trail byte")
            << file("<?xml version=\"1.0\" encoding=\"GBK\"?>", gb(han) + "\x81\x20") << QString();
        // The byte after B1 is the "<" of the closing Lang tag, 0x3C, which is no valid trail
        // byte. A decoder that swallowed it would damage the markup as well.
        QTest::newRow("GBK, lead byte without its trail")
            << file("<?xml version=\"1.0\" encoding=\"GBK\"?>", gb(han) + "\xB1") << QString();
        QTest::newRow("GBK bytes declared UTF-8")
            << file("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", gb(han)) << QString();
        QTest::newRow("GBK bytes undeclared") << file("", gb(han)) << QString();
        // The text is plain ASCII and would read the same in UTF-8, so the refusal here comes from
        // the declared name alone.
        QTest::newRow("ISO-8859-1, ASCII only")
            << file("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", "plain") << QString();
        QTest::newRow("UTF-16 declared")
            << file("<?xml version=\"1.0\" encoding=\"UTF-16\"?>", "plain") << QString();
        QTest::newRow("utf8") << file("<?xml version=\"1.0\" encoding=\"utf8\"?>", han.toUtf8())
                              << han;
        QTest::newRow("undeclared UTF-8") << file("", han.toUtf8()) << han;
        QTest::newRow("UTF-8 with byte-order mark")
            << "\xEF\xBB\xBF" + file("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", han.toUtf8())
            << han;
        QTest::newRow("declaration without encoding")
            << file("<?xml version=\"1.0\"?>", han.toUtf8()) << han;
        // C0 AF is a two-byte spelling of "/", which UTF-8 forbids; ED A0 80 in the next row would
        // be the surrogate U+D800, forbidden as well.
        QTest::newRow("overlong UTF-8") << file("", "\xC0\xAF") << QString();
        QTest::newRow("UTF-8 surrogate") << file("", "\xED\xA0\x80") << QString();
    }
    // A null expected text stands for refusal: the load is false, exactly one box appears and the
    // lookup gives back its key.
    void encodings()
    {
        QFETCH(QByteArray, xml);
        QFETCH(QString, text);
        ScriptedPrompts prompts;
        QCOMPARE(load(xml, "1"), !text.isNull());
        QCOMPARE(prompts.asked.size(), text.isNull() ? 1 : 0);
        QCOMPARE(LanguageText("K"), text.isNull() ? QStringLiteral("K") : text);
    }

    // Relies on init() having emptied the globals. A text lookup returns its key on failure, so
    // HasLanguageText and FindItemText are what tell a real text from a failed search.
    void beforeAnyLoadEveryLookupFails()
    {
        QCOMPARE(LanguageText("STRING_TISHI"), QStringLiteral("STRING_TISHI"));
        QCOMPARE(LanguageFullText("STRING_TISHI"), QStringLiteral("STRING_TISHI"));
        QVERIFY(!HasLanguageText("STRING_TISHI"));
        QVERIFY(!FindItemText(""));
    }

    void missingFileShowsItsPath_data()
    {
        QTest::addColumn<int>("flavor");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("pathAsText");
        QTest::newRow("Folivant") << int(LanguageReaderFlavor::Folivant) << "提示1" << true;
        QTest::newRow("ZelvoPrint") << int(LanguageReaderFlavor::ZelvoPrint) << "tishi" << false;
    }
    // The null array makes load() create the folder without a file. The folder is still alive
    // afterwards, so its path can be compared with the text of the box.
    void missingFileShowsItsPath()
    {
        QFETCH(int, flavor);
        QFETCH(QString, title);
        QFETCH(bool, pathAsText);
        SetLanguageReaderFlavor(LanguageReaderFlavor(flavor));
        ScriptedPrompts prompts;
        QVERIFY(!load(QByteArray(), "1"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, title);
        QCOMPARE(prompts.asked.first().text,
            pathAsText ? folder->file("lang.xml") : QStringLiteral("打开文档失败"));
        QCOMPARE(LanguageText("K"), QStringLiteral("K"));
    }

    // The second file ends inside a tag and is refused. The package in memory must survive that,
    // even though the folder it came from has been replaced, and a later good file must still take
    // its place.
    void failedSwitchKeepsThePackage()
    {
        ScriptedPrompts prompts;
        QVERIFY(load(languageFile(package("1", item("K", "kept"))), "1"));
        QVERIFY(!load("<Language_package><broken", "1"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(LanguageText("K"), QStringLiteral("kept"));
        QVERIFY(load(languageFile(package("1", item("K", "new"))), "1"));
        QCOMPARE(LanguageText("K"), QStringLiteral("new"));
    }

    // Fields hold 199 bytes (Describe 255) after a 259-byte read buffer; "id" is read into 19.
    void longTextsAreCutAtCharacterBoundaries_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        // 100 characters of three bytes are 300 bytes, and the 75 emoji of four bytes below are
        // 300 as well, so both overrun every field.
        const QString han(100, QChar(0x4E2D));
        const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80").repeated(75);
        QTest::newRow("ASCII") << QString(300, 'a') << QString(199, 'a');
        // 199 / 3 leaves room for 66 whole characters, 198 bytes. With one ASCII byte in front, 1
        // + 66 * 3 = 199 fills the field exactly.
        QTest::newRow("three-byte characters") << han << han.left(66);
        QTest::newRow("offset by one byte") << "a" + han << "a" + han.left(66);
        // 2 + 65 * 3 = 197 bytes fit; a 66th character would need 200, so it is dropped whole and
        // two bytes stay unused.
        QTest::newRow("offset by two bytes") << "ab" + han << "ab" + han.left(65);
        // 49 emoji take 196 bytes and a 50th would need 200. QString counts UTF-16 units, two for
        // each emoji, hence left(2 * 49).
        QTest::newRow("four-byte characters") << emoji << emoji.left(2 * 49);
        QTest::newRow("fits exactly") << QString(199, 'x') << QString(199, 'x');
    }
    void longTextsAreCutAtCharacterBoundaries()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const QByteArray t = text.toUtf8();
        QVERIFY(load(languageFile(package("1",
                         "<I><ID>K</ID><Lang>" + t + "</Lang><Abbr>" + t + "</Abbr><Describe>" + t
                             + "</Describe></I>")),
            "1"));
        QCOMPARE(LanguageText("K"), kept);
        QCOMPARE(LanguageFullText("K"), kept);
        // Describe is checked in the stored item itself, as neither lookup used here returns it.
        const LangItem& read = CurLangPackage.items.first();
        QVERIFY(isWholeUtf8(read.Lang));
        QVERIFY(isWholeUtf8(read.Describe));
        QVERIFY(std::strlen(read.Describe) <= 255);
        // Describe has more room than Lang, so it may hold more than "kept" but has to begin with
        // it.
        QVERIFY(QString::fromUtf8(read.Describe).startsWith(kept));
    }

    // The 23-digit id is stored as its first 19 digits, so only the 19-digit code finds the
    // package. The requested code is not shortened to match, which is why asking with all 23
    // digits fails.
    void longCodeIsCutToNineteenBytes()
    {
        QVERIFY(load(languageFile(package("12345678901234567890123", item("K", "v"))),
            "1234567890123456789"));
        QCOMPARE(LanguageText("K"), QStringLiteral("v"));
        QCOMPARE(LangPackageList.size(), 1);
        QVERIFY(!load(languageFile(package("12345678901234567890123", item("K", "v"))),
            "12345678901234567890123"));
    }

    // Broken files: never a crash; a file the parser refuses gives the reader's one box.
    void brokenFilesNeverCrash_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("boxes");
        const QByteArray valid = languageFile(package("1", item("K", "值", "v")));
        QTest::newRow("empty") << QByteArray("") << 1;
        // The parser accepts a file with no root element, so no box is expected although no
        // package can come out of it.
        QTest::newRow("declaration only") << QByteArray("<?xml version=\"1.0\"?>") << 0;
        // The first "<Lang" in the file is the start of the root tag, so the text ends at "<La".
        QTest::newRow("cut in a tag") << valid.left(valid.indexOf("<Lang") + 3) << 1;
        // Adding 1 keeps only the lead byte of the three-byte character.
        QTest::newRow("cut in a character") << valid.left(valid.indexOf("值") + 1) << 1;
        QTest::newRow("cut before the root's end") << valid.left(valid.lastIndexOf("</")) << 1;
        QTest::newRow("text after the root") << valid + "trailing words" << 1;
        // The explicit length is needed: without it the constructor would stop at the first NUL
        // and give an empty array. The UTF-16 row below passes its 8 bytes for the same reason.
        QTest::newRow("NUL inside") << QByteArray(valid).replace("值", QByteArray("\0\0", 2)) << 1;
        QTest::newRow("unterminated comment") << QByteArray("<Language_package><!-- x") << 1;
        QTest::newRow("unterminated CDATA") << QByteArray("<Language_package><![CDATA[ x") << 1;
        // The quote is not closed, so everything after id= belongs to the attribute value, the ">"
        // signs included.
        QTest::newRow("unterminated attribute")
            << QByteArray("<Language_package><L id=\"1><I>") << 1;
        // C3 calls for a continuation byte and 28 is none; FF and FE do not occur in UTF-8 at all.
        QTest::newRow("invalid UTF-8 text")
            << languageFile(package("1", item("K", "\xC3\x28\xFF\xFE"))) << 1;
        QTest::newRow("UTF-16 with BOM") << QByteArray("\xFF\xFE<\0L\0>\0", 8) << 1;
        QTest::newRow("deep nesting")
            << QByteArray("<Language_package>") + QByteArray("<a>").repeated(200000) << 1;
        // This file is well-formed. A root of another name raises no box by itself, as "root
        // misnamed" in lookups_data shows, so the one expected here is due to the depth.
        QTest::newRow("deep nesting, closed")
            << QByteArray("<a>").repeated(100000) + QByteArray("</a>").repeated(100000) << 1;
        // The value is unquoted and contains a quote. A scan that skips quoted stretches would
        // pair it with the quote in the next tag and miss the tag start between them, counting too
        // little depth.
        QTest::newRow("nesting hidden behind quotes")
            << QByteArray("<a b=x\">").repeated(100000) << 1;
        QTest::newRow("many self-closing elements") << languageFile(
            package("1", QByteArray("<I><ID>K</ID><Lang>x</Lang><Abbr/></I>").repeated(5000)))
                                                    << 0;
        // Size alone is no ground for refusal: a name of 1 << 20 bytes, like the text of that
        // length below, loads without a box.
        QTest::newRow("huge attribute") << languageFile(
            "<L id=\"1\" name=\"" + QByteArray(1 << 20, 'n') + "\">" + item("K", "v") + "</L>")
                                        << 0;
        QTest::newRow("huge text")
            << languageFile(package("1", item("K", QByteArray(1 << 20, 't')))) << 0;
        QByteArray noise(4096, 0);
        // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
        QRandomGenerator rng(20240601);
        for (char& c : noise)
            c = char(rng.bounded(256));
        // This row has to come first: replace() in the next one changes noise itself, while the
        // array stored here keeps the original bytes with their NULs.
        QTest::newRow("random bytes") << noise << 1;
        QTest::newRow("random bytes in a package")
            << languageFile(package("1", noise.replace('\0', ' '))) << 1;
    }
    void brokenFilesNeverCrash()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, boxes);
        ScriptedPrompts prompts;
        // The result is ignored because the rows differ in it; what counts is the number of boxes
        // and that a lookup still returns a string.
        load(xml, "1");
        QCOMPARE(prompts.asked.size(), boxes);
        QVERIFY(!LanguageText("K").isNull());
    }

    // Cuts the file after every byte, so the ends fall inside tags, comments, entities, attributes
    // and multi-byte characters. Either result of the load is allowed: the longest prefix lacks
    // only the final line break and is a complete document. More than one box is not.
    void everyPrefixOfAFileLoadsOrFails()
    {
        const QByteArray valid = languageFile(package("0", item("K", "中文", "短"))
            + package("1", "<Item><!-- c --><ID>K</ID><Lang a='1'>x &amp; y</Lang><Abbr/></Item>"));
        for (int n = 0; n < valid.size(); ++n) {
            ScriptedPrompts prompts;
            load(valid.left(n), "1");
            QVERIFY(prompts.asked.size() <= 1);
        }
    }

    // TinyXML cannot read an internal DOCTYPE subset and would stop before the root without a
    // word; such a file gets the box of every unreadable file. A DOCTYPE without one is read.
    void doctypes_data()
    {
        QTest::addColumn<QByteArray>("doctype");
        QTest::addColumn<bool>("read");
        QTest::newRow("none") << QByteArray() << true;
        QTest::newRow("plain") << QByteArray("<!DOCTYPE Language_package>") << true;
        QTest::newRow("system identifier")
            << QByteArray("<!DOCTYPE Language_package SYSTEM \"lang.dtd\">") << true;
        QTest::newRow("internal subset")
            << QByteArray("<!DOCTYPE Language_package [<!ENTITY e \"x\">]>") << false;
        QTest::newRow("internal subset over lines")
            << QByteArray("<!DOCTYPE Language_package [\n  <!ELEMENT Language_package ANY>\n]>")
            << false;
    }
    void doctypes()
    {
        QFETCH(QByteArray, doctype);
        QFETCH(bool, read);
        ScriptedPrompts prompts;
        // The declaration's end occurs once in the built file, so the DOCTYPE lands between it and
        // the root. An empty doctype only adds a blank line.
        const QByteArray xml
            = languageFile(package("1", item("K", "v"))).replace("?>\n", "?>\n" + doctype + "\n");
        QCOMPARE(load(xml, "1"), read);
        if (read) {
            QCOMPARE(prompts.asked.size(), 0);
            QCOMPARE(LanguageText("K"), QStringLiteral("v"));
            return;
        }
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("提示1"));
        QCOMPARE(prompts.asked.first().text, folder->file("lang.xml"));
        QCOMPARE(LanguageText("K"), QStringLiteral("K"));
        // The print tool's reader refuses it with its own box.
        SetLanguageReaderFlavor(LanguageReaderFlavor::ZelvoPrint);
        // Without this the count would include the first reader's box, and first() would return
        // that one.
        prompts.clear();
        QVERIFY(!load(xml, "1"));
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("tishi"));
        QCOMPARE(prompts.asked.first().text, QStringLiteral("打开文档失败"));
    }

    // The entry exists but cannot be read as a file. The folder is built here by hand, since
    // load() could only leave the name unused or write a regular file under it.
    void aFolderNamedLangXmlIsRefused()
    {
        ScriptedPrompts prompts;
        folder = std::make_unique<ScopedProgramFolder>();
        QVERIFY(QDir(folder->path()).mkdir("lang.xml"));
        QVERIFY(!LoadLanguage("1"));
        QCOMPARE(prompts.asked.size(), 1);
    }

    // Start-up and a switch read only the chosen package and the English one; each comes out
    // exactly as the whole file's reader gives it, whatever lies around it.
    void onlyTheChosenPackagesAreRead_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("expected"); // packages read for codes 3 and 1
        const QByteArray en = package("1", item("K", "English", "En") + item("Q", "q"));
        const QByteArray de = package("3", item("K", "Deutsch") + item("Q", "", ""));
        const QByteArray ru = package("7", item("K", "Russkij"));
        QTest::newRow("plain") << languageFile(ru + de + en) << 2;
        // The comment holds a tag with id 3 that must not be taken for a package, and the ">" in
        // the first comment must not end it early.
        QTest::newRow("comments, declarations and blanks around")
            << QByteArray("\xEF\xBB\xBF<?xml version=\"1.0\"?>\r\n<!-- a > b -->\r\n"
                          "<Language_package>\r\n<!-- <Language id=\"3\"> -->")
                + ru + "\r\n" + de + "<!--x-->" + en + "</Language_package>\r\n<!-- end -->\r\n"
            << 2;
        // The ">" inside the name must not end the tag, nor may the "/" make the package look
        // self-closing; otherwise the walk would lose its place before reaching the wanted
        // packages.
        QTest::newRow("quoted > and / in attributes") << languageFile(
            "<Language id='7' name=\"a>b/\">" + item("K", "x") + "</Language>" + de + en)
                                                      << 2;
        QTest::newRow("CDATA and entities inside items") << languageFile(
            package("3",
                "<Item><ID>K</ID><Lang><![CDATA[<a>]]></Lang></Item>"
                "<Item><ID>E</ID><Lang>x &amp; &lt;y&gt;</Lang></Item>")
            + en) << 2;
        // &#51; is the character "3", so the id has to be decoded before it is compared with the
        // code.
        QTest::newRow("code written as a character reference") << languageFile(
            "<Language id=\"&#51;\" name=\"n\">" + item("K", "drei") + "</Language>" + en)
                                                               << 2;
        // A package without items still counts as read, hence 2.
        QTest::newRow("empty and self-closing packages")
            << languageFile("<Language id=\"3\"/>" + ru + "<Language id=\"1\"></Language>") << 2;
        QTest::newRow("a code twice: the first") << languageFile(de + ru + en + de + en) << 2;
        // The stored id is "3" followed by 18 x, which does not equal "3", so only the English
        // package is read.
        QTest::newRow("code cut to 19 bytes")
            << languageFile(package("3xxxxxxxxxxxxxxxxxxxxxxxx", item("K", "lang")) + en) << 1;
        QTest::newRow("neither code") << languageFile(ru) << 0;
        QTest::newRow("GBK declared")
            << QByteArray("<?xml version=\"1.0\" encoding=\"GBK\"?><Language_package>")
                + package("3", item("K", QStringEncoder("GB18030").encode(QStringLiteral("中文"))))
                + "</Language_package>"
            << 1;
        QTest::newRow("other root") << QByteArray("<Other>" + de + "</Other>") << 0;
        // The walk leaves a declaration inside a package to the whole parse, which still gives
        // only the chosen packages.
        QTest::newRow("fuzz find: a declaration inside a package") << languageFile(de + ru
            + "<Language id=\"1\"><Item><ID>K</ID><Describe><![!DATA[d]]>"
              "</Describe></Item></Language>") << 2;
    }
    // Reads the same file twice, once whole and once by code, and uses the whole read as the
    // reference. The expected count guards against both readers agreeing on a wrong result, such
    // as two empty lists.
    void onlyTheChosenPackagesAreRead()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, expected);
        ScriptedPrompts prompts;
        folder = std::make_unique<ScopedProgramFolder>();
        const QString path = folder->file("lang.xml");
        QVERIFY(WriteFile(path, xml));
        // Kept in a variable because both calls below use pointers into its bytes.
        const QByteArray native = QFile::encodeName(path);
        LoadLanguageFile(native.constData());
        QList<LangPackage> wanted;
        for (const char* code : { "3", "1" })
            for (const LangPackage& p : std::as_const(LangPackageList))
                if (qstrcmp(p.id, code) == 0) {
                    wanted.append(p);
                    // Stops at the first package with this id, so a repeated code contributes once
                    // to the reference.
                    break;
                }
        // The whole read filled this list; left in place, its packages would be mixed up with
        // those read by code.
        LangPackageList.clear();
        LoadLanguagePackages(native.constData(), { "3", "1" });
        QCOMPARE(prompts.asked.size(), 0);
        QCOMPARE(LangPackageList.size(), expected);
        QCOMPARE(LangPackageList.size(), wanted.size());
        for (const LangPackage& read : std::as_const(LangPackageList)) {
            // Packages are matched by id, so their order in the list is not part of the check. The
            // order of items inside a package is.
            const auto it = std::find_if(wanted.cbegin(), wanted.cend(),
                [&](const LangPackage& p) { return qstrcmp(p.id, read.id) == 0; });
            QVERIFY(it != wanted.cend());
            QCOMPARE(QByteArray(read.name), QByteArray(it->name));
            QCOMPARE(read.items.size(), it->items.size());
            for (qsizetype i = 0; i < read.items.size(); ++i) {
                const LangItem& a = read.items.at(i);
                const LangItem& b = it->items.at(i);
                // Compares the whole structure, so the bytes behind each text's terminator have to
                // agree as well.
                QVERIFY(std::memcmp(&a, &b, sizeof(LangItem)) == 0);
            }
        }
    }

    // A fault inside a package that is not read goes unnoticed until a switch reads it; a fault
    // the walk cannot step over sends the whole file to the parser, which refuses it once.
    void faultsOutsideTheChosenPackages()
    {
        const QByteArray en = package("1", item("K", "English"));
        // The Lang element closes as Lung. Code 1 loads past it without a box, but asking the same
        // file for code 7 has to parse this package and fails.
        const QByteArray broken = "<Language id=\"7\"><Item><ID>K</ID><Lang>x</Lung></Item>"
                                  "</Language>";
        {
            // The block ends this recorder before the next one is made, so the second part counts
            // its boxes from zero.
            ScriptedPrompts prompts;
            QVERIFY(load(languageFile(broken + en), "1"));
            QCOMPARE(prompts.asked.size(), 0);
            QCOMPARE(LanguageText("K"), QStringLiteral("English"));
            QVERIFY(!load(languageFile(broken + en), "7"));
            QCOMPARE(prompts.asked.size(), 1);
        }
        ScriptedPrompts prompts;
        // Package 7 has no closing tag, so its end cannot be found and even the intact English
        // package before it is not loaded. The file is looked at twice, but only one box may
        // appear.
        QVERIFY(!load(languageFile(en + "<Language id=\"7\">"), "1"));
        QCOMPARE(prompts.asked.size(), 1);
    }
};

QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
