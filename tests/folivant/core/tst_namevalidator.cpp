/*
 * Pins the rules for file names as a table of names, limits and expected problems, each row passed
 * through ValidateName. A limit of -1 leaves just the built-in limit of 255 UTF-8 bytes, while a
 * positive limit counts characters. ValidateShownName is checked separately because it also
 * refuses names with a leading dot. A last test loads two languages in turn and asks for the
 * message of each problem, so a new problem value needs a text in both.
 */
#include "Language.h"
#include "NameValidator.h"

#include <QtTest>

class TestNameValidator : public QObject {
    Q_OBJECT
private slots:
    void validate_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("maxChars");
        QTest::addColumn<NameProblem>("problem");
        QTest::newRow("plain") << "page1" << -1 << NameProblem::None;
        QTest::newRow("with a dot") << "a.b" << -1 << NameProblem::None;
        QTest::newRow("inner blank") << "a b" << -1 << NameProblem::None;
        QTest::newRow("Chinese") << QStringLiteral("试卷 第二页") << -1 << NameProblem::None;
        // Just "." and ".." are special; a third dot makes an ordinary name.
        QTest::newRow("three dots") << "..." << -1 << NameProblem::None;
        QTest::newRow("leading dot") << ".hidden" << -1 << NameProblem::None;
        QTest::newRow("empty") << "" << -1 << NameProblem::Empty;
        QTest::newRow("dot") << "." << -1 << NameProblem::DotName;
        QTest::newRow("dot dot") << ".." << -1 << NameProblem::DotName;
        QTest::newRow("slash") << "a/b" << -1 << NameProblem::Separator;
        QTest::newRow("backslash") << "a\\b" << -1 << NameProblem::Separator;
        // The slash decides here: the name as a whole isn't "..", so the result is Separator and
        // not DotName.
        QTest::newRow("climbing out") << "../x" << -1 << NameProblem::Separator;
        // The explicit length of 3 keeps the NUL inside the string; without it the text would end
        // after "a".
        QTest::newRow("NUL") << QString::fromLatin1("a\0b", 3) << -1 << NameProblem::ControlChar;
        QTest::newRow("newline") << "a\nb" << -1 << NameProblem::ControlChar;
        QTest::newRow("tab") << "\tab" << -1 << NameProblem::ControlChar;
        QTest::newRow("DEL") << "a\x7f" << -1 << NameProblem::ControlChar;
        QTest::newRow("C1 control") << QString(QChar(0x85)) + "a" << -1 << NameProblem::ControlChar;
        QTest::newRow("leading blank") << " a" << -1 << NameProblem::EdgeBlank;
        QTest::newRow("trailing blank") << "a " << -1 << NameProblem::EdgeBlank;
        QTest::newRow("blanks only") << "   " << -1 << NameProblem::EdgeBlank;
        // U+3000 is a blank outside ASCII, so a check for the plain space alone would miss it.
        QTest::newRow("ideographic blank")
            << QString(QChar(0x3000)) + "a" << -1 << NameProblem::EdgeBlank;
        QTest::newRow("255 bytes") << QString(255, 'a') << -1 << NameProblem::None;
        QTest::newRow("256 bytes") << QString(256, 'a') << -1 << NameProblem::TooLong;
        // U+5B57 takes three bytes in UTF-8: 85 of them make 255 bytes and fit, 86 make 258 and
        // don't.
        QTest::newRow("85 Chinese, 255 bytes")
            << QString(85, QChar(0x5B57)) << -1 << NameProblem::None;
        QTest::newRow("86 Chinese, 258 bytes")
            << QString(86, QChar(0x5B57)) << -1 << NameProblem::TooLong;
        QTest::newRow("caller's limit met") << QString(20, 'a') << 20 << NameProblem::None;
        QTest::newRow("caller's limit passed") << QString(21, 'a') << 20 << NameProblem::TooLong;
        // These 20 characters take 60 bytes, so a caller's limit measured in bytes would wrongly
        // refuse them.
        QTest::newRow("caller's limit counts characters")
            << QString(20, QChar(0x5B57)) << 20 << NameProblem::None;
    }

    void validate()
    {
        QFETCH(QString, name);
        QFETCH(int, maxChars);
        QFETCH(NameProblem, problem);
        QCOMPARE(ValidateName(name, maxChars), problem);
    }

    void shownNamesMayNotBeHidden()
    {
        QCOMPARE(ValidateShownName(".x"), NameProblem::LeadingDot);
        // ".." breaks two rules at once; DotName must win over LeadingDot.
        QCOMPARE(ValidateShownName(".."), NameProblem::DotName);
        QCOMPARE(ValidateShownName("a.b", 20), NameProblem::None);
        QCOMPARE(ValidateShownName(QString(21, 'a'), 20), NameProblem::TooLong);
    }

    void everyProblemHasAMessage()
    {
        // A lookup that returns this text counts as a missing message, so checking for an empty
        // string alone isn't enough.
        const QString notFound = QStringLiteral("没有此ID的Item!");
        for (const char* code : { "0", "1" }) {
            QVERIFY(LoadLanguage(code));
            for (NameProblem p : { NameProblem::Empty, NameProblem::DotName, NameProblem::Separator,
                     NameProblem::ControlChar, NameProblem::EdgeBlank, NameProblem::TooLong,
                     NameProblem::LeadingDot }) {
                const QString text = NameProblemText(p);
                QVERIFY(!text.isEmpty() && text != notFound);
            }
        }
        // None is the one value without a text, in contrast to the problems looped over above.
        QVERIFY(NameProblemText(NameProblem::None).isEmpty());
    }
};

// No widget or pixmap is used, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestNameValidator)
#include "tst_namevalidator.moc"
