/*
 * Tests the geometry and drawing of annotation figures: which points count as hits, what the
 * constructors set, which pixels the drawing functions ink and where callout boxes go. Hit rows
 * run from a data table through MakeShape to HitTest, so the shapes are handled through their base
 * type. Drawing checks paint on a white QImage and then look for pixels that are no longer white.
 * Callout checks compare exact rectangles, and in the growth test each result is passed into the
 * next call. The tests share no state, so they can run singly or in any order.
 */
#include "annotations/AnnotationFigures.h"
#include "annotations/CalloutPlacement.h"
#include "annotations/YArrowhead.h"
#include "annotations/YBreakLine.h"
#include "annotations/YEllipse.h"
#include "annotations/YEraser.h"
#include "annotations/YHighlight.h"
#include "annotations/YImage.h"
#include "annotations/YLine.h"
#include "annotations/YPencil.h"
#include "annotations/YRect.h"
#include "annotations/YText.h"

#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QtTest>

#include <memory>

namespace {
// Builds the shape for one table row. The pencil takes its geometry from points and ignores a and
// b; the other kinds use a and b and ignore points. An unknown kind gives nullptr, which the
// caller must check before use.
std::unique_ptr<AnnotationBase> MakeShape(int kind, QPoint a, QPoint b, const QPolygon& points)
{
    const QColor c(10, 20, 30);
    switch (kind) {
    case KindLine:
        return std::make_unique<YLine>(a, b, c, 2);
    case KindBreakLine:
        return std::make_unique<YBreakLine>(a, b, c, 2);
    case KindRect:
        return std::make_unique<YRect>(a, b, c, 2);
    case KindEllipse:
        return std::make_unique<YEllipse>(a, b, c, 2);
    case KindArrowhead:
        return std::make_unique<YArrowhead>(a, b, c, 2);
    case KindPencil:
        return std::make_unique<YPencil>(c, 2, QVector<QPoint>(points.begin(), points.end()));
    case KindText:
        // No leader and a null target, so the text is tested as a plain box like the highlight,
        // eraser and image.
        return std::make_unique<YText>(a, b, c, 1, QFont(), QStringLiteral("t"), false, QPoint());
    case KindHighlight:
        return std::make_unique<YHighlight>(a, b, c, 2);
    case KindEraser:
        return std::make_unique<YEraser>(a, b);
    case KindImage:
        return std::make_unique<YImage>(a, b, QPixmap(4, 4));
    default:
        return nullptr;
    }
}
} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data isn't a test itself: it
// fills the table for the slot of the same name, which then runs once per row.
class TestAnnotationShapes : public QObject {
    Q_OBJECT
private slots:
    void hitTest_data()
    {
        // Values are streamed into a row in the order of these columns, and each must have exactly
        // the column's type. That is why the rows below write int(KindLine) and not the bare
        // enumerator.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QPoint>("end");
        QTest::addColumn<QPolygon>("points");
        QTest::addColumn<QPoint>("p");
        QTest::addColumn<bool>("hit");

        const QPolygon none;
        // Segments: within 4 pixels of the line and strictly inside its extent.
        const QPoint h1(10, 50), h2(110, 50);
        QTest::newRow("line 4 px beside middle")
            << int(KindLine) << h1 << h2 << none << QPoint(60, 54) << true;
        QTest::newRow("line 5 px beside middle")
            << int(KindLine) << h1 << h2 << none << QPoint(60, 55) << false;
        // The point has no sideways distance from the line at all, so only the check on the
        // extent, which ends at x = 110, can reject it.
        QTest::newRow("line on extension")
            << int(KindLine) << h1 << h2 << none << QPoint(115, 50) << false;
        QTest::newRow("line end point")
            << int(KindLine) << h1 << h2 << none << QPoint(110, 50) << false;
        QTest::newRow("line next to end point")
            << int(KindLine) << h1 << h2 << none << QPoint(109, 50) << true;
        // Distance is measured at right angles to the line: 3 pixels below the diagonal is 3 /
        // sqrt(2), about 2.1, and the 8 pixels of the next row are about 5.7, past the limit of 4.
        QTest::newRow("diagonal line near")
            << int(KindLine) << QPoint(0, 0) << QPoint(100, 100) << none << QPoint(50, 53) << true;
        QTest::newRow("diagonal line far")
            << int(KindLine) << QPoint(0, 0) << QPoint(100, 100) << none << QPoint(50, 58) << false;
        // Start and end share x = 50, so a slope computed as dy / dx would divide by zero. The
        // rows check that the limit of 4 and the strict ends also hold here.
        QTest::newRow("vertical line near")
            << int(KindLine) << QPoint(50, 10) << QPoint(50, 110) << none << QPoint(54, 60) << true;
        QTest::newRow("vertical line far") << int(KindLine) << QPoint(50, 10) << QPoint(50, 110)
                                           << none << QPoint(55, 60) << false;
        QTest::newRow("vertical line beyond end")
            << int(KindLine) << QPoint(50, 10) << QPoint(50, 110) << none << QPoint(50, 111)
            << false;
        QTest::newRow("break line middle")
            << int(KindBreakLine) << h1 << h2 << none << QPoint(60, 52) << true;
        // The arrow runs from right to left, with its end at x = 10, so these two rows also cover
        // a segment whose x falls from start to end.
        QTest::newRow("arrow middle")
            << int(KindArrowhead) << h2 << h1 << none << QPoint(60, 47) << true;
        QTest::newRow("arrow beyond head")
            << int(KindArrowhead) << h2 << h1 << none << QPoint(5, 50) << false;

        // Rectangle: only the outline hits.
        const QPoint r1(10, 10), r2(110, 60);
        QTest::newRow("rect inside")
            << int(KindRect) << r1 << r2 << none << QPoint(60, 35) << false;
        QTest::newRow("rect top edge")
            << int(KindRect) << r1 << r2 << none << QPoint(60, 12) << true;
        QTest::newRow("rect left edge")
            << int(KindRect) << r1 << r2 << none << QPoint(12, 35) << true;
        QTest::newRow("rect bottom edge")
            << int(KindRect) << r1 << r2 << none << QPoint(60, 57) << true;
        QTest::newRow("rect right edge")
            << int(KindRect) << r1 << r2 << none << QPoint(107, 35) << true;
        // The corner is the end point of both sides that meet there, and the ends of a side are
        // excluded, so it misses. One pixel further in, (11, 11) is strictly within the extent of
        // the top side and 1 pixel from it, so it hits.
        QTest::newRow("rect corner pixel")
            << int(KindRect) << r1 << r2 << none << QPoint(10, 10) << false;
        QTest::newRow("rect just inside corner")
            << int(KindRect) << r1 << r2 << none << QPoint(11, 11) << true;
        QTest::newRow("rect outside")
            << int(KindRect) << r1 << r2 << none << QPoint(60, 70) << false;
        QTest::newRow("rect dragged backwards edge")
            << int(KindRect) << r2 << r1 << none << QPoint(60, 12) << true;
        QTest::newRow("rect dragged backwards inside")
            << int(KindRect) << r2 << r1 << none << QPoint(60, 35) << false;

        // Ellipse in (0,0)-(100,50): a = 50, b = 25, centre (50, 25).
        const QPoint e1(0, 0), e2(100, 50);
        // In the ellipse equation (dx / a)^2 + (dy / b)^2 the outline has the value 1. This point
        // gives (48 / 50)^2 = 0.92, near enough to hit; the centre gives 0 and the box corner (1,
        // 1) about 1.88, and both miss.
        QTest::newRow("ellipse leftmost")
            << int(KindEllipse) << e1 << e2 << none << QPoint(2, 25) << true;
        QTest::newRow("ellipse top")
            << int(KindEllipse) << e1 << e2 << none << QPoint(50, 1) << true;
        QTest::newRow("ellipse bottom")
            << int(KindEllipse) << e1 << e2 << none << QPoint(50, 48) << true;
        QTest::newRow("ellipse centre")
            << int(KindEllipse) << e1 << e2 << none << QPoint(50, 25) << false;
        QTest::newRow("ellipse corner of box")
            << int(KindEllipse) << e1 << e2 << none << QPoint(1, 1) << false;
        QTest::newRow("ellipse outside box")
            << int(KindEllipse) << e1 << e2 << none << QPoint(50, -1) << false;
        QTest::newRow("ellipse right to left, by absolute half-width")
            << int(KindEllipse) << e2 << e1 << none << QPoint(50, 1) << true;
        QTest::newRow("ellipse bottom-left to top-right")
            << int(KindEllipse) << QPoint(100, 0) << QPoint(0, 50) << none << QPoint(2, 25) << true;
        // The box is 1 pixel wide, so its half-width is 0.5, or 0 in whole numbers. The expected
        // result is a plain miss, even for a point on the edge of the box.
        QTest::newRow("ellipse one pixel wide")
            << int(KindEllipse) << QPoint(10, 10) << QPoint(11, 60) << none << QPoint(10, 35)
            << false;

        // Pencil: closer than 8 pixels to a recorded point; the line between points does not count.
        const QPolygon stroke({ QPoint(10, 10), QPoint(100, 10) });
        QTest::newRow("pencil 7 px from point")
            << int(KindPencil) << QPoint() << QPoint() << stroke << QPoint(10, 17) << true;
        QTest::newRow("pencil 8 px from point")
            << int(KindPencil) << QPoint() << QPoint() << stroke << QPoint(10, 18) << false;
        // The offset is (4, 3), a distance of 5, so points after the first one count too.
        QTest::newRow("pencil second point")
            << int(KindPencil) << QPoint() << QPoint() << stroke << QPoint(104, 13) << true;
        QTest::newRow("pencil between points")
            << int(KindPencil) << QPoint() << QPoint() << stroke << QPoint(55, 10) << false;
        // A pencil's start and end stay at (0, 0), as constructorsSetKindAndColours checks. Hit
        // testing must not take them for part of the stroke, whose nearest point is about 14
        // pixels away.
        QTest::newRow("pencil origin not part of stroke")
            << int(KindPencil) << QPoint() << QPoint() << stroke << QPoint(0, 0) << false;

        // Boxes: the whole box, edges included, whatever the order of the corners.
        for (int kind : { int(KindText), int(KindHighlight), int(KindEraser), int(KindImage) }) {
            // The same six rows are added for each of the four kinds, so the kind's number goes
            // into the row name to tell them apart in the test output.
            const QByteArray k = QByteArray::number(kind);
            QTest::newRow("box " + k + " inside")
                << kind << r1 << r2 << none << QPoint(60, 35) << true;
            QTest::newRow("box " + k + " top-left corner")
                << kind << r1 << r2 << none << QPoint(10, 10) << true;
            QTest::newRow("box " + k + " bottom-right corner")
                << kind << r1 << r2 << none << QPoint(110, 60) << true;
            QTest::newRow("box " + k + " just outside")
                << kind << r1 << r2 << none << QPoint(111, 60) << false;
            QTest::newRow("box " + k + " backwards corner")
                << kind << r2 << r1 << none << QPoint(10, 10) << true;
            QTest::newRow("box " + k + " backwards outside")
                << kind << r2 << r1 << none << QPoint(10, 9) << false;
        }
    }

    void hitTest()
    {
        QFETCH(int, kind);
        QFETCH(QPoint, start);
        QFETCH(QPoint, end);
        QFETCH(QPolygon, points);
        QFETCH(QPoint, p);
        QFETCH(bool, hit);
        const auto shape = MakeShape(kind, start, end, points);
        // A failed check returns from the slot, so a null shape is never dereferenced below.
        QVERIFY(shape);
        QCOMPARE(shape->kind, kind);
        QCOMPARE(shape->HitTest(p), hit);
    }

    void constructorsSetKindAndColours()
    {
        // The eraser and the image take no colour or width, so the values checked are the ones
        // their constructors fill in: opaque white and a width of 1.
        const YEraser eraser(QPoint(1, 2), QPoint(3, 4));
        QCOMPARE(eraser.colour, QColor(255, 255, 255, 255));
        QCOMPARE(eraser.width, 1);
        QVERIFY(!eraser.selected);
        const YImage image(QPoint(1, 2), QPoint(3, 4), QPixmap(2, 2));
        QCOMPARE(image.colour, QColor(255, 255, 255, 255));
        QCOMPARE(image.width, 1);
        const YPencil pencil(Qt::red, 3, { QPoint(5, 5) });
        QCOMPARE(pencil.start, QPoint(0, 0));
        QCOMPARE(pencil.end, QPoint(0, 0));
        const YText text(
            QPoint(1, 2), QPoint(30, 40), Qt::blue, 1, QFont(), "x", true, QPoint(7, 8));
        QCOMPARE(text.kind, int(KindText));
        QVERIFY(text.leader);
        QCOMPARE(text.target, QPoint(7, 8));
    }

    // Figures shorter than 10 pixels draw nothing; from 10 on they draw.
    void figureLength_data()
    {
        QTest::addColumn<bool>("arrow");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("arrow 9") << true << 9 << false;
        QTest::newRow("arrow 10") << true << 10 << true;
        QTest::newRow("break line 9") << false << 9 << false;
        QTest::newRow("break line 30") << false << 30 << true;
    }

    void figureLength()
    {
        QFETCH(bool, arrow);
        QFETCH(int, length);
        QFETCH(bool, drawn);
        QImage image(60, 30, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The block ends the painter before the pixels are read. The figure starts at x = 10
            // in an image 60 wide, so a length in the table must stay below 50 to end inside it.
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 2));
            if (arrow)
                DrawArrow(painter, QPoint(10, 15), QPoint(10 + length, 15));
            else
                DrawBreakLine(painter, QPoint(10, 15), QPoint(10 + length, 15));
        }
        bool anyInk = false;
        // Both loop conditions test the flag, so the scan stops at the first pixel that isn't
        // white.
        for (int y = 0; y < image.height() && !anyInk; ++y)
            for (int x = 0; x < image.width() && !anyInk; ++x)
                anyInk = image.pixelColor(x, y) != QColor(Qt::white);
        QCOMPARE(anyInk, drawn);
    }

    // The arrow's head lies at the end point: ink beside the end, none beside the start.
    void arrowHeadAtEnd()
    {
        QImage image(100, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            DrawArrow(painter, QPoint(80, 20), QPoint(20, 20));
        }
        // The samples lie 5 pixels inside the end at x = 20, 3 pixels above and below the shaft,
        // out of reach of its 1 pixel pen. Ink on either side is enough for the head, while beside
        // the start both sides must stay white.
        QVERIFY(image.pixelColor(25, 17) != QColor(Qt::white)
            || image.pixelColor(25, 23) != QColor(Qt::white));
        QCOMPARE(image.pixelColor(76, 17), QColor(Qt::white));
        QCOMPARE(image.pixelColor(76, 23), QColor(Qt::white));
    }

    // A callout's box in a 500 x 700 picture: up and to the right of its point where it fits,
    // on the other side where it does not, moved in where neither side has room.
    void calloutPlacement_data()
    {
        QTest::addColumn<QPoint>("target");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<bool>("leaderOnRight");
        // The normal offset is 50 to the right and 40 up: 100 + 50 = 150 and 300 - 40 = 260.
        QTest::newRow("as placed")
            << QPoint(100, 300) << QSize(61, 16) << QRect(150, 260, 61, 16) << false;
        // The last fit on the right: 439 + 61 = 500, so the box's last column is 499. One pixel
        // further the box changes sides.
        QTest::newRow("as placed, touching the right edge")
            << QPoint(389, 300) << QSize(61, 16) << QRect(439, 260, 61, 16) << false;
        // On the left the box's last column is 50 before the target: 390 - 50 = 340, and a width
        // of 61 then starts at 280.
        QTest::newRow("right edge: to the left")
            << QPoint(390, 300) << QSize(61, 16) << QRect(280, 260, 61, 16) << true;
        // Above, the top would be 20 - 40 = -20, so the box goes 25 below the target instead, at
        // 45.
        QTest::newRow("top edge: below")
            << QPoint(100, 20) << QSize(61, 16) << QRect(150, 45, 61, 16) << false;
        QTest::newRow("top right corner: left and below")
            << QPoint(480, 0) << QSize(61, 16) << QRect(370, 25, 61, 16) << true;
        // Above, the box would end at 650 + 80 = 730 and below at 715 + 80 = 795, both past 700.
        // It is moved up until it just fits: 700 - 80 = 620.
        QTest::newRow("tall box at the bottom: moved up")
            << QPoint(100, 690) << QSize(61, 80) << QRect(150, 620, 61, 80) << false;
        // On the right the box would end at 750, on the left it would start at -149. The left has
        // more room, so that side is used and the box is moved in to 0.
        QTest::newRow("wider than either side: kept in, on the roomier side")
            << QPoint(300, 300) << QSize(400, 16) << QRect(0, 260, 400, 16) << true;
        QTest::newRow("wider than the picture: its start inside")
            << QPoint(100, 300) << QSize(700, 16) << QRect(0, 260, 700, 16) << false;
    }
    void calloutPlacement()
    {
        QFETCH(QPoint, target);
        QFETCH(QSize, size);
        QFETCH(QRect, box);
        QFETCH(bool, leaderOnRight);
        const CalloutPlace place = PlaceCallout(target, size, QRect(0, 0, 500, 700));
        QCOMPARE(place.box, box);
        QCOMPARE(place.leaderOnRight, leaderOnRight);
    }

    // While the text is typed the box grows from the edge its leader leaves, and goes to the
    // other side once it would leave the picture.
    void calloutGrowsOnThePicture()
    {
        const QRect area(0, 0, 500, 700);
        const QPoint target(300, 300);
        CalloutPlace place = PlaceCallout(target, QSize(61, 16), area);
        QCOMPARE(place.box, QRect(350, 260, 61, 16));
        place = ResizeCallout(place, target, QSize(150, 16), area);
        QCOMPARE(place.box, QRect(350, 260, 150, 16));
        // With its left edge at 350 the box fits up to a width of 150. At 151 it changes sides,
        // and its last column is then 250, the target's x less 50.
        place = ResizeCallout(place, target, QSize(151, 16), area);
        QCOMPARE(place.box, QRect(100, 260, 151, 16));
        QVERIFY(place.leaderOnRight);
        // The right edge now stays put at 250 while the box grows to the left: 250 - 190 + 1 = 61.
        // The top stays at 260 although the height has doubled.
        place = ResizeCallout(place, target, QSize(190, 32), area);
        QCOMPARE(place.box, QRect(61, 260, 190, 32));
        QVERIFY(place.leaderOnRight);
    }

    // The leader leaves the edge that faces its point: a box left of the point draws nothing
    // over itself.
    void leaderLeavesTheFacingEdge()
    {
        QImage image(300, 100, QImage::Format_ARGB32);
        image.fill(Qt::white);
        const QRect box(40, 40, 100, 20);
        {
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 1));
            DrawLeader(painter, box, true, QPoint(250, 80));
        }
        // The column at box.right() is left out because the leader starts on that edge and may ink
        // it.
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x < box.right(); ++x)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        // This pixel is 15 to the right of the box at the height of its middle, y = 49. A straight
        // line to (250, 80) would already be near y = 53 there, so the leader must first run
        // level.
        QVERIFY(image.pixelColor(box.right() + 15, box.center().y()) != QColor(Qt::white));
    }
};

// Creates the application object before running the tests; the QPixmap values used above need one.
// The moc include that follows is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestAnnotationShapes)
#include "tst_annotationshapes.moc"
