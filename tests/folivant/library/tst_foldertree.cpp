/*
 * Builds real folders and files in temporary directories, points a folder tree, a folder view or
 * the whole main window at them, and compares the resulting tree with what is on the disk. Each
 * tree test follows one path: GetBasicFolderSlot or StartPath gives the work root, the tree walks
 * it, and the pick comes back through CurFolderChangedSignal and the global CurFolderPath.
 * Language packages, StartPath and the record of unshown names are globals too, so tests set or
 * reset the ones they depend on before the tree, view or window is made. Names that are not UTF-8
 * are created and removed with POSIX calls, because Qt's file classes cannot spell them.
 */
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "Contrast.h"
#include "DrawnTexts.h"
#include "Folivant.h"
#include "Language.h"
#include "MainWindowScope.h"
#include "PicDataItem.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "UnshownNames.h"

#include <QDir>
#include <QDirIterator>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lists the direct children only, in the order the tree holds them, so comparing the result with a
// list checks the sorting as well as the content.
static QStringList childNames(QTreeWidgetItem* item)
{
    QStringList names;
    for (int i = 0; i < item->childCount(); ++i)
        names << item->child(i)->text(0);
    return names;
}

// The folder root is filled once in initTestCase and shared by several tests that address its
// entries by position (child(0) is C, child(1) is a). A folder added there shifts those positions
// and the expected lists; tests that need other content make their own QTemporaryDir.
class TestFolderTree : public QObject {
    Q_OBJECT
    QTemporaryDir root;

    // A failing QVERIFY returns from this helper only: the test is marked as failed, but the
    // caller goes on with its next line.
    void mk(const QString& rel) { QVERIFY(QDir().mkpath(root.filePath(rel))); }

private slots:
    void initTestCase()
    {
        LoadLanguage(QStringLiteral("1"));
        // The folders are made out of order (b, C, a, and C2 before C1), so a tree that merely
        // kept the order of creation would not match the expected lists.
        mk("b/b1");
        mk("C/C2");
        mk("C/C1");
        mk("a");
        mk(".hidden");
        // Following this link would lead from C/C1/loop back to C and on without end. The zlink
        // entry is the harmless case: a listed link would show up as a fourth child of the root.
        QFile::link(root.filePath("C"), root.filePath("C/C1/loop")); // a link loop
        QFile::link(root.filePath("a"), root.filePath("zlink"));
        WriteFile(root.filePath("file.jpg"), "x");
    }

    void buildsSortedTreeWithoutLinksOrHiddenFolders()
    {
        ClassifyWidget tree;
        // The spy has to exist before the first fill, because the root is announced during that
        // call.
        QSignalSpy spy(&tree, &ClassifyWidget::CurFolderChangedSignal);
        tree.GetBasicFolderSlot(root.path());
        QCOMPARE(tree.topLevelItemCount(), 1);
        // The order goes by character code, not by alphabet: "C" (0x43) comes before "a" (0x61)
        // and "b" (0x62).
        QCOMPARE(childNames(tree.RootItem), QStringList({ "C", "a", "b" }));
        QCOMPARE(childNames(tree.RootItem->child(0)), QStringList({ "C1", "C2" }));
        QVERIFY(tree.RootItem->child(0)->child(0)->childCount() == 0); // the loop link is not walked
        QCOMPARE(ClassifyWidget::RelativePath(tree.RootItem->child(0)->child(1)), QString("C/C2"));
        QCOMPARE(tree.CurItem, tree.RootItem);
        QVERIFY(tree.RootItem->isSelected());
        QCOMPARE(CurFolderPath, root.path() + "/");
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), root.path() + "/");

        // Two refreshes in a row show that a refresh replaces the children instead of adding to
        // them; otherwise the next comparison would find C, a and b more than once.
        tree.refreshWorkPathSlot();
        tree.refreshWorkPathSlot();
        QCOMPARE(childNames(tree.RootItem), QStringList({ "C", "a", "b" }));
        // One announcement from the first fill and one from each refresh, 1 + 2 = 3, although the
        // folder stayed the same.
        QCOMPARE(spy.count(), 3);
        QVERIFY(tree.FindItem("b/b1"));
    }

    // The selected folder's name reads on the selection's light red (contrast at least 4.5 to 1
    // between its darkest or lightest pixel and the row).
    void selectedNameReads()
    {
        ClassifyWidget tree;
        tree.resize(200, 120);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.GetBasicFolderSlot(root.path());
        QVERIFY(tree.RootItem->isSelected());
        const QImage shown = tree.viewport()->grab().toImage();
        const QRect row = tree.visualItemRect(tree.RootItem);
        // The row's colour is sampled two pixels in from its right end, a spot that has to be free
        // of text. The row can reach past the grabbed image, hence the qMin, since a pixel outside
        // the image has no valid colour.
        const QColor background
            = shown.pixelColor(qMin(row.right(), shown.width() - 1) - 2, row.center().y());
        // Two equal colours have a ratio of 1, so a name that is not drawn at all stays at 1 and
        // fails. The maximum is taken because smoothed edge pixels blend into the background and
        // score lower than the core of a stroke.
        double best = 1;
        // The name, right of the folder icon.
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left() + tree.iconSize().width() + 8; x < row.right() - 4; ++x)
                best = qMax(best, ContrastRatio(shown.pixelColor(x, y), background));
        QVERIFY2(best >= 4.5, qPrintable(QString::number(best)));
    }

    // A folder name wider than its row is drawn elided at its end, in either direction, and shows
    // whole as the folder's tool tip; a name that fits leaves the tree's own tool tip.
    void elidedNamesShowWholeAsToolTips_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void elidedNamesShowWholeAsToolTips()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QTemporaryDir work;
        const QString longName = "Korrigierte_Seiten_mit_Anmerkungen";
        QVERIFY(QDir().mkpath(work.filePath("Klasse_7b/" + longName)));
        QVERIFY(QDir().mkpath(work.filePath("a")));
        ClassifyWidget tree;
        tree.setLayoutDirection(direction);
        tree.resize(200, 200);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.GetBasicFolderSlot(work.path());
        tree.expandAll();
        QTreeWidgetItem* deep = tree.FindItem("Klasse_7b/" + longName);
        QTreeWidgetItem* shortName = tree.FindItem("a");
        QVERIFY(deep && shortName);

        bool drawnElided = false;
        // U+2026 is the ellipsis. A text that starts like the long name and ends with it counts
        // only if its box lies inside the viewport, so a name cut off by the edge does not pass;
        // with no such text the flag stays false.
        for (const DrawnText& text : DrawnTexts(tree.viewport()))
            if (text.text.startsWith("Korrigierte") && text.text.endsWith(QChar(0x2026)))
                drawnElided = tree.viewport()->rect().contains(text.box);
        QVERIFY(drawnElided);

        auto tipOver = [&](QTreeWidgetItem* item) {
            return ToolTipAt(tree.viewport(), tree.visualItemRect(item).center());
        };
        QCOMPARE(tipOver(deep), longName);
        QCOMPARE(tipOver(shortName), tree.toolTip());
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
        // Both rows still announce exactly once: having no folder to show does not silence the
        // signal.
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
        // Child 1 is "a" in the sorted order C, a, b.
        QTreeWidgetItem* a = tree.RootItem->child(1);
        const QPoint at = tree.visualItemRect(a).center();
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        // The second click hits the folder that is already selected, so the selection does not
        // change; an announcement tied to a change of selection would leave the count at 1.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), root.path() + "/a");
        QCOMPARE(CurFolderPath, root.path() + "/a");
        // A press on empty space changes nothing.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, QPoint(5, 390));
        // The point at y 390 of 400 lies below the seven expanded rows. The folder announced last
        // is not announced again, but the tree no longer has a current item.
        QCOMPARE(spy.count(), 2);
        QVERIFY(!tree.CurItem);
    }

    // The work root is announced with a trailing "/": neither the start nor a click on the
    // root or a folder may rewrite a side file whose stored path is already right.
    void startAndClicksWriteNoSideFile()
    {
        QTemporaryDir work;
        const QString workRoot = work.path();
        // A rewrite in place changes the modification time, and one through a temporary file and a
        // rename changes the inode. Comparing both catches either way, even when the bytes written
        // are the same as before.
        struct Stamp {
            ino_t inode;
            qint64 sec, nsec;
        };
        // The structure starts zeroed, so a file that can no longer be read by stat gets inode 0,
        // differs from its earlier stamp and counts as rewritten.
        auto stamp = [](const QString& path) {
            struct stat st { };
            ::stat(QFile::encodeName(path).constData(), &st);
            return Stamp { st.st_ino, qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec) };
        };
        QHash<QString, Stamp> before;
        // 3,000 side files in 30 folders below the root and 1 in the root, each naming itself.
        for (int f = 0; f <= 30; ++f) {
            const QString folder = f == 0 ? workRoot : workRoot + QString("/F%1").arg(f);
            QVERIFY(QDir().mkpath(folder));
            for (int i = 0; i < (f == 0 ? 1 : 100); ++i) {
                const QString path = folder + QString("/p%1.zelvodata").arg(i);
                QByteArray bytes;
                QDataStream stream(&bytes, QIODevice::WriteOnly);
                // The stored path has single slashes. Joining the root's announced form, which
                // ends in "/", with another "/" would give a different text for the same file, and
                // the path would look out of date.
                WritePicDataItem(stream,
                    PicDataItem(path, QString("p%1.jpg").arg(i), "JPG", 0, PicPropertyFlags()));
                QVERIFY(WriteFile(path, bytes));
                // The stamp is taken before any window exists, so a write during the start is
                // counted as well.
                before.insert(path, stamp(path));
            }
        }
        QCOMPARE(before.size(), 3001);
        auto rewritten = [&] {
            int n = 0;
            for (auto it = before.cbegin(); it != before.cend(); ++it) {
                const Stamp now = stamp(it.key());
                n += now.inode != it->inode || now.sec != it->sec || now.nsec != it->nsec;
            }
            return n;
        };

        ScopedProgramFolder program;
        ScriptedPrompts prompts;
        // Must be set before the window is made, which takes its first folder from here.
        StartPath = workRoot;
        MainWindowScope scope;
        scope.window.resize(1000, 700);
        scope.window.show();
        QCOMPARE(CurFolderPath, workRoot + "/");
        // Checked before the first click, so that a failure here points to the start and a later
        // one to the clicks.
        QCOMPARE(rewritten(), 0);

        ClassifyWidget* tree = scope.window.FolderPanel->ToolWidget->Tree;
        tree->expandAll();
        auto click = [tree](QTreeWidgetItem* item) {
            QTest::mouseClick(
                tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
        };
        click(tree->RootItem);
        QCOMPARE(CurFolderPath, workRoot + "/");
        QCOMPARE(rewritten(), 0);
        click(tree->FindItem("F1"));
        QCOMPARE(CurFolderPath, workRoot + "/F1");
        QCOMPARE(rewritten(), 0);
        // Going back to the root from F1 is a real change of folder, unlike the first click on the
        // root, which was already current.
        click(tree->RootItem);
        QCOMPARE(rewritten(), 0);
    }

    // Folders named in GBK bytes (a Windows archive) stay out of the tree, and the tree says so
    // once for each folder that holds them.
    void foldersWhoseNamesAreNotUtf8AreSaidOnce()
    {
        QTemporaryDir work;
        const QByteArray base = QFile::encodeName(work.path());
        // Plain mkdir takes the bytes as they are; QDir would encode the name as UTF-8 and could
        // not produce this one.
        QVERIFY(::mkdir((base + "/\xce\xc4\xb5\xb5").constData(), 0755) == 0); // 文档
        QVERIFY(::mkdir((base + "/ok").constData(), 0755) == 0);
        QVERIFY(::mkdir((base + "/ok/\xd5\xd5\xc6\xac").constData(), 0755) == 0); // 照片
        QVERIFY(::mkdir((base + "/ok/\xb5\xda\xd2\xbb").constData(), 0755) == 0); // 第一
        QVERIFY(::mkdir((base + "/ok/fine").constData(), 0755) == 0);
        ScriptedPrompts prompts;
        // Folders already reported are remembered across trees, so without this an earlier report
        // could keep the message from appearing.
        UnshownNames::Reset();
        ClassifyWidget tree;
        tree.GetBasicFolderSlot(work.path());
        QCOMPARE(childNames(tree.RootItem), QStringList { "ok" });
        QCOMPARE(childNames(tree.RootItem->child(0)), QStringList { "fine" });
        // Lets the event loop run before the prompts are counted, as the message need not appear
        // while the tree is being filled.
        QCoreApplication::processEvents();
        QCOMPARE(prompts.asked.size(), 1);
        // One prompt carries both folders: one name in the work root, then two in "ok". The first
        // sentence is spelled out to pin the wording, the second is built by UnshownNames::Text.
        QCOMPARE(prompts.asked[0].text,
            QString("1 item(s) in %1 cannot be shown: their names are not valid UTF-8 (e.g. GBK "
                    "names from a Windows archive).\n")
                    .arg(work.path())
                + UnshownNames::Text(work.path() + "/ok", 2));
        // The refresh walks the same folders and meets the same three names again, yet must not
        // ask a second time.
        tree.refreshWorkPathSlot();
        QCoreApplication::processEvents();
        QCOMPARE(prompts.asked.size(), 1);
        UnshownNames::Reset();
        // The toolkit cannot name these to remove them.
        for (const char* name :
            { "/\xce\xc4\xb5\xb5", "/ok/\xd5\xd5\xc6\xac", "/ok/\xb5\xda\xd2\xbb" })
            QVERIFY(::rmdir((base + name).constData()) == 0);
    }

    // A folder holding both folders and pictures named in GBK bytes, opened in the window: the
    // tree walks it at the start, the list lists it when it is picked; one message counts all.
    void folderAndPictureNamesAreCountedTogether()
    {
        QTemporaryDir work;
        const QByteArray base = QFile::encodeName(work.path()) + "/Class1";
        QVERIFY(::mkdir(base.constData(), 0755) == 0);
        for (const char* name : { "/\xd5\xd5\xc6\xac", "/\xb5\xda\xd2\xbb" }) // 照片, 第一
            QVERIFY(::mkdir((base + name).constData(), 0755) == 0);
        const char* pictures[] = { "/\xd5\xd5\xc6\xac.jpg", "/\xb5\xda\xd2\xbb\xd2\xb3.PNG",
            "/\xce\xc4\xb5\xb5.tif" }; // 照片.jpg, 第一页.PNG, 文档.tif
        for (const char* name : pictures) {
            // The flag O_CREAT makes an empty file under the raw bytes; only its name matters
            // here.
            const int fd = ::open((base + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            QVERIFY(fd >= 0 && ::close(fd) == 0);
        }
        QVERIFY(WriteFile(work.filePath("Class1/ok.jpg"), "x"));
        ScopedProgramFolder program;
        ScriptedPrompts prompts;
        UnshownNames::Reset();
        StartPath = work.path();
        {
            // The window lives only in this block, so it is gone before the record is reset and
            // the folders are removed.
            MainWindowScope scope;
            scope.window.resize(1000, 700);
            scope.window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&scope.window));
            ClassifyWidget* tree = scope.window.FolderPanel->ToolWidget->Tree;
            tree->expandAll();
            QTreeWidgetItem* folder = tree->FindItem("Class1");
            QVERIFY(folder);
            QTest::mouseClick(
                tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(folder).center());
            QCOMPARE(CurFolderPath, work.path() + "/Class1");
            // Keeps the event loop running for 50 ms while the window still exists, so that a
            // message waiting to be shown gets out.
            QTest::qWait(50);
        }
        QCOMPARE(prompts.count(Prompts::Kind::Information), 1);
        // The count is 2 folders plus 3 pictures, 5 in all; ok.jpg has a valid name and is not
        // part of it.
        QCOMPARE(prompts.asked[0].text, UnshownNames::Text(work.path() + "/Class1", 5));
        UnshownNames::Reset();
        for (const char* name : pictures)
            QVERIFY(::unlink((base + name).constData()) == 0);
        for (const char* name : { "/\xd5\xd5\xc6\xac", "/\xb5\xda\xd2\xbb" })
            QVERIFY(::rmdir((base + name).constData()) == 0);
    }

    void defaultWorkFoldersAndShift()
    {
        ScopedProgramFolder program;
        // Constructing the view is enough to create the folders; nothing else here asks for them.
        ClassifyView view;
        QVERIFY(QFileInfo(program.file("WorkPath")).isDir());
        QVERIFY(QFileInfo(program.file("WorkPath/" + LanguageText("STRING_WENDANG"))).isDir());
        // The full text is needed because this key can also carry an abbreviation, which must not
        // become the folder's name.
        QVERIFY(QFileInfo(program.file("WorkPath/" + LanguageFullText("STRING_PIAOJU"))).isDir());
        QVERIFY(QFileInfo(program.file(LanguageText("STRING_PDF_DAOCHU"))).isDir());
        QTest::keyPress(&view, Qt::Key_Shift);
        QVERIFY(ShiftKeyDown);
        QTest::keyRelease(&view, Qt::Key_Shift);
        QVERIFY(!ShiftKeyDown);
    }

    // The default folders are named by the language file: a language without a package, or a
    // key its package lacks, takes the English name; a name the file does not give, or one that
    // is not a plain folder name, leaves its folder out.
    void defaultWorkFolderNames_data()
    {
        QTest::addColumn<QByteArray>("langXml"); // null: no file
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("folders"); // every folder below the program folder

        // Null and empty differ: a null name leaves the key out of the package, while "" writes
        // the key with an empty text. The fixed abbreviation "short" would turn up as a folder if
        // it were used in place of the full name.
        auto items = [](const QByteArray& wendang, const QByteArray& piaoju,
                         const QByteArray& pdf) {
            QByteArray x;
            if (!wendang.isNull())
                x += "<I><ID>STRING_WENDANG</ID><Lang>" + wendang + "</Lang></I>";
            if (!piaoju.isNull())
                x += "<I><ID>STRING_PIAOJU</ID><Lang>" + piaoju + "</Lang><Abbr>short</Abbr></I>";
            if (!pdf.isNull())
                x += "<I><ID>STRING_PDF_DAOCHU</ID><Lang>" + pdf + "</Lang></I>";
            return x;
        };
        // Package 0 takes the first argument and package 1, the English one, the second. The code
        // "7" used below matches neither.
        auto file = [](const QByteArray& zh, const QByteArray& en) {
            return "<Language_package><L id=\"0\">" + zh + "</L><L id=\"1\">" + en
                + "</L></Language_package>";
        };
        const QByteArray english = items("Documents", "Receipts", "PDF export");
        const QByteArray chinese = items("文档", "票据", "PDF导出");
        QTest::newRow("Chinese") << file(chinese, english) << "0"
                                 << QStringList { "PDF导出", "WorkPath", "WorkPath/文档",
                                        "WorkPath/票据" };
        QTest::newRow("language without a package: English")
            << file(chinese, english) << "7"
            << QStringList { "PDF export", "WorkPath", "WorkPath/Documents", "WorkPath/Receipts" };
        // The fallback works key by key: package 0 still names its one folder, and only the two
        // missing keys take the English names.
        QTest::newRow("keys the package lacks: English")
            << file(items("文档", QByteArray(), QByteArray()), english) << "0"
            << QStringList { "PDF export", "WorkPath", "WorkPath/Receipts", "WorkPath/文档" };
        // Without the file there are no names at all, not even English ones. WorkPath remains
        // because its name does not come from the language file.
        QTest::newRow("no lang.xml") << QByteArray() << "0" << QStringList { "WorkPath" };
        QTest::newRow("keys nowhere")
            << file(QByteArray(), QByteArray()) << "0" << QStringList { "WorkPath" };
        // English names are available here, so the row also shows that an unusable name is not
        // replaced by the fallback. Taken literally, "../Escaped" would land beside WorkPath and
        // "a/b" would make two levels; the search below the program folder would find both.
        QTest::newRow("names that are not plain names")
            << file(items("../Escaped", "a/b", " "), english) << "0" << QStringList { "WorkPath" };
        // A key that is present but empty is not a missing key: its folder is left out instead of
        // taking the English name.
        QTest::newRow("empty names")
            << file(items("", "", ""), english) << "0" << QStringList { "WorkPath" };
    }
    void defaultWorkFolderNames()
    {
        QFETCH(QByteArray, langXml);
        QFETCH(QString, code);
        QFETCH(QStringList, folders);
        ScopedProgramFolder program;
        if (!langXml.isNull())
            QVERIFY(WriteFile(program.file("lang.xml"), langXml));
        ScriptedPrompts prompts;
        // Both packages are cleared, or names loaded by an earlier test or row could stand in for
        // those that this row leaves out.
        CurLangPackage = LangPackage(); // as at start-up
        FallbackLangPackage = LangPackage();
        LoadLanguage(code);
        ClassifyView::CreateWorkFolders();
        ClassifyView::CreateWorkFolders(); // a second start adds nothing
        QStringList found;
        QDirIterator it(
            program.path(), QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(program.path()).relativeFilePath(it.next());
        // QDirIterator promises no order. Sorting goes by character code, which is why the
        // expected lists put "WorkPath/Receipts" before "WorkPath/文档".
        found.sort();
        QCOMPARE(found, folders);
    }
};

QTEST_MAIN(TestFolderTree)
#include "tst_foldertree.moc"
