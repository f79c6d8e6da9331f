/*
 * Checks the camera list a CameraMonitor keeps and the signals it sends when a synthetic camera is
 * plugged in or unplugged. Tests change the camera through static SyntheticCamera calls, then run
 * the event loop, because arrivals and removals are delivered there and not inside the call. The
 * plugged state outlives a test function, so init() puts the camera back before each one.
 */
#include "Camera.h"

#include <QSignalSpy>
#include <QTest>

// Device list and hot-plug, with the synthetic camera standing in for a USB camera.
class TestCameraMonitor : public QObject {
    Q_OBJECT

private:
    static bool contains(const CameraMonitor& m, const QString& id)
    {
        return m.camera(id).isValid();
    }
    const QString defaultId = QStringLiteral("synthetic:1d6b:fa01");
    const QString secondId = QStringLiteral("synthetic:1d6b:fb01");

private slots:
    void initTestCase() { qputenv("ZELVO_SYNTHETIC_CAMERA", "1"); }

    // Events left from the previous test are run here, before a new monitor starts, so they do not
    // count in the next test. The result of Unplug() is ignored because nothing is plugged in on
    // the first run.
    void init()
    {
        SyntheticCamera::Unplug();
        SyntheticCamera::Plug();
        QCoreApplication::processEvents();
    }

    void listsSyntheticCameraWithItsIds()
    {
        CameraMonitor monitor;
        QSignalSpy added(&monitor, &CameraMonitor::cameraAdded);
        QVERIFY(monitor.start());
        const CameraInfo camera = monitor.camera(defaultId);
        QVERIFY(camera.isValid());
        QVERIFY(camera.isSynthetic);
        QCOMPARE(camera.vendorId, quint16(0x1d6b));
        QCOMPARE(camera.productId, quint16(0xfa01));
        // The programs read the ids at fixed places of the device path.
        QCOMPARE(camera.displayName().mid(24, 4), QStringLiteral("1d6b"));
        // The vendor id sits at 24 to 27 and the product id at 33 to 36, so the text before and
        // between them must keep its length.
        QCOMPARE(camera.displayName().mid(33, 4), QStringLiteral("fa01"));
        QVERIFY(camera.pictureSizes().contains(QSize(1920, 1080)));
        QCOMPARE(camera.pictureSizes().first(), QSize(2592, 1944));
        // Cameras present at start are in the list, not reported again later.
        QTest::qWait(50);
        QCOMPARE(added.count(), 0);
    }

    void unplugReportsRemovalAndPlugArrival()
    {
        CameraMonitor monitor;
        QVERIFY(monitor.start());
        QSignalSpy added(&monitor, &CameraMonitor::cameraAdded);
        QSignalSpy removed(&monitor, &CameraMonitor::cameraRemoved);

        QVERIFY(SyntheticCamera::Unplug(SyntheticCamera::VendorId, SyntheticCamera::ProductId));
        QCOMPARE(removed.count(), 0); // delivered through the event loop, like a real unplug
        QVERIFY(removed.wait(2000));
        QCOMPARE(removed.first().first().value<CameraInfo>().id, defaultId);
        QVERIFY(!contains(monitor, defaultId));
        QVERIFY(!SyntheticCamera::Unplug(SyntheticCamera::VendorId, SyntheticCamera::ProductId));

        QVERIFY(SyntheticCamera::Plug());
        QVERIFY(added.wait(2000));
        QCOMPARE(added.first().first().value<CameraInfo>().productId, SyntheticCamera::ProductId);
        QVERIFY(contains(monitor, defaultId));
        QVERIFY(!SyntheticCamera::Plug()); // already there
    }

    void arrivalOrderAndEveryMonitorHears()
    {
        CameraMonitor first, second;
        QVERIFY(first.start());
        QVERIFY(second.start());
        QSignalSpy addedFirst(&first, &CameraMonitor::cameraAdded);
        QSignalSpy addedSecond(&second, &CameraMonitor::cameraAdded);
        QVERIFY(SyntheticCamera::Plug(SyntheticCamera::VendorId, SyntheticCamera::SecondProductId));
        QVERIFY(addedFirst.wait(2000));
        // The second monitor may have been told during the wait for the first, so this polls the
        // count; a wait() could miss a signal already sent.
        QTRY_COMPARE(addedSecond.count(), 1);
        QList<QString> ids;
        // Real cameras on the test machine are skipped, and the two synthetic ones must come in
        // the order they were plugged in.
        for (const CameraInfo& c : first.cameras())
            if (c.isSynthetic)
                ids << c.id;
        QCOMPARE(ids, (QList<QString> { defaultId, secondId }));
    }

    void stoppedMonitorHearsNothing()
    {
        CameraMonitor monitor;
        QVERIFY(monitor.start());
        monitor.stop();
        QSignalSpy removed(&monitor, &CameraMonitor::cameraRemoved);
        SyntheticCamera::Unplug();
        QTest::qWait(50);
        QCOMPARE(removed.count(), 0);
        QVERIFY(monitor.cameras().isEmpty());
    }

    void disabledWithoutTheVariable()
    {
        // init() plugged the camera in while the variable was 1, so the monitor must hide one that
        // is already there, and Plug() must refuse a new one.
        qputenv("ZELVO_SYNTHETIC_CAMERA", "0");
        CameraMonitor monitor;
        QVERIFY(monitor.start());
        QVERIFY(!contains(monitor, defaultId));
        QVERIFY(
            !SyntheticCamera::Plug(SyntheticCamera::VendorId, SyntheticCamera::SecondProductId));
        qputenv("ZELVO_SYNTHETIC_CAMERA", "1");
    }
};

QTEST_GUILESS_MAIN(TestCameraMonitor)
#include "tst_cameramonitor.moc"
