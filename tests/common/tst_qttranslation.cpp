/*
 * Checks how a language code is turned into the name of a Qt translation, and that applying one
 * changes Qt's own button texts and the layout direction. The name table is tested without any
 * files; the other tests load real .qm files and are skipped where those are not installed. The
 * installed translator belongs to the whole application, so the order of the switches in the last
 * test matters.
 */
#include "QtTranslation.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Qt's own texts follow the interface language, from the system's Qt translations.
class TestQtTranslation : public QObject {
    Q_OBJECT

    static bool installed(const QString& name)
    {
        return QFile::exists(
            QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + name + ".qm");
    }
    // Builds a new box on every call, since a button takes its text from the translator active
    // when it is created.
    static QString cancelText()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }

private slots:
    void name_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::newRow("Chinese") << "0"
                                 << "qtbase_zh_CN";
        QTest::newRow("English loads none") << "1"
                                            << "";
        QTest::newRow("Arabic") << "2"
                                << "qtbase_ar";
        QTest::newRow("Greek has none") << "5"
                                        << "";
        QTest::newRow("Russian") << "7"
                                 << "qtbase_ru";
        QTest::newRow("Portuguese from Brazil's") << "10"
                                                  << "qtbase_pt_BR";
        QTest::newRow("Swedish has none") << "12"
                                          << "";
        QTest::newRow("Traditional Chinese") << "13"
                                             << "qtbase_zh_TW";
        QTest::newRow("out of range") << "14"
                                      << "";
        QTest::newRow("negative") << "-2"
                                  << "";
        QTest::newRow("empty") << ""
                               << "";
        // Read as a number, "07" would be 7 and give Russian; codes are expected in their plain
        // form only.
        QTest::newRow("not a plain number") << "07"
                                            << "";
    }
    void name()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QCOMPARE(QtTranslationName(code), name);
    }

    // Every name the list gives is one the system ships.
    void everyNamedTranslationLoads()
    {
        for (int code = 0; code < 14; ++code) {
            const QString name = QtTranslationName(QString::number(code));
            if (name.isEmpty())
                continue;
            // QSKIP leaves the whole function, so the codes after the first one not installed are
            // not tried.
            if (!installed(name))
                QSKIP("Qt's translations are not installed");
            QTranslator translator;
            QVERIFY2(InstallQtTranslation(translator, QString::number(code)), qPrintable(name));
            // Takes this code's translator out again, so that it cannot affect the next round.
            QCoreApplication::removeTranslator(&translator);
        }
    }

    // One translation at a time: each switch replaces the one before; English and a language
    // without one bring back Qt's own English; Arabic turns the layout.
    void switchesReplaceEachOther()
    {
        if (!installed("qtbase_de") || !installed("qtbase_ar"))
            QSKIP("Qt's translations are not installed");
        QVERIFY(ApplyQtTranslation("3"));
        QCOMPARE(cancelText(), QString("Abbrechen"));
        QCOMPARE(qApp->layoutDirection(), Qt::LeftToRight);

        QVERIFY(ApplyQtTranslation("2"));
        // The Arabic wording itself is not fixed here, only that it is neither the German text nor
        // Qt's English.
        QVERIFY(cancelText() != "Abbrechen");
        QVERIFY(cancelText() != "Cancel");
        // The direction changes only once events are processed, so the check is retried while the
        // event loop runs.
        QTRY_COMPARE(qApp->layoutDirection(), Qt::RightToLeft);

        // False means that no translation is in use now, not that nothing happened: the Arabic one
        // has been removed.
        QVERIFY(!ApplyQtTranslation("5"));
        QCOMPARE(cancelText(), QString("Cancel"));
        QTRY_COMPARE(qApp->layoutDirection(), Qt::LeftToRight);

        // German is applied again so that the switch to English has a translation to remove.
        QVERIFY(ApplyQtTranslation("3"));
        QVERIFY(!ApplyQtTranslation("1"));
        QCOMPARE(cancelText(), QString("Cancel"));
    }
};

QTEST_MAIN(TestQtTranslation)
#include "tst_qttranslation.moc"
