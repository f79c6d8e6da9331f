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
};

QTEST_GUILESS_MAIN(TestRegistry)
#include "tst_registry.moc"
