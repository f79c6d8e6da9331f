// Every operation of the device library given 0, a released handle or a handle of another family:
// refused with 0 (or null), nothing changed, no crash. Run under the sanitizers as well.

#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"
#include "ZelvoTestHelpers.h"

#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <functional>

using Operation = std::function<bool(ZelvoHandle)>; // true when the call refused the handle

namespace {
// The callbacks do nothing. They stand in for valid function pointers, so that in a refused call
// the handle is the only argument that can be the cause.
void noDevice(int, int, int, void*) { }
void noVideo(ZelvoHandle, int, void*) { }
void noLost(ZelvoHandle, void*) { }
void noView(ZelvoHandle, int, ZelvoHandle, int, void*) { }
void noSelection(ZelvoHandle, int, int, void*) { }
}

// Each refusal is checked from two sides: the value the call returns, and the state of the live
// objects next to it. Those objects are shared by all the tests, so a test has to leave them as it
// found them: later checks rely on the image being 20 wide, the rect 5 wide and the list empty.
class TestZelvoMisuse : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs initTestCase first and cleanupTestCase last, and calls a slot ending in _data
    // before the test it is named after, to fill in that test's rows.
    void initTestCase();
    void cleanupTestCase();
    void refused_data();
    void refused();
    void releasedTwice_data();
    void releasedTwice();
    void goodArgumentsOfTheWrongFamilyAreRefused();
    void hostDestroyedFirst();

private:
    // Live objects of every family, kept for the whole test; the bad handles are made next to them.
    QWidget viewHost, stripHost;
    // Starting from 0 matters when initTestCase stops early: cleanupTestCase still runs, and then
    // passes 0 for whatever was not created, which the release functions refuse.
    ZelvoHandle image = 0, rect = 0, list = 0, view = 0, strip = 0, device = 0;
    // Gives the calls that take a path a folder of their own, deleted together with the test
    // object.
    QTemporaryDir dir;
};

void TestZelvoMisuse::initTestCase()
{
    // At least one device has to be found, because the device and video handles used below are
    // created from it.
    QVERIFY(ZelvoGlobal_InitDevs(noDevice, nullptr) >= 1);
    // The sizes 20 and 5 are compared again after the refused calls. A resize to 10 x 10 that went
    // through by mistake, for example, would show up as a width of 10.
    image = ZelvoGlobal_CreateImage(20, 20, 3);
    rect = ZelvoGlobal_CreateRect(0, 0, 5, 5);
    list = ZelvoGlobal_CreateImageList();
    view = ZelvoGlobal_CreateView(&viewHost, 0, 0);
    strip = ZelvoGlobal_CreateThumbnail(&stripHost, 0, 1);
    device = ZelvoGlobal_CreateDevice(1, 0);
    // A handle of 0 means the creation failed. Going on with one would turn the tests that need a
    // live object into repeats of the zero case.
    QVERIFY(image && rect && list && view && strip && device);
}

void TestZelvoMisuse::cleanupTestCase()
{
    // The view and the strip are released here while their host widgets, members of this object,
    // still exist. The opposite order has its own test, hostDestroyedFirst().
    ZelvoImage_Release(image);
    ZelvoRect_Release(rect);
    ZelvoImageList_Release(list);
    ZelvoView_Release(view);
    ZelvoThumbnail_Release(strip);
    ZelvoDevice_Release(device);
    ZelvoGlobal_DeinitDevs();
    // This covers the whole run: a handle that any test created and did not release, also because
    // a failed check made it return early, leaves the count above 0.
    QCOMPARE(ZelvoTest_LiveHandleCount(), 0);
}

// The operations of each family, each taking the handle under test where the family's handle goes
// and good values everywhere else.
static QList<QPair<QString, Operation>> operations(ZelvoHandle image, ZelvoHandle rect,
    ZelvoHandle list, ZelvoHandle view, const QString& folder)
{
    // The text before the first underscore of each name must be a family known to
    // releasedHandle(), since refused() cuts it out to choose the bad handle. The full name must
    // be unique, as it is also the key by which refused() finds the operation again. The lambdas
    // capture the path and the handles by value, so the table stays usable after this function
    // returns.
    const QString path = folder + QStringLiteral("/out.png");
    return {
        { "Device_GetZelvoType", [](ZelvoHandle h) { return ZelvoDevice_GetZelvoType(h) == 0; } },
        { "Device_GetFriendlyName", [](ZelvoHandle h) { return ZelvoDevice_GetFriendlyName(h) == nullptr; } },
        { "Device_GetSubtype", [](ZelvoHandle h) { return ZelvoDevice_GetSubtype(h) == 0; } },
        { "Device_CreateVideo", [](ZelvoHandle h) { return ZelvoDevice_CreateVideo(h, 0, 1, noVideo, nullptr, noLost, nullptr, 0, 2) == 0; } },
        { "Device_GetCameraControl", [](ZelvoHandle h) { return ZelvoDevice_GetCameraControl(h, 1, 2) == 0; } },
        { "Device_SetCameraControl", [](ZelvoHandle h) { return ZelvoDevice_SetCameraControl(h, 1, 0, 1) == 0; } },
        { "Video_CreateImage", [view](ZelvoHandle h) { return ZelvoVideo_CreateImage(h, 0, view) == 0; } },
        { "Video_GetWidth", [](ZelvoHandle h) { return ZelvoVideo_GetWidth(h) == 0; } },
        { "Video_GetHeight", [](ZelvoHandle h) { return ZelvoVideo_GetHeight(h) == 0; } },
        { "Video_EnableDeskew", [](ZelvoHandle h) { return ZelvoVideo_EnableDeskew(h, 1) == 0; } },
        { "Video_DisableDeskew", [](ZelvoHandle h) { return ZelvoVideo_DisableDeskew(h) == 0; } },
        { "Video_DisableDelBkColor", [](ZelvoHandle h) { return ZelvoVideo_DisableDelBkColor(h) == 0; } },
        { "Video_GetDevice", [](ZelvoHandle h) { return ZelvoVideo_GetDevice(h) == 0; } },
        { "View_SelectVideo", [](ZelvoHandle h) { return ZelvoView_SelectVideo(h, 0, noView, nullptr) == 0; } },
        { "View_SelectImage", [image](ZelvoHandle h) { return ZelvoView_SelectImage(h, image) == 0; } },
        { "View_SetCallback", [](ZelvoHandle h) { return ZelvoView_SetCallback(h, noSelection, nullptr) == 0; } },
        { "View_SetText", [](ZelvoHandle h) { return ZelvoView_SetText(h, u"x", 0xffffff) == 0; } },
        { "View_SetMessage", [](ZelvoHandle h) { return ZelvoView_SetMessage(h, u"x") == 0; } },
        { "View_SetState", [](ZelvoHandle h) { return ZelvoView_SetState(h, 2) == 0; } },
        { "View_GetSelectedRect", [](ZelvoHandle h) { return ZelvoView_GetSelectedRect(h) == 0; } },
        { "View_SetSelectedRect", [rect](ZelvoHandle h) { return ZelvoView_SetSelectedRect(h, rect) == 0; } },
        { "Thumbnail_SetMenuItem", [](ZelvoHandle h) { return ZelvoThumbnail_SetMenuItem(h, 1, 1) == 0; } },
        { "Thumbnail_SetLanguage", [](ZelvoHandle h) { return ZelvoThumbnail_SetLanguage(h, 1) == 0; } },
        { "Thumbnail_Add", [path](ZelvoHandle h) { return ZelvoThumbnail_Add(h, U(path)) == 0; } },
        { "Thumbnail_GetCount", [](ZelvoHandle h) { return ZelvoThumbnail_GetCount(h) == 0; } },
        { "Thumbnail_GetCheck", [](ZelvoHandle h) { return ZelvoThumbnail_GetCheck(h, 0) == 0; } },
        { "Thumbnail_SetCheck", [](ZelvoHandle h) { return ZelvoThumbnail_SetCheck(h, 0, 1) == 0; } },
        { "Thumbnail_GetFileName", [](ZelvoHandle h) { return ZelvoThumbnail_GetFileName(h, 0) == nullptr; } },
        { "Image_GetWidth", [](ZelvoHandle h) { return ZelvoImage_GetWidth(h) == 0; } },
        { "Image_GetHeight", [](ZelvoHandle h) { return ZelvoImage_GetHeight(h) == 0; } },
        { "Image_Resize", [](ZelvoHandle h) { return ZelvoImage_Resize(h, 10, 10, 0) == 0; } },
        { "Image_SetXDPI", [](ZelvoHandle h) { return ZelvoImage_SetXDPI(h, 300) == 0; } },
        { "Image_SetYDPI", [](ZelvoHandle h) { return ZelvoImage_SetYDPI(h, 300) == 0; } },
        { "Image_Blend target", [rect, image](ZelvoHandle h) { return ZelvoImage_Blend(h, rect, image, rect, 0, 0) == 0; } },
        { "Image_Blend source", [rect, image](ZelvoHandle h) { return ZelvoImage_Blend(image, rect, h, rect, 0, 0) == 0; } },
        { "Image_AdaptiveThreshold", [](ZelvoHandle h) { return ZelvoImage_AdaptiveThreshold(h, 40) == 0; } },
        { "Image_Crop", [rect](ZelvoHandle h) { return ZelvoImage_Crop(h, rect) == 0; } },
        { "Image_Save", [path](ZelvoHandle h) { return ZelvoImage_Save(h, U(path), 0) == 0; } },
        { "Image_AdaptivePrintByDPI", [](ZelvoHandle h) { return ZelvoImage_AdaptivePrintByDPI(h, 0) == 0; } },
        { "ImageList_Add list", [image](ZelvoHandle h) { return ZelvoImageList_Add(h, image) == 0; } },
        { "ImageList_Add image", [list](ZelvoHandle h) { return ZelvoImageList_Add(list, h) == 0; } },
        { "ImageList_GetCount", [](ZelvoHandle h) { return ZelvoImageList_GetCount(h) == 0; } },
        { "ImageList_GetImage", [](ZelvoHandle h) { return ZelvoImageList_GetImage(h, 0) == 0; } },
        { "Rect_GetLeft", [](ZelvoHandle h) { return ZelvoRect_GetLeft(h) == 0; } },
        { "Rect_GetTop", [](ZelvoHandle h) { return ZelvoRect_GetTop(h) == 0; } },
        { "Rect_GetWidth", [](ZelvoHandle h) { return ZelvoRect_GetWidth(h) == 0; } },
        { "Rect_GetHeight", [](ZelvoHandle h) { return ZelvoRect_GetHeight(h) == 0; } },
        { "Device_Release", [](ZelvoHandle h) { return ZelvoDevice_Release(h) == 0; } },
        { "Video_Release", [](ZelvoHandle h) { return ZelvoVideo_Release(h) == 0; } },
        { "View_Release", [](ZelvoHandle h) { return ZelvoView_Release(h) == 0; } },
        { "Thumbnail_Release", [](ZelvoHandle h) { return ZelvoThumbnail_Release(h) == 0; } },
        { "Image_Release", [](ZelvoHandle h) { return ZelvoImage_Release(h) == 0; } },
        { "ImageList_Release", [](ZelvoHandle h) { return ZelvoImageList_Release(h) == 0; } },
        { "Rect_Release", [](ZelvoHandle h) { return ZelvoRect_Release(h) == 0; } },
    };
}

// A released handle of each family.
static ZelvoHandle releasedHandle(const QString& family, QWidget* host)
{
    // Stays 0 for an unknown family or a failed creation. Callers must check for that, otherwise
    // they would test the zero handle while believing it to be a released one.
    ZelvoHandle h = 0;
    if (family == QLatin1String("Image")) {
        h = ZelvoGlobal_CreateImage(4, 4, 3);
        ZelvoImage_Release(h);
    } else if (family == QLatin1String("Rect")) {
        h = ZelvoGlobal_CreateRect(0, 0, 1, 1);
        ZelvoRect_Release(h);
    } else if (family == QLatin1String("ImageList")) {
        h = ZelvoGlobal_CreateImageList();
        ZelvoImageList_Release(h);
    } else if (family == QLatin1String("View")) {
        // The host has to be alive only during this call, as the view is released before
        // returning. The number that comes back no longer depends on the widget.
        h = ZelvoGlobal_CreateView(host, 0, 0);
        ZelvoView_Release(h);
    } else if (family == QLatin1String("Thumbnail")) {
        h = ZelvoGlobal_CreateThumbnail(host, 0, 1);
        ZelvoThumbnail_Release(h);
    } else if (family == QLatin1String("Device")) {
        h = ZelvoGlobal_CreateDevice(1, 0);
        ZelvoDevice_Release(h);
    } else if (family == QLatin1String("Video")) {
        // A video can only be made from a device, so a temporary one is opened beside the live
        // member. It is released after its video, and only the video's stale handle is returned.
        const ZelvoHandle d = ZelvoGlobal_CreateDevice(1, 0);
        h = ZelvoDevice_CreateVideo(d, 5, 1, noVideo, nullptr, noLost, nullptr, 0, 2); // 640 x 480
        ZelvoVideo_Release(h);
        ZelvoDevice_Release(d);
    }
    // The number is returned after its object is gone, which is the point: it was valid once,
    // unlike an invented value.
    return h;
}

// Only the names go into the rows; refused() builds the table again and looks the operation up.
// Each operation gives three rows, such as "Image_Crop zero", "Image_Crop released" and
// "Image_Crop other family".
void TestZelvoMisuse::refused_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("kind");
    for (const auto& op : operations(image, rect, list, view, dir.path()))
        for (const char* kind : { "zero", "released", "other family" })
            QTest::newRow(qPrintable(op.first + QLatin1Char(' ') + QLatin1String(kind))) << op.first << QString::fromLatin1(kind);
}

// Takes one operation and one kind of bad handle. For "Rect_GetLeft" with "other family", the
// family is "Rect", so the live image is passed, and the call must return 0.
void TestZelvoMisuse::refused()
{
    QFETCH(QString, operation);
    QFETCH(QString, kind);
    const auto ops = operations(image, rect, list, view, dir.path());
    Operation op;
    for (const auto& o : ops)
        if (o.first == operation)
            op = o.second;
    // An empty function means that no entry has the name in the row. Calling it would throw, so
    // the test stops here.
    QVERIFY(op);
    // "Image_Blend source" gives "Image" and "ImageList_Add image" gives "ImageList", so the
    // released handle comes from the family in the prefix, even where the handle under test is the
    // second argument.
    const QString family = operation.section(QLatin1Char('_'), 0, 0);
    // The "zero" kind enters neither branch below and keeps this value.
    ZelvoHandle bad = 0;
    if (kind == QLatin1String("released")) {
        // Needed as a parent for the view and thumbnail cases. It is destroyed at the end of this
        // block, after the handle made on it was released.
        QWidget host;
        bad = releasedHandle(family, &host);
        QVERIFY(bad);
    } else if (kind == QLatin1String("other family")) {
        // A live handle of a family that is not the one the operation takes.
        bad = family == QLatin1String("Rect") ? image : rect;
        if (operation == QLatin1String("Image_Blend target") || operation == QLatin1String("Image_Blend source")
            || operation == QLatin1String("ImageList_Add image"))
            bad = rect;
    }
    // Counted after the bad handle was made and released, so that only the operation itself can
    // change the number. A call that created an object, or released a live one, would shift it.
    const int handles = ZelvoTest_LiveHandleCount();
    QVERIFY(op(bad));
    QCOMPARE(ZelvoTest_LiveHandleCount(), handles);
    // The live objects used beside it are untouched.
    QCOMPARE(ZelvoImage_GetWidth(image), 20);
    // Rect operations get the image as their wrong handle and the other families get this rect, so
    // both are checked after every row.
    QCOMPARE(ZelvoRect_GetWidth(rect), 5);
}

void TestZelvoMisuse::releasedTwice_data()
{
    QTest::addColumn<QString>("family");
    // Each name needs a branch in releasedHandle() and an entry in the map of releasedTwice().
    for (const char* f : { "Image", "Rect", "ImageList", "View", "Thumbnail", "Device", "Video" })
        QTest::newRow(f) << QString::fromLatin1(f);
}

void TestZelvoMisuse::releasedTwice()
{
    QFETCH(QString, family);
    QWidget host;
    const ZelvoHandle h = releasedHandle(family, &host);
    // Also protects the lookup below: a family unknown to releasedHandle() gives 0 and ends the
    // test here, before a missing map entry could be called as a null function pointer.
    QVERIFY(h);
    const QMap<QString, int (*)(ZelvoHandle)> release { { "Image", ZelvoImage_Release },
        { "Rect", ZelvoRect_Release }, { "ImageList", ZelvoImageList_Release },
        { "View", ZelvoView_Release }, { "Thumbnail", ZelvoThumbnail_Release },
        { "Device", ZelvoDevice_Release }, { "Video", ZelvoVideo_Release } };
    // releasedHandle() has already released it once, so these are the second and third attempts.
    // The repeat shows that a refused release does not alter the answer to the next one.
    QCOMPARE(release[family](h), 0);
    QCOMPARE(release[family](h), 0);
    // A new object never gets the released id back.
    const ZelvoHandle fresh = ZelvoGlobal_CreateRect(0, 0, 1, 1);
    QVERIFY(fresh != h);
    // Without this the count in cleanupTestCase() would end at 1.
    ZelvoRect_Release(fresh);
}

// In refused() mostly the leading handle is bad. Here that handle is good, and a later argument is
// the wrong one.
void TestZelvoMisuse::goodArgumentsOfTheWrongFamilyAreRefused()
{
    // Secondary handles of the wrong family: the call is refused and the object unchanged.
    QCOMPARE(ZelvoImage_Crop(image, image), 0);
    // Only the second argument is wrong, an image where the target's rect belongs. Target, source
    // and the last rect are all valid.
    QCOMPARE(ZelvoImage_Blend(image, image, image, rect, 0, 0), 0);
    QCOMPARE(ZelvoView_SelectImage(view, rect), 0);
    QCOMPARE(ZelvoView_SelectVideo(view, image, nullptr, nullptr), 0);
    QCOMPARE(ZelvoView_SetSelectedRect(view, image), 0);
    QCOMPARE(ZelvoImageList_Add(list, list), 0);
    QCOMPARE(ZelvoImage_GetWidth(image), 20);
    // No test adds to this list with two good handles, so a count of 1 would mean that the list
    // had accepted itself as an image.
    QCOMPARE(ZelvoImageList_GetCount(list), 0);
    // Null strings and bad indexes.
    QCOMPARE(ZelvoImage_Save(image, nullptr, 0), 0);
    QCOMPARE(ZelvoThumbnail_Add(strip, nullptr), 0);
    QCOMPARE(ZelvoThumbnail_Add(strip, u""), 0);
    // The strip never receives a file in these tests, so it has no entry at index 5.
    QCOMPARE(ZelvoThumbnail_SetCheck(strip, 5, 1), 0);
    QVERIFY(!ZelvoThumbnail_GetFileName(strip, -1));
    // The cast gives both sides the same type, as QCOMPARE's template expects. The int results
    // above compare with a plain 0.
    QCOMPARE(ZelvoGlobal_CreateImageFromFile(nullptr, 0), ZelvoHandle(0));
    // The path is well formed but nothing writes a file of that name, so this covers the failing
    // load, apart from the null path before it.
    QCOMPARE(ZelvoGlobal_CreateImageFromFile(U(dir.filePath("missing.jpg")), 0), ZelvoHandle(0));
    QCOMPARE(ZelvoGlobal_CreateView(nullptr, 0, 0), ZelvoHandle(0));
    QCOMPARE(ZelvoGlobal_CreateThumbnail(nullptr, 0, 1), ZelvoHandle(0));
    QCOMPARE(ZelvoGlobal_DestroyString(nullptr), 0);
    // The view and the strip are live, so it is the value that is refused. The operations table
    // passes 2 and 1 to these two calls as its good values.
    QCOMPARE(ZelvoView_SetState(view, 7), 0);
    QCOMPARE(ZelvoThumbnail_SetLanguage(strip, 9), 0);
    QCOMPARE(ZelvoDevice_GetCameraControl(device, 99, 1), 0);
    QCOMPARE(ZelvoDevice_SetCameraControl(device, 4, 0, 0), 0); // no camera here has property 4
}

void TestZelvoMisuse::hostDestroyedFirst()
{
    // The host widget goes before the handle: calls are refused, the release still works.
    auto* host = new QWidget;
    // Both objects sit on the same host, so one delete takes the widget away from two live handles
    // of different families.
    const ZelvoHandle v = ZelvoGlobal_CreateView(host, 0, 0);
    const ZelvoHandle s = ZelvoGlobal_CreateThumbnail(host, 0, 1);
    // Gives the view an image to show at the moment its host is deleted, which the last check of
    // this test depends on.
    QCOMPARE(ZelvoView_SelectImage(v, image), 1);
    delete host;
    QCOMPARE(ZelvoView_SetText(v, u"gone", 0), 0);
    QCOMPARE(ZelvoThumbnail_GetCount(s), 0);
    // 1 and not 0: the handle outlives its widget and still has to be released by the caller, or
    // it would remain in the live count.
    QCOMPARE(ZelvoView_Release(v), 1);
    QCOMPARE(ZelvoThumbnail_Release(s), 1);
    // The image the view showed is still the caller's.
    QCOMPARE(ZelvoImage_GetWidth(image), 20);
}

// Creates the application object before the test object, which is required because the test has
// QWidget members and a widget cannot be constructed without a QApplication.
QTEST_MAIN(TestZelvoMisuse)
#include "tst_zelvodll_misuse.moc"
