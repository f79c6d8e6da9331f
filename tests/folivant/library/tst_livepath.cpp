// The live view's frame work and geometry, and the capture dialog's layout and file names, as
// plain functions.
#include "Camera.h"
#include "CaptureLayout.h"
#include "LiveFrame.h"
#include "PreVideoDlg.h"

#include <QtTest>

namespace {

// A 3 x 2 frame whose pixels tell where they came from: blue = x, green = y, red as given.
QImage numberedFrame(int red = 7)
{
    // RGB32 keeps the three colour channels as written, so a coordinate stored in blue or green is
    // read back exactly. Red is the same all over the frame and says nothing about place.
    QImage frame(3, 2, QImage::Format_RGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            frame.setPixel(x, y, qRgb(red, y, x));
    return frame;
}

// The inverse of numberedFrame's colouring. It holds for pictures made with grey and threshold
// off, since both replace the channels and with them the coordinates.
QPoint origin(QRgb pixel) { return QPoint(qBlue(pixel), qGreen(pixel)); }

} // namespace

class TestLivePath : public QObject {
    Q_OBJECT

private slots:
    // In a frame of w x h, one clockwise quarter turn takes pixel (x, y) to (h - 1 - y, x). With 3
    // x 2 that sends (0, 0) to (1, 0) and (2, 0) to (1, 2), the first row's values. Three quarters
    // take it to (y, w - 1 - x), so (0, 0) goes to (0, 2) and (2, 0) to (0, 0).
    void turnsClockwiseByQuarterTurns_data()
    {
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QSize>("size");
        // Where the frame's top-left and top-right pixels land.
        QTest::addColumn<QPoint>("topLeftTo");
        QTest::addColumn<QPoint>("topRightTo");
        QTest::newRow("1: a quarter turn") << 1 << QSize(2, 3) << QPoint(1, 0) << QPoint(1, 2);
        QTest::newRow("2: half") << 2 << QSize(3, 2) << QPoint(2, 1) << QPoint(0, 1);
        QTest::newRow("3: three quarters") << 3 << QSize(2, 3) << QPoint(0, 2) << QPoint(0, 0);
        QTest::newRow("4: a full turn") << 4 << QSize(3, 2) << QPoint(0, 0) << QPoint(2, 0);
        // Rotation 0 has to give the same result as 4: the size is kept and both corners stay in
        // place.
        QTest::newRow("0: not a turn") << 0 << QSize(3, 2) << QPoint(0, 0) << QPoint(2, 0);
    }
    void turnsClockwiseByQuarterTurns()
    {
        QFETCH(int, rotation);
        QFETCH(QSize, size);
        QFETCH(QPoint, topLeftTo);
        QFETCH(QPoint, topRightTo);
        FramePool pool;
        const QImage frame = numberedFrame();
        const QImage picture = LiveFramePicture(frame, rotation, false, false, 128, pool);
        QCOMPARE(picture.size(), size);
        // The two corners together settle the direction: a turn the other way round or a mirrored
        // picture would move at least one of them elsewhere.
        QCOMPARE(origin(picture.pixel(topLeftTo)), QPoint(0, 0));
        QCOMPARE(origin(picture.pixel(topRightTo)), QPoint(2, 0));
        // Every pixel is there once.
        QSet<int> seen;
        // y * 3 + x numbers the source pixels from 0 to 5. Six target pixels that yield six
        // different numbers leave no room for a lost or doubled one.
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                seen.insert(origin(picture.pixel(x, y)).y() * 3 + origin(picture.pixel(x, y)).x());
        QCOMPARE(seen.size(), 6);
    }

    void untouchedFramesAreNotCopied()
    {
        FramePool pool;
        const QImage frame = numberedFrame();
        const QImage picture = LiveFramePicture(frame, 4, false, false, 128, pool);
        // This compares addresses, not colours: with no turn and no colour change the picture
        // shares the frame's pixel memory. constBits() matters here, because bits() would detach a
        // shared QImage and give it memory of its own.
        QCOMPARE(picture.constBits(), frame.constBits());
        QCOMPARE(pool.allocatedCount(), 0);
    }

    void colourModes_data()
    {
        QTest::addColumn<QRgb>("pixel");
        QTest::addColumn<bool>("grey");
        QTest::addColumn<bool>("threshold");
        QTest::addColumn<int>("expected");
        // Bytes blue 0, green 0, red 255: 0.299 x 255 = 76.245.
        QTest::newRow("grey") << qRgb(255, 0, 0) << true << false << 76;
        // 76 lies below the threshold of 128, so the pixel turns black.
        QTest::newRow("grey, then threshold") << qRgb(255, 0, 0) << true << true << 0;
        // 0.114 x 255 = 29.07, cut to 29.
        QTest::newRow("blue 255 is 29") << qRgb(0, 0, 255) << true << false << 29;
        // The weights add up to a hair under 1: grey 128 weighs 127.
        QTest::newRow("129 is white") << qRgb(129, 129, 129) << false << true << 255;
        // 129 is cut to a weight of 128, which reaches the threshold and becomes white, while 128
        // weighs 127 and falls below it. Grey is off in both rows, so the threshold works on the
        // weighted value by itself.
        QTest::newRow("128 is black") << qRgb(128, 128, 128) << false << true << 0;
    }
    void colourModes()
    {
        QFETCH(QRgb, pixel);
        QFETCH(bool, grey);
        QFETCH(bool, threshold);
        QFETCH(int, expected);
        QImage frame(4, 4, QImage::Format_RGB32);
        frame.fill(pixel);
        FramePool pool;
        // The colour change must come out the same with a turn and without one. The frame is
        // square and of a single colour, so pixel (1, 2) exists and has the same value either way.
        for (int rotation : { 1, 4 }) {
            const QImage picture = LiveFramePicture(frame, rotation, grey, threshold, 128, pool);
            QCOMPARE(picture.pixel(1, 2), qRgb(expected, expected, expected));
        }
        QCOMPARE(frame.pixel(0, 0), pixel); // the camera's frame stays as it came
    }

    // At most three pictures are alive at a time: held for the whole test, shown from the round
    // before, and waiting while it is made. Assigning waiting to shown lets go of the older
    // buffer, which the pool can then hand out again, so 200 rounds need no fourth one.
    void poolBuffersAreReusedAndHeldPicturesNeverChange()
    {
        FramePool pool;
        QImage frame(64, 48, QImage::Format_RGB32);
        frame.fill(qRgb(10, 20, 30));
        const QImage held = LiveFramePicture(frame, 1, false, false, 128, pool);
        // copy() is a deep copy. A plain assignment would share held's memory, and the comparison
        // at the end would succeed even if a later round had overwritten it.
        const QImage heldCopy = held.copy();
        QImage shown;
        for (int i = 0; i < 200; ++i) {
            frame.fill(qRgb(i, 255 - i, 0));
            QImage waiting = LiveFramePicture(frame, 1, i % 2, false, 128, pool);
            shown = waiting; // the GUI thread shows one while the next is made
        }
        QCOMPARE(held, heldCopy);
        QVERIFY2(pool.allocatedCount() <= 3, qPrintable(QString::number(pool.allocatedCount())));
    }

    // The longer side fills the view and the other is centred. For 1200 x 1600 the scale is 700 /
    // 1600 = 0.4375, the width 525 and the margin (700 - 525) / 2 = 87.5, cut to 87; the right
    // corner is 87 + 525 = 612. The corners are compared as points, and QRect counts both of them
    // as inside.
    void displayRectangles_data()
    {
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("expected");
        // A 1600 x 1200 frame turned once, and turned twice (or not at all), in the 700 x 700 view.
        QTest::newRow("portrait") << QSize(1200, 1600) << QRect(QPoint(87, 0), QPoint(612, 700));
        QTest::newRow("landscape") << QSize(1600, 1200) << QRect(QPoint(0, 87), QPoint(700, 612));
        // A frame smaller than the view is enlarged to fill it.
        QTest::newRow("square") << QSize(500, 500) << QRect(QPoint(0, 0), QPoint(700, 700));
        QTest::newRow("no frame") << QSize(0, 0) << QRect();
    }
    void displayRectangles()
    {
        QFETCH(QSize, frame);
        QFETCH(QRect, expected);
        QCOMPARE(LiveDisplayRect(QSize(700, 700), frame), expected);
    }

    // The reverse of the display mapping, at scale 0.4375 with 87.5 pixels of empty view above the
    // picture. For the first row, x is 175 / 0.4375 = 400 and y is (91 - 87.5) / 0.4375 = 8. The
    // margin counts with its half pixel here: 87 would give 9.
    void cropRectanglesMapToTheFrame_data()
    {
        QTest::addColumn<QRect>("view");
        QTest::addColumn<QRect>("expected");
        const QRect part(QPoint(400, 8), QPoint(1200, 120));
        QTest::newRow("the frame's part") << QRect(QPoint(175, 91), QPoint(525, 140)) << part;
        // The corner (100, 100) maps to 228.57 and 28.57, cut to 228 and 28. The other corner maps
        // to negative values and is pulled back to (0, 0).
        QTest::newRow("reaching beside the frame is clipped")
            << QRect(QPoint(-50, 0), QPoint(100, 100)) << QRect(QPoint(0, 0), QPoint(228, 28));
        // The picture starts 87.5 pixels down, so a rectangle ending at y = 80 misses it.
        QTest::newRow("wholly beside the frame") << QRect(QPoint(0, 0), QPoint(100, 80)) << QRect();
    }
    void cropRectanglesMapToTheFrame()
    {
        QFETCH(QRect, view);
        QFETCH(QRect, expected);
        const QRect part = ViewRectToFrame(view, QSize(700, 700), QSize(1600, 1200));
        // For a miss, emptiness is the whole requirement; comparing with QRect() would also demand
        // particular corner values.
        if (expected.isEmpty())
            QVERIFY(part.isEmpty());
        else
            QCOMPARE(part, expected);
    }

    // The four numbers are left, top, right and bottom, with both corners inside the box. Each
    // axis is put in order by itself, so 500, 0, 100, 599 swaps left and right and leaves top and
    // bottom alone.
    void automaticCropBoxes_data()
    {
        QTest::addColumn<QList<int>>("box");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("as found") << QList<int> { 10, 20, 300, 200 }
                                  << QRect(QPoint(10, 20), QPoint(300, 200));
        QTest::newRow("left and right reversed")
            << QList<int> { 500, 0, 100, 599 } << QRect(QPoint(100, 0), QPoint(500, 599));
        QTest::newRow("top and bottom reversed")
            << QList<int> { 0, 400, 799, 100 } << QRect(QPoint(0, 100), QPoint(799, 400));
        QTest::newRow("clipped to the picture")
            << QList<int> { -40, -1, 5000, 9000 } << QRect(0, 0, 800, 600);
        QTest::newRow("outside: nothing") << QList<int> { 900, 700, 1000, 800 } << QRect();
    }
    void automaticCropBoxes()
    {
        QFETCH(QList<int>, box);
        QFETCH(QRect, expected);
        const int values[4] = { box[0], box[1], box[2], box[3] };
        const QRect keep = CropBoxToRect(values, QSize(800, 600));
        if (expected.isEmpty())
            QVERIFY(keep.isEmpty());
        else
            QCOMPARE(keep, expected);
    }

    // The text form is strict: a capital X with one blank on either side and nothing in front.
    // Anything else, a negative width included, gives an empty size for the caller to test.
    void resolutionTexts()
    {
        QCOMPARE(ResolutionText(QSize(1600, 1200)), QString("1600 X 1200"));
        QCOMPARE(ResolutionSize("2592 X 1944"), QSize(2592, 1944));
        for (const char* bad : { "", "1600x1200", "1600 X", " 1600 X 1200", "-1 X 5" })
            QVERIFY2(ResolutionSize(bad).isEmpty(), bad);
    }

    // Rule 0 appends the number, padded with zeros to the 5 digits passed in the call: 7 becomes
    // 00007, while 123456 keeps its six digits. Rule 1 ignores the number, and rule 2 gives an
    // empty name.
    void snapshotNames_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("expected");
        QTest::newRow("auto-increment") << 0 << "zelvo" << 7 << "zelvo00007.jpg";
        QTest::newRow("a longer number is not cut") << 0 << "zelvo" << 123456 << "zelvo123456.jpg";
        QTest::newRow("manual") << 1 << "page" << 7 << "page.jpg";
        QTest::newRow("barcode: none") << 2 << "zelvo" << 7 << "";
    }
    void snapshotNames()
    {
        QFETCH(int, rule);
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(QString, expected);
        QCOMPARE(PreVideoDlg::SnapshotFileName(rule, name, number, 5, ".jpg"), expected);
    }

    void layoutAtTheSmallestSize()
    {
        // 1000 x 700: V = 504, the column from x 650 to 999.
        const CaptureLayout c = ComputeCaptureLayout(1000, 700);
        QCOMPARE(c.Preview, QRect(QPoint(0, 0), QPoint(649, 699)));
        QCOMPARE(c.RotateClockwise, QRect(QPoint(652, 10), QPoint(732, 35)));
        QCOMPARE(c.RotateAnticlockwise, QRect(QPoint(734, 10), QPoint(814, 35)));
        QCOMPARE(c.Move, QRect(QPoint(951, 10), QPoint(994, 35)));
        QCOMPARE(c.Brightness, QRect(QPoint(680, 60), QPoint(969, 90)));
        QCOMPARE(c.ColorModeList, QRect(QPoint(755, 362), QPoint(879, 383)));
        QCOMPARE(c.PrefixLabel, QRect(QPoint(730, 614), QPoint(1104, 635)));
        QCOMPARE(c.StepEdit, QRect(QPoint(974, 614), QPoint(997, 635)));
        QCOMPARE(c.Capture, QRect(QPoint(685, 655), QPoint(790, 685)));
        QCOMPARE(c.Burst, QRect(QPoint(860, 655), QPoint(965, 685)));
        // At this size the flip control gets no place, which the layout reports as an empty
        // rectangle.
        QVERIFY(c.Flip.isEmpty());
    }
};

QTEST_MAIN(TestLivePath)
#include "tst_livepath.moc"
