// The thumbnail strip's entry layout: names under the thumbnails, thumbnails fitted to the width.
#include "ThumbnailEntryDelegate.h"

#include <QFontMetrics>
#include <QtTest>

// Checks the layout arithmetic of the thumbnail strip through three free functions, NameLines,
// FitThumbnail and LayOutThumbnailEntry, without building a view. Widths for names are measured
// from sample texts in the default font, so no pixel count is written down for them. Each _data
// slot fills a table, and Qt Test runs the slot of the same name once per row. The last test feeds
// a fitted thumbnail into the layout, since the two have to agree on the space they share.
class TestThumbnailEntry : public QObject {
    Q_OBJECT

private slots:
    void namesBreakWhereTheyCan_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fitsIn"); // the width is this text's
        QTest::addColumn<QString>("firstLine"); // empty: broken anywhere
        QTest::newRow("fits") << "20180306_093124.jpg"
                              << "20180306_093124.jpg"
                              << "20180306_093124.jpg";
        QTest::newRow("after the underscore") << "20180306_093124.jpg"
                                              << "093124.jpg_"
                                              << "20180306_";
        QTest::newRow("after the hyphen") << "scan-page-two.png"
                                          << "page-two.png"
                                          << "scan-page-";
        QTest::newRow("anywhere when it must") << "ABCDEFGHIJKLMNOP.jpg"
                                               << "ABCDEFGHIJKL"
                                               << "";
    }
    void namesBreakWhereTheyCan()
    {
        QFETCH(QString, name);
        QFETCH(QString, fitsIn);
        QFETCH(QString, firstLine);
        const QFont font;
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(fitsIn);
        const QStringList lines = NameLines(name, font, width);
        // Joined without a separator, the lines must give the name back, so a break neither drops
        // nor adds a character.
        QCOMPARE(lines.join(QString()), name); // whole
        QVERIFY(lines.size() <= 2);
        for (const QString& line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= width, qPrintable(line));
        if (!firstLine.isEmpty())
            QCOMPARE(lines.first(), firstLine);
        else
            QCOMPARE(lines.size(), 2);
    }

    void tooLongANameLosesItsMiddle()
    {
        QFont font;
        const int width = QFontMetrics(font).horizontalAdvance("20180306_0931");
        // The 60 x's offer no place to break, so what follows the first underscore cannot fit the
        // second line and has to be shortened there.
        const QString name = "20180306_" + QString(60, QLatin1Char('x')) + "_end.jpg";
        const QStringList lines = NameLines(name, font, width);
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.first(), QString("20180306_"));
        QVERIFY(lines.last().contains(QChar(0x2026)));
        QVERIFY(lines.last().endsWith("jpg"));
        QVERIFY(QFontMetrics(font).horizontalAdvance(lines.last()) <= width);
    }

    void thumbnailsFitTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("indicator");
        QTest::addColumn<QSize>("fitted");
        QTest::newRow("room to spare") << 300 << 13 << QSize(150, 110);
        QTest::newRow("just enough") << 150 + 8 + 13 + 4 << 13 << QSize(150, 110);
        // Taking 8, 13 and 4 from 120, as in the row above, leaves 95. The height follows in
        // proportion and is cut: 95 * 110 / 150 = 69.67 gives 69.
        QTest::newRow("narrow") << 120 << 13 << QSize(95, 69);
        // Without an indicator the 4 beside it goes too: 120 - 8 = 112, and 112 * 110 / 150 =
        // 82.13 gives 82.
        QTest::newRow("narrow, no check boxes") << 120 << 0 << QSize(112, 82);
        // 10 - 25 is below zero, so a least width of 16 takes over.
        QTest::newRow("hardly any") << 10 << 13 << QSize(16, 11);
    }
    void thumbnailsFitTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, indicator);
        QTEST(FitThumbnail(QSize(150, 110), width, indicator), "fitted");
    }

    void partsStayInsideTheEntry()
    {
        const QRect entry(10, 20, 120, 130);
        const QSize thumbnail = FitThumbnail(QSize(150, 110), entry.width(), 13);
        const ThumbnailEntryLayout l = LayOutThumbnailEntry(entry, thumbnail, 13, 30);
        // QRect::contains() is false for a null rectangle, so this also shows that each part was
        // given a place.
        QVERIFY(entry.contains(l.check) && entry.contains(l.thumbnail) && entry.contains(l.name));
        QVERIFY(!l.check.intersects(l.thumbnail));
        // bottom() is the last row inside the rectangle, so a name starting directly below the
        // thumbnail passes.
        QVERIFY(l.name.top() > l.thumbnail.bottom());
        QCOMPARE(l.name.width(), entry.width() - 8); // the name takes the whole width
        QVERIFY(LayOutThumbnailEntry(entry, thumbnail, 0, 30).check.isEmpty());
    }
};

QTEST_MAIN(TestThumbnailEntry)
#include "tst_thumbnailentry.moc"
