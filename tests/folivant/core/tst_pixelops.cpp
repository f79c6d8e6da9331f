/*
 * Checks the in-place operations on packed 24-bit pixels: greying, black and white by a threshold,
 * and inversion. Each test builds a small frame from three-byte pixels, passes its width, height
 * and writable bytes to the operation, and compares the same buffer afterwards. The expected
 * numbers pin down truncation, the inclusive threshold and the row layout, so a change of rounding
 * or stride shows up here.
 */
#include "PixelOps.h"

#include <QByteArray>
#include <QtTest>

namespace {

QByteArray pixel(int b, int g, int r)
{
    const char bytes[3] = { char(b), char(g), char(r) };
    return QByteArray(bytes, 3);
}

// The non-const data() detaches a shared array first, so the operation writes to this array alone.
// The pointer holds until the array is next changed.
unsigned char* data(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

} // namespace

class TestPixelOps : public QObject {
    Q_OBJECT
private slots:
    void grey_data()
    {
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("grey");
        // Bytes are blue, green, red; 0.299 weighs red.
        QTest::newRow("red") << 0 << 0 << 255 << 76;
        // With the usual weights of 0.114 for blue and 0.587 for green, 255 gives 29.07 and
        // 149.685. The second becomes 149 and not 150, as fractions are cut off.
        QTest::newRow("blue") << 255 << 0 << 0 << 29;
        QTest::newRow("green") << 0 << 255 << 0 << 149;
        QTest::newRow("white") << 255 << 255 << 255 << 255;
        QTest::newRow("black") << 0 << 0 << 0 << 0;
        // The weights add up to a hair below 1 in double, so these truncate down.
        QTest::newRow("128 grey") << 128 << 128 << 128 << 127;
        QTest::newRow("1 grey") << 1 << 1 << 1 << 0;
        QTest::newRow("100 grey") << 100 << 100 << 100 << 100;
        // 50 x 0.114 + 100 x 0.587 + 200 x 0.299 = 5.7 + 58.7 + 59.8 = 124.2, so 124.
        QTest::newRow("mixed") << 50 << 100 << 200 << 124;
    }

    void grey()
    {
        QFETCH(int, blue);
        QFETCH(int, green);
        QFETCH(int, red);
        QFETCH(int, grey);
        // The pixel sits among others to show each is handled by itself, in place.
        QByteArray frame = pixel(9, 9, 9) + pixel(blue, green, red) + pixel(255, 255, 255);
        GrayRgb24(3, 1, data(frame));
        QCOMPARE(frame.toHex(' '),
            (pixel(9, 9, 9) + pixel(grey, grey, grey) + pixel(255, 255, 255)).toHex(' '));
    }

    void threshold_data()
    {
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("result");
        // The extra step of green lifts the sum to about 128.59, so the grey is 128. A grey equal
        // to the threshold turns white.
        QTest::newRow("grey 128 at 128") << pixel(128, 129, 128) << 128 << 255;
        // Three times 128 truncates to a grey of 127, just under the threshold.
        QTest::newRow("grey 127 at 128") << pixel(128, 128, 128) << 128 << 0;
        QTest::newRow("red at 76") << pixel(0, 0, 255) << 76 << 255;
        QTest::newRow("red at 77") << pixel(0, 0, 255) << 77 << 0;
        QTest::newRow("black at 0") << pixel(0, 0, 0) << 0 << 255;
        // 256 lies above the highest grey, so even white turns black.
        QTest::newRow("white at 256") << pixel(255, 255, 255) << 256 << 0;
    }

    void threshold()
    {
        QFETCH(QByteArray, source);
        QFETCH(int, threshold);
        QFETCH(int, result);
        ThresholdRgb24(1, 1, data(source), threshold);
        QCOMPARE(source, pixel(result, result, result));
    }

    void invert()
    {
        QByteArray frame = pixel(0, 1, 255) + pixel(128, 127, 10);
        InvertRgb24(1, 2, data(frame));
        QCOMPARE(frame, pixel(255, 254, 0) + pixel(127, 128, 245));
    }

    void rowsArePackedWithoutPadding()
    {
        // 3 x 2 frame: 18 bytes, the byte after it must stay as it was.
        QByteArray frame;
        for (int i = 0; i < 6; ++i)
            frame += pixel(0, 0, 255);
        // A row takes 9 bytes. Padding rows to 4 bytes would start the second one at byte 12 and
        // write over this guard byte.
        frame += char(0x55);
        GrayRgb24(3, 2, data(frame));
        QCOMPARE(frame.left(18), QByteArray(18, char(76)));
        QCOMPARE(frame.at(18), char(0x55));
    }

    void emptyFramesAreLeftAlone()
    {
        QByteArray frame = pixel(1, 2, 3);
        GrayRgb24(0, 5, data(frame));
        // A negative width must count as empty too, and not turn into a huge length.
        ThresholdRgb24(-1, 1, data(frame), 0);
        InvertRgb24(1, 0, data(frame));
        QCOMPARE(frame, pixel(1, 2, 3));
    }
};

QTEST_APPLESS_MAIN(TestPixelOps)
#include "tst_pixelops.moc"
