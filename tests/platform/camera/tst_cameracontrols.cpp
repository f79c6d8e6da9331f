/*
 * Exercises the picture controls of a synthetic camera and the conversion between exposure steps,
 * in powers of two seconds, and units of 100 microseconds. The control tests go through
 * CameraControls objects, while the settings live in the camera itself, so one object can write
 * and another read. initTestCase() switches the synthetic camera on and plugs it in, which those
 * tests depend on. The unit tests call free functions and need no camera.
 */
#include "Camera.h"
#include "CameraPrivate.h"

#include <QTest>

// Picture controls: the synthetic camera keeps what it is given; exposure units convert.
class TestCameraControls : public QObject {
    Q_OBJECT

private:
    // value(0) gives a default CameraInfo when nothing is plugged in, so an empty list fails
    // isValid() in initTestCase() instead of indexing out of range.
    static CameraInfo camera() { return SyntheticCamera::plugged().value(0); }

private slots:
    void initTestCase()
    {
        qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
        SyntheticCamera::Plug();
        QVERIFY(camera().isValid());
    }

    void storesAndReturnsValues_data()
    {
        QTest::addColumn<CameraControl>("control");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("brightness") << CameraControl::Brightness << 77 << 77;
        QTest::newRow("contrast") << CameraControl::Contrast << 200 << 200;
        QTest::newRow("saturation clamped") << CameraControl::Saturation << 999 << 255;
        QTest::newRow("sharpness") << CameraControl::Sharpness << 5 << 5;
        QTest::newRow("exposure") << CameraControl::Exposure << -5 << -5;
        QTest::newRow("exposure clamped") << CameraControl::Exposure << 3 << -1;
    }

    void storesAndReturnsValues()
    {
        QFETCH(CameraControl, control);
        QFETCH(int, value);
        QFETCH(int, expected);
        CameraControls controls(camera());
        CameraControlRange range;
        QVERIFY(controls.range(control, &range));
        QVERIFY(range.minimum < range.maximum);
        QVERIFY(range.defaultValue >= range.minimum && range.defaultValue <= range.maximum);
        QVERIFY(controls.setValue(control, value));
        // A start value that no row expects, so a value() that returned true without writing would
        // fail the comparison.
        int read = 12345;
        // A second object on the same camera sees the camera's state, not its own copy.
        QVERIFY(CameraControls(camera()).value(control, &read));
        QCOMPARE(read, expected);
    }

    void manualExposureSwitchesAutomaticOff()
    {
        CameraControls controls(camera());
        CameraControlRange range;
        QVERIFY(controls.range(CameraControl::Exposure, &range));
        QVERIFY(range.hasAuto);
        // Automatic is switched on and read back first, so the off state below comes from setting
        // a manual exposure.
        QVERIFY(controls.setAutoExposure(true));
        bool on = false;
        QVERIFY(controls.isAutoExposure(&on));
        QVERIFY(on);
        QVERIFY(controls.setValue(CameraControl::Exposure, -7));
        QVERIFY(controls.isAutoExposure(&on));
        QVERIFY(!on);
    }

    void replugRestoresDefaults()
    {
        // The same object is used before and after the replug, so it has to work with the camera
        // that came back.
        CameraControls controls(camera());
        QVERIFY(controls.setValue(CameraControl::Brightness, 3));
        SyntheticCamera::Unplug();
        QVERIFY(SyntheticCamera::Plug());
        int v = 0;
        CameraControlRange range;
        QVERIFY(controls.value(CameraControl::Brightness, &v));
        QVERIFY(controls.range(CameraControl::Brightness, &range));
        QCOMPARE(v, range.defaultValue);
    }

    void cameraWithoutNodeHasNoControls()
    {
        CameraInfo missing;
        missing.id = QStringLiteral("/dev/video-none");
        missing.devicePath = missing.id;
        CameraControls controls(missing);
        CameraControlRange range;
        int v = 0;
        bool on = false;
        QVERIFY(!controls.range(CameraControl::Brightness, &range));
        QVERIFY(!controls.value(CameraControl::Exposure, &v));
        QVERIFY(!controls.setValue(CameraControl::Contrast, 1));
        QVERIFY(!controls.isAutoExposure(&on));
        QVERIFY(!controls.setAutoExposure(true));
    }

    void exposureUnits_data()
    {
        QTest::addColumn<int>("log2Seconds");
        QTest::addColumn<int>("units"); // 100 microseconds
        QTest::newRow("1/64 s") << -6 << 156;
        // 2^-13 s is 1.22 units, which becomes 1. One unit is log2(0.0001), about -13.3, so the
        // way back has to round to reach -13.
        QTest::newRow("1/8192 s") << -13 << 1;
        QTest::newRow("1/2 s") << -1 << 5000;
        QTest::newRow("1 s") << 0 << 10000;
    }

    void exposureUnits()
    {
        QFETCH(int, log2Seconds);
        QFETCH(int, units);
        QCOMPARE(ExposureV4l2FromLog2(log2Seconds), units);
        QCOMPARE(ExposureLog2FromV4l2(units), log2Seconds);
    }

    void exposureRanges_data()
    {
        QTest::addColumn<int>("minUnits");
        QTest::addColumn<int>("maxUnits");
        QTest::addColumn<int>("minLog2");
        QTest::addColumn<int>("maxLog2");
        // The limits round inwards to whole steps the device accepts: 3 units is log2(0.0003),
        // about -11.7, and goes up to -11; 2047 units is about -2.3 and goes down to -3.
        QTest::newRow("usual webcam") << 3 << 2047 << -11 << -3;
        QTest::newRow("zero minimum") << 0 << 10000 << -13 << 0;
        QTest::newRow("within one step") << 300 << 400 << -5 << -5;
        // 400 units is about -4.6 and 500 about -4.3, so rounding inwards would give -4 and -5, a
        // minimum above the maximum. Both ends are expected at -4 instead.
        QTest::newRow("narrower than a step") << 400 << 500 << -4 << -4;
    }

    void exposureRanges()
    {
        QFETCH(int, minUnits);
        QFETCH(int, maxUnits);
        QFETCH(int, minLog2);
        QFETCH(int, maxLog2);
        int lo = 0, hi = 0;
        ExposureRangeFromV4l2(minUnits, maxUnits, &lo, &hi);
        QCOMPARE(lo, minLog2);
        QCOMPARE(hi, maxLog2);
    }
};

QTEST_GUILESS_MAIN(TestCameraControls)
#include "tst_cameracontrols.moc"
