#include "Registry.h"

#include <QTemporaryDir>
#include <QtTest>

class TestRegistry : public QObject {
    Q_OBJECT
private slots:
    void valuesRoundTripPerKey()
    {
        QTemporaryDir dir;
        qputenv("ZELVO_REGISTRY_FILE", dir.filePath("sub/registry.ini").toLocal8Bit());
        QVERIFY(Registry::SetString("software\\zelvo", "curworkpath", "/home/u/Scans 扫描"));
        QVERIFY(Registry::SetString("software\\other", "curworkpath", "x"));
        QCOMPARE(Registry::GetString("SOFTWARE\\zelvo", "curworkpath"), QString("/home/u/Scans 扫描"));
        QCOMPARE(Registry::GetString("software\\zelvo", "missing", "d"), QString("d"));
    }

    // Several values in one write; values not named stay; a file that cannot be written is a
    // failure.
    void severalValuesAtOnce()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath("registry.ini");
        qputenv("ZELVO_REGISTRY_FILE", file.toLocal8Bit());
        QVERIFY(Registry::SetString("software\\zelvo", "workpath3", "/old"));
        QVERIFY(Registry::SetStrings("software\\zelvo",
            { { "workpath1", "/a" }, { "workpath2", "/b b" }, { "curworkpath", "/a" } }));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath1"), QString("/a"));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath2"), QString("/b b"));
        QCOMPARE(Registry::GetString("software\\zelvo", "workpath3"), QString("/old"));

        // A file where the folder should be: nothing can be written there.
        QVERIFY(QFile(dir.filePath("blocker")).open(QIODevice::WriteOnly));
        qputenv("ZELVO_REGISTRY_FILE", dir.filePath("blocker/registry.ini").toLocal8Bit());
        QVERIFY(!Registry::SetStrings("software\\zelvo", { { "curworkpath", "/new" } }));
    }
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
