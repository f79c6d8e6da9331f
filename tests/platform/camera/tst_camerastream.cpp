/*
 * Tests the video of a synthetic camera from opening to unplugging, the reading of device
 * capabilities into formats, and the pool that holds the frame buffers. A test opens a
 * CameraStream, which returns before the first frame; frames then arrive on another thread, and
 * the started and failed signals are awaited in the event loop. Environment variables set the
 * page's skew and the delay of the first frame; tests set them before open() and cleanup() removes
 * them. The FramePool tests open no stream and work on the pool directly.
 */
#include "Camera.h"
#include "CameraPrivate.h"
#include "ProcessMemory.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <cmath>

namespace {

// Looks the camera up by product id and gives a default CameraInfo when it is not plugged in,
// which init() catches with isValid().
CameraInfo syntheticCamera()
{
    for (const CameraInfo& c : SyntheticCamera::plugged())
        if (c.productId == SyntheticCamera::ProductId)
            return c;
    return CameraInfo();
}

// Angle of the page's top edge, from where each column first turns bright, fitted as a line.
double measuredSkew(const QImage& frame)
{
    const int w = frame.width(), h = frame.height();
    // The page width is taken as the smaller of 0.86 of the height over 1.4142 and 0.9 of the
    // width. At 1600x1200 that is about 730, so columns 581 to 1018 are scanned: the middle 60
    // percent, which keeps the corners of a turned page out of the fit.
    const double pageW = qMin(h * 0.86 / 1.4142, w * 0.9);
    const int from = int(w / 2.0 - pageW * 0.3), to = int(w / 2.0 + pageW * 0.3);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int x = from; x <= to; ++x) {
        for (int y = 0; y < h; ++y) {
            // 145 lies between the desk, below 70, and the page margin, above 240, so the first
            // brighter pixel from the top is the edge. The break keeps one point per column.
            if (qGray(frame.pixel(x, y)) > 145) {
                sx += x;
                sy += y;
                sxx += double(x) * x;
                sxy += double(x) * y;
                ++n;
                break;
            }
        }
    }
    // Least squares slope of y over x. Image rows count downwards, so a positive slope is a
    // clockwise turn, the same sign as the skew variable.
    const double slope = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    return std::atan(slope) * 180.0 / M_PI;
}

} // namespace

class TestCameraStream : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
        qunsetenv("ZELVO_SYNTHETIC_SKEW");
    }

    void init()
    {
        SyntheticCamera::Plug();
        QVERIFY(syntheticCamera().isValid());
    }

    // Runs after a failed test too, so a skew or a slow start cannot leak into the next one.
    void cleanup()
    {
        qunsetenv("ZELVO_SYNTHETIC_SKEW");
        qunsetenv("ZELVO_SYNTHETIC_START_MS");
    }

    void deliversFramesOfTheChosenSize_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("640x480") << QSize(640, 480) << QSize(640, 480);
        QTest::newRow("1600x1200") << QSize(1600, 1200) << QSize(1600, 1200);
        QTest::newRow("1920x1080") << QSize(1920, 1080) << QSize(1920, 1080);
        QTest::newRow("largest when none asked") << QSize() << QSize(2592, 1944);
    }

    void deliversFramesOfTheChosenSize()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, expected);
        CameraStream stream;
        std::atomic<int> callbacks { 0 };
        // Written on the thread that delivers frames and read here, hence atomic; callbackSize is
        // plain because it is written for the first frame only and read after close().
        std::atomic<bool> onOtherThread { true };
        QThread* gui = QThread::currentThread();
        QSize callbackSize;
        stream.setFrameCallback([&](const QImage& frame) {
            if (QThread::currentThread() == gui)
                onOtherThread = false;
            if (callbacks++ == 0)
                callbackSize = frame.size();
        });
        QSignalSpy started(&stream, &CameraStream::started);
        QString error;
        QVERIFY2(stream.open(syntheticCamera(), asked, &error), qPrintable(error));
        QCOMPARE(stream.frameSize(), expected);
        // wait() returns false if the signal came before it was called, so the count is checked as
        // well.
        QVERIFY(started.wait(10000) || started.count() == 1);
        QTRY_VERIFY(stream.frameCount() >= 3);
        // Taken before close() and checked after it: the image has to keep its pixels by itself.
        const QImage frame = stream.latestFrame();
        stream.close();
        QCOMPARE(frame.size(), expected);
        QCOMPARE(frame.format(), QImage::Format_RGB32);
        QCOMPARE(callbackSize, expected);
        QVERIFY(onOtherThread);
        // Colours came through the conversion the right way round: a white page on a dark desk.
        const QRgb corner = frame.pixel(2, 2);
        QVERIFY(qGray(corner) < 70);
        // Red 40 and blue 46 differ, so swapped channels would fail here.
        QCOMPARE(qRed(corner), 40);
        QCOMPARE(qBlue(corner), 46);
        const QRgb margin = frame.pixel(expected.width() / 2, int(expected.height() * 0.09));
        QVERIFY(qGray(margin) > 240);
        const int after = callbacks;
        QTest::qWait(80);
        QCOMPARE(int(callbacks), after); // nothing runs after close()
    }

    void openingLeavesTheEventLoopRunning()
    {
        {
            CameraStream warm; // the first open loads GStreamer's plugins
            QVERIFY(warm.open(syntheticCamera(), QSize(640, 480)));
        }
        // A camera that needs a second for its first frame at its largest size, as real ones do.
        qputenv("ZELVO_SYNTHETIC_START_MS", "1000");
        QElapsedTimer clock;
        qint64 last = 0, longestGap = 0;
        int ticks = 0;
        QTimer timer;
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            // A blocked event loop delays the next tick, so the longest time between two ticks
            // shows how long it stood still.
            longestGap = qMax(longestGap, now - last);
            last = now;
            ++ticks;
        });
        clock.start();
        timer.start();
        QTest::qWait(50);

        CameraStream stream;
        QSignalSpy started(&stream, &CameraStream::started);
        QSignalSpy failed(&stream, &CameraStream::failed);
        const qint64 openedAt = clock.elapsed();
        QVERIFY(stream.open(syntheticCamera(), QSize(2592, 1944)));
        QVERIFY(stream.isOpen());
        QCOMPARE(stream.frameCount(), quint64(0)); // returned before the camera sent anything
        const int ticksAtOpen = ticks;
        QVERIFY(started.wait(5000));
        const qint64 startedAt = clock.elapsed();
        // Gives the timer time to tick again, so a stall around the first frame is counted in
        // longestGap.
        QTest::qWait(30);
        timer.stop();

        // Shows that the delay of 1000 ms was in force; after a quick start the checks on ticks
        // would prove little. A 10 ms timer can tick about 100 times in that second, so asking for
        // 20 leaves room for a busy machine.
        QVERIFY(startedAt - openedAt >= 900);
        QVERIFY2(ticks - ticksAtOpen >= 20, qPrintable(QString::number(ticks - ticksAtOpen)));
        QVERIFY2(
            longestGap < 300, qPrintable(QStringLiteral("%1 ms without a tick").arg(longestGap)));
        QCOMPARE(started.count(), 1);
        QCOMPARE(failed.count(), 0);
        QCOMPARE(stream.latestFrame().size(), QSize(2592, 1944));
    }

    void silentCameraFailsInsteadOfOpening()
    {
        qputenv("ZELVO_SYNTHETIC_START_MS", "60000");
        CameraStream stream;
        // The limit of 300 ms runs out long before the first frame, due after 60 s, so the failure
        // comes from the limit.
        stream.setStartLimit(300);
        QSignalSpy started(&stream, &CameraStream::started);
        QSignalSpy failed(&stream, &CameraStream::failed);
        QVERIFY(stream.open(syntheticCamera(), QSize(640, 480)));
        QVERIFY(failed.wait(3000));
        QCOMPARE(failed.count(), 1);
        QVERIFY(!failed.first().first().toString().isEmpty());
        // Closed by itself, so the device is free and nobody takes it for a running video.
        QVERIFY(!stream.isOpen());
        QVERIFY(!stream.camera().isValid());
        QTest::qWait(100);
        QCOMPARE(started.count(), 0);
        QCOMPARE(failed.count(), 1);

        // A camera that does send opens again on the same stream.
        qunsetenv("ZELVO_SYNTHETIC_START_MS");
        QVERIFY(stream.open(syntheticCamera(), QSize(640, 480)));
        QVERIFY(started.wait(10000));
        QCOMPARE(failed.count(), 1);
    }

    void closeBeforeTheFirstFrameReportsNothing()
    {
        // Both the limit at 100 ms and the first frame at 200 ms fall inside the wait of 400 ms
        // below, so close() has to cancel the two of them.
        qputenv("ZELVO_SYNTHETIC_START_MS", "200");
        CameraStream stream;
        stream.setStartLimit(100);
        QSignalSpy started(&stream, &CameraStream::started);
        QSignalSpy failed(&stream, &CameraStream::failed);
        QVERIFY(stream.open(syntheticCamera(), QSize(640, 480)));
        stream.close();
        QTest::qWait(400);
        QCOMPARE(started.count() + failed.count(), 0);
    }

    void refusesSizesTheCameraDoesNotOffer()
    {
        CameraStream stream;
        QString error;
        QVERIFY(!stream.open(syntheticCamera(), QSize(1234, 567), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!stream.isOpen());
        QVERIFY(!stream.open(CameraInfo(), QSize(), &error));
    }

    void missingDeviceFailsCleanly_data()
    {
        QTest::addColumn<QString>("pixelFormat");
        QTest::newRow("raw") << QStringLiteral("YUY2");
        QTest::newRow("jpeg") << QStringLiteral("MJPG");
        QTest::newRow("unknown formats") << QString();
    }

    void missingDeviceFailsCleanly()
    {
        QFETCH(QString, pixelFormat);
        CameraInfo gone;
        gone.id = gone.devicePath = QStringLiteral("/dev/video-unplugged");
        // The named formats offer 640x480, so open() cannot refuse for the size and has to fail on
        // the device; the last row leaves the format list empty.
        if (!pixelFormat.isEmpty())
            gone.formats = { { QSize(640, 480), pixelFormat, 30 } };
        CameraStream stream;
        QSignalSpy failed(&stream, &CameraStream::failed);
        QString error;
        QVERIFY(!stream.open(gone, QSize(640, 480), &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!stream.isOpen());
        QTest::qWait(50);
        QCOMPARE(failed.count(), 0); // the failed open reported it already
    }

    void skewTurnsThePage_data()
    {
        QTest::addColumn<double>("skew");
        QTest::newRow("level") << 0.0;
        QTest::newRow("5 clockwise") << 5.0;
        QTest::newRow("3 anticlockwise") << -3.0;
    }

    void skewTurnsThePage()
    {
        QFETCH(double, skew);
        qputenv("ZELVO_SYNTHETIC_SKEW", QByteArray::number(skew));
        CameraStream stream;
        QVERIFY(stream.open(syntheticCamera(), QSize(1600, 1200)));
        QTRY_VERIFY(stream.frameCount() >= 1);
        const double measured = measuredSkew(stream.latestFrame());
        QVERIFY2(qAbs(measured - skew) < 0.5, qPrintable(QString::number(measured)));
    }

    void unplugEndsTheVideo()
    {
        // Kept from before the unplug, since syntheticCamera() would find nothing afterwards and
        // the last open() has to be tried with the old details.
        const CameraInfo camera = syntheticCamera();
        CameraStream stream;
        QSignalSpy failed(&stream, &CameraStream::failed);
        QVERIFY(stream.open(camera, QSize(640, 480)));
        QVERIFY(SyntheticCamera::Unplug(SyntheticCamera::VendorId, SyntheticCamera::ProductId));
        QVERIFY(failed.wait(3000));
        QTest::qWait(100); // a frame already on its way may still land
        const quint64 count = stream.frameCount();
        QTest::qWait(150);
        QCOMPARE(stream.frameCount(), count);
        stream.close();
        QString error;
        QVERIFY(!stream.open(camera, QSize(640, 480), &error));
        QVERIFY(!error.isEmpty());
    }

    void reopensAtAnotherSize()
    {
        CameraStream stream;
        QVERIFY(stream.open(syntheticCamera(), QSize(640, 480)));
        QTRY_VERIFY(stream.frameCount() >= 1);
        QVERIFY(stream.open(syntheticCamera(), QSize(1280, 720))); // open again: a new size
        // This wait relies on the second open() starting the count again at zero; otherwise an old
        // 640x480 frame could satisfy it and then fail the size check.
        QTRY_VERIFY(stream.frameCount() >= 1);
        QCOMPARE(stream.latestFrame().size(), QSize(1280, 720));
    }

    void readsFormatsFromDeviceCaps()
    {
        // What a typical USB document camera offers.
        const QList<CameraFormat> formats = FormatsFromCapsText(QStringLiteral(
            "image/jpeg, width=(int)1920, height=(int)1080, framerate=(fraction){ 30/1, 15/1 }; "
            "video/x-raw, format=(string)YUY2, width=(int)1920, height=(int)1080, "
            "framerate=(fraction)5/1; "
            "video/x-raw, format=(string)YUY2, width=(int)640, height=(int)480, "
            "framerate=(fraction)[ 1/1, 30/1 ]; "
            "video/x-raw, format=(string){ NV12, YUY2 }, width=(int)640, height=(int)480; "
            "video/x-h264, width=(int)1920, height=(int)1080"));
        QStringList got;
        for (const CameraFormat& f : formats)
            got << QStringLiteral("%1 %2x%3 %4")
                       .arg(f.pixelFormat)
                       .arg(f.size.width())
                       .arg(f.size.height())
                       .arg(f.maxFps);
        // From the list of rates and from the range the highest is kept, 30 in both cases; a
        // missing rate gives 0. The second YUY2 at 640x480 is dropped as a duplicate, so the 30 is
        // not replaced by 0, and the H.264 entry is left out.
        QCOMPARE(got,
            (QStringList {
                "MJPG 1920x1080 30", "YUY2 1920x1080 5", "YUY2 640x480 30", "NV12 640x480 0" }));

        CameraInfo camera;
        camera.formats = formats;
        QCOMPARE(camera.pictureSizes(), (QList<QSize> { QSize(1920, 1080), QSize(640, 480) }));
        QCOMPARE(
            PickFormat(camera, QSize(1920, 1080)).pixelFormat, QStringLiteral("MJPG")); // faster
        // YUY2 at 30 wins over NV12, whose rate of 0 means none was stated.
        QCOMPARE(PickFormat(camera, QSize(640, 480)).pixelFormat, QStringLiteral("YUY2"));
        QVERIFY(PickFormat(camera, QSize(800, 600)).pixelFormat.isEmpty());
        QVERIFY(FormatsFromCapsText(QStringLiteral("not caps at all")).isEmpty());
    }

    void repacksPaddedRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stride");
        QTest::newRow("tight") << 5 << 20;
        // Five pixels of 4 bytes need 20, so a stride of 32 leaves 12 bytes of padding to skip in
        // each row.
        QTest::newRow("padded") << 5 << 32;
        QTest::newRow("one pixel, wide pad") << 1 << 64;
    }

    void repacksPaddedRows()
    {
        QFETCH(int, width);
        QFETCH(int, stride);
        const int height = 3;
        QByteArray data(stride * height, char(0x7f)); // padding must not reach the picture
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                uchar* px = reinterpret_cast<uchar*>(data.data()) + y * stride + x * 4;
                // Blue, green, red, then 255 is the byte order of Format_RGB32 on a little-endian
                // machine. Using column and row numbers as colours exposes a shifted pixel or row.
                px[0] = uchar(x); // blue
                px[1] = uchar(y); // green
                px[2] = 200; // red
                px[3] = 255;
            }
        FramePool pool;
        const QImage image
            = pool.repack(reinterpret_cast<const uchar*>(data.constData()), width, height, stride);
        QCOMPARE(image.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(200, y, x));
        // A stride one byte short of a full row has to give a null image; reading on would take
        // bytes from beyond the row.
        QVERIFY(pool.repack(reinterpret_cast<const uchar*>(data.constData()), width, height,
                        width * 4 - 1)
                    .isNull());
    }

    void poolReusesBuffersAndNeverChangesAHeldFrame()
    {
        const int width = 64, height = 48, stride = width * 4 + 16;
        QByteArray data(stride * height, 0);
        auto fill = [&](uchar value) { data.fill(char(value)); };
        auto frameOf = [&](FramePool& pool) {
            return pool.repack(
                reinterpret_cast<const uchar*>(data.constData()), width, height, stride);
        };

        FramePool pool(2);
        // A stream whose consumer keeps only the newest frame: two buffers take turns.
        QImage shown;
        // shown still holds the last buffer while the next frame is written, so one buffer is held
        // and one is free; the old one comes back on assignment.
        for (int i = 0; i < 50; ++i) {
            fill(uchar(i));
            shown = frameOf(pool);
            QCOMPARE(shown.size(), QSize(width, height));
            QCOMPARE(shown.format(), QImage::Format_RGB32);
            QCOMPARE(qBlue(shown.pixel(5, 5)), i);
        }
        QVERIFY2(pool.allocatedCount() <= 2, qPrintable(QString::number(pool.allocatedCount())));

        // A frame someone keeps is never written again, however many frames follow.
        fill(200);
        const QImage kept = frameOf(pool);
        const QImage copyOfKept = kept.copy();
        QImage alsoKept = kept; // a second holder of the same pixels
        // shown and kept hold a buffer each, so one more is needed here, which makes three; after
        // that shown alternates between the two that are not kept.
        for (int i = 0; i < 20; ++i) {
            fill(uchar(i));
            shown = frameOf(pool);
        }
        QCOMPARE(kept, copyOfKept);
        QCOMPARE(alsoKept, copyOfKept);
        QVERIFY(pool.allocatedCount() <= 3);

        // Another size replaces the spare buffers; frames may outlive their pool.
        QImage survivor;
        {
            FramePool small(2);
            // The data still holds 19 from the last fill. The stride of 272 bytes is far more than
            // the 32 that 8 pixels need, so the small picture is cut from the left of larger rows.
            survivor = small.repack(reinterpret_cast<const uchar*>(data.constData()), 8, 8, stride);
            QImage other
                = small.repack(reinterpret_cast<const uchar*>(data.constData()), 16, 4, stride);
            QCOMPARE(other.size(), QSize(16, 4));
        }
        QCOMPARE(survivor.size(), QSize(8, 8));
        QCOMPARE(qBlue(survivor.pixel(7, 7)), 19);
        QVERIFY(pool.repack(nullptr, width, height, stride).isNull());
        QVERIFY(pool.repack(reinterpret_cast<const uchar*>(data.constData()), width, height, 10)
                    .isNull());
    }

    // A closed stream keeps no frame buffers for the next open: what it allocated for a session of
    // large frames is freed when it closes.
    void closedStreamKeepsNoFrameBuffers()
    {
        CameraStream stream;
        // QVERIFY returns from the lambda alone, so a failure inside does not end the test; hence
        // the currentTestFailed() check before memory is measured.
        auto session = [&stream](QSize size) {
            QVERIFY(stream.open(syntheticCamera(), size));
            QTRY_VERIFY_WITH_TIMEOUT(stream.frameCount() >= 8, 30000);
            stream.close();
        };
        // A first session of small frames leaves what the stream's machinery keeps once loaded.
        session(QSize(640, 480));
        const qint64 before = ProcessMemory::AllocatedBytes();
        const QSize large(2592, 1944);
        session(large);
        if (QTest::currentTestFailed())
            return;
        const qint64 kept = ProcessMemory::AllocatedBytes() - before;
        const qint64 frameBytes = qint64(large.width()) * large.height() * 4;
        // A frame of 2592x1944 takes 20,155,392 bytes, about 19.2 MB, so the limit is about 9.6
        // MB: one buffer left behind fails, while small leftovers pass.
        QVERIFY2(kept < frameBytes / 2,
            qPrintable(QStringLiteral("%1 MB kept, a frame is %2 MB")
                           .arg(kept / 1048576.0, 0, 'f', 1)
                           .arg(frameBytes / 1048576.0, 0, 'f', 1)));
    }

    // A released pool keeps nothing: neither its spare buffers nor those of frames still held.
    void releasedPoolKeepsNoBuffer()
    {
        const QSize size(32, 16);
        FramePool pool(3);
        QImage first = pool.take(size);
        QImage second = pool.take(size);
        // second is still held, so dropping first gives one spare buffer.
        first = QImage();
        QCOMPARE(pool.spareCount(), 1);
        pool.release();
        QCOMPARE(pool.spareCount(), 0);
        second.fill(Qt::red);
        const QImage stillThere = second; // a frame held across the release keeps its pixels
        second = QImage();
        QCOMPARE(stillThere.pixel(3, 3), QColor(Qt::red).rgb());
        QCOMPARE(pool.spareCount(), 0);
        QImage third = pool.take(size); // the pool works on as before
        QCOMPARE(third.size(), size);
        // The count covers the buffers made so far and release() does not reset it: two before and
        // one after make 3.
        QCOMPARE(pool.allocatedCount(), 3);
        third = QImage();
        QCOMPARE(pool.spareCount(), 1);
    }
};

QTEST_MAIN(TestCameraStream)
#include "tst_camerastream.moc"
