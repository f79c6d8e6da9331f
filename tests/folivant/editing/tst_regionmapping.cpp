// The picture pixels under a region of the editor.
#include "RegionMapping.h"

#include <QtTest>

// Each row gives a region in editor pixels and the picture pixels it must map to. Both corners are
// scaled by picture size over editor size and rounded down.
class TestRegionMapping : public QObject {
    Q_OBJECT
private slots:
    void mapping_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QSize>("editor");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("pixels");
        const QSize editor(500, 375);
        const QSize picture(2592, 1944);
        // The scale is 2592 / 500 = 5.184. The region's last column is 50 + 100 - 1 = 149, and 149
        // * 5.184 = 772.4 gives 772.
        QTest::newRow("camera picture") << QRect(50, 100, 100, 50) << editor << picture
                                        << QRect(QPoint(259, 518), QPoint(772, 772));
        QTest::newRow("whole editor") << QRect(0, 0, 500, 375) << editor << picture
                                      << QRect(QPoint(0, 0), QPoint(2586, 1938));
        // Clipping is against the picture, not the editor: column 699 scales past the end and
        // becomes 2591, where the editor's own last column, 499, would give 2586.
        QTest::newRow("over the right and bottom edge clipped") << QRect(400, 300, 300,
            200) << editor << picture << QRect(QPoint(2073, 1555), QPoint(2591, 1943));
        QTest::newRow("over the left and top edge clipped") << QRect(
            -50, -20, 100, 60) << editor << picture << QRect(QPoint(0, 0), QPoint(254, 202));
        QTest::newRow("wholly outside") << QRect(600, 400, 50, 50) << editor << picture << QRect();
        QTest::newRow("none") << QRect() << editor << picture << QRect();
        QTest::newRow("editor without size")
            << QRect(0, 0, 10, 10) << QSize(0, 0) << picture << QRect();
        QTest::newRow("picture smaller than the editor") << QRect(10, 10, 20,
            20) << QSize(400, 400) << QSize(100, 100) << QRect(QPoint(2, 2), QPoint(7, 7));
    }
    void mapping()
    {
        QFETCH(QRect, region);
        QFETCH(QSize, editor);
        QFETCH(QSize, picture);
        QFETCH(QRect, pixels);
        const QRect mapped = RegionToPicture(region, editor, picture);
        // A null expectation accepts any empty rectangle, whatever its corner.
        if (pixels.isNull())
            QVERIFY(mapped.isEmpty());
        else
            QCOMPARE(mapped, pixels);
    }
};

QTEST_APPLESS_MAIN(TestRegionMapping)
#include "tst_regionmapping.moc"
