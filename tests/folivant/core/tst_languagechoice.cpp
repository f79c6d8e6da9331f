/*
 * Checks how a language code is chosen from an ini value and a system language id. The value "-1"
 * asks for a lookup by the system id, with "1" for ids that have no entry, and the result is to be
 * written back. Any other value is returned as it stands and not written.
 */
#include "LanguageChoice.h"

#include <QtTest>

class TestLanguageChoice : public QObject {
    Q_OBJECT
private slots:
    void choice_data()
    {
        QTest::addColumn<QString>("iniValue");
        QTest::addColumn<int>("systemId");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("writeBack");

        // The system language table, reached through "-1".
        const QList<QPair<int, QString>> table = { { 0x0804, "0" }, { 0x0409, "1" },
            { 0x0401, "2" }, { 0x0407, "3" }, { 0x0411, "4" }, { 0x0408, "5" }, { 0x0415, "6" },
            { 0x0419, "7" }, { 0x040C, "8" }, { 0x0412, "9" }, { 0x0816, "10" }, { 0x040A, "11" } };
        // The row name shows the id as four hex digits padded with zeros, such as "system 0804".
        for (const auto& [id, code] : table)
            QTest::newRow(qPrintable(QString("system %1").arg(id, 4, 16, QChar('0'))))
                << "-1" << id << code << true;
        // 0x0404 and 0x0804 share the primary language in their low 10 bits, yet this one falls
        // back to "1": the whole id must match.
        QTest::newRow("Chinese (Taiwan)") << "-1" << 0x0404 << "1" << true;
        QTest::newRow("Chinese (Hong Kong)") << "-1" << 0x0C04 << "1" << true;
        QTest::newRow("English (UK)") << "-1" << 0x0809 << "1" << true;
        QTest::newRow("Portuguese (Brazil)") << "-1" << 0x0416 << "1" << true;
        QTest::newRow("Spanish (modern sort)") << "-1" << 0x0C0A << "1" << true;
        QTest::newRow("neutral") << "-1" << 0 << "1" << true;
        // The file's own value wins whatever the system says, and is not written.
        QTest::newRow("file says 3") << "3" << 0x0419 << "3" << false;
        // The table's codes end at 11, but the file's value is not checked against them.
        QTest::newRow("file says 13") << "13" << 0x0804 << "13" << false;
        QTest::newRow("missing value") << "" << 0x0419 << "" << false;
        QTest::newRow("unknown value kept") << "abc" << 0x0419 << "abc" << false;
        // The value is compared as text, not parsed as a number.
        QTest::newRow("-1 with text is not -1") << "-1x" << 0x0419 << "-1x" << false;
    }
    void choice()
    {
        QFETCH(QString, iniValue);
        QFETCH(int, systemId);
        QFETCH(QString, code);
        QFETCH(bool, writeBack);
        const LanguageChoice choice = ChooseLanguageCode(iniValue, std::uint16_t(systemId));
        QCOMPARE(choice.Code, code);
        QCOMPARE(choice.WriteBack, writeBack);
    }
};

QTEST_GUILESS_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
