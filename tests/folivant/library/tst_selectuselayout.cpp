// The start screen's layout for window sizes, the narrow and tall ones included.
#include "SelectUseLayout.h"

#include <QtTest>

// Checks ComputeSelectUseLayout in two ways: against exact geometry for four window sizes, and
// against rules that must hold for nine sizes, empty and negative ones included. Qt Test runs each
// _data slot before the test of the same name and calls that test once per row. QFETCH finds a
// column by its name and type, so a change to addColumn needs the same change there.
class TestSelectUseLayout : public QObject {
    Q_OBJECT

private slots:
    void layout_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<QRect>("panel");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("gap");
        QTest::addColumn<QPoint>("scan");
        QTest::addColumn<QPoint>("cut");
        QTest::addColumn<QPoint>("back");
        QTest::addColumn<QPoint>("edit");
        QTest::addColumn<QRect>("help");

        // One button starts side + gap - 1 pixels after the one to its left: 499 + 174 + 198 - 1 =
        // 870, and the same step again gives 1241.
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QRect(384, 151, 1152, 583) << 174 << 198
                                   << QPoint(499, 209) << QPoint(870, 209) << QPoint(1241, 209)
                                   << QPoint(499, 500) << QRect(153, 54, 128, 128);
        QTest::newRow("1024x768") << QSize(1024, 768) << QRect(204, 107, 614, 414) << 124 << 59
                                  << QPoint(265, 148) << QPoint(447, 148) << QPoint(629, 148)
                                  << QPoint(265, 355) << QRect(81, 38, 128, 128);
        // Gap -2 as computed: the buttons would overlap, so they shrink to fit with a gap of 1.
        QTest::newRow("800x800") << QSize(800, 800) << QRect(160, 112, 480, 432) << 127 << 1
                                 << QPoint(208, 155) << QPoint(335, 155) << QPoint(462, 155)
                                 << QPoint(208, 371) << QRect(64, 40, 128, 128);
        // Gap -207 as computed.
        QTest::newRow("1080x1920")
            << QSize(1080, 1920) << QRect(216, 268, 648, 1036) << 172 << 1 << QPoint(280, 371)
            << QPoint(452, 371) << QPoint(624, 371) << QPoint(280, 889) << QRect(86, 96, 128, 128);
    }
    void layout()
    {
        QFETCH(QSize, window);
        QFETCH(QRect, panel);
        QFETCH(int, side);
        QFETCH(int, gap);
        QFETCH(QPoint, scan);
        QFETCH(QPoint, cut);
        QFETCH(QPoint, back);
        QFETCH(QPoint, edit);
        QFETCH(QRect, help);

        const SelectUseLayout l = ComputeSelectUseLayout(window.width(), window.height());
        QCOMPARE(l.Panel, panel);
        QCOMPARE(l.Side, side);
        QCOMPARE(l.Gap, gap);
        QCOMPARE(l.Help, help);
        const QPoint firstRow[3] = { scan, cut, back };
        for (int i = 0; i < 3; ++i)
            QCOMPARE(l.Buttons[i], QRect(firstRow[i], QSize(side, side)));
        // The second row stands under the first, button for button.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(l.Buttons[3 + i], QRect(QPoint(firstRow[i].x(), edit.y()), QSize(side, side)));
    }

    void buttonsNeverOverlapNorTakeNegativeSizes_data()
    {
        QTest::addColumn<QSize>("window");
        for (const QSize s :
            { QSize(1920, 1080), QSize(800, 800), QSize(1080, 1920), QSize(100, 80), QSize(0, 0),
                QSize(1, 1), QSize(3, 5000), QSize(5000, 3), QSize(-10, -10) })
            QTest::newRow(qPrintable(QStringLiteral("%1x%2").arg(s.width()).arg(s.height()))) << s;
    }
    void buttonsNeverOverlapNorTakeNegativeSizes()
    {
        QFETCH(QSize, window);
        const SelectUseLayout l = ComputeSelectUseLayout(window.width(), window.height());
        QVERIFY(l.Panel.width() >= 0 && l.Panel.height() >= 0);
        QVERIFY(l.Side >= 0);
        // The step between buttons is side + gap - 1, so a gap of 1 sets them edge to edge (208 +
        // 127 = 335 in the 800x800 row) and a smaller one would make them overlap.
        QVERIFY(l.Gap >= 1);
        QCOMPARE(l.Help.size(), QSize(128, 128));
        for (int i = 0; i < 6; ++i) {
            QVERIFY(l.Buttons[i].x() >= 0 && l.Buttons[i].y() >= 0);
            QCOMPARE(l.Buttons[i].size(), QSize(l.Side, l.Side));
            // Starting at i + 1 compares each pair once. Buttons of side 0 pass, since a null
            // QRect intersects nothing.
            for (int j = i + 1; j < 6; ++j)
                QVERIFY2(!l.Buttons[i].intersects(l.Buttons[j]), qPrintable(QString::number(j)));
        }
    }
};

// No application object is created, so the tests here must keep to value types such as QRect and
// QPoint.
QTEST_APPLESS_MAIN(TestSelectUseLayout)
#include "tst_selectuselayout.moc"
