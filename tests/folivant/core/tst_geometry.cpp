/*
 * Checks integer geometry helpers with tables of cases: putting a rectangle's corners in order,
 * distances, hit tests on line segments and line angles. Each _data slot fills rows that the slot
 * of the same name fetches and compares. Coordinates are screen coordinates with y growing
 * downwards, so angles run clockwise and a line straight down has 90 degrees. Distances and angles
 * are whole numbers, and several rows pin down how fractions are dropped.
 */
#include "Geometry.h"

#include <QtTest>

class TestGeometry : public QObject {
    Q_OBJECT
private slots:
    void normalizeRect_data()
    {
        QTest::addColumn<QPoint>("first");
        QTest::addColumn<QPoint>("second");
        QTest::addColumn<QPoint>("topLeft");
        QTest::addColumn<QPoint>("bottomRight");
        QTest::newRow("dragged up-left")
            << QPoint(10, 10) << QPoint(0, 0) << QPoint(0, 0) << QPoint(10, 10);
        QTest::newRow("dragged down-left")
            << QPoint(10, 0) << QPoint(0, 10) << QPoint(0, 0) << QPoint(10, 10);
        QTest::newRow("dragged up-right")
            << QPoint(0, 10) << QPoint(10, 0) << QPoint(0, 0) << QPoint(10, 10);
        QTest::newRow("already in order")
            << QPoint(1, 2) << QPoint(30, 40) << QPoint(1, 2) << QPoint(30, 40);
        // Corners that share a coordinate stay as given, even though x runs backwards from 10 to 0
        // here.
        QTest::newRow("equal y kept")
            << QPoint(10, 5) << QPoint(0, 5) << QPoint(10, 5) << QPoint(0, 5);
        QTest::newRow("equal x kept")
            << QPoint(5, 10) << QPoint(5, 0) << QPoint(5, 10) << QPoint(5, 0);
        QTest::newRow("negative") << QPoint(-1, -1) << QPoint(-20, -30) << QPoint(-20, -30)
                                  << QPoint(-1, -1);
    }

    void normalizeRect()
    {
        QFETCH(QPoint, first);
        QFETCH(QPoint, second);
        QFETCH(QPoint, topLeft);
        QFETCH(QPoint, bottomRight);
        // QRect stores the two points as its corners without sorting them, so a backwards drag
        // reaches NormalizeRect intact.
        const QRect result = NormalizeRect(QRect(first, second));
        QCOMPARE(result.topLeft(), topLeft);
        QCOMPARE(result.bottomRight(), bottomRight);
    }

    void pointDistance_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        QTest::addColumn<int>("distance");
        QTest::newRow("3-4-5") << QPoint(0, 0) << QPoint(3, 4) << 5;
        // The root of 2 is 1.41 and becomes 1; in the reversed row the root of 200 is 14.14 and
        // becomes 14.
        QTest::newRow("diagonal truncated") << QPoint(0, 0) << QPoint(1, 1) << 1;
        QTest::newRow("same point") << QPoint(7, 7) << QPoint(7, 7) << 0;
        QTest::newRow("reversed") << QPoint(10, 10) << QPoint(0, 0) << 14;
        // 80000 squared is 6,400,000,000, more than a 32-bit int holds, so the squares need a
        // wider type.
        QTest::newRow("far apart") << QPoint(-40000, 0) << QPoint(40000, 0) << 80000;
    }

    void pointDistance()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        QFETCH(int, distance);
        QCOMPARE(PointDistance(a, b), distance);
    }

    void pointToLineDistance_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("distance");
        // The distance is to the endless line, not to the segment: y 500 lies far past the end at
        // 100, yet only the 2 between x 12 and x 10 count.
        QTest::newRow("vertical") << QPoint(12, 500) << QLine(10, 0, 10, 100) << 2;
        QTest::newRow("horizontal") << QPoint(50, 7) << QLine(0, 0, 100, 0) << 7;
        // The offset of 2 in y divided by the root of 2 gives 1.41, truncated to 1.
        QTest::newRow("diagonal") << QPoint(50, 52) << QLine(0, 0, 100, 100) << 1;
        QTest::newRow("beyond the end, on the line")
            << QPoint(150, 150) << QLine(0, 0, 100, 100) << 0;
        // The line is 3x - y = 0, so the distance is 10 divided by the root of 10, 3.16, truncated
        // to 3.
        QTest::newRow("steep") << QPoint(0, 10) << QLine(0, 0, 1, 3) << 3;
    }

    void pointToLineDistance()
    {
        QFETCH(QPoint, p);
        QFETCH(QLine, line);
        QFETCH(int, distance);
        QCOMPARE(PointToLineDistance(p, line), distance);
    }

    void isOutsideSegmentBox_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("outside");
        QTest::newRow("slanted, y between")
            << QPoint(50, 52) << QLine(0, 0, 100, 100) << 5 << false;
        QTest::newRow("slanted, beyond") << QPoint(150, 150) << QLine(0, 0, 100, 100) << 5 << true;
        // The bounds are exclusive: a point exactly on an end counts as outside.
        QTest::newRow("slanted, on the end") << QPoint(0, 0) << QLine(0, 0, 100, 100) << 5 << true;
        QTest::newRow("rising, x and y between")
            << QPoint(50, 50) << QLine(0, 100, 100, 0) << 5 << false;
        QTest::newRow("rising, only x between")
            << QPoint(50, 150) << QLine(0, 100, 100, 0) << 5 << true;
        QTest::newRow("drawn leftwards, x between")
            << QPoint(50, 500) << QLine(100, 0, 0, 100) << 5 << false;
        // The ends differ by 2 in x, less than the tolerance of 5, so only y decides: 50 lies
        // between 0 and 100, and x 300 does not matter.
        QTest::newRow("near vertical, y between")
            << QPoint(300, 50) << QLine(10, 0, 12, 100) << 5 << false;
        QTest::newRow("near vertical, y beyond")
            << QPoint(11, 101) << QLine(10, 0, 12, 100) << 5 << true;
        QTest::newRow("near vertical, reversed")
            << QPoint(10, 50) << QLine(10, 100, 10, 0) << 5 << false;
        // The mirrored case: the ends differ by 3 in y, so only x decides and y 300 is ignored.
        QTest::newRow("near horizontal, x between")
            << QPoint(50, 300) << QLine(0, 0, 100, 3) << 5 << false;
        QTest::newRow("near horizontal, x beyond")
            << QPoint(100, 1) << QLine(0, 0, 100, 3) << 5 << true;
        // Both extents are 3, below the tolerance. x 2 lies between the ends, which is enough
        // although y 0 is on the border.
        QTest::newRow("short, x between") << QPoint(2, 0) << QLine(0, 0, 3, 3) << 5 << false;
        QTest::newRow("short, neither") << QPoint(3, 3) << QLine(0, 0, 3, 3) << 5 << true;
        // Same point and line as the near horizontal row above, but 3 exceeds a tolerance of 2.
        // The line no longer counts as near horizontal, so y 300 puts the point outside.
        QTest::newRow("tolerance decides") << QPoint(50, 300) << QLine(0, 0, 100, 3) << 2 << true;
    }

    void isOutsideSegmentBox()
    {
        QFETCH(QPoint, p);
        QFETCH(QLine, line);
        QFETCH(int, tolerance);
        QFETCH(bool, outside);
        QCOMPARE(IsOutsideSegmentBox(p, line, tolerance), outside);
    }

    void hitTestLine_data()
    {
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("tolerance");
        QTest::addColumn<bool>("hit");
        QTest::newRow("near the diagonal") << QPoint(50, 52) << QLine(0, 0, 100, 100) << 5 << true;
        // The distance is 0, so only the extent test can refuse this point.
        QTest::newRow("beyond the end") << QPoint(150, 150) << QLine(0, 0, 100, 100) << 5 << false;
        QTest::newRow("on the end point") << QPoint(0, 0) << QLine(0, 0, 100, 100) << 5 << false;
        // 10 divided by the root of 2 is 7.07, over the tolerance, while the point is within the
        // extent.
        QTest::newRow("too far") << QPoint(50, 60) << QLine(0, 0, 100, 100) << 5 << false;
        QTest::newRow("vertical, beside") << QPoint(12, 50) << QLine(10, 0, 10, 100) << 5 << true;
        QTest::newRow("vertical, at the end")
            << QPoint(12, 100) << QLine(10, 0, 10, 100) << 5 << false;
        // 15 - 10 is exactly 5, and a hit needs a distance below the tolerance.
        QTest::newRow("distance equals tolerance")
            << QPoint(15, 50) << QLine(10, 0, 10, 100) << 5 << false;
        // The extent test keeps 5 whatever the caller's tolerance.
        QTest::newRow("wide tolerance, extent still 5")
            << QPoint(49, 50) << QLine(50, 100, 57, 0) << 20 << false;
    }

    // In the last row the line is 7 wide in x. An extent test using 20 would take it as near
    // vertical and accept y 50; with 5 it does not, and x 49 lies left of 50 to 57.
    void hitTestLine()
    {
        QFETCH(QPoint, p);
        QFETCH(QLine, line);
        QFETCH(int, tolerance);
        QFETCH(bool, hit);
        QCOMPARE(HitTestLine(p, line, tolerance), hit);
    }

    void lineAngle_data()
    {
        QTest::addColumn<QLine>("line");
        QTest::addColumn<int>("angle");
        QTest::newRow("right") << QLine(0, 0, 100, 0) << 0;
        QTest::newRow("down-right") << QLine(0, 0, 100, 100) << 45;
        QTest::newRow("down") << QLine(0, 0, 0, 100) << 90;
        QTest::newRow("left") << QLine(0, 0, -100, 0) << 180;
        QTest::newRow("up") << QLine(0, 0, 0, -100) << 270;
        QTest::newRow("up-right") << QLine(0, 0, 100, -100) << 315;
        // The slope is 0.57 degrees. The expected values fit truncating that acute angle to 0
        // before combining it with the axis: 360 - 0 here, 180 + 0 and 180 - 0 in the next two
        // rows. Callers can therefore get 360 as well as 0.
        QTest::newRow("just above right gives 360") << QLine(0, 0, 100, -1) << 360;
        QTest::newRow("just above left") << QLine(0, 0, -100, -1) << 180;
        QTest::newRow("just below left") << QLine(0, 0, -100, 1) << 180;
        QTest::newRow("up-left") << QLine(0, 0, -100, -100) << 225;
        QTest::newRow("steep down") << QLine(5, 5, 6, 7) << 63;
        QTest::newRow("not from the origin") << QLine(200, 300, 300, 200) << 315;
        // A line without direction gives 0.
        QTest::newRow("zero length") << QLine(7, 7, 7, 7) << 0;
    }

    void lineAngle()
    {
        QFETCH(QLine, line);
        QFETCH(int, angle);
        QCOMPARE(LineAngle(line), angle);
    }
};

// Only value types such as QPoint and QLine are used, so no application object is created.
QTEST_APPLESS_MAIN(TestGeometry)
#include "tst_geometry.moc"
