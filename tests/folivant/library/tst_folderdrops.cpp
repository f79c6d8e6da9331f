// Files dropped on folders of the tree, with drop events built as the toolkit builds them.
#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "CustomEvents.h"
#include "CustomizeViewer.h"
#include "FileJobProgress.h"
#include "FileWork.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "ListTestUtil.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QDrag>
#include <QDropEvent>
#include <QGraphicsProxyWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QtTest>

namespace {

// Records the move events the list receives.
struct MoveEvents : QObject {
    QList<QStringList> paths;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == CustomEvents::DeleteMovedFilesEvent)
            paths << static_cast<DeleteMovedFilesEvent*>(e)->Paths;
        return false;
    }
};

std::function<int(QDialog*)> typeName(const QString& name)
{
    return [name](QDialog* d) {
        static_cast<FolderNameDlg*>(d)->NameEdit->setText(name);
        return 1;
    };
}

QMimeData* urls(const QList<QUrl>& list)
{
    auto* data = new QMimeData;
    data->setUrls(list);
    return data;
}

} // namespace

class TestFolderDrops : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<Folivant> window;
    MoveEvents moves;
    Qt::DropAction told = Qt::IgnoreAction;
    bool accepted = false;

    QString p(const QString& rel) const { return dir->filePath("work/" + rel); }
    CVxListView* list() const { return window->FileListPanel->FirstList; }
    ClassifyWidget* tree() const { return window->FolderPanel->ToolWidget->Tree; }

    // Lists src and selects the named entries.
    void select(const QStringList& names)
    {
        list()->SetFileFolder(p("src"));
        for (int i = 0; i < list()->Count(); ++i)
            list()->SetSelected(i, names.contains(list()->Items[i].FileName));
    }
    // Drops data on the folder rel (empty: on empty space) and lets the copy and the move run.
    void drop(QMimeData* data, const QString& rel, Qt::KeyboardModifiers mods = Qt::NoModifier,
        bool owned = true)
    {
        ClassifyWidget* t = tree();
        t->expandAll();
        const QPoint at = rel.isEmpty() ? QPoint(5, t->viewport()->height() - 5)
                                        : t->visualItemRect(t->FindItem(rel)).center();
        // As the toolkit does: the drag enters the folder tree, then drops.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
        QApplication::sendEvent(t->viewport(), &enter);
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, mods);
        QApplication::sendEvent(t->viewport(), &event);
        told = event.dropAction();
        accepted = event.isAccepted();
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
        if (owned)
            delete data;
    }
    QStringList files(const QString& rel) const
    {
        return QDir(p(rel)).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(p("src")));
        QVERIFY(QDir().mkpath(p("dst")));
        // Listed newest first: a, b, c.
        qint64 time = 3000;
        for (const char* name : { "a.jpg", "b.jpg", "c.jpeg" })
            QVERIFY(MakeListFile(p("src/") + name, time--, QByteArray("source ") + name));
        StartPath = p("").chopped(1);
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<Folivant>();
        window->resize(1000, 800);
        window->show();
        list()->installEventFilter(&moves);
        moves.paths.clear();
    }

    void cleanup()
    {
        window.reset();
        MainWindowPtr = nullptr;
        prompts.reset();
        FileJobProgress::ShowAfterMs = 400;
    }

    void moveFromTheFirstListWithoutShift()
    {
        select({ "a.jpg", "b.jpg" });
        drop(list()->PrepareDragData(), "dst");
        QVERIFY(accepted);
        QCOMPARE(told, Qt::CopyAction); // the drag's source deletes nothing itself
        QCOMPARE(files("dst"), QStringList({ "a.jpg", "b.jpg" }));
        QCOMPARE(ReadFile(p("dst/a.jpg")), QByteArray("source a.jpg"));
        QCOMPARE(files("src"), QStringList { "c.jpeg" });
        QCOMPARE(moves.paths.size(), 1);
        QCOMPARE(moves.paths[0], QStringList({ p("src/a.jpg"), p("src/b.jpg") }));
        QCOMPARE(list()->Count(), 1);
        QCOMPARE(prompts->asked.size(), 0);
    }

    // A source goes only after its copy and the folder entry naming it are on the disk.
    void aMovedSourceGoesAfterItsCopyIsOnTheDisk()
    {
        QStringList steps;
        FileWork::SetObserver([&](FileWork::Step step, const QString& path) {
            const char* what = step == FileWork::Step::FlushFile ? "file "
                : step == FileWork::Step::FlushFolder            ? "folder "
                                                                 : "remove ";
            steps << what + path;
        });
        select({ "a.jpg", "b.jpg" });
        drop(list()->PrepareDragData(), "dst");
        FileWork::SetObserver({});
        QCOMPARE(files("src"), QStringList { "c.jpeg" });
        for (const QString name : { "a.jpg", "b.jpg" }) {
            const int removed = steps.indexOf("remove " + p("src/" + name));
            const int flushed = steps.indexOf("file " + p("dst/" + name));
            QVERIFY2(removed >= 0 && flushed >= 0, qPrintable(steps.join('\n')));
            QVERIFY2(flushed < removed, qPrintable(steps.join('\n')));
            const int folder = steps.indexOf("folder " + p("dst"), flushed);
            QVERIFY2(folder > flushed && folder < removed, qPrintable(steps.join('\n')));
        }
    }

    // The user's own way: the folder is listed as the tree announces it (the work root with a
    // trailing "/"), the pictures are picked with the mouse, the press on one of them starts a
    // drag of its own data, and that data is dropped on a folder.
    void aRealDragOfTheSelectionMovesIt_data()
    {
        QTest::addColumn<QString>("folder"); // "" the work root, as after the start; else clicked
        QTest::addColumn<QStringList>("picked"); // the first clicked, the others with the key
        QTest::addColumn<int>("key"); // Qt::KeyboardModifier that picks the others
        QTest::addColumn<QString>("pressed"); // the entry the drag starts on
        QTest::newRow("two in the work root, Ctrl")
            << "" << QStringList { "r1.jpg", "r2.jpg" } << int(Qt::ControlModifier) << "r2.jpg";
        QTest::newRow("two in the work root, Shift, dragged by the first")
            << "" << QStringList { "r1.jpg", "r2.jpg" } << int(Qt::ShiftModifier) << "r1.jpg";
        QTest::newRow("one in the work root")
            << "" << QStringList { "r2.jpg" } << int(Qt::NoModifier) << "r2.jpg";
        QTest::newRow("two in a folder, Ctrl")
            << "src" << QStringList { "a.jpg", "b.jpg" } << int(Qt::ControlModifier) << "b.jpg";
    }
    void aRealDragOfTheSelectionMovesIt()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, picked);
        QFETCH(int, key);
        QFETCH(QString, pressed);
        qint64 time = 5000;
        for (const char* name : { "r1.jpg", "r2.jpg", "r3.jpg" })
            QVERIFY(MakeListFile(p(name), time--, QByteArray("root ") + name));
        // The window lists the work root as at the start, announced with its trailing "/".
        tree()->refreshWorkPathSlot();
        QCOMPARE(CurFolderPath, p(""));
        ClassifyWidget* t = tree();
        t->expandAll();
        if (!folder.isEmpty())
            QTest::mouseClick(
                t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->FindItem(folder)).center());
        auto at = [this](const QString& name) {
            for (int i = 0; i < list()->Count(); ++i)
                if (list()->Items[i].FileName == name)
                    return list()->ItemRect(i).center();
            return QPoint(-1, -1);
        };
        Click(list(), at(picked[0]));
        for (int k = 1; k < picked.size(); ++k)
            Click(list(), at(picked[k]), Qt::KeyboardModifiers(key));
        QCOMPARE(list()->SelectedCount(), picked.size());

        // Press on a picked entry and move: the list starts its drag.
        SendMouse(list(), QEvent::MouseButtonPress, at(pressed), Qt::LeftButton, Qt::LeftButton);
        SendMouse(
            list(), QEvent::MouseMove, at(pressed) + QPoint(5, -40), Qt::NoButton, Qt::LeftButton);
        const QList<QDrag*> drags = list()->findChildren<QDrag*>();
        QVERIFY(!drags.isEmpty());
        QMimeData* data = drags.last()->mimeData();
        QCOMPARE(data->urls().size(), picked.size());
        drop(data, "dst", Qt::NoModifier, false);

        const QString from = folder.isEmpty() ? QString() : folder + "/";
        for (const QString& name : picked) {
            QVERIFY2(!QFile::exists(p(from + name)), qPrintable(name));
            QCOMPARE(ReadFile(p("dst/" + name)),
                (folder.isEmpty() ? "root " : "source ") + name.toLatin1());
        }
        for (const PixListItem& entry : std::as_const(list()->Items))
            QVERIFY2(!picked.contains(entry.FileName), qPrintable(entry.FileName));
        QCOMPARE(moves.paths.size(), 1);
        QCOMPARE(prompts->asked.size(), 0);
    }

    // The shown picture dragged out of its folder leaves the view with it: the view shows the
    // picture that took its place in the list, or nothing once the list is empty, so a drawing
    // made next lands on a picture that a save can take. Edits the moved picture still had are
    // asked about first and go into the moved file.
    void theViewFollowsTheListWhenTheShownPictureIsMovedAway_data()
    {
        QTest::addColumn<QStringList>("pictures"); // in src, newest first: the first is shown
        QTest::addColumn<QString>("next"); // shown after the drop; "" for nothing
        QTest::addColumn<int>("answer"); // to the question about edits; 0: no edits
        QTest::newRow("one of three") << QStringList { "a.jpg", "b.jpg", "c.jpg" } << "b.jpg" << 0;
        QTest::newRow("the last one") << QStringList { "a.jpg" } << "" << 0;
        QTest::newRow("with edits, saved")
            << QStringList { "a.jpg", "b.jpg" } << "b.jpg" << int(QMessageBox::Yes);
        QTest::newRow("with edits, dropped")
            << QStringList { "a.jpg", "b.jpg" } << "b.jpg" << int(QMessageBox::No);
    }
    void theViewFollowsTheListWhenTheShownPictureIsMovedAway()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QString, next);
        QFETCH(int, answer);
        QVERIFY(QDir(p("src")).removeRecursively() && QDir().mkpath(p("src")));
        qint64 time = 9000;
        for (const QString& name : pictures) {
            QImage image(80, 60, QImage::Format_RGB32);
            image.fill(QColor(200, 40, 40));
            QByteArray bytes;
            QBuffer buffer(&bytes);
            QVERIFY(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG", 95));
            QVERIFY(MakeListFile(p("src/" + name), time--, bytes));
        }
        CustomizeViewer* view = window->CentralView;
        list()->SetFileFolder(p("src"));
        QCOMPARE(view->GetCurItemPath(), p("src/a.jpg"));
        select({ "a.jpg" });
        QMimeData* data = list()->PrepareDragData();
        // Grey switched on while the picture is dragged: an edit the move must not lose.
        if (answer != 0) {
            view->DoGray(true);
            prompts->answer(QMessageBox::StandardButton(answer));
        }
        drop(data, "dst");
        QVERIFY(QFile::exists(p("dst/a.jpg")));
        QVERIFY(!QFile::exists(p("src/a.jpg")));

        // Saved into the moved file, which is still the one read: no question about a change,
        // only the box that says it was saved.
        QCOMPARE(prompts->asked.size(), answer == 0 ? 0 : answer == QMessageBox::Yes ? 2 : 1);
        if (answer != 0)
            QCOMPARE(prompts->asked[0].text,
                LanguageText("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN"));
        if (answer == QMessageBox::Yes) {
            QCOMPARE(prompts->asked[1].text, LanguageFullText("STRING_BAOCUN_WANCHENG"));
            QVERIFY(QImage(p("dst/a.jpg")).isGrayscale());
        }
        if (answer == QMessageBox::No)
            QVERIFY(!QImage(p("dst/a.jpg")).isGrayscale());
        QVERIFY(!view->Editor()->AnyColorModeOn());
        QCOMPARE(list()->GetCurItemPath(), next.isEmpty() ? QString() : p("src/" + next));
        QCOMPARE(view->PictureItem()->isVisible(), !next.isEmpty());
        if (next.isEmpty()) {
            // Nothing shown: a turn reaches no picture out of sight.
            const QByteArray moved = ReadFile(p("dst/a.jpg"));
            window->RotateRightAction->trigger();
            QCOMPARE(prompts->asked.last().text,
                LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN"));
            QCOMPARE(ReadFile(p("dst/a.jpg")), moved);
            return;
        }
        QCOMPARE(view->GetCurItemPath(), p("src/" + next));
        QCOMPARE(list()->SelectedCount(), 1);
        QCOMPARE(list()->Items[list()->FirstSelected()].FileName, next);
    }

    void copiesThatDeleteNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Shift held") << "shift";
        QTest::newRow("from outside the list") << "outside";
        QTest::newRow("with a web address") << "web";
        QTest::newRow("on no folder") << "nowhere";
        QTest::newRow("on their own folder") << "own";
    }
    void copiesThatDeleteNothing()
    {
        QFETCH(QString, how);
        select({ "a.jpg", "b.jpg" });
        QMimeData* data = list()->PrepareDragData();
        if (how == "outside") {
            delete data;
            data = urls(
                { QUrl::fromLocalFile(p("src/a.jpg")), QUrl::fromLocalFile(p("src/b.jpg")) });
        } else if (how == "web") {
            QList<QUrl> list = data->urls();
            list << QUrl("http://example.com/x.jpg");
            data->setUrls(list);
        }
        drop(data,
            how == "nowhere"   ? QString()
                : how == "own" ? "src"
                               : "dst",
            how == "shift" ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(files("src"), QStringList({ "a.jpg", "b.jpg", "c.jpeg" }));
        QVERIFY(moves.paths.isEmpty());
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), 0);
        const QStringList copied
            = how == "nowhere" || how == "own" ? QStringList() : QStringList({ "a.jpg", "b.jpg" });
        QCOMPARE(files("dst"), copied);
        QCOMPARE(accepted, how != "nowhere");
    }

    void sourcesStayWhenTheDropEndsEarly_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel in the question") << "question";
        QTest::newRow("Cancel in the name dialog") << "name";
        QTest::newRow("a vanished source") << "vanished";
        QTest::newRow("a new name hitting a file this drop wrote") << "written";
    }
    void sourcesStayWhenTheDropEndsEarly()
    {
        QFETCH(QString, how);
        select({ "a.jpg", "b.jpg" });
        QVERIFY(WriteFile(p("dst/b.jpg"), "old b"));
        if (how == "question") {
            prompts->answerDialog(0);
        } else if (how == "name") {
            prompts->answerDialog(2);
            prompts->answerDialog(0);
        } else if (how == "vanished") {
            QVERIFY(QFile::remove(p("src/a.jpg")));
            prompts->answerDialog(1);
        } else {
            prompts->answerDialog(2); // b.jpg is taken: another name, "a", which this drop wrote
            prompts->answerDialog(typeName("a"));
            prompts->answerDialog(1); // and overwrite it
        }
        drop(list()->PrepareDragData(), "dst");
        QVERIFY(moves.paths.isEmpty());
        QCOMPARE(QFile::exists(p("src/a.jpg")), how != "vanished");
        QVERIFY(QFile::exists(p("src/b.jpg")));
        QCOMPARE(
            ReadFile(p("dst/b.jpg")), QByteArray(how == "vanished" ? "source b.jpg" : "old b"));
        if (how == "written")
            QCOMPARE(ReadFile(p("dst/a.jpg")), QByteArray("source b.jpg"));
        // The message names the file that was not copied.
        if (how == "vanished")
            QVERIFY(prompts->hasText(
                LanguageText("STRING_YOU_WENJIAN_WEI_NENG_FUZHI").arg(1) + "\na.jpg"));
    }

    void overwriteReplacesThePictureAndItsPages_data()
    {
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a.jpg over a.jpg and a.tif") << "a.jpg" << QStringList { "a.jpg" };
        QTest::newRow("a.tif over a.tif") << "a.tif" << QStringList { "a.jpg", "a.tif" };
    }
    void overwriteReplacesThePictureAndItsPages()
    {
        QFETCH(QString, dropped);
        QFETCH(QStringList, after);
        QVERIFY(WriteFile(p("src/a.tif"), "source a.tif"));
        QVERIFY(WriteFile(p("dst/a.jpg"), "old a.jpg"));
        QVERIFY(WriteFile(p("dst/a.tif"), "old pages"));
        QString question;
        prompts->answerDialog([&](QDialog* d) {
            question = static_cast<AskInfoDlg2*>(d)->TextLabel->text();
            return 1;
        });
        drop(urls({ QUrl::fromLocalFile(p("src/" + dropped)) }), "dst");
        QCOMPARE(files("dst"), after);
        QCOMPARE(ReadFile(p("dst/" + dropped)), ("source " + dropped).toUtf8());
        QVERIFY(question.contains(dropped));
        QCOMPARE(question.contains("a.tif"), true);
        QCOMPARE(files("src").size(), 4);
    }

    void anotherNameKeepsTheWholeExtension()
    {
        QVERIFY(WriteFile(p("dst/c.jpeg"), "taken"));
        prompts->answerDialog(2);
        prompts->answerDialog(typeName(QString(21, 'n'))); // too long: asked again
        prompts->answerDialog(typeName("b"));
        drop(urls({ QUrl::fromLocalFile(p("src/c.jpeg")) }), "dst");
        QVERIFY(prompts->hasText("名称过长！最多只能输入20个字符！"));
        QCOMPARE(files("dst"), QStringList({ "b.jpeg", "c.jpeg" }));
        QCOMPARE(ReadFile(p("dst/b.jpeg")), QByteArray("source c.jpeg"));
    }

    void refusedNewNames_data()
    {
        QTest::addColumn<QString>("name");
        for (const auto& n : RefusedNames())
            QTest::newRow(n.first) << n.second;
    }
    void refusedNewNames()
    {
        QFETCH(QString, name);
        QVERIFY(WriteFile(p("dst/a.jpg"), "taken"));
        prompts->answerDialog(2);
        prompts->answerDialog(typeName(name));
        prompts->answerDialog(0); // asked again: Cancel ends the drop
        drop(urls({ QUrl::fromLocalFile(p("src/a.jpg")) }), "dst");
        QCOMPARE(prompts->count(Prompts::Kind::Warning), 1);
        QCOMPARE(files("dst"), QStringList { "a.jpg" });
        QCOMPARE(ReadFile(p("dst/a.jpg")), QByteArray("taken"));
    }

    void cancelMidCopyLeavesNoPartialFile()
    {
        QVERIFY(WriteFile(p("src/big.tif"), QByteArray(48 << 20, 'b')));
        select({ "big.tif" });
        FileJobProgress::ShowAfterMs = 0;
        // The wait window comes up during the copy; its Cancel is pressed there.
        QTimer press;
        QObject::connect(&press, &QTimer::timeout, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* info = qobject_cast<InfoDlg*>(w); info && info->isVisible()
                    && info->CancelButton && info->CancelButton->isVisible())
                    info->CancelButton->click();
        });
        press.start(0);
        drop(list()->PrepareDragData(), "dst");
        QCOMPARE(files("dst"), QStringList());
        QVERIFY(QFile::exists(p("src/big.tif")));
        QVERIFY(moves.paths.isEmpty());
    }
};

QTEST_MAIN(TestFolderDrops)
#include "tst_folderdrops.moc"
