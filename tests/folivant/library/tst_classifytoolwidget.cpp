// The folder panel's own slots: the five question-type filters of the first file list, and the
// grade and semester choice that rebuilds the tree.
#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "ListTestUtil.h"
#include "MainWindowScope.h"
#include "PixListViewer.h"
#include "QInitFileSetting.h"
#include "TestUtil.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Names and modification times of the files in a folder, its sub-folders included.
QMap<QString, QDateTime> Snapshot(const QString& folder)
{
    // The keys are whole paths as the iterator builds them, so equal names in different
    // sub-folders stay apart. A file rewritten with the same content still differs by its time,
    // and QDir::Hidden brings in dot files. Folders are not recorded, so an added empty folder
    // goes unseen.
    QMap<QString, QDateTime> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(it.filePath(), it.fileInfo().lastModified());
    }
    return files;
}

} // namespace

class TestClassifyToolWidget : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;

private slots:
    void initTestCase()
    {
        // One picture is enough: filterSlots() counts it to see that a filter leaves the listing
        // whole. StartPath is program-wide, so a test that changes it has to put this root back.
        QDir().mkpath(workRoot.filePath("Folder1"));
        QVERIFY(MakeListFile(workRoot.filePath("Folder1/a.jpg"), 1000));
        StartPath = workRoot.path();
    }

    void filterSlots_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("filter");
        // The position in this array is the kind number handed to GetKindFilter(), so the order
        // matters.
        const char* slotNames[5] = { "originalChkSlot", "hasEditedChkSlot", "waitEditChkSlot",
            "hasEraserChkSlot", "composeChkSlot" };
        // The states are Qt's check states: 2 checked, 0 unchecked, 1 partly checked. Only 2 sets
        // the filter to its own kind; the other two give 5, one past the last kind. For
        // hasEraserChkSlot, k is 3, so its three rows expect 3, 5 and 5.
        for (int k = 0; k < 5; ++k) {
            QTest::addRow("%s ticked", slotNames[k]) << QByteArray(slotNames[k]) << k << 2 << k;
            QTest::addRow("%s unticked", slotNames[k]) << QByteArray(slotNames[k]) << k << 0 << 5;
            QTest::addRow("%s partly", slotNames[k]) << QByteArray(slotNames[k]) << k << 1 << 5;
        }
    }
    void filterSlots()
    {
        QFETCH(QByteArray, slot);
        QFETCH(int, kind);
        QFETCH(int, state);
        QFETCH(int, filter);
        MainWindowScope scope;
        ClassifyToolWidget* tools = scope.window.FolderPanel->ToolWidget;
        CVxListView* first = scope.window.FileListPanel->FirstList;
        CVxListView* second = scope.window.FileListPanel->SecondList;
        CurFolderPath = workRoot.filePath("Folder1");
        // Start from the opposite value, so the slot has to set it.
        QMetaObject::invokeMethod(tools, slot.constData(), Q_ARG(int, state == 2 ? 0 : 2));
        // Rows with state 2 start from an unticked box and so from 5; rows with 0 or 1 start from
        // a ticked one and so from the kind.
        QCOMPARE(first->GetKindFilter(kind), state == 2 ? 5 : kind);

        // Created after the preparing call, so that call's own reload is not counted.
        QSignalSpy reloads(first, &CVxListView::signalHitItemIndex);
        QVERIFY(QMetaObject::invokeMethod(tools, slot.constData(), Q_ARG(int, state)));
        QCOMPARE(first->GetKindFilter(kind), filter);
        // One box must leave the other four filters of the first list alone, and the second list's
        // filters stay at 5 even for the kind just switched.
        for (int other = 0; other < 5; ++other) {
            if (other != kind)
                QCOMPARE(first->GetKindFilter(other), 5);
            QCOMPARE(second->GetKindFilter(other), 5);
        }
        QCOMPARE(reloads.count(), 1);
        // The filter never drops a picture from the listing.
        QCOMPARE(first->Count(), 1);
    }

    void gradeAndSemesterRebuildTheTreeAndWriteOnlyTheirRecord_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("grade") << QByteArray("gradeSelSlot");
        QTest::newRow("semester") << QByteArray("semesterSelSlot");
    }
    void gradeAndSemesterRebuildTheTreeAndWriteOnlyTheirRecord()
    {
        QFETCH(QByteArray, slot);
        ScopedProgramFolder folder({ QStringLiteral("lang.xml") });
        QTemporaryDir root;
        QDir().mkpath(root.filePath("A"));
        StartPath = root.path();
        MainWindowScope scope;
        ClassifyToolWidget* tools = scope.window.FolderPanel->ToolWidget;
        ClassifyWidget* tree = tools->Tree;
        QCOMPARE(tree->RootItem->childCount(), 1);
        // B appears on disk after the tree was built with A alone. The child count can become 2
        // only if the slot reads the folder again, which the signal by itself would not prove.
        QDir().mkpath(root.filePath("B"));

        // Both snapshots wait until the window stands and B exists, so files written at start-up
        // do not look like the slot's work.
        const auto writableBefore = Snapshot(folder.path());
        const auto rootBefore = Snapshot(root.path());
        QSignalSpy emitted(tools, &ClassifyToolWidget::CurBasicFolderChanged);
        QSignalSpy rebuilt(tree, &ClassifyWidget::CurFolderChangedSignal);
        QVERIFY(QMetaObject::invokeMethod(
            tools, slot.constData(), Q_ARG(QString, QStringLiteral("ignored"))));
        QCOMPARE(emitted.count(), 1);
        QCOMPARE(emitted.at(0).at(0).toString(), root.path());
        QCOMPARE(rebuilt.count(), 1);
        QCOMPARE(tree->RootItem->childCount(), 2);

        auto writableAfter = Snapshot(folder.path());
        const QString record = QInitFileSetting2::FilePath();
        QVERIFY(writableAfter.contains(record));
        // The record may be new or rewritten, so it is taken out of both maps before they are
        // compared. Removing it from the earlier map does nothing if it was not there yet.
        writableAfter.remove(record);
        auto expected = writableBefore;
        expected.remove(record);
        QCOMPARE(writableAfter, expected);
        QCOMPARE(Snapshot(root.path()), rootBefore);
        StartPath = workRoot.path();
    }
};

QTEST_MAIN(TestClassifyToolWidget)
#include "tst_classifytoolwidget.moc"
