/*
 * Pins down the page arithmetic of the print tool with worked numbers: resizing a picture,
 * centring it on a page, placing two ID card sides, mapping crop selections, judging a calibration
 * and naming capture files. A slot ending in _data fills rows with inputs and expected values, and
 * Qt Test runs the slot of the same name once for each row. The tests share no state; the two that
 * need files make their own temporary folders. Sizes are whole pixels, so the rows also fix which
 * way fractions go.
 */
#include "CaptureNaming.h"
#include "DpiCalibration.h"
#include "PageComposition.h"
#include "TestUtil.h"

#include <QTemporaryDir>
#include <QtTest>

// Test columns are carried in a QVariant, which needs these enums known to the meta-type system.
Q_DECLARE_METATYPE(PagePlacement)
Q_DECLARE_METATYPE(CalibrationCard)

class TestPageComposition : public QObject {
    Q_OBJECT

private slots:
    // The sizes grow by a factor of 1.038 and fractions are cut, not rounded: 2592 x 1944 gives
    // 2690.496 and 2017.872, hence 2690 x 2017.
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

    // The picture's direction selects both the page's direction and which of the two placements
    // applies. BorderDropped takes 20 pixels off each side, so 3114 x 2076 becomes 3074 x 2036,
    // centred on 3536 x 2500 at (3536 - 3074) / 2 = 231 and (2500 - 2036) / 2 = 232. Destination
    // counts in page pixels, source in picture pixels; they are equally large in every row, so
    // nothing is scaled.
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
        // Page sizes go in lying; a portrait picture gets the same sheet turned, so pageMade is
        // then 2500 x 3536 for A4.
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
        // Both placements are the same here, so only the unturned page in pageMade shows which
        // direction was chosen.
        QTest::newRow("square counts as landscape") << QSize(2000, 2000) << a4 << dropped << dropped
            << a4 << QRect(788, 270, 1960, 1960) << QRect(20, 20, 1960, 1960);
        // Larger than the page in one direction: the middle, the source reaching beyond the
        // picture in the other direction (halvings toward zero).
        QTest::newRow("wider than the page") << QSize(4001, 2000) << a4 << dropped << dropped
            << a4 << QRect(0, 0, 3536, 2500) << QRect(232, -250, 3536, 2500);
        QTest::newRow("exactly the page") << a4 << a4 << whole << whole
            << a4 << QRect(0, 0, 3536, 2500) << QRect(0, 0, 3536, 2500);
        // An empty page gives empty rectangles; the source corner is still worked out, as (3114 -
        // 0) / 2 = 1557 and (2076 - 0) / 2 = 1038.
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

    // ShrunkSize takes the enlargement back, then ComposePrintPage centres the result without its
    // 20 pixel border. 3536 / 1.038 = 3406.55 and 2500 / 1.038 = 2408.48 are cut to 3406 x 2408;
    // less 40 each way that is 3366 x 2368, placed at (85, 66).
    void printPage_data()
    {
        QTest::addColumn<QSize>("saved");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<QSize>("shrunk");
        QTest::addColumn<QSize>("pageMade");
        QTest::addColumn<QRect>("destination");
        const QSize a4(3536, 2500), a3(5000, 3536);
        QTest::newRow("saved A4 page")
            << a4 << a4 << QSize(3406, 2408) << a4 << QRect(85, 66, 3366, 2368);
        // A larger sheet only widens the margins, here (5000 - 3366) / 2 = 817; the picture is not
        // scaled up to fill it.
        QTest::newRow("saved A4 page on A3")
            << a4 << a3 << QSize(3406, 2408) << a3 << QRect(817, 584, 3366, 2368);
        // An upright page prints on an upright page: nothing falls off.
        QTest::newRow("upright page") << a4.transposed() << a4 << QSize(2408, 3406)
                                      << a4.transposed() << QRect(66, 85, 2368, 3366);
        // Taking the enlargement back returns the frame's size.
        QTest::newRow("capture of 3000 x 2000")
            << QSize(3114, 2076) << a4 << QSize(3000, 2000) << a4 << QRect(288, 270, 2960, 1960);
    }
    void printPage()
    {
        QFETCH(QSize, saved);
        QFETCH(QSize, page);
        const QSize shrunk = ShrunkSize(saved);
        QTEST(shrunk, "shrunk");
        const PageLayout got = ComposePrintPage(shrunk, page);
        QTEST(got.page, "pageMade");
        QTEST(got.destination, "destination");
        QCOMPARE(got.source, QRect(20, 20, shrunk.width() - 40, shrunk.height() - 40));
    }

    // A card may exceed the upright page's width and half height by the factor 1.038: 2500 * 1.038
    // = 2595 and 1768 * 1.038 = 1835.184. The rows sit right at these limits.
    void idCardFits_data()
    {
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QSize>("page");
        QTest::addColumn<bool>("a3");
        QTest::addColumn<bool>("tooLarge");
        const QSize a4(3536, 2500);
        // r 2500, half 1768: the limits are 2595 and 1835.184.
        QTest::newRow("worked example") << QSize(1038, 653) << a4 << false << false;
        QTest::newRow("2595 wide on A4") << QSize(2595, 1000) << a4 << false << false;
        // A width of exactly 2595 fits with the A3 flag off and is refused with it on.
        QTest::newRow("2595 wide on A3") << QSize(2595, 1000) << a4 << true << true;
        QTest::newRow("2596 wide on A4") << QSize(2596, 1000) << a4 << false << true;
        // The height limit is not a whole number, so no card can meet it exactly and 1835 fits
        // even with the A3 flag on.
        QTest::newRow("1835 high") << QSize(1000, 1835) << a4 << true << false;
        QTest::newRow("1836 high") << QSize(1000, 1836) << a4 << false << true;
    }
    void idCardFits()
    {
        QFETCH(QSize, card);
        QFETCH(QSize, page);
        QFETCH(bool, a3);
        QTEST(IdCardTooLarge(card, IdCardPageOf(page), a3), "tooLarge");
    }

    // A side is centred across the page and kept 20 pixels from the middle line: x is (2500 -
    // 1038) / 2 = 731, the first side starts at 1768 - 20 - 653 = 1095, the second at 1768 + 20 =
    // 1788. A card larger than the half loses that gap, and its source starts at (2590 - 2500) / 2
    // = 45 and (1800 - 1768) / 2 = 16.
    void idCardSides_data()
    {
        QTest::addColumn<QSize>("card");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("firstSource");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QRect>("secondSource");
        QTest::newRow("worked example")
            << QSize(1038, 653) << QRect(731, 1095, 1038, 653) << QRect(0, 0, 1038, 653)
            << QRect(731, 1788, 1038, 653) << QRect(0, 0, 1038, 653);
        // Larger than the half page, within the tolerance: the half is filled with the middle.
        QTest::newRow("fills the half")
            << QSize(2590, 1800) << QRect(0, 0, 2500, 1768) << QRect(45, 16, 2500, 1768)
            << QRect(0, 1768, 2500, 1768) << QRect(45, 16, 2500, 1768);
    }
    void idCardSides()
    {
        QFETCH(QSize, card);
        const IdCardPage page = IdCardPageOf(QSize(3536, 2500));
        // The page goes in lying and is used upright: r is the short side, half() is 3536 / 2. The
        // expected rectangles rest on both, so they are checked first.
        QCOMPARE(page.r, 2500);
        QCOMPARE(page.half(), 1768);
        const PageLayout first = PlaceIdCardSide(card, page, false);
        const PageLayout second = PlaceIdCardSide(card, page, true);
        QCOMPARE(first.page, QSize(2500, 3536));
        QTEST(first.destination, "first");
        QTEST(first.source, "firstSource");
        QTEST(second.destination, "second");
        QTEST(second.source, "secondSource");
    }

    // The selection comes in video pixels and the result is in picture pixels, each direction
    // scaled by itself: for the 3536 x 2500 file, 1296 * 3536 / 2592 = 1768 and 972 * 2500 / 1944
    // = 1250.
    void cropMapping()
    {
        const QSize video(2592, 1944);
        const QSize picture(2592, 1944);
        // The first crop scales the selection to the picture file.
        const auto first = MapCropSelection(QRect(1296, 0, 1296, 972), video, picture, {});
        QCOMPARE(first, std::optional<QRect>(QRect(1296, 0, 1296, 972)));
        // A file of another size (the saved page): the same part of what is seen.
        QCOMPARE(MapCropSelection(QRect(1296, 0, 1296, 972), video, QSize(3536, 2500), {}),
            std::optional<QRect>(QRect(1768, 0, 1768, 1250)));
        // The second crop is taken within the first, scaled from the whole view onto it.
        const auto second = MapCropSelection(QRect(0, 972, 1296, 972), video, picture, first);
        // The selection's top is 972 * 972 / 1944 = 486 within the first crop, and its size is
        // half of 1296 x 972. Mapped onto the whole picture it would start at (0, 972), outside
        // the first crop.
        QCOMPARE(second, std::optional<QRect>(QRect(1296, 486, 648, 486)));
        // A video without a size cuts nothing.
        QCOMPARE(MapCropSelection(QRect(0, 0, 10, 10), QSize(0, 1944), picture, {}),
            std::optional<QRect>());
    }

    // A card's size in pixels and its known millimetres give the resolution, from which both page
    // sizes follow. The result is accepted when it is less than 10 dpi from the A4 default or from
    // 214.
    void calibration_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<CalibrationCard>("card");
        QTest::addColumn<bool>("deskew");
        QTest::addColumn<int>("defaultA4");
        QTest::addColumn<QSize>("a4Page");
        QTest::addColumn<QSize>("a3Page");
        QTest::addColumn<double>("xDpi");
        QTest::addColumn<double>("yDpi");
        QTest::addColumn<bool>("accepted");
        const auto A4 = CalibrationCard::A4;
        const auto A5 = CalibrationCard::A5;
        // With deskew on, 3516 x 2477 counts as 3536 x 2500. Then 3536 * 25.4 / 297 = 302.405 and
        // 2500 * 25.4 / 210 = 302.381. An A3 page is two A4 pages side by side: 2 * 2500 by 3536.
        QTest::newRow("A4 card, worked example")
            << QSize(3516, 2477) << A4 << true << 302 << QSize(3536, 2500) << QSize(5000, 3536)
            << 302.405 << 302.381 << true;
        // The long side of A5 is the short side of A4, so the directions swap: 301.776 dpi over
        // 210 mm gives the A4 height 2495, and 303.090 dpi over 297 mm gives the A4 width 3544.
        QTest::newRow("A5 card, worked example")
            << QSize(2477, 1750) << A5 << true << 302 << QSize(3544, 2495) << QSize(4990, 3544)
            << 301.776 << 303.090 << true;
        QTest::newRow("deskew off: the frame as it is")
            << QSize(3516, 2477) << A4 << false << 302 << QSize(3516, 2477) << QSize(4954, 3516)
            << 300.695 << 299.599 << true;
        // Exactly 10 dpi off is outside the band.
        QTest::newRow("exactly +10") << QSize(2970, 2100) << A4 << false << 244 << QSize(2970, 2100)
                                     << QSize(4200, 2970) << 254.0 << 254.0 << false;
        QTest::newRow("just inside +10")
            << QSize(2969, 2099) << A4 << false << 244 << QSize(2969, 2099) << QSize(4198, 2969)
            << 253.914 << 253.879 << true;
        // Near the A3 scan size's resolution (214): accepted with its own values.
        QTest::newRow("A3 band") << QSize(2500, 1768) << A4 << false << 302 << QSize(2500, 1768)
                                 << QSize(3536, 2500) << 213.805 << 213.844 << true;
        // Both values lie above 214 + 10 = 224 and below 302 - 10 = 292, so neither band takes
        // them.
        QTest::newRow("between the bands")
            << QSize(3000, 2100) << A4 << false << 302 << QSize(3000, 2100) << QSize(4200, 3000)
            << 256.566 << 254.0 << false;
        // An upright card: measured as a landscape one, each resolution in its own direction.
        QTest::newRow("upright A4 card")
            << QSize(2477, 3516) << A4 << true << 302 << QSize(3536, 2500) << QSize(5000, 3536)
            << 302.381 << 302.405 << true;
        QTest::newRow("no frame") << QSize(0, 0) << A4 << false << 302 << QSize(0, 0) << QSize(0, 0)
                                  << 0.0 << 0.0 << false;
    }
    void calibration()
    {
        QFETCH(QSize, frame);
        QFETCH(CalibrationCard, card);
        QFETCH(bool, deskew);
        QFETCH(int, defaultA4);
        QFETCH(double, xDpi);
        QFETCH(double, yDpi);
        const CalibrationResult r = MeasureCalibration(frame, card, deskew);
        QTEST(QSize(r.a4Width, r.a4Height), "a4Page");
        QTEST(QSize(r.a3Width, r.a3Height), "a3Page");
        // The expected values are rounded to three decimals and may be off by 0.0005, which the
        // tolerance of 0.001 has to allow for.
        QVERIFY2(qAbs(r.xDpi - xDpi) < 0.001, qPrintable(QString::number(r.xDpi, 'f', 4)));
        QVERIFY2(qAbs(r.yDpi - yDpi) < 0.001, qPrintable(QString::number(r.yDpi, 'f', 4)));
        QTEST(IsCalibrationAccepted(r.xDpi, r.yDpi, defaultA4, 214), "accepted");
    }

    // UniqueCapturePath goes by the files present, so each name has to be written before the next
    // one is asked for. The first repeat gets _2, not _1.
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

    // The next number is one above the highest in use with this prefix and extension, compared as
    // numbers, so scan_10 beats scan_3 and gives 11. An empty or missing folder starts at 0.
    void nextFileNumber()
    {
        QTemporaryDir dir;
        QCOMPARE(NextFileNumber(dir.path(), "scan", ".jpg"), 0);
        QCOMPARE(NextFileNumber(dir.path() + "/missing", "scan", ".jpg"), 0);
        // Three of these must not count: scan_x has no number, other_50 has another prefix (it
        // would give 51) and scan_70 another extension (it would give 71).
        for (const char* name : { "scan_3.jpg", "scan_10.jpg", "scan_x.jpg", "other_50.jpg", "scan_70.png" })
            QVERIFY(WriteFile(dir.path() + "/" + name, "x"));
        QCOMPARE(NextFileNumber(dir.path(), "scan", ".jpg"), 11);
    }
};

// Runs without an application object, so the functions tested here must not come to need one.
QTEST_APPLESS_MAIN(TestPageComposition)
#include "tst_pagecomposition.moc"
