// Cameras and live video of the device library, with the synthetic camera
// (ZELVO_SYNTHETIC_CAMERA=1).

#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"
#include "ZelvoTestHelpers.h"

#include <QTemporaryDir>
#include <QThread>
#include <QWidget>
#include <QtTest>

#include <cmath>

namespace {

// Drives the device library through its C interface: starting it, plugging and unplugging cameras,
// opening videos, showing them in a view, deskewing and shutting down. The library answers through
// plain callbacks, which record into the globals below; a test resets the ones it needs, acts, and
// lets the event loop run until the expected record arrives. The tests depend on their declared
// order, because the first one starts the devices for those after it and the last one shuts them
// down. Handles must be given back by each test, as later ones compare the live count with the
// count at the start.
constexpr unsigned short Vendor = 0x1d6b;
constexpr unsigned short Product = 0xfa01;
constexpr unsigned short SecondProduct = 0xfb01;

struct DeviceEvent {
    int deviceClass, index, event;
    // Whether the callback ran on the application's main thread, noted at the moment of the call
    // because it cannot be found out afterwards.
    bool onGuiThread;
};
QList<DeviceEvent> deviceEvents;
// The user pointer is ignored, so the devices may be started with any value for it, as the last
// test does with a null pointer.
void onDevice(int deviceClass, int index, int event, void* user)
{
    Q_UNUSED(user)
    deviceEvents.append({ deviceClass, index, event, QThread::currentThread() == qApp->thread() });
}

// Counts ready events across videos, so a test sets it to 0 before opening the video it wants to
// wait for.
int readyCount = 0;
bool readyOnGuiThread = false;
void* readyUser = nullptr;
// Other video events are passed over, so readyCount stays exact even if the library reports more
// than readiness.
void onVideo(ZelvoHandle, int event, void* user)
{
    if (event == ZelvoVideoReady) {
        ++readyCount;
        readyOnGuiThread = QThread::currentThread() == qApp->thread();
        readyUser = user;
    }
}

int lostCount = 0;
void onLost(ZelvoHandle, void*) { ++lostCount; }

int viewShowing = 0;
// Counts the one combination that viewSelectionIsInFrameCoordinates waits for, event 1 with state
// 1; other reports from the view leave the count alone.
void onView(ZelvoHandle, int event, ZelvoHandle, int state, void*)
{
    if (event == 1 && state == 1)
        ++viewShowing;
}

} // namespace

class TestZelvoDevices : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void camerasPresentAreReportedInsideInitDevs();
    void displayNameCarriesTheUsbIds();
    void deviceDescribesTheCamera();
    void plugAndUnplugAreReported();
    void videoDeliversFramesOfTheChosenSize();
    void silentCameraIsReportedLostNeverReady();
    void viewSelectionIsInFrameCoordinates();
    void deskewStraightensASkewedPage();
    void unplugStopsTheVideo();
    void deinitForgetsTheCameras();

private:
    ZelvoHandle openVideo(ZelvoHandle device, QSize size);
    QTemporaryDir dir;
    // Live handles before any device was started; the count has to be back at this value once a
    // test has released what it made.
    int handlesAtStart = 0;
};

void TestZelvoDevices::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so nothing runs without the synthetic
    // camera.
    QVERIFY(qEnvironmentVariableIntValue("ZELVO_SYNTHETIC_CAMERA") == 1);
    handlesAtStart = ZelvoTest_LiveHandleCount();
}

// The last test starts the devices once more, and this shuts them down again.
void TestZelvoDevices::cleanupTestCase() { ZelvoGlobal_DeinitDevs(); }

void TestZelvoDevices::camerasPresentAreReportedInsideInitDevs()
{
    deviceEvents.clear();
    const int found = ZelvoGlobal_InitDevs(onDevice, this);
    QVERIFY(found >= 1);
    // Reported before InitDevs returned: no event loop has run.
    QCOMPARE(deviceEvents.size(), found);
    // Class 1 is the camera class in the calls that follow, index 0 the first camera, and event 1
    // an arrival; a departure comes as event 2.
    QCOMPARE(deviceEvents[0].deviceClass, 1);
    QCOMPARE(deviceEvents[0].index, 0);
    QCOMPARE(deviceEvents[0].event, 1);
    QVERIFY(deviceEvents[0].onGuiThread);
}

void TestZelvoDevices::displayNameCarriesTheUsbIds()
{
    const char16_t* name = ZelvoGlobal_GetDisplayName(1, 0);
    QVERIFY(name);
    const QString text = QString::fromUtf16(name);
    // Positions count from 0, so the vendor sits at 24 to 27 in four lower-case hexadecimal
    // digits. Moving either field breaks readers that cut the name at fixed places.
    QCOMPARE(text.mid(24, 4), QStringLiteral("1d6b"));
    QCOMPARE(text.mid(33, 4), QStringLiteral("fa01")); // what the print tool reads, 33 to 36
    QVERIFY(!ZelvoGlobal_GetDisplayName(1, 99));
    QVERIFY(!ZelvoGlobal_GetDisplayName(2, 0));
}

void TestZelvoDevices::deviceDescribesTheCamera()
{
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    QVERIFY(device);
    QCOMPARE(ZelvoDevice_GetZelvoType(device), 1); // listed in cameras.ini
    QVERIFY(ZelvoDevice_GetSubtype(device) & (ZelvoSubtypeUncompressed | ZelvoSubtypeCompressed));
    // The caller owns this string and gives it back through ZelvoGlobal_DestroyString, not through
    // free or delete.
    char16_t* friendly = ZelvoDevice_GetFriendlyName(device);
    QVERIFY(friendly && friendly[0]);
    QCOMPARE(ZelvoGlobal_DestroyString(friendly), 1);
    QCOMPARE(ZelvoGlobal_DestroyString(friendly), 0); // not twice
    char16_t foreign[2] = { u'x', 0 };
    // A pointer the library did not hand out is refused with 0 instead of being freed; here it
    // points to the stack.
    QCOMPARE(ZelvoGlobal_DestroyString(foreign), 0);
    QCOMPARE(ZelvoGlobal_CreateDevice(2, 0), ZelvoHandle(0));
    QCOMPARE(ZelvoGlobal_CreateDevice(1, 50), ZelvoHandle(0));
    QCOMPARE(ZelvoDevice_Release(device), 1);
}

void TestZelvoDevices::plugAndUnplugAreReported()
{
    deviceEvents.clear();
    QVERIFY(ZelvoTest_PlugCamera(Vendor, SecondProduct));
    // The report needs the event loop, which first runs inside the QTRY_COMPARE below.
    QVERIFY(deviceEvents.isEmpty()); // never inside the causing call
    QTRY_COMPARE(deviceEvents.size(), 1);
    QCOMPARE(deviceEvents[0].event, 1);
    const int index = deviceEvents[0].index;
    // Index 0 still belongs to the camera found at the start, so the second one must get another.
    QVERIFY(index >= 1);
    QVERIFY(deviceEvents[0].onGuiThread);
    QCOMPARE(QString::fromUtf16(ZelvoGlobal_GetDisplayName(1, index)).mid(33, 4), QStringLiteral("fb01"));

    QVERIFY(ZelvoTest_UnplugCamera(Vendor, SecondProduct));
    QTRY_COMPARE(deviceEvents.size(), 2);
    QCOMPARE(deviceEvents[1].event, 2);
    QCOMPARE(deviceEvents[1].index, index);
    // The index stops answering once its camera is gone.
    QVERIFY(!ZelvoGlobal_GetDisplayName(1, index));
}

// Opens a video with the callbacks above and this object as their user pointer. The size goes over
// as its place in the list, so 640 x 480 becomes 5 and 2592 x 1944 becomes 0. A size that is not
// listed would go over as -1.
ZelvoHandle TestZelvoDevices::openVideo(ZelvoHandle device, QSize size)
{
    // Index of the size among the mode's sizes, largest first, as CreateVideo counts them.
    const QList<QSize> sizes = { { 2592, 1944 }, { 2048, 1536 }, { 1920, 1080 }, { 1600, 1200 },
        { 1280, 720 }, { 640, 480 } };
    // Mode 2 is taken when the device's subtype has bit 2 set, mode 1 otherwise, so the request
    // matches what the camera offers.
    const int mode = (ZelvoDevice_GetSubtype(device) & 2) ? 2 : 1;
    return ZelvoDevice_CreateVideo(device, int(sizes.indexOf(size)), mode, onVideo, this, onLost,
        this, 0, 2);
}

void TestZelvoDevices::videoDeliversFramesOfTheChosenSize()
{
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    readyCount = 0;
    const ZelvoHandle video = openVideo(device, QSize(640, 480));
    QVERIFY(video);
    QCOMPARE(readyCount, 0); // "video ready" is queued, never inside the create call
    QTRY_COMPARE(readyCount, 1);
    QVERIFY(readyOnGuiThread);
    // QCOMPARE wants the same type on both sides, hence the cast.
    QCOMPARE(readyUser, static_cast<void*>(this));
    QCOMPARE(ZelvoVideo_GetWidth(video), 640);
    QCOMPARE(ZelvoVideo_GetHeight(video), 480);
    const ZelvoHandle frame = ZelvoVideo_CreateImage(video, 0, 0);
    QVERIFY(frame);
    QCOMPARE(ZelvoImage_GetWidth(frame), 640);
    QCOMPARE(ZelvoImage_GetHeight(frame), 480);
    // The current frame is the camera's page: bright paper in the middle, dark table at the edge.
    const QImage pixels = Pixels(frame, dir.path());
    // Counts over a square of 100 x 100 pixels around the middle (320, 240). More than half of its
    // 10000 pixels must be bright, which leaves room for dark print on the page.
    int bright = 0;
    for (int y = 190; y < 290; ++y)
        for (int x = 270; x < 370; ++x)
            bright += qGray(pixels.pixel(x, y)) > 150;
    QVERIFY(bright > 5000);
    QVERIFY(qGray(pixels.pixel(2, 2)) < 100);
    ZelvoImage_Release(frame);

    const ZelvoHandle sameDevice = ZelvoVideo_GetDevice(video);
    // The same camera comes back under a handle of its own, which has to be released separately
    // from the first.
    QVERIFY(sameDevice && sameDevice != device);
    QCOMPARE(ZelvoDevice_GetZelvoType(sameDevice), 1);
    QCOMPARE(ZelvoDevice_Release(sameDevice), 1);
    QCOMPARE(ZelvoVideo_DisableDelBkColor(video), 1);
    // There is no size with index 99. The refusal must not leave a handle behind either, which the
    // count at the end would show.
    QCOMPARE(ZelvoDevice_CreateVideo(device, 99, 1, onVideo, this, onLost, this, 0, 2), ZelvoHandle(0));

    QCOMPARE(ZelvoVideo_Release(video), 1);
    QCOMPARE(ZelvoDevice_Release(device), 1);
    QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
}

void TestZelvoDevices::silentCameraIsReportedLostNeverReady()
{
    // Set before the video is opened: the first frame would come after 60 seconds, far beyond the
    // limit of 300 set next, so the limit runs out first.
    qputenv("ZELVO_SYNTHETIC_START_MS", "60000"); // plugged, but never sends a frame
    ZelvoTest_SetVideoStartLimit(300);
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    readyCount = 0;
    lostCount = 0;
    const ZelvoHandle video = openVideo(device, QSize(2592, 1944));
    QVERIFY(video);
    QCOMPARE(lostCount, 0); // never inside the create call
    QTRY_COMPARE(lostCount, 1);
    // Leaves time for a second loss report or a late ready event, which the two checks below would
    // catch.
    QTest::qWait(100);
    QCOMPARE(readyCount, 0);
    QCOMPARE(lostCount, 1);
    QVERIFY(!ZelvoVideo_CreateImage(video, 0, 0)); // no frame to take
    QCOMPARE(ZelvoVideo_Release(video), 1);
    QCOMPARE(ZelvoDevice_Release(device), 1);
    ZelvoTest_SetVideoStartLimit(0);
    // The environment belongs to the whole process, so the next tests would get the silent camera
    // too if this stayed set.
    qunsetenv("ZELVO_SYNTHETIC_START_MS");
}

void TestZelvoDevices::viewSelectionIsInFrameCoordinates()
{
    QWidget host;
    host.resize(800, 600);
    host.show();
    const ZelvoHandle view = ZelvoGlobal_CreateView(&host, 0, 0);
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    const ZelvoHandle video = openVideo(device, QSize(640, 480));
    viewShowing = 0;
    QCOMPARE(ZelvoView_SelectVideo(view, video, onView, this), 1);
    // Waits until the view reports the video as showing before the still takes its place.
    QTRY_COMPARE(viewShowing, 1);

    // A preview picture enlarged by 1.038: the selection still counts in frame pixels.
    const ZelvoHandle still = ZelvoGlobal_CreateImage(664, 498, 3);
    QCOMPARE(ZelvoView_SelectImage(view, still), 1);
    const ZelvoHandle wanted = ZelvoGlobal_CreateRect(64, 48, 320, 240);
    QCOMPARE(ZelvoView_SetSelectedRect(view, wanted), 1);
    const ZelvoHandle got = ZelvoView_GetSelectedRect(view);
    QVERIFY(got);
    QCOMPARE(ZelvoRect_GetLeft(got), 64);
    QCOMPARE(ZelvoRect_GetTop(got), 48);
    QCOMPARE(ZelvoRect_GetWidth(got), 320);
    QCOMPARE(ZelvoRect_GetHeight(got), 240);
    for (ZelvoHandle r : { wanted, got })
        ZelvoRect_Release(r);

    // The view keeps what it shows alive: releasing the caller's handles is safe.
    ZelvoImage_Release(still);
    ZelvoVideo_Release(video);
    ZelvoDevice_Release(device);
    // Lets work queued by the releases run first, so that the grab below paints after it.
    QTest::qWait(50);
    QVERIFY(ZelvoTest_Widget(view)->grab().width() > 0);
    QCOMPARE(ZelvoView_Release(view), 1);
}

void TestZelvoDevices::deskewStraightensASkewedPage()
{
    // Has to be set before the video is opened, so that its pages lie 5 degrees askew.
    qputenv("ZELVO_SYNTHETIC_SKEW", "5");
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    readyCount = 0;
    const ZelvoHandle video = openVideo(device, QSize(1280, 720));
    QVERIFY(video);
    QTRY_COMPARE(readyCount, 1);

    ZelvoHandle frame = ZelvoVideo_CreateImage(video, 0, 0);
    const double before = MeasuredSkew(Pixels(frame, dir.path()));
    ZelvoImage_Release(frame);
    // Proves that the skew is there before it is corrected. The sign does not matter; the size
    // must lie between 4.4 and 5.6 degrees.
    QVERIFY2(std::abs(std::abs(before) - 5.0) < 0.6, qPrintable(QString::number(before)));

    QCOMPARE(ZelvoVideo_EnableDeskew(video, 1), 1);
    // Wait for a frame worked with deskew on: it is cut to the page, so smaller than the camera's.
    QTRY_VERIFY(ZelvoVideo_GetWidth(video) < 1280);
    QTest::qWait(300);
    frame = ZelvoVideo_CreateImage(video, 0, 0);
    QVERIFY(frame);
    const double after = MeasuredSkew(Pixels(frame, dir.path()));
    ZelvoImage_Release(frame);
    QVERIFY2(std::abs(after) < 0.5, qPrintable(QString::number(after)));

    QCOMPARE(ZelvoVideo_DisableDeskew(video), 1);
    // The full width returns once frames are no longer cut to the page.
    QTRY_COMPARE(ZelvoVideo_GetWidth(video), 1280);
    ZelvoVideo_Release(video);
    ZelvoDevice_Release(device);
    qunsetenv("ZELVO_SYNTHETIC_SKEW");
}

void TestZelvoDevices::unplugStopsTheVideo()
{
    const ZelvoHandle device = ZelvoGlobal_CreateDevice(1, 0);
    readyCount = 0;
    lostCount = 0;
    const ZelvoHandle video = openVideo(device, QSize(640, 480));
    QTRY_COMPARE(readyCount, 1);
    // Drops earlier records, so that the unplugging is event 0 and the later plugging event 1.
    deviceEvents.clear();
    QVERIFY(ZelvoTest_UnplugCamera(Vendor, Product));
    QTRY_COMPARE(deviceEvents.size(), 1);
    QCOMPARE(deviceEvents[0].event, 2);
    QCOMPARE(deviceEvents[0].index, 0);
    QTRY_COMPARE(lostCount, 1);
    // The device handle stays usable (its camera is gone): no video can be made on it now.
    QCOMPARE(ZelvoDevice_GetZelvoType(device), 1);
    QCOMPARE(ZelvoDevice_CreateVideo(device, 0, 1, nullptr, nullptr, nullptr, nullptr, 0, 2), ZelvoHandle(0));
    QCOMPARE(ZelvoVideo_Release(video), 1);

    // Plugged in again: reported, and a video opens once more.
    QVERIFY(ZelvoTest_PlugCamera(Vendor, Product));
    QTRY_COMPARE(deviceEvents.size(), 2);
    QCOMPARE(deviceEvents[1].event, 1);
    // Uses the index from the report, because the camera need not come back at its former one.
    const ZelvoHandle again = ZelvoGlobal_CreateDevice(1, deviceEvents[1].index);
    readyCount = 0;
    const ZelvoHandle video2 = openVideo(again, QSize(640, 480));
    QVERIFY(video2);
    QTRY_COMPARE(readyCount, 1);
    ZelvoVideo_Release(video2);
    ZelvoDevice_Release(again);
    // The handle from before the unplugging still counts as live until this release, and the next
    // test compares the count.
    ZelvoDevice_Release(device);
}

void TestZelvoDevices::deinitForgetsTheCameras()
{
    QCOMPARE(ZelvoGlobal_DeinitDevs(), 1);
    QCOMPARE(ZelvoGlobal_CreateDevice(1, 0), ZelvoHandle(0));
    QVERIFY(!ZelvoGlobal_GetDisplayName(1, 0));
    // Holds only if the tests before released their handles; shutting the devices down does not
    // excuse a forgotten one.
    QCOMPARE(ZelvoTest_LiveHandleCount(), handlesAtStart);
    // A new start reports the camera again.
    deviceEvents.clear();
    QVERIFY(ZelvoGlobal_InitDevs(onDevice, nullptr) >= 1);
    QVERIFY(!deviceEvents.isEmpty());
}

QTEST_MAIN(TestZelvoDevices)
#include "tst_zelvodll_devices.moc"
