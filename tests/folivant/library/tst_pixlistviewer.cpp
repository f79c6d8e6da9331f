/*
 * Exercises the file list panel as real, shown widgets, first by itself and then inside the main
 * window. The geometry tests compare the panel's parts with fixed shares of its height, while the
 * others click, list folders and switch filter boxes, then read back selections, counts and flags.
 * The panel and the tests share the globals CurFolderPath, PropertyFilterOn and PropertyFilter, so
 * a test sets those its checks depend on. A list announces entry 0 when it lists a folder with a
 * picture, and the tests use this both to trigger clearing and to count refreshes.
 */
#include "CVxListView.h"
#include "ClassifyView.h"
#include "Folivant.h"
#include "ListTestUtil.h"
#include "PixListToolWidget.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "TextAudit.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The file list panel: its layout, the two lists clearing each other, the property filter panel
// and its place in the main window.
class TestPixListViewer : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, also when a failed check has
    // made the test return early.
    void cleanup() { MainWindowPtr = nullptr; } // the windows of these tests do not outlive them
    void layout_data();
    void layout();
    void filterRowsWhole_data();
    void filterRowsWhole();
    void listsClearEachOther();
    void mainWindowDock();
    void filterPanel();
    void filterPanelVisibility();
};

// The panel is 800 high. The filter panel takes 0.15 of that, 120, and the first list 0.45, 360,
// so it ends at 480. Without the filter panel the list starts at 10 but still ends at 480 when the
// second list is there. The caption begins at 488, and the second list follows directly below its
// 20 pixels. A null rectangle in any column means that the part is hidden.
void TestPixListViewer::layout_data()
{
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QRect>("filterRect"); // null: hidden
    QTest::addColumn<QRect>("firstRect");
    QTest::addColumn<QRect>("captionRect");
    QTest::addColumn<QRect>("secondRect");
    // A panel tall enough for the filter panel's rows in its share of the height.
    QTest::newRow("both") << true << true << QRect(0, 0, 400, 120) << QRect(0, 120, 400, 360)
                          << QRect(0, 488, 400, 20) << QRect(0, 508, 400, 289);
    QTest::newRow("second list only") << true << false << QRect() << QRect(0, 10, 400, 470)
                                      << QRect(0, 488, 400, 20) << QRect(0, 508, 400, 289);
    QTest::newRow("filter panel only")
        << false << true << QRect(0, 0, 400, 120) << QRect(0, 120, 400, 680) << QRect() << QRect();
    QTest::newRow("neither") << false << false << QRect() << QRect(0, 10, 400, 780) << QRect()
                             << QRect();
}

void TestPixListViewer::layout()
{
    QFETCH(bool, second);
    QFETCH(bool, filter);
    QFETCH(QRect, filterRect);
    QFETCH(QRect, firstRect);
    QFETCH(QRect, captionRect);
    QFETCH(QRect, secondRect);
    PixListViewer panel;
    panel.resize(400, 800);
    panel.SetFilterPanelVisible(filter);
    panel.SetSecondListVisible(second);
    panel.show();
    // isVisible() is true only when the window itself is shown, and layouts settle on showing, so
    // nothing is measured before the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCOMPARE(panel.FirstList->geometry(), firstRect);
    QVERIFY(panel.FirstList->isVisible());
    QCOMPARE(panel.FilterPanel->isVisible(), !filterRect.isNull());
    if (!filterRect.isNull())
        QCOMPARE(panel.FilterPanel->geometry(), filterRect);
    QCOMPARE(panel.CaptionLabel->isVisible(), !captionRect.isNull());
    QCOMPARE(panel.SecondList->isVisible(), !secondRect.isNull());
    if (!secondRect.isNull()) {
        QCOMPARE(panel.CaptionLabel->geometry(), captionRect);
        QCOMPARE(panel.SecondList->geometry(), secondRect);
    }
    // Nothing runs into the caption or the panel's rows.
    TextAudit audit("0", QString());
    audit.checkWindow(&panel, "file list panel");
    QVERIFY2(audit.problems.isEmpty(), qPrintable(audit.problems.join('\n')));
    // Painting the whole panel into a pixmap runs its drawing code once.
    QVERIFY(!panel.grab().isNull());
}

void TestPixListViewer::filterRowsWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<bool>("second");
    // The dock's narrowest width and the height it has beside the folder tree; a dock as the
    // start screen's workflows show it; one wide enough for the grid's two columns.
    QTest::newRow("narrow, both") << QSize(150, 480) << true << true;
    QTest::newRow("narrow, filter only") << QSize(150, 480) << true << false;
    QTest::newRow("narrow, second list only") << QSize(150, 480) << false << true;
    QTest::newRow("narrow, tall") << QSize(150, 900) << true << true;
    QTest::newRow("wide, short") << QSize(400, 300) << true << true;
}

// However short the dock, the filter panel's rows keep apart and whole, the first list starts
// under the panel and ends where it always does, and the caption is clear of it.
void TestPixListViewer::filterRowsWhole()
{
    QFETCH(QSize, size);
    QFETCH(bool, filter);
    QFETCH(bool, second);
    PixListViewer panel;
    panel.resize(size);
    panel.SetFilterPanelVisible(filter);
    panel.SetSecondListVisible(second);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    TextAudit audit("0", QString());
    audit.checkWindow(&panel, "file list panel");
    QVERIFY2(audit.problems.isEmpty(), qPrintable(audit.problems.join('\n')));
    const int h = size.height();
    if (filter) {
        const QRect panelRect = panel.FilterPanel->geometry();
        // The share is a lower bound: the panel may be taller when its rows need the room. At 150
        // x 480 the share is just 72 pixels.
        QVERIFY(panelRect.height() >= int(0.15 * h));
        // QRect's bottom() is the last row inside the rectangle, so the next free row is one
        // further.
        QCOMPARE(panel.FirstList->y(), panelRect.bottom() + 1);
    }
    // The list's end does not depend on how far the filter panel grew; the list gives up that
    // height at its top. Each share is cut to whole pixels before adding, which can differ from
    // cutting the sum: at a height of 306, 45 + 137 = 182, but int(0.6 * 306) is 183. The rows
    // without the filter panel all show the second list, hence the single 0.6.
    const int end = !filter ? int(0.6 * h)
        : second            ? int(0.15 * h) + int(0.45 * h)
                            : int(0.15 * h) + int(0.85 * h);
    QCOMPARE(panel.FirstList->geometry().bottom() + 1, end);
    if (second)
        QVERIFY(panel.FirstList->geometry().bottom() < panel.CaptionLabel->y());
}

void TestPixListViewer::listsClearEachOther()
{
    QTemporaryDir dir;
    // The folder holds one picture, so entry 0 is the sole thing to select in either list and a
    // count of 1 identifies it.
    CurFolderPath = dir.path();
    QVERIFY(MakeListFile(dir.filePath("a.jpg"), 1000));
    PixListViewer panel;
    panel.resize(400, 600);
    panel.SetSecondListVisible(true);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QVERIFY(panel.FirstList->IsPrimaryList());
    QVERIFY(!panel.SecondList->IsPrimaryList());
    QVERIFY(panel.SecondList->isVisible());

    panel.FirstList->SetFileFolder(dir.path());
    panel.SecondList->SetFileFolder(dir.path());
    // Gives the second list a selection to lose; otherwise the 0 checked below would prove
    // nothing.
    panel.SecondList->SetSelected(0, true);
    // Announcing entry 0 of the first list clears the second's selection.
    panel.FirstList->SetFileFolder(dir.path());
    QCOMPARE(panel.SecondList->SelectedCount(), 0);
    QCOMPARE(panel.FirstList->SelectedCount(), 1);

    // 12 pixels below the top lies on the first row. Clicking in both lists in turn shows that the
    // clearing works both ways and that the clicked list keeps its own selection.
    Click(panel.SecondList, QPoint(100, 12));
    QCOMPARE(panel.SecondList->SelectedCount(), 1);
    QCOMPARE(panel.FirstList->SelectedCount(), 0);
    Click(panel.FirstList, QPoint(100, 12));
    QCOMPARE(panel.FirstList->SelectedCount(), 1);
    QCOMPARE(panel.SecondList->SelectedCount(), 0);
}

void TestPixListViewer::mainWindowDock()
{
    Folivant window;
    QVERIFY(window.FileListPanel);
    QVERIFY(window.FileViewDock);
    QCOMPARE(window.FileViewDock->widget(), window.FileListPanel);
    // With no features the dock can be neither closed, moved nor floated by the user.
    QCOMPARE(window.FileViewDock->features(), QDockWidget::NoDockWidgetFeatures);
    QCOMPARE(window.dockWidgetArea(window.FileViewDock), Qt::LeftDockWidgetArea);
    QCOMPARE(window.FileViewDock->minimumSize(), QSize(150, 150));
    QVERIFY(!window.FileListPanel->SecondListShown);
    QVERIFY(!window.FileListPanel->FilterPanelShown);

    // A folder change lists the hidden second list only once it is shown.
    QTemporaryDir dir;
    QVERIFY(MakeListFile(dir.filePath("a.jpg"), 1000));
    // The signal is emitted directly, in place of a folder being chosen in the folder panel.
    emit window.FolderPanel->CurFolderChangedSignal(dir.path());
    QCOMPARE(window.FileListPanel->FirstList->Count(), 1);
    QCOMPARE(window.FileListPanel->SecondList->Count(), 0);
    window.FileListPanel->SetSecondListVisible(true);
    // Showing the second list has to catch up on the folder change it missed while hidden.
    QCOMPARE(window.FileListPanel->SecondList->Count(), 1);
}

void TestPixListViewer::filterPanel()
{
    QTemporaryDir dir;
    QVERIFY(MakeListFile(dir.filePath("a.jpg"), 1000));
    Folivant window;
    // These globals outlive a single test, so they are put into a known state before the checks
    // below rely on them.
    CurFolderPath = dir.path();
    PropertyFilterOn = false;
    PropertyFilter = PicPropertyFlags();
    PixListToolWidget* tools = window.FileListPanel->FilterPanel;
    // Box and flag agree from the start.
    QCOMPARE(tools->WrongBox->isChecked(), PropertyFilter.Wrong);
    QVERIFY(tools->NotConqueredButton->isChecked());
    QVERIFY(!tools->PropertyGroup->isChecked());

    // Each change lists the folder once more in the first list, which announces entry 0.
    QSignalSpy refreshes(window.FileListPanel->FirstList, &CVxListView::signalHitItemIndex);
    tools->PropertyGroup->setChecked(true);
    QVERIFY(PropertyFilterOn);
    QCOMPARE(refreshes.count(), 1);
    QCOMPARE(window.FileListPanel->FirstList->Count(), 1); // pictures are never filtered out
    tools->PropertyGroup->setChecked(false);
    QVERIFY(!PropertyFilterOn);
    QCOMPARE(refreshes.count(), 2);

    // Checking one radio button unchecks the other, so two buttons change state, yet the folder
    // may be listed once only.
    tools->ConqueredButton->setChecked(true);
    QVERIFY(PropertyFilter.Conquered);
    QCOMPARE(refreshes.count(), 3);
    tools->NotConqueredButton->setChecked(true);
    QVERIFY(!PropertyFilter.Conquered);
    QCOMPARE(refreshes.count(), 4);

    // Pairs a check box with a pointer to the flag it controls, so one loop body serves four
    // boxes; PropertyFilter.*b.flag reads that member.
    struct Box {
        QCheckBox* box;
        bool PicPropertyFlags::*flag;
    };
    for (const Box& b : { Box { tools->WrongBox, &PicPropertyFlags::Wrong },
             Box { tools->DifficultBox, &PicPropertyFlags::Difficult },
             Box { tools->TypicalBox, &PicPropertyFlags::Typical },
             Box { tools->SpecialBox, &PicPropertyFlags::SpecialAttention } }) {
        // The filter itself was switched off above, and the boxes still have to update
        // PropertyFilter and refresh the list.
        const int before = refreshes.count();
        b.box->setChecked(true);
        QVERIFY(PropertyFilter.*b.flag);
        b.box->setTristate(true);
        b.box->setCheckState(Qt::PartiallyChecked);
        QVERIFY(PropertyFilter.*b.flag); // a partial state leaves the flag
        b.box->setCheckState(Qt::Unchecked);
        QVERIFY(!(PropertyFilter.*b.flag));
        // Three state changes give three refreshes: checked, partial and unchecked. The partial
        // one counts although it leaves the flag alone, while setTristate() by itself adds none.
        QCOMPARE(refreshes.count(), before + 3);
    }
}

void TestPixListViewer::filterPanelVisibility()
{
    PixListViewer panel;
    panel.FilterPanel->PropertyGroup->setChecked(true);
    PropertyFilterOn = true;
    // Hiding the panel switches the filter off but leaves the group box checked. Showing it again
    // takes PropertyFilterOn from that check mark, so the user's choice survives the hiding.
    panel.SetFilterPanelVisible(false);
    QVERIFY(!PropertyFilterOn);
    panel.SetFilterPanelVisible(true);
    QVERIFY(PropertyFilterOn);
    panel.FilterPanel->PropertyGroup->setChecked(false);
    // The panel is already visible here; the call must still read the group box and so keep the
    // filter off.
    panel.SetFilterPanelVisible(true);
    QVERIFY(!PropertyFilterOn);

    panel.SetCaptionText("caption");
    QCOMPARE(panel.CaptionLabel->text(), QString("caption"));
    panel.SetFilterEnabled(false);
    QVERIFY(!panel.FilterPanel->PropertyGroup->isEnabled());
}

// The tests create widgets, which need the full QApplication that this macro sets up.
QTEST_MAIN(TestPixListViewer)
#include "tst_pixlistviewer.moc"
