// Moving the current folder of the tree into another folder: copied whole, then deleted; any
// failure or cancel leaves the source as it was and removes what the move made.
#include "../library/ListTestUtil.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CopyFailures.h"
#include "FileJobProgress.h"
#include "FileWork.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <unistd.h>

namespace {

// Every entry below folder with what it is: "d" folder, "l>target" link, or the file's bytes and
// modification time.
QStringList listing(const QString& folder)
{
    QStringList out;
    // Hidden is needed for entries such as A/.hidden, and System for links whose target is gone.
    // FollowSymlinks is left out, so a link to a folder is listed as one entry and A/sub/loop is
    // not walked endlessly.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        QString what;
        // The link test has to come first: isDir() and ReadFile look through a link, so link.jpg
        // would be listed as a copy of a.jpg and loop as a plain folder. symLinkTarget() gives an
        // absolute path, which differs between source and copy, so just its last part is kept, as
        // in "l>a.jpg".
        if (info.isSymLink())
            what = "l>" + info.symLinkTarget().section('/', -1);
        else if (info.isDir())
            what = "d";
        else
            what = QString::fromLatin1(ReadFile(path)) + "@"
                + QString::number(info.lastModified().toSecsSinceEpoch());
        // The path is cut to what follows folder and its slash, so the listings of work/A and
        // dest/A can be compared directly. The folder has to be passed without a trailing slash,
        // or the first letter of each name is lost.
        out << path.mid(folder.size() + 1) + " " + what;
    }
    // QDirIterator promises no order, so two equal trees compare equal only after sorting.
    out.sort();
    return out;
}

} // namespace

// Each test starts from a new scratch folder with the work root "work" (folders A and B) and
// "dest" beside it. A test queues the answer to the folder dialog, builds a window with windowOn,
// runs the move and compares listing() results taken before and after. The answer is queued before
// the move starts because the dialog opens inside that call.
class TestMoveFolder : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Both lie inside dir, so they are valid until init() replaces it.
    QString work, dest;

    QString w(const QString& rel) const { return work + "/" + rel; }

    // A main window whose tree has the folder rel as its current folder.
    std::unique_ptr<Folivant> windowOn(const QString& rel)
    {
        StartPath = work;
        auto window = std::make_unique<Folivant>();
        ClassifyWidget* tree = window->FolderPanel->ToolWidget->Tree;
        // The tree and the window each keep a root path, so both are pointed at the work folder.
        tree->GetBasicFolderSlot(work);
        window->BasicFolderPath = work;
        // A nested item such as A/sub has no visible rectangle while its parent is collapsed, and
        // the click below would miss it.
        tree->expandAll();
        QTreeWidgetItem* item = rel.isEmpty() ? tree->RootItem : tree->FindItem(rel);
        // QVERIFY2 returns without a value when it fails, which does not compile in a function
        // that returns a pointer, hence the lambda. A failure leaves just the lambda, so item is
        // tested again below.
        [&] { QVERIFY2(item, qPrintable(rel)); }();
        if (item) {
            // The click uses viewport coordinates, so the item is scrolled into view before its
            // rectangle is asked for. Clicking takes the same path as a user and sets
            // CurFolderPath.
            tree->scrollToItem(item);
            Click(tree->viewport(), tree->visualItemRect(item).center());
        }
        return window;
    }

private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void init()
    {
        // Assigning the new folder deletes the one of the previous test, with whatever that test
        // left in it.
        dir = std::make_unique<QTemporaryDir>();
        work = dir->filePath("work");
        dest = dir->filePath("dest");
        QVERIFY(QDir().mkpath(w("A/sub/deeper")));
        QVERIFY(QDir().mkpath(w("B")));
        QVERIFY(QDir().mkpath(dest));
        QVERIFY(MakeListFile(w("A/a.jpg"), 1000000000, "picture a"));
        QVERIFY(MakeListFile(w("A/.hidden"), 1100000000, "hidden"));
        QVERIFY(MakeListFile(w("A/sub/deeper/b.png"), 1200000000, "picture b"));
        // The target is relative, so after a move the link still finds the a.jpg beside it.
        QVERIFY(QFile::link("a.jpg", w("A/link.jpg")));
        // The target "." is A/sub itself: a copy that followed links would descend through
        // loop/loop/loop without end.
        QVERIFY(QFile::link(".", w("A/sub/loop"))); // a link loop
    }

    void movesEverything()
    {
        ScriptedPrompts prompts;
        auto window = windowOn("A");
        QCOMPARE(CurFolderPath, w("A"));
        // Taken before the move, since there is no source left to list afterwards.
        const QStringList before = listing(w("A"));
        prompts.answerFile(dest);
        window->FolderPanel->ToolWidget->Tree->MigrateAction->trigger();
        QCOMPARE(listing(dest + "/A"), before);
        QVERIFY(!FileWork::Exists(w("A")));
        // dest is outside the work root, so the moved folder drops out of the tree instead of
        // showing elsewhere in it.
        QVERIFY(!window->FolderPanel->ToolWidget->Tree->FindItem("A"));
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_QIANYI_WANCHENG"));
        QCOMPARE(prompts.count(Prompts::Kind::Folder), 1);
    }

    // A power cut right after a move must not lose both: every copied file, every folder of the
    // copy and the folder that holds it are on the disk before the source is deleted.
    void theCopyIsOnTheDiskBeforeTheSourceGoes()
    {
        QStringList steps;
        // Records the steps in the order they happen, as lines like "file <dest>/A/a.jpg". A step
        // that is neither of the two flushes is recorded as "remove ".
        FileWork::SetObserver([&](FileWork::Step step, const QString& path) {
            const char* what = step == FileWork::Step::FlushFile ? "file "
                : step == FileWork::Step::FlushFolder            ? "folder "
                                                                 : "remove ";
            steps << what + path;
        });
        ScriptedPrompts prompts;
        auto window = windowOn("A");
        prompts.answerFile(dest);
        window->moveDirSlot();
        // The observer holds a reference to steps, so it is taken off before the checks, where a
        // failing one would leave the function and destroy the list.
        FileWork::SetObserver({});
        QVERIFY(!FileWork::Exists(w("A")));

        // An exact match for the source folder itself, not for something below it; indexOf gives
        // -1 if it was never removed.
        const int removed = steps.indexOf("remove " + w("A"));
        QVERIFY2(removed >= 0, qPrintable(steps.join('\n')));
        QCOMPARE(steps.count("remove " + w("A")), 1);
        // Keeps just the steps ahead of the removal, so a flush that came later does not satisfy
        // the checks below.
        const QStringList before = steps.mid(0, removed);
        for (const QString& file : { "A/a.jpg", "A/.hidden", "A/sub/deeper/b.png" })
            QVERIFY2(before.contains("file " + dest + "/" + file), qPrintable(file));
        for (const QString& folder : { "A", "A/sub", "A/sub/deeper" })
            QVERIFY2(before.contains("folder " + dest + "/" + folder), qPrintable(folder));
        // dest holds the new entry A; without this flush the copy's contents could be on the disk
        // with no name leading to them.
        QVERIFY(before.contains("folder " + dest));
        // A folder's entries are flushed after the files in it.
        QVERIFY(before.indexOf("folder " + dest + "/A/sub/deeper")
            > before.indexOf("file " + dest + "/A/sub/deeper/b.png"));
    }

    // A move that cannot copy a file names it; the source stays whole.
    void aFailedMoveNamesWhatWasNotCopied()
    {
        // The destination has a folder A already, with another a.jpg that a move never replaces.
        QVERIFY(QDir().mkpath(dest + "/A"));
        QVERIFY(MakeListFile(dest + "/A/a.jpg", 1300000000, "other a"));
        // Both sides are listed: the source must stay whole, and the destination must keep its own
        // a.jpg while losing everything the move added, such as A/sub.
        const QStringList source = listing(work);
        const QStringList target = listing(dest);
        ScriptedPrompts prompts;
        auto window = windowOn("A");
        prompts.answerFile(dest);
        window->moveDirSlot();
        QCOMPARE(listing(work), source);
        QCOMPARE(listing(dest), target);
        // The message has four lines: the heading, the target folder, the count of failed files
        // and their names. A name starts at the moved folder, so it reads A/a.jpg and not the full
        // path.
        QCOMPARE(prompts.asked.last().text,
            LanguageText("STRING_QIANYI_WEI_WANCHENG") + "\n" + dest + "/A\n"
                + LanguageText("STRING_YOU_WENJIAN_WEI_NENG_FUZHI").arg(1) + "\nA/a.jpg");
    }

    void copyFailureTextNamesTheFirstFew_data()
    {
        QTest::addColumn<int>("failed");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("after"); // what follows the count's line
        QTest::newRow("one") << 1 << QStringList { "a.jpg" } << "\na.jpg";
        QTest::newRow("five") << 5 << QStringList { "1", "2", "3", "4", "5" } << "\n1\n2\n3\n4\n5";
        // At most five names are shown; the sixth and seventh are replaced by one "…" line.
        QTest::newRow("seven, seven names")
            << 7 << QStringList { "1", "2", "3", "4", "5", "6", "7" } << "\n1\n2\n3\n4\n5\n…";
        // The list may hold fewer names than there were failures. The "…" then follows from the
        // count, 7 failed against 5 shown, and not from the length of the list.
        QTest::newRow("seven, five names kept")
            << 7 << QStringList { "1", "2", "3", "4", "5" } << "\n1\n2\n3\n4\n5\n…";
        // With no names at all just the count's line remains, without "…", although 2 files
        // failed.
        QTest::newRow("no names") << 2 << QStringList() << "";
    }
    void copyFailureTextNamesTheFirstFew()
    {
        QFETCH(int, failed);
        QFETCH(QStringList, names);
        QFETCH(QString, after);
        // The expected text adds nothing between the count's line and the rest, which is why each
        // non-empty "after" starts with a line break.
        QCOMPARE(CopyFailureText(failed, names),
            LanguageText("STRING_YOU_WENJIAN_WEI_NENG_FUZHI").arg(failed) + after);
    }

    void moveWithinTheWorkRootShowsInTheTree()
    {
        ScriptedPrompts prompts;
        auto window = windowOn("A/sub");
        prompts.answerFile(w("B"));
        window->moveDirSlot();
        ClassifyWidget* tree = window->FolderPanel->ToolWidget->Tree;
        // Finding the folder below sub shows that the whole branch was added under B, not just its
        // top item.
        QVERIFY(tree->FindItem("B/sub/deeper"));
        QVERIFY(!tree->FindItem("A/sub"));
        QVERIFY(tree->FindItem("A"));
        QVERIFY(QFileInfo(w("A/a.jpg")).isFile());
        QCOMPARE(ReadFile(w("B/sub/deeper/b.png")), QByteArray("picture b"));
    }

    // Each refusal or failure asks or tells once and changes nothing anywhere.
    void nothingIsLost_data()
    {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("answer"); // relative to the scratch folder
        QTest::addColumn<QString>("key"); // the message; empty: none
        // nothingIsLost() turns an empty answer into a null string, which stands for a cancelled
        // dialog.
        QTest::newRow("cancelled dialog") << "A"
                                          << ""
                                          << "";
        // Copying A into A/sub would make the copy part of its own source.
        QTest::newRow("inside the source") << "A"
                                           << "work/A/sub"
                                           << "STRING_QIANYI_MUBIAO_ZAI_YUAN_WENJIANJIA_NEI";
        // work already holds A, so the target would be work/A, the source itself; it gets the same
        // message as a folder inside the source.
        QTest::newRow("the source's own folder") << "A"
                                                 << "work"
                                                 << "STRING_QIANYI_MUBIAO_ZAI_YUAN_WENJIANJIA_NEI";
        // An empty current makes windowOn click the root item.
        QTest::newRow("work root") << ""
                                   << "dest"
                                   << "STRING_GENMULU_BUNENG_QIANYI";
        // "file" is a folder that holds a plain file named A, so the target folder file/A cannot
        // be made.
        QTest::newRow("target is a file") << "A"
                                          << "file"
                                          << "STRING_CHUANGJIAN_WENJIANJIA_SHIBAI";
        // No test step creates "gone", and the move must not create it either: the scratch listing
        // would show it.
        QTest::newRow("missing destination") << "A"
                                             << "gone"
                                             << "STRING_CHUANGJIAN_WENJIANJIA_SHIBAI";
        // The target folder exists and can be entered, so this move fails at a file, a.jpg, and
        // not at making the folder as the rows around it do.
        QTest::newRow("same name exists") << "A"
                                          << "clash"
                                          << "STRING_QIANYI_WEI_WANCHENG";
        QTest::newRow("read-only destination") << "A"
                                               << "locked"
                                               << "STRING_CHUANGJIAN_WENJIANJIA_SHIBAI";
    }
    void nothingIsLost()
    {
        QFETCH(QString, current);
        QFETCH(QString, answer);
        QFETCH(QString, key);
        if (answer == "locked" && ::geteuid() == 0)
            QSKIP("permissions do not bind the superuser");
        QVERIFY(QDir().mkpath(dir->filePath("file")));
        QVERIFY(MakeListFile(dir->filePath("file/A"), 1, "x"));
        // clash/A/sub exists and is empty. Undoing the move has to remove the deeper folder it put
        // there but keep sub, which was there before.
        QVERIFY(QDir().mkpath(dir->filePath("clash/A/sub")));
        QVERIFY(MakeListFile(dir->filePath("clash/A/a.jpg"), 1300000000, "other a"));
        QVERIFY(QDir().mkpath(dir->filePath("locked")));
        // Read and enter without write: listing() can still look inside, but no folder A can be
        // made there.
        QFile::setPermissions(dir->filePath("locked"), QFile::ReadOwner | QFile::ExeOwner);
        const QStringList source = listing(work);
        // Covers the whole scratch folder, so leftovers in dest, clash or any other destination
        // show up as well.
        const QStringList scratch = listing(dir->path());

        ScriptedPrompts prompts;
        auto window = windowOn(current);
        prompts.answerFile(answer.isEmpty() ? QString() : dir->filePath(answer));
        window->moveDirSlot();
        QCOMPARE(listing(work), source);
        QCOMPARE(listing(dir->path()), scratch);
        QVERIFY(window->FolderPanel->ToolWidget->Tree->FindItem("A"));
        // Folder dialogs are prompts too; taking them off leaves the messages. The work root may
        // be refused with or without a dialog, and both count the same here.
        const int messages = prompts.asked.size() - prompts.count(Prompts::Kind::Folder);
        QCOMPARE(messages, key.isEmpty() ? 0 : 1);
        // Just the start is compared, because the message may go on with details such as the
        // target folder and file names.
        if (!key.isEmpty())
            QVERIFY(prompts.asked.last().text.startsWith(LanguageText(key)));
        QFile::setPermissions(
            dir->filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void cancelRemovesTheCopy()
    {
        // 40 files of 20000 bytes, 800000 in all, give the copy enough steps to be cancelled
        // partway.
        for (int i = 0; i < 40; ++i)
            QVERIFY(MakeListFile(
                w(QString("A/sub/f%1.jpg").arg(i)), 1000000000, QByteArray(20000, 'x')));
        const QStringList source = listing(work);
        // This is shared by the whole program. At its usual 400 ms so small a copy could end
        // before the window shows and could be cancelled; it is set back after the move.
        FileJobProgress::ShowAfterMs = 0;
        // Cancel as soon as the progress window shows.
        QTimer poll;
        // moveDirSlot() does not return until the move is over, so the click must come from a
        // timer that fires while the job handles events. The progress window is made inside that
        // call, so it is looked up among the top-level windows each time.
        connect(&poll, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* info = qobject_cast<InfoDlg*>(top); info && info->isVisible())
                    info->CancelButton->click();
        });
        poll.start(0);
        ScriptedPrompts prompts;
        auto window = windowOn("A");
        prompts.answerFile(dest);
        window->moveDirSlot();
        poll.stop();
        FileJobProgress::ShowAfterMs = 400;
        QCOMPARE(listing(work), source);
        // Not even an empty dest/A may remain.
        QCOMPARE(listing(dest), QStringList());
        QCOMPARE(prompts.asked.size(), 1); // the folder dialog only
    }

    void copyNeedsBothFolders()
    {
        ScriptedPrompts prompts;
        auto window = windowOn("A");
        // A missing destination is refused, not created.
        QVERIFY(!window->CopyFolderTree(w("A"), dir->filePath("nowhere")));
        QVERIFY(!window->CopyFolderTree(dir->filePath("nowhere"), dest));
        QCOMPARE(listing(dest), QStringList());
        // CopyFolderTree puts the contents of A straight into dest, giving dest/sub and not
        // dest/A/sub, and leaves the source in place. That is why the two listings match without a
        // prefix.
        QVERIFY(window->CopyFolderTree(w("A"), dest));
        QCOMPARE(listing(dest), listing(w("A")));
    }
};

QTEST_MAIN(TestMoveFolder)
#include "tst_movefolder.moc"
