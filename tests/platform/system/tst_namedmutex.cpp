#include "NamedMutex.h"

#include <QTemporaryDir>
#include <QtTest>

// Locks are per open file, so two objects in one process stand for two processes here; the
// cross-process case runs the real program (tst_startup).
class TestNamedMutex : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void secondHolderFindsItTaken()
    {
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));
        {
            NamedMutex first("Folivant.exe");
            QVERIFY(first.isHeld());
            QVERIFY(!first.alreadyExisted());
            QVERIFY(NamedMutex::Exists("Folivant.exe"));
            NamedMutex second("Folivant.exe");
            QVERIFY(second.alreadyExisted());
            QVERIFY(!second.isHeld());
            QVERIFY(!NamedMutex::Exists("zelvosample.exe"));
        }
        // Released with its holder; the lock file left behind does not count.
        QVERIFY(QFile::exists(NamedMutex::LockFilePath("Folivant.exe")));
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));
        NamedMutex again("Folivant.exe");
        QVERIFY(again.isHeld());
    }

    void probingLeavesNothingHeld()
    {
        QVERIFY(!NamedMutex::Exists("probe"));
        QVERIFY(!QFile::exists(NamedMutex::LockFilePath("probe")));
        NamedMutex m("probe");
        QVERIFY(!m.alreadyExisted());
    }

    void namesStayInTheRuntimeFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "../../etc/x";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("empty") << "";
    }
    void namesStayInTheRuntimeFolder()
    {
        QFETCH(QString, name);
        const QFileInfo file(NamedMutex::LockFilePath(name));
        QCOMPARE(file.absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
        NamedMutex m(name);
        QVERIFY(m.isHeld());
    }
};

QTEST_GUILESS_MAIN(TestNamedMutex)
#include "tst_namedmutex.moc"
