// The folder tree's menus and commands, reached through the menus as a user reaches them.
#include "ClassifyWidget.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Language.h"
#include "ListTestUtil.h"
#include "PicDataItem.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "QtTranslation.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "Unprivileged.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Answers the name dialog with a name.
std::function<int(QDialog*)> typeName(const QString& name)
{
    // The name is captured by value, as the answer runs later, when the dialog opens. Returning 1
    // accepts the dialog. The cast requires that the dialog answered is the name dialog.
    return [name](QDialog* d) {
        static_cast<FolderNameDlg*>(d)->NameEdit->setText(name);
        return 1;
    };
}

// Lists everything below the folder as sorted relative paths, so two calls can be compared to show
// that a refused command changed nothing on disk. Links are listed but not entered. The folder
// must come without a trailing slash, since one character is cut after it.
QStringList tree(const QString& folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(folder.size() + 1);
    names.sort();
    return names;
}

} // namespace

// Each case works on a fresh "work" folder shown in a fresh tree. Answers to menus, dialogs and
// file choosers are queued in prompts before the action that asks for them, and the checks then
// look at the disk, the tree items, the signals and the prompts that were recorded.
class TestFolderCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // cleanup destroys the view before the prompts, so that the prompts are still there for as
    // long as the view exists.
    std::unique_ptr<ClassifyWidget> view;
    std::unique_ptr<ScriptedPrompts> prompts;
    // The work folder, one level below the temporary folder, which leaves room beside it for files
    // outside the tree.
    QString root;

    // Turns a path relative to the work folder into an absolute one.
    QString p(const QString& rel) const { return root + "/" + rel; }
    void mk(const QString& rel) { QVERIFY(QDir().mkpath(p(rel))); }

    // Finds an item by its relative path, with "<root>" standing for the root item. The result is
    // null when the tree has no such item, which several cases check for.
    QTreeWidgetItem* item(const QString& rel)
    {
        return rel == "<root>" ? view->RootItem : view->FindItem(rel);
    }
    // A right click on the item (or on empty space), answering its menu with the action.
    void command(const QString& rel, const QString& actionKey)
    {
        // Items inside a closed folder have no visible place to click, so everything is opened
        // first.
        view->expandAll();
        // Five pixels in from the bottom left corner: empty space, as long as the tree does not
        // fill the view. It is used when no item is named.
        QPoint at(5, view->viewport()->height() - 5);
        if (!rel.isEmpty()) {
            QTreeWidgetItem* it = item(rel);
            QVERIFY2(it, qPrintable(rel));
            view->scrollToItem(it);
            at = view->visualItemRect(it).center();
        }
        // Queued before the click, because the click opens the menu and needs its answer at once.
        // The action is found by its text in the loaded language.
        prompts->answerMenu(LanguageText(actionKey));
        Click(view->viewport(), at, Qt::NoModifier, Qt::RightButton);
    }

private slots:
    // Loaded once for all cases; one that changes the language has to change it back.
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        root = dir->filePath("work");
        // Together with C this makes four folders: A, A/Ax, A/Ax/y and C.
        mk("A/Ax/y");
        mk("C");
        prompts = std::make_unique<ScriptedPrompts>();
        view = std::make_unique<ClassifyWidget>();
        view->resize(300, 500);
        view->show();
        // Hands the work folder to the tree, which builds its items from it.
        view->GetBasicFolderSlot(root);
        view->expandAll();
    }

    void cleanup()
    {
        view.reset();
        prompts.reset();
        // A hook set by a case refers to that case's local variables, so it must not stay in place
        // after the case ends.
        ShellOpen::SetHook(nullptr);
    }

    void menusHoldTheirActions()
    {
        // Neither click has an answer queued; each menu is just recorded, with its action texts
        // joined by bars.
        Click(view->viewport(), view->visualItemRect(item("C")).center(), Qt::NoModifier,
            Qt::RightButton);
        Click(view->viewport(), QPoint(5, 490), Qt::NoModifier, Qt::RightButton);
        QCOMPARE(prompts->count(Prompts::Kind::Menu), 2);
        QCOMPARE(prompts->asked[0].title, QString("Rename|Delete|New sub-folder|Open folder"));
        QCOMPARE(prompts->asked[1].title, QString("New folder|Open folder|Refresh"));
        QCOMPARE(view->FolderNameDialog()->windowTitle(), QString("Folder name"));
        QVERIFY(!view->toolTip().isEmpty());
        // The actions no menu holds exist and have their texts.
        QCOMPARE(view->MigrateAction->text(), LanguageText("STRING_QIANYI"));
        QCOMPARE(view->ImportSubFolderAction->text(), LanguageText("STRING_DAORU_ZIMULU"));

        QStringList opened;
        // Records the path in place of opening a file manager, and reports success.
        ShellOpen::SetHook([&](const QString& path) {
            opened << path;
            return true;
        });
        command("", "STRING_DAKAI_SUOZAI_MULU");
        QCOMPARE(opened, QStringList { root });
        QSignalSpy spy(view.get(), &ClassifyWidget::CurFolderChangedSignal);
        command("", "STRING_SHUAXIN");
        QCOMPARE(spy.count(), 1);
    }

    // The arrow opens and closes its folder and leaves the current folder alone, in Arabic too,
    // where it is drawn right of the folder.
    void branchArrowTogglesItsItem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "1";
        QTest::newRow("Arabic") << "2";
    }
    void branchArrowTogglesItsItem()
    {
        QFETCH(QString, language);
        // Back to English with the literals as written, for the cases that follow.
        const auto english = qScopeGuard([] {
            // The guard also runs when a check fails and leaves the function early, so later cases
            // do not inherit Arabic.
            ScopedProgramFolder withoutTranslations;
            ApplyQtTranslation("1");
            LoadLanguage("1");
        });
        QVERIFY(LoadLanguage(language));
        ApplyQtTranslation(language);
        const Qt::LayoutDirection direction = language == "2" ? Qt::RightToLeft : Qt::LeftToRight;
        // The view existed before the language changed, so the new direction is waited for and not
        // expected at once.
        QTRY_COMPARE(view->layoutDirection(), direction);

        QTreeWidgetItem* a = item("A");
        // Closes everything and then opens the root alone, which leaves A visible but closed.
        view->collapseAll();
        view->RootItem->setExpanded(true);
        QSignalSpy spy(view.get(), &ClassifyWidget::CurFolderChangedSignal);
        const QRect r = view->visualItemRect(a);
        // The arrow is what is drawn in the folder's row beside its icon and name.
        const QImage shown = view->viewport()->grab().toImage();
        // Grows to enclose each dark pixel in A's row outside the item's own rectangle. Finding
        // the arrow by its pixels keeps the case free of assumed indents.
        QRect drawn;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!r.contains(x, y) && qGray(shown.pixel(x, y)) < 200)
                    drawn |= QRect(x, y, 1, 1);
        QVERIFY(!drawn.isEmpty());
        // The arrow lies wholly to the right of the item in Arabic and wholly to the left in
        // English.
        QVERIFY(direction == Qt::RightToLeft ? drawn.left() > r.right() : drawn.right() < r.left());
        const QPoint arrow = drawn.center();
        Click(view->viewport(), arrow);
        QVERIFY(a->isExpanded());
        Click(view->viewport(), arrow);
        QVERIFY(!a->isExpanded());
        QCOMPARE(spy.count(), 0);
        // A click on the item itself, unlike one on the arrow, makes A current and announces it
        // once.
        Click(view->viewport(), r.center());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(CurFolderPath, p("A"));
    }

    void renameCarriesSubFoldersAndSideFiles()
    {
        // A side file stores its own path, so renaming a folder above it has to rewrite the record
        // as well as move the file.
        const QString side = p("A/Ax/y/page.zelvodata");
        QVERIFY(WritePicDataItemFile(side, PicDataItem(side, "page.jpg", "JPG", 1, {})));
        QSignalSpy spy(view.get(), &ClassifyWidget::CurFolderChangedSignal);
        prompts->answerDialog(typeName("B"));
        command("A", "STRING_MINGCHENG_XIUGAI");
        QVERIFY(QFileInfo(p("B/Ax/y")).isDir());
        QVERIFY(!QFileInfo::exists(p("A")));
        QVERIFY(item("B"));
        QCOMPARE(item("B")->text(0), QString("B"));
        QVERIFY(item("B/Ax/y"));
        QVERIFY(!item("A/Ax"));
        PicDataItem record;
        // Read back from the new place; the path stored inside must name B too.
        QVERIFY(ReadPicDataItemFile(p("B/Ax/y/page.zelvodata"), record));
        QCOMPARE(record.SideFilePath, p("B/Ax/y/page.zelvodata"));
        // The right click made A current; the current folder is announced under its new name.
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.last().at(0).toString(), p("B"));
        QCOMPARE(CurFolderPath, p("B"));
    }

    // Both commands are tried at the limit and one past it: 20 characters are accepted, 21 are
    // refused.
    void renameAndNewSubFolderLimits_data()
    {
        QTest::addColumn<QString>("actionKey");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("accepted");
        for (const char* k : { "STRING_MINGCHENG_XIUGAI", "STRING_XINJIANG_ZIMULU" }) {
            QTest::addRow("%s 20", k) << k << 20 << true;
            QTest::addRow("%s 21", k) << k << 21 << false;
        }
    }
    void renameAndNewSubFolderLimits()
    {
        QFETCH(QString, actionKey);
        QFETCH(int, length);
        QFETCH(bool, accepted);
        // The limit counts characters, not bytes: 20 of this one take 60 bytes in UTF-8.
        const QString name(length, QChar(0x5B57));
        const QStringList before = tree(root);
        prompts->answerDialog(typeName(name));
        command("C", actionKey);
        const bool rename = actionKey == "STRING_MINGCHENG_XIUGAI";
        // A rename puts the name beside the other folders, while a new sub-folder goes inside C.
        QCOMPARE(QFileInfo(rename ? p(name) : p("C/" + name)).isDir(), accepted);
        // The message must appear exactly when the name is refused.
        QCOMPARE(prompts->hasText("目录名称过长！最多只能输入20个字符！"), !accepted);
        if (!accepted)
            QCOMPARE(tree(root), before);
    }

    // The target exists in the first two rows, empty in one and with content in the other; the
    // third tries to rename the work root itself.
    void renameNeverReplaces_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("onto an empty folder") << "A"
                                              << "C";
        QTest::newRow("onto a folder with content") << "C"
                                                    << "A";
        QTest::newRow("the root item") << "<root>"
                                       << "X";
    }
    void renameNeverReplaces()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        const QStringList before = tree(root);
        prompts->answerDialog(typeName(to));
        command(from, "STRING_MINGCHENG_XIUGAI");
        QVERIFY(prompts->hasText(LanguageText("STRING_XIUGAI_MULUMING_SHIBAI")));
        // Nothing may have moved, been merged or been removed by the failed rename.
        QCOMPARE(tree(root), before);
        QVERIFY(item(from));
        QVERIFY(QFileInfo(root).isDir());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("rel");
        QTest::addColumn<QString>("actionKey");
        QTest::addColumn<QString>("name");
        // An empty first value means a click on empty space, which is where the menu with the new
        // folder command opens.
        const QList<QPair<QString, QString>> commands = { { "C", "STRING_MINGCHENG_XIUGAI" },
            { "C", "STRING_XINJIANG_ZIMULU" }, { "", "STRING_XINJIAN_MULU" } };
        for (const auto& c : commands)
            for (const auto& n : RefusedNames())
                QTest::addRow("%s, %s", qPrintable(c.second), n.first)
                    << c.first << c.second << n.second;
    }
    void refusedNames()
    {
        QFETCH(QString, rel);
        QFETCH(QString, actionKey);
        QFETCH(QString, name);
        const QStringList before = tree(root);
        // A folder made in the work root would show up as a further top-level item, so their
        // number is compared as well.
        const int items = view->topLevelItemCount();
        prompts->answerDialog(typeName(name));
        command(rel, actionKey);
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 1);
        // A refused name ends the command after one dialog, whereas a name already taken is asked
        // for again.
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), 1);
        QCOMPARE(tree(root), before);
        QCOMPARE(view->topLevelItemCount(), items);
        QCOMPARE(item("C")->childCount(), 0);
        QCOMPARE(item("C")->text(0), QString("C"));
    }

    void newSubFolderAsksAgainForATakenName()
    {
        // Ax exists below A, so the first answer is turned down and the dialog opens a second time
        // for Ay.
        prompts->answerDialog(typeName("Ax"));
        prompts->answerDialog(typeName("Ay"));
        command("A", "STRING_XINJIANG_ZIMULU");
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), 2);
        QVERIFY(prompts->hasText("Message"));
        QVERIFY(QFileInfo(p("A/Ay")).isDir());
        QCOMPARE(ClassifyWidget::RelativePath(item("A")->child(1)), QString("A/Ay"));
        // A file of that name is in the way: no folder, no item.
        QVERIFY(WriteFile(p("A/file"), "x"));
        // Forgets the prompts recorded so far, so the check below sees those of the second
        // command.
        prompts->clear();
        prompts->answerDialog(typeName("file"));
        command("A", "STRING_XINJIANG_ZIMULU");
        QVERIFY(prompts->hasText("创建目录失败，请检查名称中是否含有特殊字符！"));
        // Still Ax and Ay; the failed attempt added no item.
        QCOMPARE(item("A")->childCount(), 2);
    }

    void newFolderInTheWorkRoot()
    {
        prompts->answerDialog(typeName(LanguageText("STRING_GOGNZUO_MULU"))); // the root's label
        prompts->answerDialog(typeName("New"));
        command("", "STRING_XINJIAN_MULU");
        QVERIFY(prompts->hasText(LanguageText("STRING_MULUYIJING_CUNZAI_QING_GENGHUAN_MULUMING")));
        QVERIFY(QFileInfo(p("New")).isDir());
        // The new folder first appears beside the root item. After the refresh it is found below
        // the root, and one top-level item is left.
        QCOMPARE(view->topLevelItemCount(), 2);
        QCOMPARE(view->topLevelItem(1)->text(0), QString("New"));
        view->refreshWorkPathSlot();
        QCOMPARE(view->topLevelItemCount(), 1);
        QVERIFY(item("New"));
    }

    void deleteOfReadOnlyContentAnnouncesTheWorkRoot()
    {
        // Permission bits do not hold back the superuser, so the case is meaningful for an
        // ordinary user only.
        ZELVO_RUN_UNPRIVILEGED();
        QVERIFY(WriteFile(p("A/Ax/y/ro.jpg"), "x"));
        QFile::setPermissions(p("A/Ax/y/ro.jpg"), QFile::ReadOwner);
        // Removing a file needs write permission on its folder, so with this bit gone the delete
        // has to restore it first. It is set last because the file had to be created before.
        QFile::setPermissions(p("A/Ax/y"), QFile::ReadOwner | QFile::ExeOwner);
        QSignalSpy spy(view.get(), &ClassifyWidget::CurFolderChangedSignal);
        prompts->answerDialog(1);
        command("A", "STRING_SHANCHU");
        QVERIFY(!QFileInfo::exists(p("A")));
        QVERIFY(!item("A"));
        // With its folder gone the tree falls back to the root item, and the path is announced
        // with a trailing slash.
        QCOMPARE(view->CurItem, view->RootItem);
        QCOMPARE(spy.last().at(0).toString(), root + "/");
        QCOMPARE(CurFolderPath, root + "/");
    }

    void linksToOutsideSurviveDeleteAndCopy()
    {
        // Lies beside the work folder, so the tree does not contain it and a delete inside the
        // tree must not reach it.
        QVERIFY(QDir().mkpath(dir->filePath("outside")));
        QVERIFY(WriteFile(dir->filePath("outside/keep.jpg"), "keep"));
        QVERIFY(QFile::link(dir->filePath("outside"), p("A/folderlink")));
        QVERIFY(QFile::link(dir->filePath("outside/keep.jpg"), p("A/filelink.jpg")));
        QVERIFY(WriteFile(p("A/Ax/own.jpg"), "own"));

        // Import copies links as links.
        view->CurItem = item("C");
        // The slot is called directly, without the click that would set the current item and
        // folder, so the case sets both.
        CurFolderPath = p("C");
        prompts->answerFile(p("A"));
        QMetaObject::invokeMethod(view.get(), "importChildFolderSlot");
        // The chooser must not resolve links, or picking a linked folder would return its target.
        QCOMPARE(prompts->asked.last().options,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        QVERIFY(QFileInfo(p("C/A/folderlink")).isSymLink());
        QVERIFY(QFileInfo(p("C/A/filelink.jpg")).isSymLink());
        QCOMPARE(ReadFile(p("C/A/Ax/own.jpg")), QByteArray("own"));
        QVERIFY(item("C/A"));
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 0);

        prompts->answerDialog(1);
        command("A", "STRING_SHANCHU");
        QVERIFY(!QFileInfo::exists(p("A")));
        QCOMPARE(ReadFile(dir->filePath("outside/keep.jpg")), QByteArray("keep"));
        // The copied link points to the file outside and not into A, so it still works after A is
        // deleted.
        QCOMPARE(ReadFile(p("C/A/filelink.jpg")), QByteArray("keep"));
    }

    // Copying A into its own sub-folder would keep finding the copy it is making, so it must be
    // refused before anything is written.
    void importIntoItselfIsRefused()
    {
        view->CurItem = item("A/Ax");
        CurFolderPath = p("A/Ax");
        prompts->answerFile(p("A"));
        QMetaObject::invokeMethod(view.get(), "importChildFolderSlot");
        QVERIFY(prompts->hasText("导入子目录失败"));
        QVERIFY(!QFileInfo::exists(p("A/Ax/A")));
        // A cancelled chooser ends quietly.
        prompts->clear();
        // An empty path is what a cancelled chooser returns.
        prompts->answerFile(QString());
        QMetaObject::invokeMethod(view.get(), "importChildFolderSlot");
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 0);
    }

    void deleteCurFolderDeletesOnlyTheCurrentFolder()
    {
        // No current item.
        Click(view->viewport(), QPoint(5, 490));
        // The click on empty space has cleared the current item, so there is nothing to delete
        // even though CurFolderPath names a folder.
        QVERIFY(!view->CurItem);
        CurFolderPath = p("C");
        QVERIFY(!view->DeleteCurFolder());
        // The current item is not the current folder.
        view->CurItem = item("C");
        // The item and the path must name the same folder; here they name C and A.
        CurFolderPath = p("A");
        QVERIFY(!view->DeleteCurFolder());
        // The work root.
        Click(view->viewport(), view->visualItemRect(view->RootItem).center());
        QVERIFY(!view->DeleteCurFolder());
        // All four folders are still there after the three refusals.
        QCOMPARE(tree(root).size(), 4);
        // A click sets item and path together, which meets the condition.
        Click(view->viewport(), view->visualItemRect(item("C")).center());
        QVERIFY(view->DeleteCurFolder());
        QVERIFY(!QFileInfo::exists(p("C")));
        // DeleteCurFolder asks for no confirmation, unlike the menu's delete command.
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), 0);
    }

    // The capture program's refresh can rebuild the tree while a menu is open: the menu's folder
    // is not the current one any more, and its command does nothing.
    void commandAfterARebuildUnderItsMenuDoesNothing_data()
    {
        QTest::addColumn<QString>("actionKey");
        QTest::newRow("delete") << "STRING_SHANCHU";
        QTest::newRow("rename") << "STRING_MINGCHENG_XIUGAI";
        QTest::newRow("new sub-folder") << "STRING_XINJIANG_ZIMULU";
    }
    void commandAfterARebuildUnderItsMenuDoesNothing()
    {
        QFETCH(QString, actionKey);
        const QStringList before = tree(root);
        // The answer is a function, so the tree can be rebuilt while the menu is open; only then
        // is the chosen action returned.
        prompts->answerMenu([&](QMenu* menu) -> QAction* {
            view->refreshWorkPathSlot();
            for (QAction* a : menu->actions())
                if (a->text() == LanguageText(actionKey))
                    return a;
            return nullptr;
        });
        // Both answers are ready in case a command goes ahead after all: the first would confirm a
        // delete, the second would supply a name. The count of zero dialogs below shows that
        // neither was used.
        prompts->answerDialog(1);
        prompts->answerDialog(typeName("X"));
        view->expandAll();
        Click(view->viewport(), view->visualItemRect(item("A/Ax")).center(), Qt::NoModifier,
            Qt::RightButton);
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), 0);
        QCOMPARE(tree(root), before);
    }
};

QTEST_MAIN(TestFolderCommands)
#include "tst_foldercommands.moc"
