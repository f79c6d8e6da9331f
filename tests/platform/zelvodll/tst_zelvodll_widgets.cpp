// The live view and the thumbnail strip: widgets the device library makes inside a host widget.

#include "ZelvoDll.h"
#include "ZelvoDllTesting.h"
#include "ZelvoTestHelpers.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QtTest>

namespace {
// Tests the strip and the view through their handle-based calls, and uses ZelvoTest_Widget to
// reach the Qt widget behind a handle for what those calls do not report: geometry, menus, icons
// and painted pixels. Each test builds its own host and releases its handle before the host goes
// out of scope. Test pictures are one flat colour, so countColour can tell them from the
// background by counting pixels. The tests share the temporary folder and this counter, which
// onSelection raises and a test must reset before relying on it.
int selections = 0;
void onSelection(ZelvoHandle, int event, int, void* user)
{
    // Counts only when the user pointer came through as well, so a count also proves that the view
    // hands back what was registered with the callback.
    if (event == 1 && user)
        ++selections;
}

// Pixels of the colour (within a small distance) in the widget's rendering.
int countColour(QWidget* widget, QRgb colour, const QRect& area = QRect())
{
    // The grab is in device pixels, so counts and areas agree with widget coordinates only at a
    // device pixel ratio of 1.
    const QImage shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect r = area.isNull() ? shot.rect() : area;
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = shot.pixel(x, y);
            // The comparison adds 0 or 1. The three channel differences are summed: (205, 185, 25)
            // against (200, 180, 20) gives 15 and counts, while (210, 190, 30) gives 30 and does
            // not.
            n += qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) < 30;
        }
    return n;
}

// Invokes the signal directly instead of sending a mouse event, then looks for a visible menu
// among the top-level windows. This works only if the strip opens its menu without blocking, since
// the search starts once the invocation returns. The position is in the list's viewport
// coordinates.
QMenu* openMenu(QWidget* strip, const QPoint& at)
{
    QMetaObject::invokeMethod(strip, "customContextMenuRequested", Q_ARG(QPoint, at));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(w); menu && menu->isVisible())
            return menu;
    return nullptr;
}
}

// Qt Test runs each private slot as a test of its own; the one ending in _data only supplies rows
// to the slot it is named after.
class TestZelvoWidgets : public QObject {
    Q_OBJECT

private slots:
    void stripAddsCountsChecksAndNames();
    void stripMenuFollowsItemsAndLanguage_data();
    void stripMenuFollowsItemsAndLanguage();
    void stripWithoutCheckBoxesKeepsMarks();
    void stripThumbnailsFollowTheirEntries();
    void viewPaintsDarkAndFillsItsHost();
    void viewShowsTextAndMessage();
    void viewSelectionByMouseInPictureCoordinates();

private:
    QString picture(const QString& name, const QSize& size);
    QTemporaryDir dir;
};

// The file format follows from the suffix of the name, so callers choose JPEG or PNG by it. Using
// a name again overwrites the earlier file.
QString TestZelvoWidgets::picture(const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(200, 180, 20));
    const QString path = dir.filePath(name);
    image.save(path);
    return path;
}

void TestZelvoWidgets::stripAddsCountsChecksAndNames()
{
    QWidget host;
    host.resize(200, 600);
    host.show();
    const ZelvoHandle strip = ZelvoGlobal_CreateThumbnail(&host, 0, 1);
    QVERIFY(strip);
    QCOMPARE(ZelvoThumbnail_GetCount(strip), 0);
    const QStringList paths = { picture(QStringLiteral("20180306_093124.jpg"), { 400, 300 }),
        picture(QStringLiteral("页 2.png"), { 300, 400 }), dir.filePath(QStringLiteral("unreadable.jpg")) };
    // The last path was never written, yet adding it succeeds: an entry does not depend on its
    // picture being readable.
    for (const QString& p : paths)
        QCOMPARE(ZelvoThumbnail_Add(strip, U(p)), 1);
    QCOMPARE(ZelvoThumbnail_Add(strip, U(paths[0])), 1); // the same file twice: two entries
    QCOMPARE(ZelvoThumbnail_GetCount(strip), 4);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(QString::fromUtf16(ZelvoThumbnail_GetFileName(strip, i)), paths[i]);
        QCOMPARE(ZelvoThumbnail_GetCheck(strip, i), 0); // new entries start unchecked
    }
    QCOMPARE(ZelvoThumbnail_SetCheck(strip, 1, 1), 1);
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 1), 1);
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 0), 0);
    QCOMPARE(ZelvoThumbnail_SetCheck(strip, 1, 0), 1);
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 1), 0);
    // Index 4 is one past the last of the four entries. Reading it gives 0, the same as an
    // unchecked entry; only SetCheck's result tells the two apart.
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 4), 0);
    QCOMPARE(ZelvoThumbnail_SetCheck(strip, 4, 1), 0);

    // The strip fills its host and follows it.
    QWidget* widget = ZelvoTest_Widget(strip);
    QVERIFY(widget && widget->parentWidget() == &host);
    QCOMPARE(widget->geometry(), host.rect());
    host.resize(180, 500);
    // Compared without running the event loop: the strip has to follow within the host's resize
    // itself.
    QCOMPARE(widget->geometry(), host.rect());
    QCOMPARE(ZelvoThumbnail_Release(strip), 1);
}

void TestZelvoWidgets::stripMenuFollowsItemsAndLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("commands");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("print tool, Chinese") << 1 << 2972
        << QStringList { "打开图片", "打开所在文件夹", "全部选中", "全部取消选中", "从列表中移除", "清空列表" };
    // 2972 is 0xB9C and so includes both 0x008 and 0x010, the two check commands that the last row
    // asks for alone. The texts are listed in menu order, which the test compares too.
    QTest::newRow("print tool, English") << 3 << 2972
        << QStringList { "Open picture", "Open containing folder", "Check all", "Uncheck all", "Remove from list", "Clear list" };
    QTest::newRow("checks only") << 3 << (0x008 | 0x010) << QStringList { "Check all", "Uncheck all" };
}

void TestZelvoWidgets::stripMenuFollowsItemsAndLanguage()
{
    QFETCH(int, language);
    QFETCH(int, commands);
    QFETCH(QStringList, texts);
    QWidget host;
    host.resize(200, 600);
    host.show();
    const ZelvoHandle strip = ZelvoGlobal_CreateThumbnail(&host, 0, 1);
    // Item 1 switches the whole menu on or off, item 4 takes the mask of commands, and an item
    // such as 7 is refused with 0.
    QCOMPARE(ZelvoThumbnail_SetMenuItem(strip, 1, 1), 1);
    QCOMPARE(ZelvoThumbnail_SetMenuItem(strip, 4, commands), 1);
    QCOMPARE(ZelvoThumbnail_SetMenuItem(strip, 7, 1), 0);
    QCOMPARE(ZelvoThumbnail_SetLanguage(strip, language), 1);
    ZelvoThumbnail_Add(strip, U(picture(QStringLiteral("a.png"), { 40, 30 })));
    ZelvoThumbnail_Add(strip, U(picture(QStringLiteral("b.png"), { 40, 30 })));
    auto* list = qobject_cast<QListWidget*>(ZelvoTest_Widget(strip));
    QVERIFY(list);
    // visualItemRect answers in viewport coordinates, the ones openMenu passes on.
    const QPoint onFirst = list->visualItemRect(list->item(0)).center();

    QMenu* menu = openMenu(list, onFirst);
    QVERIFY(menu);
    QStringList shown;
    for (QAction* a : menu->actions())
        shown << a->text();
    QCOMPARE(shown, texts);
    // "Check all" checks every entry.
    for (QAction* a : menu->actions())
        if (a->data().toInt() == 0x008)
            a->trigger();
    // Must be closed here, or the later search would find this menu still visible and take it for
    // a new one.
    menu->close();
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 0), 1);
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 1), 1);

    // With the menu switched off nothing pops up.
    QCOMPARE(ZelvoThumbnail_SetMenuItem(strip, 1, 0), 1);
    QTest::qWait(10);
    QVERIFY(!openMenu(list, onFirst));
    ZelvoThumbnail_Release(strip);
}

// The last argument of 0 creates the strip without check boxes. The item then lacks the checkable
// flag, but the mark set through the handle must still be stored and read back.
void TestZelvoWidgets::stripWithoutCheckBoxesKeepsMarks()
{
    QWidget host;
    const ZelvoHandle strip = ZelvoGlobal_CreateThumbnail(&host, 0, 0);
    ZelvoThumbnail_Add(strip, U(picture(QStringLiteral("c.png"), { 40, 30 })));
    auto* list = qobject_cast<QListWidget*>(ZelvoTest_Widget(strip));
    QVERIFY(!(list->item(0)->flags() & Qt::ItemIsUserCheckable));
    QCOMPARE(ZelvoThumbnail_SetCheck(strip, 0, 1), 1);
    QCOMPARE(ZelvoThumbnail_GetCheck(strip, 0), 1);
    ZelvoThumbnail_Release(strip);
}

void TestZelvoWidgets::stripThumbnailsFollowTheirEntries()
{
    // Thumbnails are read on a worker after the entry is in; each lands on its own entry.
    QWidget host;
    host.resize(200, 600);
    host.show();
    const ZelvoHandle strip = ZelvoGlobal_CreateThumbnail(&host, 0, 1);
    auto* list = qobject_cast<QListWidget*>(ZelvoTest_Widget(strip));
    QVERIFY(list);
    const QString wide = picture(QStringLiteral("wide.jpg"), { 400, 300 });
    const QString tall = picture(QStringLiteral("tall.png"), { 300, 400 });
    // Rows become 0 wide, 1 missing, 2 tall and 3 wide again. Differing shapes let the icon sizes
    // show which picture landed on which row.
    for (const QString& p : { wide, dir.filePath(QStringLiteral("missing.jpg")), tall, wide })
        QCOMPARE(ZelvoThumbnail_Add(strip, U(p)), 1);
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete list->takeItem(3); // gone before its thumbnail is read
    // Order matters: the workers finish first, then processEvents delivers what they queued for
    // this thread. The other way round, the icons might not be set yet.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(list->count(), 3);
    const auto iconSize = [&](int row) {
        const QList<QSize> sizes = list->item(row)->icon().availableSizes();
        return sizes.isEmpty() ? QSize() : sizes.first();
    };
    // Thumbnails are 110 high with the width cut to whole pixels: 110 * 400 / 300 = 146.7 gives
    // 146, and 110 * 300 / 400 = 82.5 gives 82.
    QCOMPARE(iconSize(0), QSize(146, 110));
    QCOMPARE(iconSize(1), QSize()); // unreadable: no thumbnail
    QCOMPARE(iconSize(2), QSize(82, 110));

    // Released while a thumbnail is still being read: it finds no strip and is dropped.
    QCOMPARE(ZelvoThumbnail_Add(strip, U(tall)), 1);
    QCOMPARE(ZelvoThumbnail_Release(strip), 1);
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::processEvents();
}

void TestZelvoWidgets::viewPaintsDarkAndFillsItsHost()
{
    QWidget host;
    // A style sheet without a selector also reaches child widgets, so the white would show through
    // if the view did not paint its own background.
    host.setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 255);"));
    host.resize(400, 300);
    host.show();
    const ZelvoHandle view = ZelvoGlobal_CreateView(&host, 0, 0);
    QWidget* widget = ZelvoTest_Widget(view);
    QCOMPARE(widget->geometry(), host.rect());
    QCOMPARE(countColour(widget, qRgb(32, 32, 36)), 400 * 300); // its own dark background
    host.resize(500, 350);
    QCOMPARE(widget->size(), QSize(500, 350));

    // A still picture, scaled to fit and centred.
    const ZelvoHandle image = ZelvoGlobal_CreateImageFromFile(U(picture(QStringLiteral("still.png"), { 100, 100 })), 0);
    QCOMPARE(ZelvoView_SelectImage(view, image), 1);
    ZelvoImage_Release(image); // the view keeps it
    // In a view of 500 x 350 the square picture grows to 350 x 350. The bound of 340 x 340 leaves
    // room for blended edges.
    QVERIFY(countColour(widget, qRgb(200, 180, 20)) > 340 * 340);
    // Centring leaves (500 - 350) / 2 = 75 pixels free on either side, so the leftmost 60 columns
    // must hold none of the picture.
    QCOMPARE(countColour(widget, qRgb(200, 180, 20), QRect(0, 0, 60, 350)), 0);
    QCOMPARE(ZelvoView_SelectImage(view, 0), 1);
    QCOMPARE(countColour(widget, qRgb(200, 180, 20)), 0);
    ZelvoView_Release(view);
}

void TestZelvoWidgets::viewShowsTextAndMessage()
{
    QWidget host;
    host.resize(640, 480);
    const ZelvoHandle view = ZelvoGlobal_CreateView(&host, 0, 0);
    QWidget* widget = ZelvoTest_Widget(view);
    // Centred on (320, 240), the middle of the view, where the text is expected. Counting no white
    // before and after shows that the pixels come from the text alone.
    const QRect middle(100, 150, 440, 180);
    QCOMPARE(countColour(widget, qRgb(255, 255, 255), middle), 0);
    QCOMPARE(ZelvoView_SetText(view, u"未检测到设备", 0xffffff), 1);
    QVERIFY(countColour(widget, qRgb(255, 255, 255), middle) > 100);
    QCOMPARE(ZelvoView_SetText(view, nullptr, 0), 1);
    QCOMPARE(countColour(widget, qRgb(255, 255, 255), middle), 0);

    const QRect bottom(0, 430, 640, 50);
    QCOMPARE(countColour(widget, qRgb(255, 255, 255), bottom), 0);
    QCOMPARE(ZelvoView_SetMessage(view, u"Turn the card over"), 1);
    QVERIFY(countColour(widget, qRgb(255, 255, 255), bottom) > 20);
    // Null takes the message away, as it does for the text above.
    QCOMPARE(ZelvoView_SetMessage(view, nullptr), 1);
    QCOMPARE(countColour(widget, qRgb(255, 255, 255), bottom), 0);
    ZelvoView_Release(view);
}

void TestZelvoWidgets::viewSelectionByMouseInPictureCoordinates()
{
    QWidget host;
    host.resize(640, 480);
    host.show();
    const ZelvoHandle view = ZelvoGlobal_CreateView(&host, 0, 0);
    QWidget* widget = ZelvoTest_Widget(view);
    // A picture of 320 x 240 shows at twice its size, filling the view.
    const ZelvoHandle image = ZelvoGlobal_CreateImageFromFile(U(picture(QStringLiteral("sel.png"), { 320, 240 })), 0);
    ZelvoView_SelectImage(view, image);
    // Only its address matters: onSelection ignores events that arrive with a null user pointer.
    int marker = 1;
    QCOMPARE(ZelvoView_SetCallback(view, onSelection, &marker), 1);
    selections = 0;

    // Normal state: dragging selects nothing.
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(widget, QPoint(300, 200));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(300, 200));
    QCOMPARE(ZelvoView_GetSelectedRect(view), ZelvoHandle(0));

    // State 2 turns dragging into selecting; state 1, set again at the end, is the normal one.
    QCOMPARE(ZelvoView_SetState(view, 2), 1);
    QTest::mousePress(widget, Qt::LeftButton, {}, QPoint(300, 200));
    QTest::mouseMove(widget, QPoint(200, 150));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, QPoint(100, 100)); // dragged up-left
    // One report for the whole drag, not one per move. The counter was reset before the drag in
    // the normal state, so this also shows that the earlier drag reported nothing.
    QCOMPARE(selections, 1);
    const ZelvoHandle r = ZelvoView_GetSelectedRect(view);
    QVERIFY(r);
    // View points are halved into picture points: (300, 200) becomes (150, 100) and the release at
    // (100, 100) becomes (50, 50). The corners are put in order, giving left 50, top 50, width 100
    // and height 50. The release point counts, not the last move.
    QCOMPARE(ZelvoRect_GetLeft(r), 50);
    QCOMPARE(ZelvoRect_GetTop(r), 50);
    QCOMPARE(ZelvoRect_GetWidth(r), 100);
    QCOMPARE(ZelvoRect_GetHeight(r), 50);
    ZelvoRect_Release(r);

    // A rectangle handle of 0 clears the selection, after which the getter returns 0 again.
    QCOMPARE(ZelvoView_SetSelectedRect(view, 0), 1);
    QCOMPARE(ZelvoView_GetSelectedRect(view), ZelvoHandle(0));
    QCOMPARE(ZelvoView_SetState(view, 1), 1);
    ZelvoImage_Release(image);
    ZelvoView_Release(view);
}

QTEST_MAIN(TestZelvoWidgets)
#include "tst_zelvodll_widgets.moc"
