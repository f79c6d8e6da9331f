#include "Language.h"
#include "ProgramFolder.h"
#include "ScriptedPrompts.h"

#include <QDirIterator>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

// Every language key that the programs' sources name in a string literal has a text in the
// Simplified Chinese ("0") and English ("1") packages of the shipped lang.xml.
class TestLangKeys : public QObject {
    Q_OBJECT

    QMap<QString, QString> keys; // key -> first source file that uses it

private slots:
    void initTestCase()
    {
        const QString root = QString::fromLocal8Bit(qgetenv("ZELVO_SOURCE_DIR"));
        QVERIFY2(!root.isEmpty(), "ZELVO_SOURCE_DIR is not set");
        const QRegularExpression literal(QStringLiteral("\"((?:STRING|STRIGN)_[^\"\\s]*)\""));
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
                    if (!keys.contains(key))
                        keys.insert(key, path.mid(root.size() + 1));
                }
            }
        }
        QVERIFY(keys.contains("STRING_TISHI"));
    }

    void everyKeyHasBothTexts_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("Simplified Chinese") << "0";
        QTest::newRow("English") << "1";
    }
    void everyKeyHasBothTexts()
    {
        QFETCH(QString, code);
        ScriptedPrompts prompts;
        QVERIFY(LoadLanguage(code));
        QStringList missing;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            if (!FindItemText(it.key().toLatin1().constData()))
                missing << it.key() + " (" + it.value() + ")";
        QVERIFY2(missing.isEmpty(), qPrintable("no text for: " + missing.join(", ")));
    }
};

QTEST_MAIN(TestLangKeys)
#include "tst_langkeys.moc"
