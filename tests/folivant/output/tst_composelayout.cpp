// The geometry of composing: list rows, page packing, the long picture and the free canvas.
#include "ComposeLayout.h"

#include <QtTest>

using namespace ComposeLayout;

using Pages = QList<QList<QPair<int, int>>>; // (picture, top) per page

class TestComposeLayout : public QObject {
    Q_OBJECT

    static Pages flatten(const QList<QList<Placement>>& pages)
    {
        Pages out;
        for (const auto& page : pages) {
            QList<QPair<int, int>> entries;
            for (const Placement& p : page)
                entries.append({ p.index, p.y });
            out.append(entries);
        }
        return out;
    }

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QList<QSize>>("pictures");
        QTest::addColumn<QList<QRect>>("pictureRects");
        QTest::addColumn<QList<QRect>>("textRects");
        QTest::newRow("600 wide: stretched, scaled, own height")
            << 600 << QList<QSize> { { 100, 50 }, { 1000, 800 }, { 500, 20 } }
            << QList<QRect> { { 0, 0, 500, 50 }, { 0, 55, 500, 400 }, { 0, 460, 500, 20 } }
            << QList<QRect> { { 500, 0, 80, 50 }, { 500, 55, 80, 400 }, { 500, 460, 80, 20 } };
        QTest::newRow("500 wide window list")
            << 500 << QList<QSize> { { 4000, 3000 } } << QList<QRect> { { 0, 0, 416, 312 } }
            << QList<QRect> { { 416, 0, 64, 312 } };
        QTest::newRow("stops at an unreadable picture")
            << 600 << QList<QSize> { { 100, 50 }, { 0, 0 }, { 100, 50 } }
            << QList<QRect> { { 0, 0, 500, 50 } } << QList<QRect> { { 500, 0, 80, 50 } };
        QTest::newRow("and at a flat one")
            << 600 << QList<QSize> { { 100, 9 } } << QList<QRect> {} << QList<QRect> {};
    }
    void rows()
    {
        QFETCH(int, width);
        QFETCH(QList<QSize>, pictures);
        QFETCH(QList<QRect>, pictureRects);
        QFETCH(QList<QRect>, textRects);
        const QList<Row> rows = LayoutRows(pictures, width);
        QCOMPARE(rows.size(), pictureRects.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(rows[i].picture, pictureRects[i]);
            QCOMPARE(rows[i].text, textRects[i]);
            QCOMPARE(rows[i].entry, QRect(0, pictureRects[i].y(), width, pictureRects[i].height()));
        }
        QCOMPARE(ColumnWidth(600), 500);
        QCOMPARE(DividerX(600), 501);
    }

    // Ten thousand rows stay in place: no 16-bit position anywhere.
    void rowsBeyond16Bits()
    {
        const QList<Row> rows = LayoutRows(QList<QSize>(10000, QSize(100, 300)), 600);
        QCOMPARE(rows.size(), 10000);
        QCOMPARE(rows.last().entry.top(), 9999 * 305);
        QCOMPARE(StackedHeight(QList<int>(10000, 300)), 10000 * 300 + 9999 * 6);
    }

    void packing_data()
    {
        QTest::addColumn<QList<int>>("heights");
        QTest::addColumn<Pages>("pages");
        QTest::newRow("1000 x 3") << QList<int> { 1000, 1000, 1000 }
                                  << Pages { { { 0, 10 }, { 1, 1020 } }, { { 2, 10 } } };
        QTest::newRow("3000 alone, cut") << QList<int> { 3000 } << Pages { { { 0, 10 } } };
        QTest::newRow("500, 3000, 500") << QList<int> { 500, 3000, 500 }
                                        << Pages { { { 0, 10 } }, { { 1, 10 } }, { { 2, 10 } } };
        QTest::newRow("exactly full")
            << QList<int> { 1286, 1286 } << Pages { { { 0, 10 }, { 1, 1306 } } };
        QTest::newRow("one row over")
            << QList<int> { 1286, 1287 } << Pages { { { 0, 10 } }, { { 1, 10 } } };
        QTest::newRow("unreadable entries keep their gap")
            << QList<int> { 0, 1000 } << Pages { { { 0, 10 }, { 1, 20 } } };
        QTest::newRow("none") << QList<int> {} << Pages {};
    }
    void packing()
    {
        QFETCH(QList<int>, heights);
        QFETCH(Pages, pages);
        QCOMPARE(flatten(PackPages(heights, 2592)), pages);
    }

    void longPicture()
    {
        QCOMPARE(StackSize({ { 800, 600 }, { 1200, 500 } }), QSize(1200, 1106));
        QCOMPARE(
            StackTops({ { 800, 600 }, { 1200, 500 }, { 5, 5 } }), (QList<int> { 0, 606, 1112 }));
        QCOMPARE(StackSize({ { 1000, 1000 }, { 1000, 1000 }, { 1000, 1000 } }), QSize(1000, 3012));
        QCOMPARE(StackSize({}), QSize(0, 0));
        // 35 camera pictures: 68,244 rows, more than a JPEG file holds.
        const QSize camera35 = StackSize(QList<QSize>(35, QSize(2592, 1944)));
        QCOMPARE(camera35.height(), 68244);
        QVERIFY(!LongPictureFits(camera35));
        QVERIFY(LongPictureFits(StackSize(QList<QSize>(33, QSize(2592, 1944)))));
        // Twenty 12-megapixel pages fit; a hundred are over 1 GiB.
        QVERIFY(LongPictureFits(StackSize(QList<QSize>(20, QSize(4000, 3000)))));
        QVERIFY(!LongPictureFits(StackSize(QList<QSize>(100, QSize(4000, 3000)))));
        QVERIFY(!LongPictureFits(QSize(16400, 16400)));
        QVERIFY(!CanOpen(QSize(30000, 30000)));
        QVERIFY(CanOpen(QSize(4000, 3000)));
    }

    void canvas()
    {
        const QSize page(1944, 2592);
        QCOMPARE(CanvasPageHeight(780, page), 1040.0);
        QCOMPARE(CanvasItemSize(QSize(1944, 2592), 780, page), QSize(780, 1040));
        QCOMPARE(CanvasItemSize(QSize(972, 100), 780, page), QSize(390, 40));
        QCOMPARE(ToPagePoint({ 390, 520 }, 780, page), QPoint(972, 1296));
        QCOMPARE(ToPagePoint({ -390, 0 }, 780, page), QPoint(-972, 0));
        QCOMPARE(CompositeHeight(780, 2080, page), 5184);
        // Growth: one page more, once, whatever the picture's reach.
        QCOMPARE(GrownCanvasHeight(1040, 780, 1040, page), 1040);
        QCOMPARE(GrownCanvasHeight(1041, 780, 1040, page), 2080);
        QCOMPARE(GrownCanvasHeight(9000, 780, 1040, page), 2080);
        QCOMPARE(PageLineRows(780, 1040, page), QList<int> {});
        QCOMPARE(PageLineRows(780, 3120, page), (QList<int> { 1040, 2080 }));
        QCOMPARE(CanvasPages(780, 2080, page),
            (QList<QRect> { { 0, 0, 780, 1040 }, { 0, 1040, 780, 1040 } }));
        // A page reaching up to 50 rows below the bottom still counts.
        QCOMPARE(CanvasPages(780, 2031, page).size(), 2);
        QCOMPARE(CanvasPages(780, 2029, page).size(), 1);
    }

    void emptyPagesAndBands()
    {
        const QList<QRect> pages { { 0, 0, 780, 1040 }, { 0, 1040, 780, 1040 } };
        QCOMPARE(FirstEmptyPage(pages, { { 10, 1100, 100, 100 } }), 0);
        QCOMPARE(FirstEmptyPage(pages, { { 10, 1000, 100, 100 } }), -1);
        QCOMPARE(FirstEmptyPage(pages, { { 10, 10, 100, 100 } }), 1);
        QList<QRect> items { { 10, 1100, 100, 100 }, { 10, 500, 100, 600 }, { 0, 0, 5, 5 } };
        RemoveBand(items, pages[0]);
        // Only rectangles wholly below the band move.
        QCOMPARE(
            items, (QList<QRect> { { 10, 60, 100, 100 }, { 10, 500, 100, 600 }, { 0, 0, 5, 5 } }));
        QList<QRect> blank { { 0, 300, 10, 10 } };
        RemoveBand(blank, QRect(QPoint(0, 100), QPoint(50, 299)));
        QCOMPARE(blank.first().top(), 100);
    }

    void bands()
    {
        const auto list = [](const QList<Band>& bands) {
            QList<QList<int>> out;
            for (const Band& b : bands)
                out.append({ b.top, b.height, b.page ? 1 : 0 });
            return out;
        };
        QCOMPARE(list(CompositeBands({ 0, 2592 }, 2592, 5184)),
            (QList<QList<int>> { { 0, 2592, 1 }, { 2592, 2592, 1 } }));
        // A last page reaching below the composite is shorter; rows no page covers still count.
        QCOMPARE(list(CompositeBands({ 0, 2591 }, 2592, 5000)),
            (QList<QList<int>> { { 0, 2592, 1 }, { 2591, 2409, 1 } }));
        QCOMPARE(list(CompositeBands({ 0 }, 2592, 2600)),
            (QList<QList<int>> { { 0, 2592, 1 }, { 2592, 8, 0 } }));
        QCOMPARE(list(CompositeBands({ 0, 2600 }, 2592, 5192)),
            (QList<QList<int>> { { 0, 2592, 1 }, { 2592, 8, 0 }, { 2600, 2592, 1 } }));
    }
};

QTEST_GUILESS_MAIN(TestComposeLayout)
#include "tst_composelayout.moc"
