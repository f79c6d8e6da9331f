/*
 * Checks that GetSysScreenSize reports the primary screen's size and accepts a null pointer for
 * either dimension.
 */
#include "ZelvoSDK.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestZelvoSdk : public QObject {
    Q_OBJECT
private slots:
    void screenSizeIsThePrimaryScreens()
    {
        // Starting from -1 makes a value that was never written fail below.
        int w = -1;
        int h = -1;
        QCOMPARE(GetSysScreenSize(&w, &h), 1);
        QCOMPARE(QSize(w, h), QGuiApplication::primaryScreen()->geometry().size());
        QVERIFY(w > 0 && h > 0);
        // Either pointer may be left out.
        QCOMPARE(GetSysScreenSize(nullptr, &h), 1);
        QCOMPARE(GetSysScreenSize(&w, nullptr), 1);
    }
};

QTEST_MAIN(TestZelvoSdk)
#include "tst_zelvosdk.moc"
