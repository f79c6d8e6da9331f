/*
 * Drives a real, shown CVxListView with simulated mouse, wheel and key events and compares its
 * selection, signals, scroll position and pixels with expected values. Most cases fill a temporary
 * folder with small files through makeList, put the selection in a known state with Select, send
 * one input and read the result back with Selection and a signal spy. The painting cases append
 * entries straight to the list instead, with no files behind them. Text mode positions rest on a
 * fixed grid: the first item starts at y 2 and each further one 22 pixels lower. CurFolderPath and
 * ShiftKeyDown live outside the list, so init resets both before each case.
 */
#include "CVxListView.h"
#include "Contrast.h"
#include "DrawnTexts.h"
#include "ListTestUtil.h"
#include "ProgramState.h"

#include <QAction>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The list as a widget: layout, painting, scrolling, mouse, rubber band, keys, context menu.

namespace {

// Counts the entries painted, to show that a paint touches only the rows in view.
class CountingList : public CVxListView {
public:
    using CVxListView::CVxListView;
    // The top of each painted item, in paint order. These are content coordinates: with the list
    // scrolled to 110000, entry 5000 is still recorded at its ItemRect position and not near 0.
    QList<int> painted;
    void PaintEntry(QPainter* painter, const QRect& item, const PixListItem& entry) override
    {
        // Recorded first, then passed on to the base class, so the list still paints as usual.
        painted.append(item.y());
        CVxListView::PaintEntry(painter, item, entry);
    }
};

// Copies the indices into a QList, the type of the data columns, so QCOMPARE can compare them
// directly.
QList<int> Selection(const CVxListView& list)
{
    QVector<int> v;
    list.GetSelectedIndices(v);
    return QList<int>(v.begin(), v.end());
}

// Makes the selection exactly the given indices. An empty list of indices leaves nothing selected.
void Select(CVxListView& list, const QList<int>& indices)
{
    // Clearing has to come first: whatever was selected before, such as the entry selected when a
    // folder loads, would otherwise stay in the set.
    list.SetAllSelected(false);
    for (int i : indices)
        list.SetSelected(i, true);
}

// Text mode, 1 column: the middle of entry i, and a point in the spacing right of the items.
QPoint TextEntryPoint(int i) { return QPoint(100, 12 + 22 * i); }
// In a 300 pixel wide list the items cover x 2 to 251, so 270 lies beside them; y 12 is level with
// the middle of entry 0 (2 + 20 / 2).
const QPoint TextSpacingPoint(270, 12);

// Closes the popup that the next click opens. Call it before that click: the zero timer waits
// until an event loop runs, which the open menu provides. It fires once, so each right click needs
// its own call, and it does nothing when no popup is open.
void CloseMenuSoon()
{
    QTimer::singleShot(0, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
}

} // namespace

// Qt Test runs the private slots in the order declared and calls init before each test function,
// and again for each row of a data function. A slot ending in _data fills the table for the slot
// of the same name.
class TestCVxListViewInput : public QObject {
    Q_OBJECT
private slots:
    void init();
    void layoutByMode();
    void mouseSelection_data();
    void mouseSelection();
    void currentAndPreviousPaths();
    void doubleClickIsNotAPress();
    void rubberBand();
    void arrowKeys_data();
    void arrowKeys();
    void arrowKeysFollowAMirroredGrid();
    void shiftKeyFlag();
    void keysScrollToTheSelection();
    void wheelScrolls();
    void paintsOnlyTheRowsInView();
    void namesReadOnTheirCells();
    void namesShowAtEveryWidth_data();
    void namesShowAtEveryWidth();
    void contextMenu();

private:
    // Fills the folder with count files, shows the list at the given size and loads the folder.
    // The default width of 300 is what TextSpacingPoint relies on.
    void makeList(CVxListView& list, int count, int width = 300, int height = 300);
    // The folder of the running case. init replaces it, and destroying the old object removes that
    // folder with its files.
    QScopedPointer<QTemporaryDir> dir;
};

// Gives each case an empty folder and the same starting state, so no case depends on what an
// earlier one left behind.
void TestCVxListViewInput::init()
{
    dir.reset(new QTemporaryDir);
    // Both variables outlive a case. A ShiftKeyDown left true by a case that stopped between key
    // press and release would reach the next one.
    CurFolderPath = dir->path();
    ShiftKeyDown = false;
}

// The checks in here return from this helper alone; the calling case goes on, though it is already
// marked as failed.
void TestCVxListViewInput::makeList(CVxListView& list, int count, int width, int height)
{
    // Names are padded to two digits: 00.jpg, 01.jpg and so on. The number passed along falls by
    // one per file, so no two files tie; contextMenu shows that the file with the larger number is
    // listed first.
    for (int i = 0; i < count; ++i)
        QVERIFY(
            MakeListFile(dir->filePath(QString("%1.jpg").arg(i, 2, 10, QChar('0'))), 100000 - i));
    // The size is set and the window exposed before the folder is loaded, so the entries are laid
    // out for the final size.
    list.resize(width, height);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.SetFileFolder(dir->path());
    QCOMPARE(list.Count(), count);
}

// Checks the geometry that the other cases build their click points on, first for text mode and
// then for icon mode.
void TestCVxListViewInput::layoutByMode()
{
    CVxListView list;
    makeList(list, 3, 300, 300);
    QCOMPARE(list.ColumnCount(), 1);
    QCOMPARE(list.RowCount(), 3);
    // The third item starts at 2 + 2 * 22 = 46 and covers y 46 to 65, so a height of 67 leaves one
    // pixel row below it.
    QCOMPARE(list.ContentHeight(), 67);
    QCOMPARE(list.ItemRect(2), QRect(2, 46, 250, 20));

    // In icon mode the column count depends on the height too: at the same width of 250, 20 more
    // pixels of height raise the divisor from 120 to 130, and the count drops from 2 to 1.
    list.resize(250, 300);
    list.SetViewMode(ListViewMode::Icon);
    QCOMPARE(list.ColumnCount(), 2); // 250 / 120
    list.resize(250, 320);
    QCOMPARE(list.ColumnCount(), 1); // 250 / 130
    QCOMPARE(list.GetCellWidth(), short(110));
    // A width of 0 does not collapse the cells; they stay at 110.
    list.SetCellWidth(0);
    QCOMPARE(list.GetCellWidth(), short(110));
}

// Each row gives the selection before the click, the entry hit, the modifier keys and the
// selection expected afterwards.
void TestCVxListViewInput::mouseSelection_data()
{
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("hit"); // -1: the spacing beside the items
    // Held as a plain int; the test turns it back into Qt::KeyboardModifiers.
    QTest::addColumn<int>("mods");
    QTest::addColumn<QList<int>>("after");

    const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier;
    QTest::newRow("first selection") << QList<int> {} << 2 << none << QList<int> { 2 };
    QTest::newRow("another entry") << QList<int> { 0 } << 3 << none << QList<int> { 3 };
    QTest::newRow("selected entry keeps a multiple selection")
        << QList<int> { 1, 3 } << 3 << none << QList<int> { 1, 3 };
    QTest::newRow("ctrl adds") << QList<int> { 1 } << 3 << ctrl << QList<int> { 1, 3 };
    QTest::newRow("ctrl removes") << QList<int> { 1, 3 } << 3 << ctrl << QList<int> { 1 };
    // Shift selects the whole range between the selected entry and the one hit, whichever comes
    // first: 1 then 4 and 4 then 1 both give 1, 2, 3, 4.
    QTest::newRow("shift downwards") << QList<int> { 1 } << 4 << shift << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("shift upwards") << QList<int> { 4 } << 1 << shift << QList<int> { 1, 2, 3, 4 };
    QTest::newRow("shift on the anchor") << QList<int> { 2 } << 2 << shift << QList<int> { 2 };
    QTest::newRow("spacing clears") << QList<int> { 1, 3 } << -1 << none << QList<int> {};
    // Ctrl protects the selection from a click beside the items, which without it clears
    // everything.
    QTest::newRow("ctrl in spacing keeps")
        << QList<int> { 1, 3 } << -1 << ctrl << QList<int> { 1, 3 };
    QTest::newRow("spacing, nothing selected") << QList<int> {} << -1 << none << QList<int> {};
}

void TestCVxListViewInput::mouseSelection()
{
    QFETCH(QList<int>, before);
    QFETCH(int, hit);
    QFETCH(int, mods);
    QFETCH(QList<int>, after);
    CVxListView list;
    makeList(list, 6);
    Select(list, before);
    // Created after the selection is prepared, so it counts nothing but what the click announces.
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    Click(&list, hit >= 0 ? TextEntryPoint(hit) : TextSpacingPoint, Qt::KeyboardModifiers(mods));
    QCOMPARE(Selection(list), after);
    // A press on an entry is always announced (also when ctrl deselects it); spacing never.
    QCOMPARE(spy.count(), hit >= 0 ? 1 : 0);
    if (hit >= 0)
        QCOMPARE(spy[0][0].toInt(), hit);
}

// Follows the pair of paths through clicks, an added file and a click beside the items. A click on
// an entry moves the current path to the previous one, then takes the entry's path.
void TestCVxListViewInput::currentAndPreviousPaths()
{
    CVxListView list;
    makeList(list, 3);
    const QString a = list.GetItemPath(1), b = list.GetItemPath(2);
    Click(&list, TextEntryPoint(1));
    Click(&list, TextEntryPoint(2));
    QCOMPARE(list.GetPrevItemPath(), a);
    QCOMPARE(list.GetCurItemPath(), b);
    // Clicking the current entry again still shifts the paths, so both now name entry 2.
    Click(&list, TextEntryPoint(2));
    QCOMPARE(list.GetPrevItemPath(), b);
    QCOMPARE(list.GetCurItemPath(), b);
    const QString c = dir->filePath("c.jpg");
    // An added file becomes current without a click, and the path that was current is the previous
    // one.
    list.AddFile(c, "c.jpg");
    QCOMPARE(list.GetPrevItemPath(), b);
    QCOMPARE(list.GetCurItemPath(), c);
    // The spacing holds no entry, so neither path changes.
    Click(&list, TextSpacingPoint);
    QCOMPARE(list.GetPrevItemPath(), b);
    QCOMPARE(list.GetCurItemPath(), c);
    // The added file stands at the front of the list.
    QCOMPARE(list.CurrentEntryIndex(), 0);
}

void TestCVxListViewInput::doubleClickIsNotAPress()
{
    CVxListView list;
    makeList(list, 3);
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    // Sent on its own, without the press that comes before it in real use, so anything announced
    // could stem from the double click alone.
    SendMouse(
        &list, QEvent::MouseButtonDblClick, TextEntryPoint(2), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    // Entry 0 is the selection that loading the folder leaves behind; the double click on entry 2
    // does not alter it.
    QCOMPARE(Selection(list), QList<int> { 0 });
}

// Drags a band from the spacing right of the items. Any item the band touches is selected, even if
// it is covered in part.
void TestCVxListViewInput::rubberBand()
{
    CVxListView list;
    makeList(list, 6);
    Select(list, { 5 });
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    SendMouse(&list, QEvent::MouseButtonPress, QPoint(270, 5), Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own, so the held button is given in the second argument. The
    // band spans y 5 to 56 and touches entries 0 (2 to 21), 1 (24 to 43) and 2 (46 to 65); entry 3
    // starts at 68. Entry 5 loses its selection.
    SendMouse(&list, QEvent::MouseMove, QPoint(10, 56), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(Selection(list), (QList<int> { 0, 1, 2 }));
    QVERIFY(!list.grab().isNull()); // the band is drawn while the press lasts
    SendMouse(&list, QEvent::MouseButtonRelease, QPoint(10, 56), Qt::LeftButton, Qt::NoButton);
    // The press fell into the spacing, so no entry is announced, whatever the band selected.
    QCOMPARE(spy.count(), 0);

    // With Ctrl the entries outside the band keep their state.
    Select(list, { 5 });
    SendMouse(&list, QEvent::MouseButtonPress, QPoint(270, 5), Qt::LeftButton, Qt::LeftButton,
        Qt::ControlModifier);
    SendMouse(&list, QEvent::MouseMove, QPoint(10, 30), Qt::NoButton, Qt::LeftButton,
        Qt::ControlModifier);
    // The band ends at y 30, inside entry 1, which adds 0 and 1 while entry 5 stays selected.
    QCOMPARE(Selection(list), (QList<int> { 0, 1, 5 }));
    SendMouse(&list, QEvent::MouseButtonRelease, QPoint(10, 30), Qt::LeftButton, Qt::NoButton);

    // Shrinking the band deselects what it left.
    SendMouse(&list, QEvent::MouseButtonPress, QPoint(270, 5), Qt::LeftButton, Qt::LeftButton);
    SendMouse(&list, QEvent::MouseMove, QPoint(10, 100), Qt::NoButton, Qt::LeftButton);
    // Entry 4 starts at 90 and is touched at y 100; entry 5 starts at 112 and is not.
    QCOMPARE(Selection(list), (QList<int> { 0, 1, 2, 3, 4 }));
    SendMouse(&list, QEvent::MouseMove, QPoint(10, 20), Qt::NoButton, Qt::LeftButton);
    // At y 20 only entry 0 is left in the band, since entry 1 starts at 24. The selection is
    // worked out anew on each move.
    QCOMPARE(Selection(list), (QList<int> { 0 }));
    SendMouse(&list, QEvent::MouseButtonRelease, QPoint(10, 20), Qt::LeftButton, Qt::NoButton);
}

// The grid is 0 1 2 / 3 4 5 / 6 7. Left and Right step by one index and cross row ends; Up and
// Down step by three. A step that would leave the grid in these rows changes nothing.
void TestCVxListViewInput::arrowKeys_data()
{
    // Icon mode, 3 columns, 8 entries.
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QList<int>>("after");
    QTest::newRow("right") << QList<int> { 2 } << int(Qt::Key_Right) << false << QList<int> { 3 };
    QTest::newRow("right at the end")
        << QList<int> { 7 } << int(Qt::Key_Right) << false << QList<int> { 7 };
    QTest::newRow("shift right") << QList<int> { 2, 3 } << int(Qt::Key_Right) << true
                                 << QList<int> { 2, 3, 4 };
    QTest::newRow("shift right at the end")
        << QList<int> { 7 } << int(Qt::Key_Right) << true << QList<int> { 7 };
    QTest::newRow("left") << QList<int> { 2 } << int(Qt::Key_Left) << false << QList<int> { 1 };
    QTest::newRow("left at the start")
        << QList<int> { 0 } << int(Qt::Key_Left) << false << QList<int> { 0 };
    // With Shift the first selected entry stays fixed and the last one moves. Here 4 moves back to
    // 3, leaving 2 and 3.
    QTest::newRow("shift left shrinks")
        << QList<int> { 2, 3, 4 } << int(Qt::Key_Left) << true << QList<int> { 2, 3 };
    QTest::newRow("shift left grows")
        << QList<int> { 3 } << int(Qt::Key_Left) << true << QList<int> { 2, 3 };
    QTest::newRow("up") << QList<int> { 4 } << int(Qt::Key_Up) << false << QList<int> { 1 };
    QTest::newRow("up in the first row")
        << QList<int> { 1 } << int(Qt::Key_Up) << false << QList<int> { 1 };
    // The moving end goes from 5 up to 2 while 4 stays fixed, so the range turns round and becomes
    // 2 to 4.
    QTest::newRow("shift up") << QList<int> { 4, 5 } << int(Qt::Key_Up) << true
                              << QList<int> { 2, 3, 4 };
    QTest::newRow("down") << QList<int> { 1 } << int(Qt::Key_Down) << false << QList<int> { 4 };
    QTest::newRow("down in the last row")
        << QList<int> { 6 } << int(Qt::Key_Down) << false << QList<int> { 6 };
    // The moving end goes from 2 down to 5, and the range from 1 to 5 is filled.
    QTest::newRow("shift down") << QList<int> { 1, 2 } << int(Qt::Key_Down) << true
                                << QList<int> { 1, 2, 3, 4, 5 };
    QTest::newRow("nothing selected")
        << QList<int> {} << int(Qt::Key_Right) << false << QList<int> {};
    QTest::newRow("other key") << QList<int> { 2 } << int(Qt::Key_A) << false << QList<int> { 2 };
}

void TestCVxListViewInput::arrowKeys()
{
    QFETCH(QList<int>, before);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QList<int>, after);
    CVxListView list;
    makeList(list, 8, 400, 600);
    list.SetViewMode(ListViewMode::Icon);
    // The rows for Up and Down assume three columns, so this is checked before a key is sent.
    QCOMPARE(list.ColumnCount(), 3);
    Select(list, before);
    // Kept for comparison: keys move the selection but leave the current path alone.
    const QString current = list.GetCurItemPath();
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    QTest::keyClick(&list, Qt::Key(key), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(Selection(list), after);
    QCOMPARE(spy.count(), 0); // keys never announce
    QCOMPARE(list.GetCurItemPath(), current);
}

// Right to left, the entry after the selected one lies to its left: Left moves on, Right back.
void TestCVxListViewInput::arrowKeysFollowAMirroredGrid()
{
    CVxListView list;
    list.setLayoutDirection(Qt::RightToLeft);
    makeList(list, 8, 400, 600);
    list.SetViewMode(ListViewMode::Icon);
    QCOMPARE(list.ColumnCount(), 3);
    // ItemRect gives left-to-right positions even here, so x is mirrored across the 400 pixel
    // width to hit entry 1 where it is really drawn.
    const QPoint second(400 - list.ItemRect(1).center().x(), list.ItemRect(1).center().y());
    Click(&list, second);
    QCOMPARE(Selection(list), QList<int> { 1 });
    QTest::keyClick(&list, Qt::Key_Left);
    QCOMPARE(Selection(list), QList<int> { 2 });
    // Two steps back: from 2 to 1, then to 0.
    QTest::keyClick(&list, Qt::Key_Right);
    QTest::keyClick(&list, Qt::Key_Right);
    QCOMPARE(Selection(list), QList<int> { 0 });
}

// Press and release are sent separately so that the flag can be read while the key is down. The
// first half relies on the entry selected when the folder loads.
void TestCVxListViewInput::shiftKeyFlag()
{
    CVxListView list;
    makeList(list, 2);
    QTest::keyPress(&list, Qt::Key_Shift);
    QVERIFY(ShiftKeyDown);
    QTest::keyRelease(&list, Qt::Key_Shift);
    QVERIFY(!ShiftKeyDown);
    // Without a selection the key is ignored altogether.
    list.SetAllSelected(false);
    QTest::keyPress(&list, Qt::Key_Shift);
    QVERIFY(!ShiftKeyDown);
    QTest::keyRelease(&list, Qt::Key_Shift);
}

void TestCVxListViewInput::keysScrollToTheSelection()
{
    CVxListView list;
    makeList(list, 40, 300, 100);
    list.grab();
    QScrollBar* bar = list.ScrollBar();
    QVERIFY(!bar->isHidden());
    QCOMPARE(bar->maximum(), list.ContentHeight() - 100);
    Select(list, { 0 });
    // Scrolls entry 0 out of view, so the next key has to bring the selection back.
    bar->setValue(bar->maximum());
    QCOMPARE(list.ScrollOffset(), bar->maximum());
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(Selection(list), QList<int> { 1 });
    // The list stops 5 pixels above the entry: entry 1 starts at 24, so the offset is 19. Entry 2
    // covers 46 to 65 and is then already in view from 19 to 118. Entry 3 starts at 68, which puts
    // the later click at 68 - 19 + 5 = 54 in the widget.
    QCOMPARE(bar->value(), list.ItemRect(1).y() - 5);
    QCOMPARE(list.ScrollOffset(), bar->value());
    // An entry already in view does not move the list.
    QTest::keyClick(&list, Qt::Key_Down);
    QCOMPARE(bar->value(), list.ItemRect(1).y() - 5);
    // Presses hit the entry under the scrolled content.
    Click(&list, QPoint(100, list.ItemRect(3).y() - list.ScrollOffset() + 5));
    QCOMPARE(Selection(list), QList<int> { 3 });
}

void TestCVxListViewInput::wheelScrolls()
{
    CVxListView list;
    makeList(list, 40, 300, 100);
    list.grab();
    // Sends a vertical wheel turn synchronously, so the offset can be read straight after. The
    // event must stay accepted, as Qt would otherwise offer it to a parent widget.
    auto wheel = [&](int delta) {
        const QPointF pos(50, 50);
        QWheelEvent e(pos, list.mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&list, &e);
        QVERIFY(e.isAccepted());
    };
    // One notch of 120 moves the content by 10 pixels, and a negative delta scrolls down: 10, then
    // 20 more to 30, then 360 takes back all 30.
    wheel(-120);
    QCOMPARE(list.ScrollOffset(), 10);
    wheel(-240);
    QCOMPARE(list.ScrollOffset(), 30);
    wheel(360);
    QCOMPARE(list.ScrollOffset(), 0); // clamped by the bar
    QCOMPARE(list.ScrollBar()->value(), 0);
}

void TestCVxListViewInput::paintsOnlyTheRowsInView()
{
    CountingList list;
    list.resize(300, 220);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // A bare entry with just a name is enough here, so ten thousand rows need no files on disk.
    PixListItem entry;
    entry.FileName = "x.jpg";
    for (int i = 0; i < 10000; ++i)
        list.AppendEntry(entry);
    // Drops what was painted while the list was being shown and filled; the counts below belong to
    // the grab.
    list.painted.clear();
    list.grab();
    QVERIFY(!list.painted.isEmpty());
    // A height of 220 holds ten rows of 22 pixels; the limit of 14 leaves room for a few more at
    // the edges.
    QVERIFY2(list.painted.size() <= 14, qPrintable(QString::number(list.painted.size())));
    QCOMPARE(list.painted.first(), 2);

    // Scrolls to y 110000. Entry 5000 then starts at 110002 and entry 5009 ends at 110219, the
    // last one wholly inside the view.
    list.ScrollBar()->setValue(22 * 5000);
    list.painted.clear();
    list.grab();
    QVERIFY(list.painted.size() <= 14);
    // Painted entries lie within a row of the view, and the view is covered.
    for (int y : list.painted)
        QVERIFY(y + 20 >= 22 * 5000 - 22 && y <= 22 * 5000 + 220 + 2 * 22);
    QVERIFY(list.painted.contains(list.ItemRect(5000).y()));
    QVERIFY(list.painted.contains(list.ItemRect(5009).y()));
}

void TestCVxListViewInput::contextMenu()
{
    CVxListView list;
    QVERIFY(MakeListFile(dir->filePath("b.jpg"), 2000));
    QVERIFY(MakeListFile(dir->filePath("a.jpg"), 1000));
    QVERIFY(MakeListFile(dir->filePath("a.tif"), 500));
    list.resize(300, 300);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.SetFileFolder(dir->path()); // b.jpg, a.jpg, a.tif

    // The menu holds exactly these five, in this order. ExportPagesAction and SetPropertyAction
    // are not in it, but their enabled state is still kept up to date.
    QCOMPARE(list.ContextMenu->actions(),
        (QList<QAction*> { list.RenameAction, list.DeleteAction, list.ExportAction, list.OcrAction,
            list.PdfAction }));
    QVERIFY(!list.ExportPagesAction->isEnabled());

    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    CloseMenuSoon();
    Click(&list, TextEntryPoint(1), Qt::NoModifier, Qt::RightButton);
    QCOMPARE(spy.count(), 1); // the right button announces too
    QCOMPARE(list.GetCurItemPath(), dir->filePath("a.jpg"));
    QVERIFY(list.ExportPagesAction->isEnabled()); // a.tif lies beside a.jpg
    QVERIFY(list.SetPropertyAction->isEnabled());

    // A right click on one of several selected entries keeps them all selected, so the actions are
    // set for both.
    Select(list, { 0, 1 });
    CloseMenuSoon();
    Click(&list, TextEntryPoint(0), Qt::NoModifier, Qt::RightButton);
    QVERIFY(!list.ExportPagesAction->isEnabled()); // no b.tif
    QVERIFY(!list.SetPropertyAction->isEnabled()); // two selected
    QCOMPARE(Selection(list), (QList<int> { 0, 1 }));
}

// The file names are written in near-white: the cells under them, selected or not, are dark
// enough for them to read (contrast at least 4.5 to 1 at every pixel of the name's place).
void TestCVxListViewInput::namesReadOnTheirCells()
{
    CVxListView list;
    list.resize(300, 100);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.AppendEntry(PixListItem()); // no name: only the cell is painted
    list.AppendEntry(PixListItem());
    // One cell stays plain and the other is selected, so both backgrounds are measured.
    Select(list, { 1 });
    const QImage shown = list.grab().toImage();
    for (int i = 0; i < 2; ++i) {
        // Two pixels are left out along each edge, so just the inside of the cell is judged.
        const QRect place = list.ItemRect(i).adjusted(2, 2, -2, -2);
        for (int y = place.top(); y <= place.bottom(); ++y)
            for (int x = place.left(); x <= place.right(); ++x) {
                const double contrast
                    = ContrastRatio(QColor(240, 240, 240), shown.pixelColor(x, y));
                QVERIFY2(contrast >= 4.5,
                    qPrintable(QStringLiteral("entry %1 at %2,%3: %4 to 1 on %5")
                                   .arg(i)
                                   .arg(x)
                                   .arg(y)
                                   .arg(contrast, 0, 'f', 2)
                                   .arg(shown.pixelColor(x, y).name())));
            }
    }
}

// Two directions, two modes and four widths make 16 rows, named like "rtl, icon, 150".
void TestCVxListViewInput::namesShowAtEveryWidth_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<ListViewMode>("mode");
    QTest::addColumn<int>("width");
    for (const Qt::LayoutDirection direction : { Qt::LeftToRight, Qt::RightToLeft })
        for (const ListViewMode mode : { ListViewMode::Text, ListViewMode::Icon })
            for (const int width : { 60, 150, 260, 400 })
                QTest::addRow("%s, %s, %d", direction == Qt::LeftToRight ? "ltr" : "rtl",
                    mode == ListViewMode::Text ? "text" : "icon", width)
                    << direction << mode << width;
}

// Every entry in view shows its name inside the list and off its scroll bar, whole or losing its
// end to an ellipsis; an elided name shows whole as the entry's tool tip, and a click on a name
// picks its entry.
void TestCVxListViewInput::namesShowAtEveryWidth()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(ListViewMode, mode);
    QFETCH(int, width);
    // Left-to-right and right-to-left scripts, one name far too long for the narrow widths and one
    // very short one.
    const QStringList names = { "Seite1_korrigiert.jpg", QString::fromUtf8("期中考试第一页.jpg"),
        QString::fromUtf8("صفحة_الاختبار.jpg"),
        "Protokoll_der_Elternversammlung_vom_12_Maerz_Seite_00001.jpg", "a.jpg" };
    CVxListView list;
    list.setLayoutDirection(direction);
    list.SetViewMode(mode);
    list.resize(width, 200);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    // Each name comes three times. In text mode 15 entries need about 330 pixels, more than the
    // height of 200, so a scroll bar takes part as well.
    for (int i = 0; i < 3 * names.size(); ++i) {
        PixListItem entry;
        entry.FileName = names[i % names.size()];
        entry.FullPath = dir->filePath(entry.FileName);
        list.AppendEntry(entry);
    }
    list.repaint();
    // The area where a name may appear: the list without its scroll bar, if that is visible.
    QRegion shown(list.rect());
    if (list.ScrollBar()->isVisible())
        shown -= list.ScrollBar()->geometry();

    const QList<DrawnText> drawn = DrawnTexts(&list);
    QSignalSpy announced(&list, &CVxListView::signalHitItemIndex);
    int inView = 0;
    for (int i = 0; i < list.Count(); ++i) {
        // The grid fills from the right in a right-to-left window.
        QRect item = list.ItemRect(i).translated(0, -list.ScrollOffset());
        // Mirrors the item: one at x 2 and 250 wide in a list of 400 moves to 400 - 2 - 250 = 148.
        if (direction == Qt::RightToLeft)
            item.moveLeft(width - item.x() - item.width());
        // Items cut off at the top or bottom are passed over, since their names need not be whole.
        if (item.top() < 0 || item.bottom() >= list.height())
            continue;
        ++inView;
        const QString& name = list.Items[i].FileName;
        const DrawnText* text = nullptr;
        for (const DrawnText& t : drawn)
            if (item.contains(t.box.center()))
                text = &t;
        // Has to come before the description below, which reads through the pointer.
        QVERIFY2(text, qPrintable(QString("entry %1 shows no name").arg(i)));
        const QString where = QString("entry %1 \"%2\" at %3..%4")
                                  .arg(i)
                                  .arg(text->text)
                                  .arg(text->box.left())
                                  .arg(text->box.right());
        // Nothing may remain once the visible area is taken away from the name's box; one pixel at
        // either side is tolerated.
        QVERIFY2((QRegion(text->box.adjusted(1, 0, -1, 0)) - shown).isEmpty(), qPrintable(where));
        const bool elided = text->text.endsWith(QChar(0x2026));
        if (!name.isRightToLeft())
            QVERIFY2(ShowsNameFromItsStart(text->text, name), qPrintable(where));

        // A name shown whole has no tool tip, so an empty string is expected for it.
        QCOMPARE(ToolTipAt(&list, text->box.center()), elided ? name : QString());

        // Cleared for each entry, so the count covers this click alone.
        announced.clear();
        Click(&list, text->box.center());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(announced.at(0).at(0).toInt(), i);
    }
    // Without this the case would pass even if no entry had been examined.
    QVERIFY(inView > 0);
}

// The class is defined in this .cpp, so its moc output has to be included here as well.
QTEST_MAIN(TestCVxListViewInput)
#include "tst_cvxlistviewinput.moc"
