#include "ClassifyView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyWidget.h"
#include "Folivant.h"
#include "Language.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

static QStringList childNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

class TestFolderTree : public QObject {
    Q_OBJECT
    QTemporaryDir root;

    void mk(const QString& rel) { QVERIFY(QDir().mkpath(root.filePath(rel))); }

private slots:
    void initTestCase()
    {
        LoadLanguage(QStringLiteral("1"));
        mk("b/b1");
        mk("C/C2");
        mk("C/C1");
        mk("a");
        mk(".hidden");
        QFile::link(root.filePath("C"), root.filePath("C/C1/loop")); // a link loop
        QFile::link(root.filePath("a"), root.filePath("zlink"));
        WriteFile(root.filePath("file.jpg"), "x");
    }

    void buildsSortedTreeWithoutLinksOrHiddenFolders()
    {
        ClassifyWidget tree;
        QSignalSpy spy(&tree, &ClassifyWidget::CurFolderChangedSignal);
        tree.GetBasicFolderSlot(root.path());
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(childNames(tree.RootItem), QStringList({ "C", "a", "b" }));
        QCOMPARE(childNames(tree.RootItem->child(0)), QStringList({ "C1", "C2" }));
        QVERIFY(tree.RootItem->child(0)->child(0)->childCount() == 0); // the loop link is not walked
        QCOMPARE(ClassifyWidget::RelativePath(tree.RootItem->child(0)->child(1)), QString("C/C2"));
        QCOMPARE(tree.CurItem, tree.RootItem);
        QVERIFY(tree.RootItem->isSelected());
        QCOMPARE(CurFolderPath, root.path() + "/");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), root.path() + "/");

        tree.refreshWorkPathSlot();
        tree.refreshWorkPathSlot();
        QCOMPARE(childNames(tree.RootItem), QStringList({ "C", "a", "b" }));
        QCOMPARE(spy.count(), 3);
        QVERIFY(tree.FindItem("b/b1"));
    }

    void missingOrEmptyWorkRootShowsTheRootAlone_data()
    {
        QTest::addColumn<QString>("workRoot");
        QTest::newRow("missing") << root.filePath("nope");
        QTest::newRow("empty") << QString();
    }

    void missingOrEmptyWorkRootShowsTheRootAlone()
    {
        QFETCH(QString, workRoot);
        ClassifyWidget tree;
        QSignalSpy spy(&tree, &ClassifyWidget::CurFolderChangedSignal);
        tree.GetBasicFolderSlot(workRoot);
        QCOMPARE(tree.topLevelItemCount(), 1);
        QCOMPARE(tree.RootItem->childCount(), 0);
        QCOMPARE(spy.count(), 1);
        if (workRoot.isEmpty())
            QCOMPARE(CurFolderPath, QString()); // never "/", the whole disk
    }

    void clickAnnouncesEveryTime()
    {
        ClassifyWidget tree;
        tree.resize(300, 400);
        tree.show();
        tree.GetBasicFolderSlot(root.path());
        tree.expandAll();
        QSignalSpy spy(&tree, &ClassifyWidget::CurFolderChangedSignal);
        QTreeWidgetItem* a = tree.RootItem->child(1);
        const QPoint at = tree.visualItemRect(a).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), root.path() + "/a");
        QCOMPARE(CurFolderPath, root.path() + "/a");
        // A press on empty space changes nothing.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(5, 390));
        QCOMPARE(spy.count(), 2);
        QVERIFY(!tree.CurItem);
    }

    void defaultWorkFoldersAndShift()
    {
        ScopedProgramFolder program;
        ClassifyView view;
        QVERIFY(QFileInfo(program.file("WorkPath")).isDir());
        QVERIFY(QFileInfo(program.file("WorkPath/" + LanguageText("STRING_WENDANG"))).isDir());
        QVERIFY(QFileInfo(program.file("WorkPath/" + LanguageFullText("STRING_PIAOJU"))).isDir());
        QVERIFY(QFileInfo(program.file(LanguageText("STRING_PDF_DAOCHU"))).isDir());
        QTest::keyPress(&view, Qt::Key_Shift);
        QVERIFY(ShiftKeyDown);
        QTest::keyRelease(&view, Qt::Key_Shift);
        QVERIFY(!ShiftKeyDown);
    }
};

QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
