/*
 * Checks LanguageIdForLocale against Windows language identifiers: each row names a locale,
 * QLocale parses that name, and the result is compared as an int with the number in the row. An
 * identifier holds the primary language in its low ten bits and the sublanguage above them, so
 * German (Austria), 0x0C07, is language 0x07 with sublanguage 3.
 */
#include "SystemLanguage.h"

#include <QtTest>

class TestSystemLanguage : public QObject {
    Q_OBJECT
private slots:
    void localeIds_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("id");
        QTest::newRow("Chinese (PRC)") << "zh_CN" << 0x0804;
        QTest::newRow("Chinese (Taiwan)") << "zh_TW" << 0x0404;
        QTest::newRow("English (US)") << "en_US" << 0x0409;
        QTest::newRow("English (UK)") << "en_GB" << 0x0809;
        QTest::newRow("Arabic (Saudi Arabia)") << "ar_SA" << 0x0401;
        QTest::newRow("Arabic (Egypt)") << "ar_EG" << 0x0C01;
        QTest::newRow("German") << "de_DE" << 0x0407;
        QTest::newRow("German (Austria)") << "de_AT" << 0x0C07;
        QTest::newRow("Japanese") << "ja_JP" << 0x0411;
        QTest::newRow("Greek") << "el_GR" << 0x0408;
        QTest::newRow("Polish") << "pl_PL" << 0x0415;
        QTest::newRow("Russian") << "ru_RU" << 0x0419;
        QTest::newRow("French") << "fr_FR" << 0x040C;
        QTest::newRow("French (Canada)") << "fr_CA" << 0x0C0C;
        QTest::newRow("Korean") << "ko_KR" << 0x0412;
        QTest::newRow("Portuguese (Portugal)") << "pt_PT" << 0x0816;
        QTest::newRow("Portuguese (Brazil)") << "pt_BR" << 0x0416;
        QTest::newRow("Spanish (Spain)") << "es_ES" << 0x040A;
        QTest::newRow("Spanish (Mexico)") << "es_MX" << 0x080A;
        // Here the language is known but its pairing with the country is not, so the sublanguage
        // is 0 and only 0x19 remains.
        QTest::newRow("Russian (Ukraine): neutral Russian") << "ru_UA" << 0x0019;
        // Zero is the answer for a language with no identifier here, not an error.
        QTest::newRow("Italian: unknown") << "it_IT" << 0;
        QTest::newRow("C locale") << "C" << 0;
    }
    void localeIds()
    {
        QFETCH(QString, locale);
        QFETCH(int, id);
        QCOMPARE(int(LanguageIdForLocale(QLocale(locale))), id);
    }
};

QTEST_GUILESS_MAIN(TestSystemLanguage)
#include "tst_systemlanguage.moc"
