#include "Camera.h"
#include "CameraPrivate.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cmath>

namespace {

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
    const double pageW = qMin(h * 0.86 / 1.4142, w * 0.9);
    const int from = int(w / 2.0 - pageW * 0.3), to = int(w / 2.0 + pageW * 0.3);
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    int n = 0;
    for (int x = from; x <= to; ++x) {
        for (int y = 0; y < h; ++y) {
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

    void cleanup() { qunsetenv("ZELVO_SYNTHETIC_SKEW"); }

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
        QVERIFY(started.wait(3000) || started.count() == 1);
        QTRY_VERIFY(stream.frameCount() >= 3);
        const QImage frame = stream.latestFrame();
        stream.close();
        QCOMPARE(frame.size(), expected);
        QCOMPARE(frame.format(), QImage::Format_RGB32);
        QCOMPARE(callbackSize, expected);
        QVERIFY(onOtherThread);
        // Colours came through the conversion the right way round: a white page on a dark desk.
        const QRgb corner = frame.pixel(2, 2);
        QVERIFY(qGray(corner) < 70);
        QCOMPARE(qRed(corner), 40);
        QCOMPARE(qBlue(corner), 46);
        const QRgb margin = frame.pixel(expected.width() / 2, int(expected.height() * 0.09));
        QVERIFY(qGray(margin) > 240);
        const int after = callbacks;
        QTest::qWait(80);
        QCOMPARE(int(callbacks), after); // nothing runs after close()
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
        QCOMPARE(got,
            (QStringList {
                "MJPG 1920x1080 30", "YUY2 1920x1080 5", "YUY2 640x480 30", "NV12 640x480 0" }));

        CameraInfo camera;
        camera.formats = formats;
        QCOMPARE(camera.pictureSizes(), (QList<QSize> { QSize(1920, 1080), QSize(640, 480) }));
        QCOMPARE(
            PickFormat(camera, QSize(1920, 1080)).pixelFormat, QStringLiteral("MJPG")); // faster
        QCOMPARE(PickFormat(camera, QSize(640, 480)).pixelFormat, QStringLiteral("YUY2"));
        QVERIFY(PickFormat(camera, QSize(800, 600)).pixelFormat.isEmpty());
        QVERIFY(FormatsFromCapsText(QStringLiteral("not caps at all")).isEmpty());
    }

    void repacksPaddedRows_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stride");
        QTest::newRow("tight") << 5 << 20;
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
                px[0] = uchar(x); // blue
                px[1] = uchar(y); // green
                px[2] = 200; // red
                px[3] = 255;
            }
        const QImage image
            = RepackRows(reinterpret_cast<const uchar*>(data.constData()), width, height, stride);
        QCOMPARE(image.size(), QSize(width, height));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                QCOMPARE(image.pixel(x, y), qRgb(200, y, x));
        QVERIFY(RepackRows(
            reinterpret_cast<const uchar*>(data.constData()), width, height, width * 4 - 1)
                    .isNull());
    }
};

QTEST_MAIN(TestCameraStream)
#include "tst_camerastream.moc"
