// Image, image list and rectangle operations of the device library, on generated pictures whose
// pixel results are known.

#include "CorpusRefusal.h"
#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"
#include "ZelvoTestHelpers.h"

#include <QBitArray>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// Exercises the library's pictures, image lists and rectangles through their handles. A test
// typically builds a picture with known pixels, hands it over with FromQImage, applies one
// operation, fetches the result with Pixels and compares it with values worked out by hand, by Qt
// or by a plain reference calculation. The temporary folder is shared by the tests, so files in it
// have names of their own or are written before they are read. Around every test the count of live
// handles is taken and compared, so a handle left unreleased fails the test that left it.
class TestZelvoImages : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and, for tests with a table, before each row,
    // so the balance is checked row by row.
    void init() { baseline = ZelvoTest_LiveHandleCount(); }
    // Runs after failed tests too. One that returned early at a failed check may then report its
    // unreleased handles as a second failure.
    void cleanup() { QCOMPARE(ZelvoTest_LiveHandleCount(), baseline); }

    void createImage_data();
    void createImage();
    void resizeChangesSizeOrRefuses();
    void resizeEnlargesAsSmoothScalingDoes_data();
    void resizeEnlargesAsSmoothScalingDoes();
    void blendCopiesAndClips();
    void blendIntoBlackWhitePageCutsAtMidGrey();
    void adaptiveThresholdKeepsMarksDropsShading();
    void adaptiveThresholdEveryValueGivesAUsablePage();
    void adaptiveThresholdComparesWithWindowMean_data();
    void adaptiveThresholdComparesWithWindowMean();
    void cropCutsAndClips();
    void dpiReachesTheFile();
    void saveAndReload_data();
    void saveAndReload();
    void saveBlackWhite_data();
    void saveBlackWhite();
    void failedSaveKeepsOldFile();
    void jpegQualityZeroIsDefault();
    void printsAtResolutionToPdf();
    void imageListKeepsItsImages();
    void rectangleGetters();
    void jpegReadsIntoOwnPixels();
    void fileReadAgainFollowsItsBytes();
    void corpusFindsAreRefusedQuickly_data();
    void corpusFindsAreRefusedQuickly();

private:
    // Number of live handles when the current test or row began.
    int baseline = 0;
    QTemporaryDir dir;
};

void TestZelvoImages::createImage_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("made");
    // The three formats are 1 for black and white, 2 for grey and 3 for colour; the rows with 0
    // and 4 try the values just outside.
    QTest::newRow("black and white") << 3536 << 2500 << 1 << true;
    QTest::newRow("grey") << 10 << 20 << 2 << true;
    QTest::newRow("colour") << 2500 << 3536 << 3 << true;
    QTest::newRow("format 0") << 10 << 10 << 0 << false;
    QTest::newRow("format 4") << 10 << 10 << 4 << false;
    QTest::newRow("zero width (no presets)") << 0 << 2500 << 1 << false;
    QTest::newRow("negative height") << 10 << -5 << 3 << false;
}

void TestZelvoImages::createImage()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    QFETCH(bool, made);
    const ZelvoHandle image = ZelvoGlobal_CreateImage(width, height, format);
    // A refusal is a handle of 0, and nothing then needs releasing.
    QCOMPARE(image != 0, made);
    if (!image)
        return;
    QCOMPARE(ZelvoImage_GetWidth(image), width);
    QCOMPARE(ZelvoImage_GetHeight(image), height);
    // Fetching the pixels is kept to small pictures. Of the rows above, the 10 x 20 one with 200
    // pixels gets here, while 3536 x 2500 has over eight million.
    if (width * height < 1000) {
        const QImage pixels = Pixels(image, dir.path());
        QCOMPARE(pixels.pixel(0, 0), qRgb(255, 255, 255)); // a blank page is white
    }
    QCOMPARE(ZelvoImage_Release(image), 1);
}

void TestZelvoImages::resizeChangesSizeOrRefuses()
{
    const ZelvoHandle image = ZelvoGlobal_CreateImage(3000, 2000, 3);
    QVERIFY(ZelvoImage_Resize(image, int(3000 * 1.038), int(2000 * 1.038), 0));
    QCOMPARE(ZelvoImage_GetWidth(image), 3114);
    QCOMPARE(ZelvoImage_GetHeight(image), 2076);
    // Sizes of zero or below are refused with 0.
    QCOMPARE(ZelvoImage_Resize(image, 0, 100, 0), 0);
    QCOMPARE(ZelvoImage_Resize(image, 100, -1, 0), 0);
    QCOMPARE(ZelvoImage_GetWidth(image), 3114); // a failed enlargement leaves the size
    ZelvoImage_Release(image);
}

void TestZelvoImages::resizeEnlargesAsSmoothScalingDoes_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("grey") << int(QImage::Format_Grayscale8);
    QTest::newRow("colour") << int(QImage::Format_RGB888);
}

void TestZelvoImages::resizeEnlargesAsSmoothScalingDoes()
{
    // The capture's enlargement by 1.038 gives the pixels of QImage's smooth scaling (which takes
    // its bilinear scaler from a million pixels on).
    QFETCH(int, format);
    // 1.1 million pixels, above the point where Qt changes scalers, so the comparison is with the
    // bilinear one.
    QImage picture(1100, 1000, QImage::Format(format));
    quint32 seed = 99;
    for (int y = 0; y < picture.height(); ++y) {
        uchar* row = picture.scanLine(y);
        for (int i = 0; i < picture.bytesPerLine(); ++i) {
            // A small generator with a fixed seed, relying on unsigned 32-bit wrap-around, gives
            // the same picture on each run. Its upper bits are used because the low ones repeat
            // after few steps.
            seed = seed * 1103515245 + 12345;
            // Blocks of 7 bytes by 5 rows alternate: two of three hold noise, the third a ramp.
            // That tries the scaler on hard steps as well as on even slopes.
            row[i] = ((i / 7 + y / 5) % 3) ? uchar(seed >> 24) : uchar(i * 3 + y);
        }
    }
    // The product is cut, not rounded: 1100 * 1.038 = 141.8 above 1000 gives a width of 1141.
    const QSize enlarged(int(1100 * 1.038), int(1000 * 1.038));
    const ZelvoHandle image = FromQImage(picture, dir.path());
    QVERIFY(ZelvoImage_Resize(image, enlarged.width(), enlarged.height(), 0));
    // Comparing two QImages takes their formats into account, so the expected picture is brought
    // to RGB32 before the exact comparison.
    const QImage expected
        = picture.scaled(enlarged, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
              .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(Pixels(image, dir.path()), expected);
    ZelvoImage_Release(image);
}

void TestZelvoImages::blendCopiesAndClips()
{
    QImage red(20, 20, QImage::Format_RGB32);
    red.fill(qRgb(255, 0, 0));
    // One blue pixel marks the source's corner, so the checks can tell where the source landed and
    // not merely that something red did.
    red.setPixel(0, 0, qRgb(0, 0, 255));
    const ZelvoHandle source = FromQImage(red, dir.path());
    const ZelvoHandle page = ZelvoGlobal_CreateImage(100, 100, 3);
    QVERIFY(source && page);

    // Source rectangle reaching 5 pixels beyond the source's top-left: that part stays white.
    ZelvoHandle dst = ZelvoGlobal_CreateRect(10, 10, 20, 20);
    // Source (-5, -5) belongs to page (10, 10), so the source's own corner falls on 10 + 5 = 15 in
    // both directions, and its pixel (14, 14) on (29, 29), the last one drawn.
    ZelvoHandle src = ZelvoGlobal_CreateRect(-5, -5, 20, 20);
    QCOMPARE(ZelvoImage_Blend(page, dst, source, src, 0, 0), 1);
    ZelvoRect_Release(dst);
    ZelvoRect_Release(src);
    // Destination beyond the page's bottom-right: only the part on the page is drawn.
    dst = ZelvoGlobal_CreateRect(90, 95, 20, 20);
    src = ZelvoGlobal_CreateRect(0, 0, 20, 20);
    QCOMPARE(ZelvoImage_Blend(page, dst, source, src, 0, 0), 1);
    ZelvoRect_Release(dst);
    ZelvoRect_Release(src);

    const QImage out = Pixels(page, dir.path());
    QCOMPARE(out.pixel(12, 12), qRgb(255, 255, 255));
    QCOMPARE(out.pixel(15, 15), qRgb(0, 0, 255)); // the source's first pixel
    QCOMPARE(out.pixel(16, 16), qRgb(255, 0, 0));
    QCOMPARE(out.pixel(29, 29), qRgb(255, 0, 0));
    // The destination covers 10 to 29, so 30 is the first pixel beyond it.
    QCOMPARE(out.pixel(30, 30), qRgb(255, 255, 255));
    QCOMPARE(out.pixel(90, 95), qRgb(0, 0, 255));
    QCOMPARE(out.pixel(99, 99), qRgb(255, 0, 0));
    // One column to the left of the second destination, which begins at 90.
    QCOMPARE(out.pixel(89, 99), qRgb(255, 255, 255));
    ZelvoImage_Release(page);
    ZelvoImage_Release(source);
}

void TestZelvoImages::blendIntoBlackWhitePageCutsAtMidGrey()
{
    QImage grey(4, 1, QImage::Format_Grayscale8);
    // 127 and 128 stand on either side of the cut: the first must turn black and the second white.
    const uchar levels[4] = { 20, 127, 128, 230 };
    memcpy(grey.scanLine(0), levels, 4);
    const ZelvoHandle source = FromQImage(grey, dir.path());
    const ZelvoHandle page = ZelvoGlobal_CreateImage(4, 1, 1);
    // One rectangle serves as both source and destination, since both pictures are 4 x 1.
    const ZelvoHandle r = ZelvoGlobal_CreateRect(0, 0, 4, 1);
    QVERIFY(ZelvoImage_Blend(page, r, source, r, 0, 0));
    const QImage out = Pixels(page, dir.path());
    QCOMPARE(qRed(out.pixel(0, 0)), 0);
    QCOMPARE(qRed(out.pixel(1, 0)), 0);
    QCOMPARE(qRed(out.pixel(2, 0)), 255);
    QCOMPARE(qRed(out.pixel(3, 0)), 255);
    ZelvoRect_Release(r);
    ZelvoImage_Release(page);
    ZelvoImage_Release(source);
}

// A page lit unevenly (grey 130 at the left to 240 at the right) with dark marks at 60 % of the
// paper's brightness where they lie.
static QImage shadedPageWithMarks()
{
    QImage page(400, 300, QImage::Format_Grayscale8);
    for (int y = 0; y < page.height(); ++y) {
        uchar* row = page.scanLine(y);
        for (int x = 0; x < page.width(); ++x)
            row[x] = uchar(130 + 110 * x / (page.width() - 1));
    }
    for (int mark = 0; mark < 5; ++mark) {
        // The five marks begin at 30, 105, 180, 255 and 330 and are 40 wide, so they stay clear of
        // each other and of the edges.
        const int x0 = 30 + mark * 75;
        for (int y = 140; y < 150; ++y)
            for (int x = x0; x < x0 + 40; ++x)
                page.scanLine(y)[x] = uchar(page.scanLine(y)[x] * 6 / 10);
    }
    return page;
}

void TestZelvoImages::adaptiveThresholdKeepsMarksDropsShading()
{
    const ZelvoHandle image = FromQImage(shadedPageWithMarks(), dir.path());
    QVERIFY(ZelvoImage_AdaptiveThreshold(image, 40));
    const QImage out = Pixels(image, dir.path());
    QCOMPARE(out.size(), QSize(400, 300));
    // Tests the middle of each mark: 20 columns in, and row 145 of the rows 140 to 149.
    for (int mark = 0; mark < 5; ++mark)
        QCOMPARE(qRed(out.pixel(30 + mark * 75 + 20, 145)), 0);
    int blackPaper = 0;
    for (int y = 0; y < 300; y += 3)
        for (int x = 0; x < 400; x += 3)
            if ((y < 130 || y > 160) && qRed(out.pixel(x, y)) == 0)
                ++blackPaper;
    QCOMPARE(blackPaper, 0);
    ZelvoImage_Release(image);
}

namespace {

// Paper under a document camera: lit unevenly (darker towards the left and the bottom), with the
// camera's noise (sigma grey levels in each channel, smeared over neighbouring pixels as a
// camera's demosaicing does). ink, when given, is drawn on the paper before the noise, blurred as
// a camera lens does.
QImage cameraPage(double sigma, const QImage& ink = QImage())
{
    const int w = 800, h = 600;
    QImage page(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar* row = page.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // Integer steps from 180 at the top left to 239 at the top right, and 160 at the
            // bottom left. Adding or subtracting the noise thus seldom reaches the limits of a
            // byte.
            const int light = 160 + 60 * x / w + 20 * (h - y) / h;
            row[3 * x] = uchar(light);
            row[3 * x + 1] = uchar(light);
            row[3 * x + 2] = uchar(light - 12); // a warm lamp
        }
    }
    if (!ink.isNull()) {
        QPainter painter(&page);
        painter.drawImage(0, 0, ink);
        painter.end();
        // The blur reads from this copy. Reading from the page itself would mix in neighbours that
        // are already blurred.
        const QImage sharp = page.copy();
        // The outermost pixels are left as they are, because they lack a neighbour on one side.
        for (int y = 1; y < h - 1; ++y)
            for (int i = 3; i < 3 * (w - 1); ++i) {
                const auto at
                    = [&](int dy, int di) { return int(sharp.constScanLine(y + dy)[i + di]); };
                // A 3 x 3 blur with weight 4 in the middle, 2 at the sides and 1 at the corners,
                // 16 together, so even areas keep their brightness. Offsets of 3 bytes reach the
                // same channel of the next pixel.
                page.scanLine(y)[i]
                    = uchar((4 * at(0, 0) + 2 * (at(0, -3) + at(0, 3) + at(-1, 0) + at(1, 0))
                                + at(-1, -3) + at(-1, 3) + at(1, -3) + at(1, 3))
                        / 16);
            }
    }
    QRandomGenerator random(42);
    std::vector<double> noise(size_t(3 * w));
    for (int y = 0; y < h; ++y) {
        // generateDouble() may give 0 but not 1, so taking it from 1 keeps the logarithm's
        // argument above 0.
        for (double& n : noise) // Box-Muller
            n = sigma * std::sqrt(-2 * std::log(1 - random.generateDouble()))
                * std::cos(2 * M_PI * random.generateDouble());
        uchar* row = page.scanLine(y);
        for (int i = 0; i < 3 * w; ++i) {
            // Three bytes back is the same channel of the pixel to the left. Beyond the ends of
            // the row the noise counts as 0.
            const double left = i >= 3 ? noise[size_t(i - 3)] : 0;
            const double right = i + 3 < 3 * w ? noise[size_t(i + 3)] : 0;
            // Weights 1, 2, 1 on independent noise multiply its spread by the square root of 1 + 4
            // + 1, about 2.45, which the division takes out again.
            const double smeared = (left + 2 * noise[size_t(i)] + right) / 2.45; // keeps sigma
            // Held to 0 to 255 before the conversion, as a byte would otherwise wrap and turn a
            // bright pixel nearly black.
            row[i] = uchar(qBound(0, int(std::lround(row[i] + smeared)), 255));
        }
    }
    return page;
}

// Lines of letter-like strokes in dark ink, 2.5 pixels wide, on a transparent sheet.
QImage inkOfText()
{
    QImage ink(800, 600, QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    QPainter painter(&ink);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(45, 42, 50), 2.5, Qt::SolidLine, Qt::RoundCap));
    QRandomGenerator random(7);
    for (int line = 0; line < 16; ++line) {
        const double y = 50 + line * 32;
        for (double x = 60; x < 740; x += 15) {
            // About one place in six stays empty.
            if (random.bounded(6) == 0)
                continue; // a gap between words
            switch (random.bounded(4)) {
            case 0:
                painter.drawLine(QPointF(x + 3, y), QPointF(x + 3, y + 16));
                break;
            case 1:
                painter.drawEllipse(QRectF(x, y + 5, 10, 11));
                break;
            case 2:
                painter.drawLine(QPointF(x, y + 16), QPointF(x + 10, y + 4));
                break;
            default:
                // Qt counts angles in sixteenths of a degree: the arc starts at 30 degrees and
                // runs through 300, leaving a gap at the right like the letter c.
                painter.drawArc(QRectF(x, y + 4, 11, 12), 30 * 16, 300 * 16);
                break;
            }
        }
    }
    painter.end();
    return ink;
}

// One bit per pixel, row after row, at y * width + x; set where the grey is exactly 0. A null
// picture gives an empty array, which is how a failed threshold reaches the caller.
QBitArray blackPixels(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    QBitArray black(grey.width() * grey.height());
    for (int y = 0; y < grey.height(); ++y)
        for (int x = 0; x < grey.width(); ++x)
            black.setBit(y * grey.width() + x, grey.constScanLine(y)[x] == 0);
    return black;
}

} // namespace

void TestZelvoImages::adaptiveThresholdEveryValueGivesAUsablePage()
{
    // Every value of the slider gives a page: blank paper stays white, text stays text, and a
    // higher value never gives less black.
    const QImage blank = cameraPage(4);
    const QImage grainy = cameraPage(9);
    const QImage ink = inkOfText();
    const QImage text = cameraPage(4, ink);
    // Each page written once, read afresh for every value; results read back through BMP, which
    // is lossless and quick.
    QHash<const QImage*, QString> files;
    for (const QImage* page : { &blank, &grainy, &text }) {
        files[page] = dir.filePath(QStringLiteral("page%1.png").arg(files.size()));
        QVERIFY(page->save(files[page]));
    }
    const QString result = dir.filePath(QStringLiteral("black.bmp"));
    // Thresholds a fresh image from the page's file, because thresholding changes the image in
    // place. The result file is overwritten by each call and read back before the call returns.
    const auto threshold = [&](const QImage& picture, int value) {
        const ZelvoHandle image = ZelvoGlobal_CreateImageFromFile(U(files[&picture]), 0);
        const bool done = image && ZelvoImage_AdaptiveThreshold(image, value)
            && ZelvoImage_Save(image, U(result), 0);
        ZelvoImage_Release(image);
        return blackPixels(done ? QImage(result) : QImage());
    };
    // Multiplying by 100.0 first makes the division a floating-point one.
    const auto percent = [](qsizetype part, qsizetype whole) { return 100.0 * part / whole; };
    const qsizetype pixels = qsizetype(text.width()) * text.height();

    // Where the ink covers a pixel at least half: what a reader calls the strokes.
    QBitArray strokes { int(pixels) };
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            strokes.setBit(y * ink.width() + x, qAlpha(ink.pixel(x, y)) >= 128);
    const QBitArray at50 = threshold(text, 50);
    // Catches a failed threshold, whose array is empty, before at50 serves as a divisor and as the
    // yardstick in the loop.
    QVERIFY(at50.count(true) > 0);
    // The share of the drawn strokes that came out black, judged against the ink itself; the loop
    // then measures other values against the result at 50.
    const double found = percent((at50 & strokes).count(true), strokes.count(true));
    QVERIFY2(found >= 90, qPrintable(QStringLiteral("%1 % of the strokes at 50").arg(found)));

    qInfo("value  blank %%  grainy %%  text %%  strokes of 50 kept %%");
    QBitArray previousText;
    qsizetype previousBlank = 0, previousGrainy = 0;
    for (int value = 5; value <= 95; value += 5) {
        const QBitArray blankBlack = threshold(blank, value);
        const QBitArray grainyBlack = threshold(grainy, value);
        const QBitArray textBlack = threshold(text, value);
        // Share of the pixels black at 50 that are black at this value too.
        const double kept = percent((textBlack & at50).count(true), at50.count(true));
        qInfo("%5d  %7.3f  %8.3f  %6.2f  %6.2f", value, percent(blankBlack.count(true), pixels),
            percent(grainyBlack.count(true), pixels), percent(textBlack.count(true), pixels), kept);
        const QByteArray at = QByteArray::number(value);
        // Fewer than 4800 of the 480000 pixels may turn black on a page without ink.
        QVERIFY2(percent(blankBlack.count(true), pixels) < 1, at);
        QVERIFY2(percent(grainyBlack.count(true), pixels) < 1, at);
        // Below 30 the threshold is meant to be stricter and faint parts of strokes may drop out,
        // so the share is held to 90 percent from 30 upwards.
        if (value >= 30)
            QVERIFY2(kept >= 90, at);
        // Monotonic: every pixel black at a value stays black at higher ones.
        QVERIFY2(blankBlack.count(true) >= previousBlank, at);
        QVERIFY2(grainyBlack.count(true) >= previousGrainy, at);
        // Empty in the first round, when there is no lower value to compare with. Afterwards no
        // bit may be set before and clear now.
        if (!previousText.isEmpty())
            QVERIFY2((previousText & ~textBlack).count(true) == 0, at);
        previousBlank = blankBlack.count(true);
        previousGrainy = grainyBlack.count(true);
        previousText = textBlack;
    }
    // Values outside the slider's range count as its ends.
    QCOMPARE(threshold(text, -20), threshold(text, 5));
    QCOMPARE(threshold(text, 200), threshold(text, 95));
}

void TestZelvoImages::adaptiveThresholdComparesWithWindowMean_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("colour");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("whiteRows");
    // The window is at least 15 wide, so here it is clipped to the pixel itself. The mean then
    // equals the pixel, which is not darker than it and stays white.
    QTest::newRow("one pixel") << QSize(1, 1) << true << 40 << false;
    QTest::newRow("smaller than the window") << QSize(17, 9) << false << 40 << false;
    // 120 / 8 = 15 is just the least window. Value 5 asks for the largest difference in this
    // table, 120 + 5 * 25 = 245 thousandths.
    QTest::newRow("smallest window") << QSize(160, 120) << true << 5 << false;
    // The shorter side decides: 37 / 8 = 4 is raised to 15, however tall the picture is.
    QTest::newRow("tall and thin") << QSize(37, 700) << true << 95 << false;
    QTest::newRow("grey, in bands") << QSize(1500, 1420) << false << 60 << false;
    QTest::newRow("colour frame, in bands") << QSize(2100, 1100) << true << 40 << false;
    // Pages with blank paper between their marks: white rows are passed over, not computed.
    QTest::newRow("grey page with blank rows") << QSize(1250, 1768) << false << 40 << true;
    QTest::newRow("colour page with blank rows") << QSize(900, 1300) << true << 95 << true;
}

void TestZelvoImages::adaptiveThresholdComparesWithWindowMean()
{
    QFETCH(QSize, size);
    QFETCH(bool, colour);
    QFETCH(int, value);
    QFETCH(bool, whiteRows);
    // Uneven light, noise and dark strokes; with blank rows, runs of paper (255) of every length
    // between marked rows, and blank margins above and below.
    QImage picture(size, colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    quint32 seed = 7;
    for (int y = 0; y < size.height(); ++y) {
        uchar* row = picture.scanLine(y);
        // Blank rows come from several patterns: the top 200 and bottom 150, every fourth band of
        // 37 rows, and short runs at the start of each 97 rows. White runs thus meet marked rows
        // at many distances.
        const bool blank = whiteRows
            && (y < 200 || y >= size.height() - 150 || (y / 37) % 4 == 1 || y % 97 < y % 5);
        for (int i = 0; i < picture.bytesPerLine(); ++i) {
            seed = seed * 1103515245 + 12345;
            const bool stroke = (i / 9 + y / 13) % 11 == 0;
            // Strokes lie between 60 and 192, the rest starts at 150. A sum above 255 wraps, 282
            // becoming 26, which does no harm because the reference below works from the same
            // bytes.
            row[i] = blank ? 255 : uchar((stroke ? 60 : 150) + (i + y) % 70 + (seed >> 26));
        }
    }
    const ZelvoHandle image = FromQImage(picture, dir.path());
    QVERIFY(ZelvoImage_AdaptiveThreshold(image, value));
    const QImage out = Pixels(image, dir.path());
    QCOMPARE(out.size(), size);

    // Reference: the mean of the odd square around each pixel (an eighth of the shorter side, at
    // least 15), clipped to the picture, from a table of sums; black when the pixel is darker than
    // that mean by more than t (in tenths of a percent: 120 + 5 * (30 - value) up to 30, then
    // 150 - value), and by more than three times the noise: the median step between pixels two
    // apart along every fourth row (every h / 128th when taller), divided by 0.954, in 1/256 grey
    // levels.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    const int w = size.width(), h = size.height();
    // Both formulas give 120 at 30. Value 40 gives 110, so under a mean of 200 a pixel must be
    // below 178; value 95 gives 55 and needs only below 189. A higher value therefore makes more
    // pixels black.
    const qint64 perMille = value <= 30 ? 120 + 5 * (30 - value) : 150 - value;
    QList<int> steps;
    // The step between rows grows with the height: 4 for 120 rows, 13 for 1768.
    for (int y = 0; y < h; y += qMax(4, h / 128))
        for (int x = 0; x + 2 < w; ++x)
            steps << std::abs(grey.constScanLine(y)[x + 2] - grey.constScanLine(y)[x]);
    std::sort(steps.begin(), steps.end());
    // The lower of the two middle values when their number is even. A picture less than three
    // pixels wide has no steps, and its noise counts as 0.
    const qint64 medianStep = steps.isEmpty() ? 0 : steps[(steps.size() - 1) / 2];
    // For normally distributed noise the median difference of two pixels is 0.954 times the
    // spread, so this gives three times the spread. The 477 is half the divisor and rounds: a
    // median of 1 gives 805, about 3.14 grey levels in 1/256.
    const qint64 noise = (medianStep * 3 * 256 * 1000 + 477) / 954;
    // The | 1 makes the side odd so that the pixel sits in the middle. For 1250 x 1768 it is 1250
    // / 8 = 156, made 157, and r is 78.
    const int r = (qMax(15, qMin(w, h) / 8) | 1) / 2;
    // One row and one column more than the picture, left at zero, so that windows touching the top
    // or left edge need no special case.
    std::vector<qint64> sums(size_t(w + 1) * (h + 1), 0);
    // Each entry holds the sum of the pixels above and to the left of it. The part counted twice,
    // by the entry above and the one to the left, is taken off once.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            sums[(y + 1) * (w + 1) + x + 1] = grey.constScanLine(y)[x] + sums[y * (w + 1) + x + 1]
                + sums[(y + 1) * (w + 1) + x] - sums[y * (w + 1) + x];
    int wrong = 0;
    for (int y = 0; y < h; ++y) {
        // y1 and x1 are exclusive ends, which is what the table's shifted indices need.
        const int y0 = qMax(0, y - r), y1 = qMin(h, y + r + 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = qMax(0, x - r), x1 = qMin(w, x + r + 1);
            // Four entries give the sum of any window: the whole up to its lower right corner,
            // less the strips above and to the left, plus the corner taken off twice.
            const qint64 sum = sums[y1 * (w + 1) + x1] - sums[y0 * (w + 1) + x1]
                - sums[y1 * (w + 1) + x0] + sums[y0 * (w + 1) + x0];
            // Counts the clipped window, so pixels near an edge are compared with the mean of what
            // is there.
            const qint64 count = qint64(x1 - x0) * (y1 - y0);
            const qint64 g = grey.constScanLine(y)[x];
            // Both sides are multiplied by count instead of dividing the sum, which keeps the
            // comparison exact. Both conditions must hold: the second keeps noise on even paper
            // from turning black at high values.
            const bool black = g * 1000 * count < sum * (1000 - perMille)
                && (g * 256 + noise) * count < sum * 256;
            // Counts differences instead of stopping at the first, so a failure tells how far the
            // result is off. Any value other than 0 or 255 counts too.
            wrong += qRed(out.pixel(x, y)) != (black ? 0 : 255);
        }
    }
    QCOMPARE(wrong, 0);
    ZelvoImage_Release(image);
}

void TestZelvoImages::cropCutsAndClips()
{
    QImage picture(100, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, qRgb(x, y, 0));
    ZelvoHandle image = FromQImage(picture, dir.path());
    ZelvoHandle r = ZelvoGlobal_CreateRect(10, 20, 30, 40);
    QVERIFY(ZelvoImage_Crop(image, r));
    ZelvoRect_Release(r);
    QCOMPARE(ZelvoImage_GetWidth(image), 30);
    QCOMPARE(ZelvoImage_GetHeight(image), 40);
    QCOMPARE(Pixels(image, dir.path()).pixel(0, 0), qRgb(10, 20, 0));

    // Counted within the image as already cropped to 30 x 40, so 30 - 20 and 40 - 30 leave 10 each
    // way.
    r = ZelvoGlobal_CreateRect(20, 30, 50, 50); // reaches beyond: clipped to 10 x 10
    QVERIFY(ZelvoImage_Crop(image, r));
    ZelvoRect_Release(r);
    QCOMPARE(ZelvoImage_GetWidth(image), 10);
    QCOMPARE(ZelvoImage_GetHeight(image), 10);

    r = ZelvoGlobal_CreateRect(500, 500, 5, 5); // wholly outside: refused, image kept
    QCOMPARE(ZelvoImage_Crop(image, r), 0);
    ZelvoRect_Release(r);
    QCOMPARE(ZelvoImage_GetWidth(image), 10);
    ZelvoImage_Release(image);
}

void TestZelvoImages::dpiReachesTheFile()
{
    const ZelvoHandle image = ZelvoGlobal_CreateImage(50, 40, 3);
    QVERIFY(ZelvoImage_SetXDPI(image, 302));
    QVERIFY(ZelvoImage_SetYDPI(image, 214));
    // A resolution of 0 is refused, and the file saved below must still carry 302.
    QCOMPARE(ZelvoImage_SetXDPI(image, 0), 0);
    const QString path = dir.filePath(QStringLiteral("dpi.png"));
    QVERIFY(ZelvoImage_Save(image, U(path), 0));
    const QImage back(path);
    // PNG stores whole dots per metre: 302 / 0.0254 = 11889.8 becomes 11890, which is 302.006 dpi
    // on the way back, hence the rounding.
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 302);
    QCOMPARE(qRound(back.dotsPerMeterY() * 0.0254), 214);
    ZelvoImage_Release(image);
}

static QImage colourFixture()
{
    QImage picture(37, 23, QImage::Format_RGB32); // odd sizes: row padding in every format
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 6, y * 10, (x + y) * 4));
    return picture;
}

void TestZelvoImages::saveAndReload_data()
{
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("tolerance"); // largest summed channel difference; 0: exact
    QTest::newRow("bmp") << "bmp" << 0;
    QTest::newRow("jpg") << "jpg" << 40;
    QTest::newRow("png") << "png" << 0;
    QTest::newRow("tif") << "tif" << 0;
    QTest::newRow("tga") << "tga" << 0;
    QTest::newRow("pcx") << "pcx" << 0;
    QTest::newRow("ras") << "ras" << 0;
    QTest::newRow("pdf") << "pdf" << 40;
    // The extension selects the format regardless of its case.
    QTest::newRow("upper-case extension") << "PNG" << 0;
}

void TestZelvoImages::saveAndReload()
{
    QFETCH(QString, extension);
    QFETCH(int, tolerance);
    const QImage fixture = colourFixture();
    const ZelvoHandle image = FromQImage(fixture, dir.path());
    QVERIFY(ZelvoImage_SetXDPI(image, 300) && ZelvoImage_SetYDPI(image, 300));
    const QString path = dir.filePath(QStringLiteral("saved.") + extension);
    // Quality 95 keeps the lossy formats within the tolerance of 40 summed over the three
    // channels.
    QVERIFY(ZelvoImage_Save(image, U(path), 95));
    ZelvoImage_Release(image);

    const ZelvoHandle back = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    QVERIFY(back);
    QCOMPARE(ZelvoImage_GetWidth(back), fixture.width());
    QCOMPARE(ZelvoImage_GetHeight(back), fixture.height());
    const QImage pixels = Pixels(back, dir.path());
    // Keeps the largest difference of any pixel, so one wrong pixel is enough to fail a lossless
    // format.
    int worst = 0;
    for (int y = 0; y < fixture.height(); ++y)
        for (int x = 0; x < fixture.width(); ++x) {
            const QRgb a = fixture.pixel(x, y), b = pixels.pixel(x, y);
            worst = qMax(worst, qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b)));
        }
    QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
    ZelvoImage_Release(back);
    if (extension == QLatin1String("pdf")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("%PDF-1.4"));
    }
}

void TestZelvoImages::saveBlackWhite_data()
{
    // Takes over the table with both its columns, of which this test fetches the extension alone.
    saveAndReload_data();
}

void TestZelvoImages::saveBlackWhite()
{
    QFETCH(QString, extension);
    // A thresholded page stays two-level through every format (JPEG aside).
    const ZelvoHandle image = FromQImage(shadedPageWithMarks(), dir.path());
    QVERIFY(ZelvoImage_AdaptiveThreshold(image, 40));
    // The expected pixels are those of the thresholded image before saving, so the test judges the
    // file formats and not the threshold.
    const QImage expected = Pixels(image, dir.path());
    const QString path = dir.filePath(QStringLiteral("bw.") + extension);
    QVERIFY(ZelvoImage_Save(image, U(path), 0));
    ZelvoImage_Release(image);
    const ZelvoHandle back = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    QVERIFY(back);
    const QImage pixels = Pixels(back, dir.path());
    ZelvoImage_Release(back);
    QCOMPARE(pixels.size(), expected.size());
    // JPEG blurs the edges between black and white, so its size is the last thing checked. PDF has
    // to be exact here, unlike for colour pictures.
    if (extension == QLatin1String("jpg"))
        return;
    QCOMPARE(pixels, expected);
}

void TestZelvoImages::failedSaveKeepsOldFile()
{
    const QString path = dir.filePath(QStringLiteral("keep.xyz"));
    QVERIFY(QFile(path).open(QIODevice::WriteOnly));
    { QFile f(path); f.open(QIODevice::WriteOnly); f.write("old"); }
    const ZelvoHandle image = ZelvoGlobal_CreateImage(10, 10, 3);
    QCOMPARE(ZelvoImage_Save(image, U(path), 0), 0); // unknown format
    // A known extension, but in a folder that does not exist, so the save fails when writing.
    QCOMPARE(ZelvoImage_Save(image, U(dir.filePath(QStringLiteral("missing/x.jpg"))), 0), 0);
    // The first refused save named this very file, so its old content shows that the refusal came
    // before the file was emptied.
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
    ZelvoImage_Release(image);
}

void TestZelvoImages::jpegQualityZeroIsDefault()
{
    QImage noisy(64, 64, QImage::Format_RGB32);
    quint32 seed = 99;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            seed = seed * 1103515245 + 12345;
            // Noise hardly compresses, so the file size follows the quality closely and can stand
            // in for it in the comparisons below.
            noisy.setPixel(x, y, seed >> 8);
        }
    const ZelvoHandle image = FromQImage(noisy, dir.path());
    const QString zero = dir.filePath(QStringLiteral("q0.jpg"));
    const QString ninety = dir.filePath(QStringLiteral("q90.jpg"));
    const QString five = dir.filePath(QStringLiteral("q5.jpg"));
    QVERIFY(ZelvoImage_Save(image, U(zero), 0));
    QVERIFY(ZelvoImage_Save(image, U(ninety), 90));
    QVERIFY(ZelvoImage_Save(image, U(five), 5));
    ZelvoImage_Release(image);
    // Equal sizes for the same picture mean that quality 0 was taken as 90, not as the lowest
    // quality.
    QCOMPARE(QFileInfo(zero).size(), QFileInfo(ninety).size());
    QVERIFY(QFileInfo(five).size() < QFileInfo(ninety).size());
}

void TestZelvoImages::printsAtResolutionToPdf()
{
    // An A4 page image at 302 dpi prints on A4 paper, landscape, one job per call.
    const ZelvoHandle page = ZelvoGlobal_CreateImage(3536, 2500, 3);
    ZelvoImage_SetXDPI(page, 302);
    ZelvoImage_SetYDPI(page, 302);
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    ZelvoTest_PrintToPdf(U(pdf));
    const int jobs = ZelvoTest_PrintJobCount();
    QCOMPARE(ZelvoImage_AdaptivePrintByDPI(page, 0), 1);
    // Ends the redirection before the checks, since a failed one returns at once and would leave
    // it on for later tests.
    ZelvoTest_PrintToPdf(nullptr);
    ZelvoImage_Release(page);
    QCOMPARE(ZelvoTest_PrintJobCount(), jobs + 1);
    QVERIFY(QFileInfo(pdf).size() > 0);

    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    // The page count and size need the external tool. What could be checked without it has been
    // checked, and the handle is already released, so skipping leaves nothing behind.
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QProcess info;
    info.start(pdfinfo, { pdf });
    QVERIFY(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(out));
    // A4 in points, either exact or rounded to whole points; the longer side first shows the
    // landscape orientation.
    QVERIFY2(out.contains(QRegularExpression(QStringLiteral("Page size:\\s+(841.89 x 595.276|842 x 595) pts"))),
        qPrintable(out));
}

void TestZelvoImages::imageListKeepsItsImages()
{
    const ZelvoHandle list = ZelvoGlobal_CreateImageList();
    QVERIFY(list);
    for (int i = 1; i <= 3; ++i) {
        // Widths of 10, 20 and 30 tell the images apart when they are read back by index.
        const ZelvoHandle image = ZelvoGlobal_CreateImage(i * 10, 5, 3);
        QCOMPARE(ZelvoImageList_Add(list, image), 1);
        ZelvoImage_Release(image); // the list keeps its own reference
    }
    QCOMPARE(ZelvoImageList_Add(list, 0), 0); // an unreadable entry adds nothing
    QCOMPARE(ZelvoImageList_GetCount(list), 3);
    for (int i = 0; i < 3; ++i) {
        const ZelvoHandle image = ZelvoImageList_GetImage(list, i);
        QVERIFY(image);
        QCOMPARE(ZelvoImage_GetWidth(image), (i + 1) * 10);
        // Fetching an image hands out a handle of its own, to be released apart from the list.
        ZelvoImage_Release(image);
    }
    // Indices from 0 to 2 are valid; one past either end gives 0.
    QCOMPARE(ZelvoImageList_GetImage(list, 3), ZelvoHandle(0));
    QCOMPARE(ZelvoImageList_GetImage(list, -1), ZelvoHandle(0));
    // Counts objects, not handles: the images' handles are gone by now, yet the images live on
    // because the list holds them.
    const int objects = ZelvoTest_LiveObjectCount();
    QCOMPARE(ZelvoImageList_Release(list), 1);
    QCOMPARE(ZelvoTest_LiveObjectCount(), objects - 4); // the list and its three images
}

void TestZelvoImages::rectangleGetters()
{
    // Four different numbers, so that a getter returning its neighbour's value would be noticed.
    const ZelvoHandle r = ZelvoGlobal_CreateRect(231, 232, 3074, 2036);
    QCOMPARE(ZelvoRect_GetLeft(r), 231);
    QCOMPARE(ZelvoRect_GetTop(r), 232);
    QCOMPARE(ZelvoRect_GetWidth(r), 3074);
    QCOMPARE(ZelvoRect_GetHeight(r), 2036);
    QCOMPARE(ZelvoRect_Release(r), 1);
}

// Files of the fuzz corpus that claim more than they hold: a 484-byte JPEG of 3 GB, a 642-byte one
// of 3.6 GB in arithmetic coding (which has no least size a picture's data takes, so only the
// reader's own limit refuses it), both refused before any of it is allocated under the programs'
// 1 GiB limit, a 259-byte one of 64518 x 1279, within the limit, whose missing rows the decoders
// filled for seconds, and the finds of the main program's readers. Refused at once by the
// library's picture reading and by its thumbnail strip.
void TestZelvoImages::corpusFindsAreRefusedQuickly_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("strip");
    const struct {
        const char* target;
        const char* file;
        const char* name;
    } finds[] = {
        { "fuzz_createimage", "jpeg-huge-claim.bin", "huge.jpg" },
        { "fuzz_createimage", "jpeg-arithmetic-huge-claim.bin", "arithmetic.jpg" },
        { "fuzz_createimage", "jpeg-short-big-claim.bin", "short.jpg" },
        { "fuzz_imageloaders", "jpeg-segment-of-length-1.bin", "scan.jpg" },
        { "fuzz_imageloaders", "gif-screen-beyond-its-data.bin", "scan.gif" },
        { "fuzz_imageloaders", "mng-as-png.bin", "page.png" },
        { "fuzz_imageloaders", "tga-header-read-by-content.bin", "scan.tga" },
    };
    // Tries both ways of reading for each of the seven files, giving 14 rows; the row's name
    // carries the way and the file, which keeps it unique.
    for (const bool strip : { false, true })
        for (const auto& find : finds)
            QTest::addRow("%s, %s", strip ? "strip" : "read", find.file)
                << find.target << find.file << find.name << strip;
}

void TestZelvoImages::corpusFindsAreRefusedQuickly()
{
    QFETCH(QString, target);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, strip);
    // Room for what the header claims: the limit must come from the reader.
    CheckCorpusFileRefusedQuickly(
        qPrintable(target), file, dir.filePath(name),
        [strip](const QString& path) {
            // The limit is in megabytes and applies to the whole process. It is set inside the
            // callback so that it holds where the reading takes place.
            QImageReader::setAllocationLimit(1024);
            // True means refused. Both ways report that with a zero result: no thumbnail from the
            // strip, no handle from the library.
            return strip ? ZelvoTest_ReadThumbnail(U(path)) == 0
                         : !ZelvoGlobal_CreateImageFromFile(U(path), 0);
        },
        8192, 400);
}

// The definitions of two more tests follow below. That works because they are declared in the
// class, whose order also decides when they run.
QTEST_MAIN(TestZelvoImages)
#include "tst_zelvodll_images.moc"

void TestZelvoImages::jpegReadsIntoOwnPixels()
{
    // Colour and grey files, with their resolution.
    QImage colour = colourFixture();
    // QImage keeps dots per metre. The two directions differ, 302 and 150 dpi, so that mixing them
    // up would show.
    colour.setDotsPerMeterX(qRound(302 / 0.0254));
    colour.setDotsPerMeterY(qRound(150 / 0.0254));
    const QString colourPath = dir.filePath(QStringLiteral("colour.jpg"));
    QVERIFY(colour.save(colourPath, "JPEG", 95));
    const ZelvoHandle c = ZelvoGlobal_CreateImageFromFile(U(colourPath), 0);
    QVERIFY(c);
    QCOMPARE(ZelvoImage_GetWidth(c), colour.width());
    const QImage decoded = Pixels(c, dir.path());
    // Qt's reading of the same file is the yardstick, so what JPEG itself lost does not count as a
    // difference.
    const QImage byQt = QImage(colourPath).convertToFormat(QImage::Format_RGB32);
    int worst = 0;
    for (int y = 0; y < byQt.height(); ++y)
        for (int x = 0; x < byQt.width(); ++x)
            worst = qMax(worst, qAbs(qGray(decoded.pixel(x, y)) - qGray(byQt.pixel(x, y))));
    QVERIFY2(worst <= 2, qPrintable(QString::number(worst)));
    const QString resaved = dir.filePath(QStringLiteral("resaved.jpg"));
    QVERIFY(ZelvoImage_Save(c, U(resaved), 95));
    // The resolution has to survive being read from one file and written to another.
    QCOMPARE(qRound(QImage(resaved).dotsPerMeterX() * 0.0254), 302);
    QCOMPARE(qRound(QImage(resaved).dotsPerMeterY() * 0.0254), 150);
    ZelvoImage_Release(c);

    // A file whose Exif data turns it comes out upright.
    QImage wide(40, 20, QImage::Format_RGB32);
    wide.fill(Qt::white);
    const QString turned = dir.filePath(QStringLiteral("turned.jpg"));
    QImageWriter writer(turned, "jpeg");
    writer.setTransformation(QImageIOHandler::TransformationRotate90);
    QVERIFY(writer.write(wide));
    const ZelvoHandle t = ZelvoGlobal_CreateImageFromFile(U(turned), 0);
    // The picture was written as 40 x 20 with a quarter turn, so upright its sides are exchanged.
    QCOMPARE(ZelvoImage_GetWidth(t), 20);
    QCOMPARE(ZelvoImage_GetHeight(t), 40);
    ZelvoImage_Release(t);

    // A broken file is no picture.
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first bytes are how a JPEG begins, so the file passes for one at first sight and fails
    // on what follows.
    file.write("\xff\xd8\xff\xe0 not a picture");
    // Closing writes out the buffered bytes before the library opens the file.
    file.close();
    QCOMPARE(ZelvoGlobal_CreateImageFromFile(U(broken), 0), ZelvoHandle(0));
}

void TestZelvoImages::fileReadAgainFollowsItsBytes()
{
    // The same file written over in place, at once and at the same length: read anew.
    const QString path = dir.filePath(QStringLiteral("again.bmp"));
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(path));
    const ZelvoHandle first = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    // The same size and format give a file of the same length, so neither the length nor a coarse
    // time stamp shows the change.
    picture.fill(Qt::blue);
    QVERIFY(picture.save(path));
    const ZelvoHandle second = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    // The first image still shows red after its file was overwritten, so it does not depend on the
    // file once read.
    QCOMPARE(QColor(Pixels(first, dir.path()).pixel(3, 3)), QColor(Qt::red));
    QCOMPARE(QColor(Pixels(second, dir.path()).pixel(3, 3)), QColor(Qt::blue));
    // Two images of one unchanged file are two images: changing one leaves the other.
    const ZelvoHandle third = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    QVERIFY(ZelvoImage_AdaptiveThreshold(third, 40));
    const ZelvoHandle rect = ZelvoGlobal_CreateRect(0, 0, 4, 4);
    QVERIFY(ZelvoImage_Crop(second, rect));
    QCOMPARE(ZelvoImage_GetWidth(third), 16);
    // Read after one image of this file was thresholded and another cropped: full size and blue
    // show that neither change reaches a new reading.
    const ZelvoHandle fourth = ZelvoGlobal_CreateImageFromFile(U(path), 0);
    QCOMPARE(ZelvoImage_GetWidth(fourth), 16);
    QCOMPARE(QColor(Pixels(fourth, dir.path()).pixel(3, 3)), QColor(Qt::blue));
    for (ZelvoHandle h : { first, second, third, fourth })
        ZelvoImage_Release(h);
    ZelvoRect_Release(rect);
}
