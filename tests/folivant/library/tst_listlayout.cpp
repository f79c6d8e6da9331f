/*
 * Checks the arithmetic that places list entries in a grid: how many columns fit a width, where an
 * entry lies, how tall the content is, which entry a point hits and which entries a scrolled view
 * needs. The checks work on plain numbers and need no widget. Metrics come from
 * ListMetrics::ForMode, so a row names a mode and its literals pin down that mode's sizes;
 * changing a size there means recalculating the rows here.
 */
#include "ListLayout.h"

#include <QTest>

// Qt Test pairs a slot with the one of the same name plus _data, which runs first; the test slot
// then runs once for each row it added.
class TestListLayout : public QObject {
    Q_OBJECT
private slots:
    void columns_data();
    void columns();
    void itemRect_data();
    void itemRect();
    void contentHeight_data();
    void contentHeight();
    void hitTest_data();
    void hitTest();
    void visibleEntries_data();
    void visibleEntries();
};

// Lets ListViewMode be a column type; it has to stand before the first addColumn or QFETCH that
// uses it.
Q_DECLARE_METATYPE(ListViewMode)

void TestListLayout::columns_data()
{
    QTest::addColumn<ListViewMode>("mode");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("afterModeChange");
    QTest::addColumn<int>("afterRelayout");
    QTest::addColumn<int>("afterClear");
    // The three counts differ for one width: the figures fit 250 / 120 = 2 after a mode change or
    // a clear, but 250 / 130 = 1 after a relayout.
    QTest::newRow("icon 250") << ListViewMode::Icon << 250 << 2 << 1 << 2;
    QTest::newRow("icon 130 exactly the divisor") << ListViewMode::Icon << 130 << 1 << 1 << 1;
    // Narrower than one column: a mode change and a relayout still give 1, while a clear gives 0,
    // so the other functions have to accept zero columns.
    QTest::newRow("icon narrow") << ListViewMode::Icon << 50 << 1 << 1 << 0;
    QTest::newRow("icon wide") << ListViewMode::Icon << 1000 << 8 << 7 << 8;
    QTest::newRow("text 300") << ListViewMode::Text << 300 << 1 << 1 << 1;
    QTest::newRow("text 600") << ListViewMode::Text << 600 << 2 << 2 << 2;
    QTest::newRow("zero width") << ListViewMode::Text << 0 << 1 << 1 << 0;
}

void TestListLayout::columns()
{
    QFETCH(ListViewMode, mode);
    QFETCH(int, width);
    const ListMetrics m = ListMetrics::ForMode(mode);
    QTEST(ColumnsAfterModeChange(width, m), "afterModeChange");
    QTEST(ColumnsAfterRelayout(width, m), "afterRelayout");
    QTEST(ColumnsAfterClear(width, m), "afterClear");
}

void TestListLayout::itemRect_data()
{
    QTest::addColumn<ListViewMode>("mode");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("text entry 2") << ListViewMode::Text << 1 << 2 << QRect(2, 46, 250, 20);
    // Entry 5 is in row 5 / 2 = 2, column 5 % 2 = 1; with a pitch of 120 from 20, x is 20 + 120
    // and y is 20 + 240.
    QTest::newRow("icon entry 5 of 2 columns")
        << ListViewMode::Icon << 2 << 5 << QRect(140, 260, 100, 100);
    QTest::newRow("no columns") << ListViewMode::Icon << 0 << 3 << QRect(0, 0, 0, 0);
    // 16-bit positions would wrap here.
    QTest::newRow("text entry 9999")
        << ListViewMode::Text << 1 << 9999 << QRect(2, 219980, 250, 20);
    QTest::newRow("icon entry 9999 of 1 column")
        << ListViewMode::Icon << 1 << 9999 << QRect(20, 1199900, 100, 100);
}

void TestListLayout::itemRect()
{
    QFETCH(ListViewMode, mode);
    QFETCH(int, columns);
    QFETCH(int, index);
    QTEST(ItemRectFor(index, columns, ListMetrics::ForMode(mode)), "rect");
}

void TestListLayout::contentHeight_data()
{
    QTest::addColumn<ListViewMode>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("height");
    QTest::newRow("text 3 rows") << ListViewMode::Text << 3 << 1 << 67;
    // Five entries in two columns take three rows, since a partly filled row counts in full.
    QTest::newRow("icon 5 in 2 columns") << ListViewMode::Icon << 5 << 2 << 10 + 120 * 3;
    QTest::newRow("empty") << ListViewMode::Icon << 0 << 2 << 10;
    QTest::newRow("text 10000") << ListViewMode::Text << 10000 << 1 << 1 + 22 * 10000;
}

void TestListLayout::contentHeight()
{
    QFETCH(ListViewMode, mode);
    QFETCH(int, count);
    QFETCH(int, columns);
    QTEST(ContentHeightFor(RowsFor(count, columns), ListMetrics::ForMode(mode)), "height");
}

void TestListLayout::hitTest_data()
{
    QTest::addColumn<ListViewMode>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("hit");
    QTest::newRow("top-left edge") << ListViewMode::Icon << 4 << 2 << QPoint(20, 20) << 0;
    // The last pixel still hits: an entry at 20 that is 100 wide ends at 119.
    QTest::newRow("bottom-right edge") << ListViewMode::Icon << 4 << 2 << QPoint(119, 119) << 0;
    QTest::newRow("spacing between columns")
        << ListViewMode::Icon << 4 << 2 << QPoint(130, 50) << -1;
    QTest::newRow("spacing between rows") << ListViewMode::Icon << 4 << 2 << QPoint(50, 125) << -1;
    QTest::newRow("margin") << ListViewMode::Icon << 4 << 2 << QPoint(5, 5) << -1;
    QTest::newRow("second row, second column")
        << ListViewMode::Icon << 4 << 2 << QPoint(150, 150) << 3;
    // The point lies in the cell of index 3, but with three entries the last index is 2.
    QTest::newRow("past the last entry") << ListViewMode::Icon << 3 << 2 << QPoint(150, 150) << -1;
    QTest::newRow("past the last column") << ListViewMode::Icon << 4 << 2 << QPoint(270, 50) << -1;
    QTest::newRow("no columns") << ListViewMode::Icon << 4 << 0 << QPoint(50, 50) << -1;
    QTest::newRow("text entry 9999")
        << ListViewMode::Text << 10000 << 1 << QPoint(10, 219990) << 9999;
    // Integer division rounds toward zero, so -5 / 22 is 0 and a row number alone would not rule
    // this point out.
    QTest::newRow("negative") << ListViewMode::Text << 3 << 1 << QPoint(-5, -5) << -1;
}

void TestListLayout::hitTest()
{
    QFETCH(ListViewMode, mode);
    QFETCH(int, count);
    QFETCH(int, columns);
    QFETCH(QPoint, point);
    QTEST(HitTestGrid(point, count, columns, ListMetrics::ForMode(mode)), "hit");
}

void TestListLayout::visibleEntries_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    // Icon mode, 2 columns, pitch 120, a view 300 high.
    QTest::newRow("top of a short list") << 0 << 5 << 0 << 4;
    QTest::newRow("top of a long list") << 0 << 10000 << 0 << 7;
    // Row 999 still reaches into the view from above, hence 999 * 2 = 1998; the range may run a
    // row past the bottom edge, here to row 1003.
    QTest::newRow("middle of a long list") << 120 * 1000 << 10000 << 1998 << 2007;
    QTest::newRow("end of a long list") << 120 * 4999 << 10000 << 9996 << 9999;
    // A last index below the first makes a loop over the range run zero times.
    QTest::newRow("empty") << 0 << 0 << 0 << -1;
}

void TestListLayout::visibleEntries()
{
    QFETCH(int, top);
    QFETCH(int, count);
    const IndexRange r
        = VisibleEntries(top, 300, count, 2, ListMetrics::ForMode(ListViewMode::Icon));
    QTEST(r.First, "first");
    QTEST(r.Last, "last");
    // Every entry whose cell reaches into the view is inside the range.
    const ListMetrics m = ListMetrics::ForMode(ListViewMode::Icon);
    // Checks one direction only: a range that is too wide passes here, and the exact bounds are
    // left to the two comparisons above.
    for (int i = 0; i < count; ++i) {
        const QRect cell = ItemRectFor(i, 2, m).adjusted(-m.Margin, -m.Margin, m.Margin, m.Margin);
        if (cell.bottom() >= top && cell.top() < top + 300)
            QVERIFY2(i >= r.First && i <= r.Last, qPrintable(QString::number(i)));
    }
}

// No application object is created, so a test added here can't use widgets or an event loop.
QTEST_APPLESS_MAIN(TestListLayout)
#include "tst_listlayout.moc"
