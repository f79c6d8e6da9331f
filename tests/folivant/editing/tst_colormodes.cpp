// The editor's colour modes and fit sizes as plain functions.
#include "ColorModes.h"
#include "PixWidget.h"

#include <QtTest>

namespace {

// Two pixels despite the name: the tested colour at (0, 0) and plain white at (1, 0). Each kind of
// format is filled its own way, so that the stored pixel is exactly the colour asked for.
QImage onePixel(QImage::Format format, QRgb argb)
{
    QImage image(2, 1, format);
    // In a palette format setPixel takes a table index, not a colour: entry 1 is the tested
    // colour, entry 0 white.
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        image.setColorTable({ qRgb(255, 255, 255), argb });
        image.setPixel(0, 0, 1);
        image.setPixel(1, 0, 0);
    } else if (format == QImage::Format_Grayscale8) {
        image.fill(0);
        // One byte a pixel, taken from the red channel alone, so rows for this format must give a
        // grey: qRgb(100, 100, 100) stores 100.
        image.scanLine(0)[0] = uchar(qRed(argb));
        image.scanLine(0)[1] = 255;
    } else {
        // fromRgba keeps the alpha, which the QColor(QRgb) constructor would drop; the rows with
        // transparent input depend on it.
        image.setPixelColor(0, 0, QColor::fromRgba(argb));
        image.setPixelColor(1, 0, Qt::white);
    }
    return image;
}

} // namespace

class TestColorModes : public QObject {
    Q_OBJECT
private slots:
    // Expected colours are opaque, because modes() compares without alpha. A new row needs its
    // format in the list of constants below, as an int.
    void modes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QRgb>("input");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<QRgb>("expected");
        const int rgb = QImage::Format_RGB32, argb = QImage::Format_ARGB32,
                  pre = QImage::Format_ARGB32_Premultiplied, grey = QImage::Format_Grayscale8,
                  mono = QImage::Format_Mono, indexed = QImage::Format_Indexed8,
                  rgb888 = QImage::Format_RGB888;
        QTest::newRow("invert red gives cyan")
            << rgb << qRgb(255, 0, 0) << "invert" << 0 << qRgb(0, 255, 255);
        QTest::newRow("invert 8-bit grey")
            << grey << qRgb(100, 100, 100) << "invert" << 0 << qRgb(155, 155, 155);
        QTest::newRow("invert 1-bit")
            << mono << qRgb(0, 0, 0) << "invert" << 0 << qRgb(255, 255, 255);
        // The palette entry is what gets inverted here: 255 - 10, 255 - 20 and 255 - 30.
        QTest::newRow("invert indexed")
            << indexed << qRgb(10, 20, 30) << "invert" << 0 << qRgb(245, 235, 225);
        QTest::newRow("invert 24-bit")
            << rgb888 << qRgb(1, 2, 3) << "invert" << 0 << qRgb(254, 253, 252);
        // With alpha 0 the stored channels still count: 255 - 200 = 55, with no blending against a
        // background.
        QTest::newRow("invert transparent keeps its colour")
            << argb << qRgba(200, 100, 50, 0) << "invert" << 0 << qRgb(55, 155, 205);
        // Stored premultiplied, 200 at half alpha reads back as 199.
        QTest::newRow("invert half transparent premultiplied")
            << pre << qRgba(200, 100, 50, 128) << "invert" << 0 << qRgb(56, 155, 205);
        // qGray weighs the channels (11 r + 16 g + 5 b) / 32: (2200 + 1600 + 250) / 32 = 126.6,
        // cut to 126.
        QTest::newRow("grey uses qGray")
            << rgb << qRgb(200, 100, 50) << "grey" << 0 << qRgb(126, 126, 126);
        // 255 * 5 / 32 = 39.8, cut to 39.
        QTest::newRow("grey of blue") << rgb << qRgb(0, 0, 255) << "grey" << 0 << qRgb(39, 39, 39);
        QTest::newRow("grey 1-bit") << mono << qRgb(0, 0, 0) << "grey" << 0 << qRgb(0, 0, 0);
        QTest::newRow("grey 8-bit") << grey << qRgb(77, 77, 77) << "grey" << 0 << qRgb(77, 77, 77);
        // Same answer as the opaque row above: alpha 10 does not darken the grey.
        QTest::newRow("grey alpha")
            << argb << qRgba(200, 100, 50, 10) << "grey" << 0 << qRgb(126, 126, 126);
        // This row and the next fix the boundary: a grey equal to the level turns black, one above
        // it white.
        QTest::newRow("threshold at level is black")
            << rgb << qRgb(126, 126, 126) << "threshold" << 126 << qRgb(0, 0, 0);
        QTest::newRow("threshold above level is white")
            << rgb << qRgb(127, 127, 127) << "threshold" << 126 << qRgb(255, 255, 255);
        // No grey is above 255, so even white turns black.
        QTest::newRow("threshold 255 all black")
            << rgb << qRgb(255, 255, 255) << "threshold" << 255 << qRgb(0, 0, 0);
        QTest::newRow("threshold 1 keeps 2 white")
            << grey << qRgb(2, 2, 2) << "threshold" << 1 << qRgb(255, 255, 255);
        QTest::newRow("threshold 1 blackens 1")
            << grey << qRgb(1, 1, 1) << "threshold" << 1 << qRgb(0, 0, 0);
        // 306 has 50 in its low byte, and 40 is not above that.
        QTest::newRow("threshold uses low 8 bits")
            << rgb << qRgb(40, 40, 40) << "threshold" << (256 + 50) << qRgb(0, 0, 0);
        QTest::newRow("threshold 1-bit")
            << mono << qRgb(0, 0, 0) << "threshold" << 128 << qRgb(0, 0, 0);
    }

    // Runs one row: build the picture, change it in place, compare the first pixel.
    void modes()
    {
        QFETCH(int, format);
        QFETCH(QRgb, input);
        QFETCH(QString, mode);
        QFETCH(int, level);
        QFETCH(QRgb, expected);
        QImage image = onePixel(QImage::Format(format), input);
        // A mode text other than "invert" or "grey" runs as threshold, and level matters in that
        // branch alone.
        if (mode == QLatin1String("invert"))
            PixWidget::InvertImage(image);
        else if (mode == QLatin1String("grey"))
            PixWidget::GrayImage(image);
        else
            PixWidget::ThresholdImage(image, qint16(level));
        // Whatever format went in, the result must be RGB32 of unchanged size.
        QCOMPARE(image.format(), QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize(2, 1));
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(expected));
    }

    // The grey and black-and-white forms a save writes hold the same pixels, also where a row does
    // not end on a whole byte.
    void greyForms()
    {
        // 13 pixels take 13 bits, so a one-bit row ends three bits short of two bytes; a grey row
        // of 13 bytes is padded to 16.
        QImage page(13, 3, QImage::Format_RGB32);
        // Black where (7x + y) is a multiple of 3: columns 0, 3, 6 in row 0 but 2, 5, 8 in row 1,
        // so a shifted row or bit shows up.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                page.setPixel(x, y, (x * 7 + y) % 3 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        const QImage bilevel = ColorModes::BlackAndWhite(page);
        QCOMPARE(bilevel.format(), QImage::Format_Mono);
        // Gray changes its argument, so it gets a copy and page stays the reference for the
        // bilevel check.
        QImage grey = page;
        ColorModes::Gray(grey);
        // A middle grey on a formerly black pixel, so the plane must carry more than black and
        // white.
        grey.setPixel(5, 1, qRgb(77, 77, 77));
        const QImage plane = ColorModes::GreyPlane(grey);
        QCOMPARE(plane.format(), QImage::Format_Grayscale8);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                QCOMPARE(bilevel.pixel(x, y), page.pixel(x, y));
                QCOMPARE(plane.pixel(x, y), grey.pixel(x, y));
            }
    }

    // Scaled sides are cut, not rounded: 1944 x 2592 at width 500 gives 666.7, hence 666, and 800
    // x 700 gives 437.5, hence 437.
    void fitSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("rule 6 small") << QSize(400, 300) << QSize(400, 300);
        QTest::newRow("rule 2 camera") << QSize(2592, 1944) << QSize(500, 375);
        QTest::newRow("rule 1 upright camera") << QSize(1944, 2592) << QSize(500, 666);
        QTest::newRow("rule 3 exactly 700 high") << QSize(1200, 700) << QSize(1200, 700);
        QTest::newRow("rule 4") << QSize(800, 700) << QSize(500, 437);
        QTest::newRow("rule 5") << QSize(300, 900) << QSize(233, 700);
        QTest::newRow("rule 6 near square") << QSize(600, 650) << QSize(600, 650);
        QTest::newRow("4000 x 3000") << QSize(4000, 3000) << QSize(500, 375);
        QTest::newRow("1 x 1") << QSize(1, 1) << QSize(1, 1);
        // Height limited to 700: 100 * 700 / 30000 = 2.3, so 2 columns remain.
        QTest::newRow("long strip") << QSize(100, 30000) << QSize(2, 700);
        // QSize() is the invalid size (-1, -1), which differs from 0 x 0.
        QTest::newRow("empty") << QSize(0, 0) << QSize();
    }

    void fitSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, shown);
        QCOMPARE(ColorModes::FitSize(picture), shown);
    }
};

// No GUI application is created, so tests here must stay with QImage and plain functions; pixmaps
// and widgets need one.
QTEST_GUILESS_MAIN(TestColorModes)
#include "tst_colormodes.moc"
