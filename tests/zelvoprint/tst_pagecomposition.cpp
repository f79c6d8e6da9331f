#include "CaptureNaming.h"
#include "PageComposition.h"
#include "TestUtil.h"

#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(PagePlacement)

class TestPageComposition : public QObject {
    Q_OBJECT

private slots:
    void enlargement_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("enlarged");
        QTest::newRow("worked example") << QSize(3000, 2000) << QSize(3114, 2076);
        QTest::newRow("5 MP camera") << QSize(2592, 1944) << QSize(2690, 2017);
        QTest::newRow("portrait") << QSize(1000, 630).transposed() << QSize(653, 1038);
    }
    void enlargement()
    {
        QFETCH(QSize, frame);
        QFETCH(QSize, enlarged);
        QCOMPARE(EnlargedSize(frame), enlarged);
    }

    void layout_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<PagePlacement>("landscape");
        QTest::addColumn<PagePlacement>("portrait");
        QTest::addColumn<QSize>("pageMade");
        QTest::addColumn<QRect>("destination");
        QTest::addColumn<QRect>("source");
        const auto dropped = PagePlacement::BorderDropped;
        const auto whole = PagePlacement::Whole;
        const QSize a4(3536, 2500), a3(5000, 3536);
        // A4 capture: border dropped both ways.
        QTest::newRow("A4 landscape, worked example") << QSize(3114, 2076) << a4 << dropped << dropped
            << a4 << QRect(231, 232, 3074, 2036) << QRect(20, 20, 3074, 2036);
        QTest::newRow("A4 portrait") << QSize(2076, 3114) << a4 << dropped << dropped
            << QSize(2500, 3536) << QRect(232, 231, 2036, 3074) << QRect(20, 20, 2036, 3074);
        // A3 capture: whole when landscape, border dropped when portrait.
        QTest::newRow("A3 landscape") << QSize(3114, 2076) << a3 << whole << dropped
            << a3 << QRect(943, 730, 3114, 2076) << QRect(0, 0, 3114, 2076);
        QTest::newRow("A3 portrait") << QSize(2076, 3114) << a3 << whole << dropped
            << QSize(3536, 5000) << QRect(750, 963, 2036, 3074) << QRect(20, 20, 2036, 3074);
        // Crop page: whole both ways.
        QTest::newRow("crop portrait") << QSize(1001, 2001) << a4 << whole << whole
            << QSize(2500, 3536) << QRect(749, 767, 1001, 2001) << QRect(0, 0, 1001, 2001);
        QTest::newRow("square counts as landscape") << QSize(2000, 2000) << a4 << dropped << dropped
            << a4 << QRect(788, 270, 1960, 1960) << QRect(20, 20, 1960, 1960);
        // Larger than the page in one direction: the middle, the source reaching beyond the
        // picture in the other direction (halvings toward zero).
        QTest::newRow("wider than the page") << QSize(4001, 2000) << a4 << dropped << dropped
            << a4 << QRect(0, 0, 3536, 2500) << QRect(232, -250, 3536, 2500);
        QTest::newRow("exactly the page") << a4 << a4 << whole << whole
            << a4 << QRect(0, 0, 3536, 2500) << QRect(0, 0, 3536, 2500);
        QTest::newRow("no page size") << QSize(3114, 2076) << QSize(0, 0) << dropped << dropped
            << QSize(0, 0) << QRect(0, 0, 0, 0) << QRect(1557, 1038, 0, 0);
    }
    void layout()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, page);
        QFETCH(PagePlacement, landscape);
        QFETCH(PagePlacement, portrait);
        const PageLayout got = ComposePage(picture, page, landscape, portrait);
        QTEST(got.page, "pageMade");
        QTEST(got.destination, "destination");
        QTEST(got.source, "source");
    }

    void captureNamesNeverRepeat()
    {
        QTemporaryDir dir;
        const QString stamp = CaptureTimeStamp(QDateTime(QDate(2018, 3, 6), QTime(9, 31, 24)));
        QCOMPARE(stamp, QStringLiteral("20180306_093124"));
        const QString first = UniqueCapturePath(dir.path(), stamp, ".jpg");
        QCOMPARE(first, dir.path() + "/20180306_093124.jpg");
        QVERIFY(WriteFile(first, "a"));
        const QString second = UniqueCapturePath(dir.path(), stamp, ".jpg");
        QCOMPARE(second, dir.path() + "/20180306_093124_2.jpg");
        QVERIFY(WriteFile(second, "b"));
        QCOMPARE(UniqueCapturePath(dir.path(), stamp, ".jpg"), dir.path() + "/20180306_093124_3.jpg");
        // Another extension is another name.
        QCOMPARE(UniqueCapturePath(dir.path(), stamp, ".png"), dir.path() + "/20180306_093124.png");
        // Afternoon hours on the 24-hour clock.
        QCOMPARE(CaptureTimeStamp(QDateTime(QDate(2024, 12, 31), QTime(23, 5, 9))),
            QStringLiteral("20241231_230509"));
    }

    void nextFileNumber()
    {
        QTemporaryDir dir;
        QCOMPARE(NextFileNumber(dir.path(), "scan", ".jpg"), 0);
        QCOMPARE(NextFileNumber(dir.path() + "/missing", "scan", ".jpg"), 0);
        for (const char* name : { "scan_3.jpg", "scan_10.jpg", "scan_x.jpg", "other_50.jpg", "scan_70.png" })
            QVERIFY(WriteFile(dir.path() + "/" + name, "x"));
        QCOMPARE(NextFileNumber(dir.path(), "scan", ".jpg"), 11);
    }
};

QTEST_APPLESS_MAIN(TestPageComposition)
#include "tst_pagecomposition.moc"
