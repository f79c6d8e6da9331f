// Composing the list into files: the long picture, the pages, the list entry and the messages;
// names, overwrites, failures, Cancel and the hidden preview.
#include "CVxListView.h"
#include "ComposePreImgW.h"
#include "ComposeSaving.h"
#include "ComposeTestKit.h"
#include "ComposeView.h"
#include "ComposeWidget.h"
#include "Folivant.h"
#include "FreeComposeView.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PicDataItem.h"
#include "PixListViewer.h"
#include "ProgramState.h"
#include "Unprivileged.h"

#include <QImageReader>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

using namespace ComposeTestKit;

namespace {

// What tiffinfo says of each page: width, height and photometric interpretation.
QStringList tiffPages(const QString& path)
{
    // The check relies on the external tool tiffinfo. If it cannot start or does not finish within
    // 20 seconds, the function returns one explanatory line, so a comparison of pages fails
    // showing that text.
    QProcess info;
    info.start(QStringLiteral("tiffinfo"), { path });
    if (!info.waitForFinished(20000))
        return { QStringLiteral("tiffinfo did not finish") };
    QStringList pages;
    QString size;
    // A page is recorded at its photometric line, joined to the latest width line seen before it,
    // so the list has one entry per page in file order. simplified() squeezes runs of blanks,
    // which lets tests compare against text with single spaces.
    const QStringList lines = QString::fromUtf8(info.readAllStandardOutput()).split('\n');
    for (const QString& line : lines) {
        const QString l = line.trimmed();
        if (l.startsWith(QLatin1String("Image Width:")))
            size = l.simplified();
        else if (l.startsWith(QLatin1String("Photometric Interpretation:")))
            pages << size + QLatin1String(" | ") + l.simplified();
    }
    return pages;
}

// A gap row next to pictures: JPEG rings a little near their edges.
bool whiteish(QRgb c) { return qMin(qRed(c), qMin(qGreen(c), qBlue(c))) > 190; }

QImage tiffPage(const QString& path, int index)
{
    // The index counts from 0, so the second page of a file is tiffPage(path, 1).
    QImageReader reader(path);
    reader.jumpToImage(index);
    return reader.read();
}

} // namespace

// One main window serves all the tests here, while each test or data row gets its own current
// folder. What a test leaves in the window's lists is therefore still there for the next one,
// except for the compose list, which cleanup() empties.
class TestComposeSave : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    // Source pictures live apart from the current folder, so that Entries(CurFolderPath) shows
    // just what a run has written or left there.
    QTemporaryDir sources;
    std::unique_ptr<Folivant> window;
    // Points into the window and is set once in initTestCase; it must not be used after the window
    // is gone.
    ComposeWidget* list = nullptr;

    // Reads CurFolderPath at each call, so the path follows the folder that init() chose for the
    // running test.
    QString out(const QString& name) const { return CurFolderPath + QLatin1Char('/') + name; }

    QString picture(const QString& name, const QSize& size, const QColor& colour)
    {
        return MakePicture(sources.filePath(name), size, colour);
    }

    // The point lies 5 pixels above the list's lower edge, below the last entry. There the
    // pictures are appended in the order given; dropped on an entry they would go in before it, in
    // reverse.
    void drop(const QStringList& paths) { DropFiles(list, QPoint(5, list->height() - 5), paths); }

    // Clicks the window's compose button and waits until the run has reported; overwrite, when
    // not -1, answers the overwrite question.
    void save(ScriptedPrompts& prompts, const QString& name, int overwrite = -1)
    {
        // The answers have to be queued before the click, because the questions come up while the
        // click is being handled. Their order is that of the questions: first the name, then the
        // overwrite.
        AnswerName(prompts, name);
        if (overwrite >= 0)
            prompts.answerDialog(overwrite);
        window->ComposeWindow->SaveButton->click();
        // The wait keeps the event loop turning, which the run needs to report its end to the
        // list. Where a name is refused no run begins, and the wait ends at once.
        QTRY_VERIFY_WITH_TIMEOUT(!list->IsSaving(), 60000);
    }

    // Counts rather than searches, so that a file listed twice after an overwrite is noticed as
    // well as a missing one.
    int firstListEntries(const QString& path) const
    {
        int count = 0;
        for (const PixListItem& item : window->FileListPanel->FirstList->Items)
            count += item.FullPath == path ? 1 : 0;
        return count;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        // The limit is in megabytes and holds for the whole process, so setting it once covers
        // every later test.
        QImageReader::setAllocationLimit(1024);
        StartPath = workRoot.path();
        window = std::make_unique<Folivant>();
        list = window->ComposeWindow->List;
        window->ComposeWindow->show();
    }

    void init()
    {
        // The test's name and data tag make a folder of its own, so each row starts with an empty
        // one: the row "21 characters" of refusedNames works in "refusedNames21_characters". A
        // test without data has no tag and adds nothing.
        CurFolderPath = workRoot.filePath(QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
        QVERIFY(QDir().mkpath(CurFolderPath));
        // These two are set anew each time because some tests change them. Pages come out 1944
        // wide and 2592 high: PageWidth gives the page's height and PageHeight its width.
        window->PageWidth = 2592;
        window->PageHeight = 1944;
    }
    // Runs after a failed test too, so its pictures cannot slip into the next test's run.
    void cleanup() { list->clearItemsSlot(); }

    void threePicturesAsAbc()
    {
        ScriptedPrompts prompts;
        drop({ picture("r.png", { 1000, 1000 }, Qt::red),
            picture("g.png", { 1000, 1000 }, Qt::green),
            picture("b.png", { 1000, 1000 }, Qt::blue) });
        save(prompts, "abc");
        QCOMPARE(Entries(CurFolderPath), (QStringList { "abc.jpg", "abc.tif" }));
        // Two pictures take 2000 of the page's 2592 rows and a third would need 3000, so three
        // pictures make two pages.
        QCOMPARE(tiffPages(out("abc.tif")),
            QStringList(
                2, "Image Width: 1944 Image Length: 2592 | Photometric Interpretation: RGB color"));
        // Pictures where the packing put them: two on the first page, one on the second.
        const QImage first = tiffPage(out("abc.tif"), 0);
        const QImage second = tiffPage(out("abc.tif"), 1);
        // The points are near the middle of each picture, between the two pictures, and left and
        // right of the 1000-pixel column. A picture shifted, scaled or put on the wrong page would
        // change at least one of them.
        QVERIFY(Near(first.pixel(520, 510), qRgb(255, 0, 0)));
        QVERIFY(Near(first.pixel(520, 1520), qRgb(0, 255, 0)));
        QVERIFY(whiteish(first.pixel(520, 1015)));
        QVERIFY(Near(first.pixel(10, 500), qRgb(255, 255, 255)));
        QVERIFY(Near(first.pixel(1500, 500), qRgb(255, 255, 255)));
        QVERIFY(Near(second.pixel(520, 510), qRgb(0, 0, 255)));
        QVERIFY(Near(second.pixel(520, 2000), qRgb(255, 255, 255)));
        const QImage stacked(out("abc.jpg"));
        // Three pictures of 1000 rows and two gaps of 6 make 3012. Red fills rows 0 to 999, green
        // 1006 to 2005 and blue 2012 to 3011, so row 1003 is in the first gap and rows 1506 and
        // 2512 are in the middle of green and blue.
        QCOMPARE(stacked.size(), QSize(1000, 3012));
        QVERIFY(Near(stacked.pixel(500, 500), qRgb(255, 0, 0)));
        QVERIFY(whiteish(stacked.pixel(500, 1003)));
        QVERIFY(Near(stacked.pixel(500, 1506), qRgb(0, 255, 0)));
        QVERIFY(Near(stacked.pixel(500, 2512), qRgb(0, 0, 255)));
        QCOMPARE(firstListEntries(out("abc.jpg")), 1);
        QVERIFY(prompts.hasText("组合完毕！"));
        QCOMPARE(ComposeName, QStringLiteral("abc"));

        // Again over abc.jpg without abc.tif: asked, both written anew, still one entry.
        QVERIFY(QFile::remove(out("abc.tif")));
        // Forgets the first run's messages; otherwise the check for the finishing text below would
        // pass on the old one.
        prompts.clear();
        save(prompts, "abc", 1);
        QCOMPARE(Entries(CurFolderPath), (QStringList { "abc.jpg", "abc.tif" }));
        QCOMPARE(tiffPages(out("abc.tif")).size(), 2);
        QCOMPARE(firstListEntries(out("abc.jpg")), 1);
        QVERIFY(prompts.hasText("组合完毕！"));
    }

    // The long picture stays right past row 32,767 and the pages follow the main window's page.
    void pastRow32767()
    {
        window->PageWidth = 1100; // page height
        window->PageHeight = 100; // page width
        QStringList paths;
        // Hues 9 degrees apart, from 0 to 351, give each picture its own colour, so a picture in
        // another's place is noticed.
        for (int i = 0; i < 40; ++i)
            paths << picture(
                QStringLiteral("s%1.png").arg(i), { 50, 1000 }, QColor::fromHsv(i * 9, 255, 255));
        drop(paths);
        ScriptedPrompts prompts;
        save(prompts, "tall");
        const QImage stacked(out("tall.jpg"));
        QCOMPARE(stacked.size(), QSize(50, 40 * 1000 + 39 * 6));
        // Picture i starts at row i * 1006. Picture 32 covers rows 32192 to 33191 and so holds row
        // 32767: its sample at 32692 lies just before that row, and the one of picture 33, at
        // 33698, lies past it.
        for (int i : { 0, 32, 33, 39 })
            QVERIFY2(
                Near(stacked.pixel(25, i * 1006 + 500), QColor::fromHsv(i * 9, 255, 255).rgb(), 20),
                qPrintable(QString::number(i)));
        // A page of 1100 rows has room for one picture of 1000 rows but not for two, hence a page
        // for each of the 40.
        QCOMPARE(tiffPages(out("tall.tif")).size(), 40);
        QCOMPARE(tiffPage(out("tall.tif"), 39).size(), QSize(100, 1100));
    }

    // Too long for one picture: the pages are written, the message says the picture is not.
    void tooLongForOnePicture()
    {
        window->PageWidth = 2000;
        window->PageHeight = 100;
        const QString camera = MakePicture(
            sources.filePath("camera.jpg"), { 2592, 1944 }, QColor(90, 90, 200), "JPG", 80);
        // The same file 35 times gives 35 entries, as repeated paths are not merged. Together they
        // need 35 * 1944 + 34 * 6 = 68244 rows, more than the 65535 a JPEG picture can have.
        drop(QStringList(35, camera));
        ScriptedPrompts prompts;
        save(prompts, "long");
        QCOMPARE(Entries(CurFolderPath), QStringList { "long.tif" });
        QCOMPARE(tiffPages(out("long.tif")).size(), 35);
        QVERIFY(prompts.hasText(QStringLiteral("组合完毕！\n")
            + LanguageText("STRING_ZUHETU_TAICHANG_ZHI_BAOCUN_FENYE")));
        // Without a long picture it is the file of pages that stands in the main window's list.
        QCOMPARE(firstListEntries(out("long.tif")), 1);
    }

    // A name whose pair exists, composed again into pages only (the long picture is too tall):
    // after the user agreed to replace the name, the old long picture goes with the old pages.
    // One it cannot remove is named in the message; a failed run keeps the old pair.
    void pagesOnlyReplaceThePair_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("replaced") << "replaced";
        QTest::newRow("old picture cannot be removed") << "kept";
        QTest::newRow("failed run") << "failed";
    }
    void pagesOnlyReplaceThePair()
    {
        QFETCH(QString, how);
        // A plain file remove fails on a folder, and the folder inside keeps it from being removed
        // as an empty one. Unlike missing permissions, this also holds when the tests run as root.
        if (how == "kept") {
            // A folder under the picture's name stands for a file that cannot be removed.
            QVERIFY(QDir().mkpath(out("pair.jpg/inside")));
        } else {
            QVERIFY(WriteFile(out("pair.jpg"), "old picture"));
        }
        QVERIFY(WriteFile(out("pair.tif"), "old pages"));
        // Read after the old pair is written, so that pair.jpg is already listed. Only then does
        // its absence after a replacement, or its presence after a failed run, tell anything.
        window->FileListPanel->FirstList->SetFileFolder(CurFolderPath);
        // Three pictures 30,000 rows high: too tall for one JPEG picture together.
        const QString tall = picture("tall.png", { 100, 30000 }, QColor(40, 90, 160));
        // As large as the other picture, so the rows add up to the same 90012 (three times 30000
        // and two gaps of 6) in every case.
        const QString lost = picture("lost.png", { 100, 30000 }, Qt::red);
        drop({ tall, tall, how == "failed" ? lost : tall });
        // Removed only after the drop, so that the list has taken it in with its size and the
        // failure comes from the run.
        if (how == "failed")
            QVERIFY(QFile::remove(lost));
        ScriptedPrompts prompts;
        save(prompts, "pair", 1);
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 2); // the name, the overwrite question

        if (how == "failed") {
            QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
            // The old files hold plain words instead of pictures, so equal bytes prove that
            // neither was written again.
            QCOMPARE(ReadFile(out("pair.jpg")), QByteArray("old picture"));
            QCOMPARE(ReadFile(out("pair.tif")), QByteArray("old pages"));
            QCOMPARE(Entries(CurFolderPath), (QStringList { "pair.jpg", "pair.tif" }));
            QCOMPARE(firstListEntries(out("pair.jpg")), 1);
            return;
        }
        QCOMPARE(tiffPages(out("pair.tif")).size(), 3);
        QCOMPARE(firstListEntries(out("pair.tif")), 1);
        const QString done = QStringLiteral("组合完毕！\n")
            + LanguageText("STRING_ZUHETU_TAICHANG_ZHI_BAOCUN_FENYE");
        // The finishing text is compared whole here, which also rules out a remark about an old
        // picture that could not be removed.
        if (how == "replaced") {
            QCOMPARE(Entries(CurFolderPath), QStringList { "pair.tif" });
            QCOMPARE(firstListEntries(out("pair.jpg")), 0);
            QCOMPARE(prompts.asked.last().text, done);
        } else {
            // The pair.jpg listed here is the folder made above, still in place; its path is the
            // last line of the message.
            QCOMPARE(Entries(CurFolderPath), (QStringList { "pair.jpg", "pair.tif" }));
            QCOMPARE(prompts.asked.last().text,
                done + '\n' + LanguageText("STRING_JIU_ZUHETU_WEI_SHANCHU") + '\n'
                    + out("pair.jpg"));
        }
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // One character over the 20 that are allowed.
        QTest::newRow("21 characters") << QString(21, 'n') << "名称过长！最多只能输入20个字符！";
        QTest::newRow("parent folder")
            << "../x" << LanguageText("STRING_MINGCHENG_BUNENG_BAOHAN_XIEGANG");
        QTest::newRow("slash") << "a/b" << LanguageText("STRING_MINGCHENG_BUNENG_BAOHAN_XIEGANG");
        QTest::newRow("dot") << "." << LanguageText("STRING_MINGCHENG_BUNENG_SHI_DIAN");
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        drop({ picture("r.png", { 100, 100 }, Qt::red) });
        ScriptedPrompts prompts;
        save(prompts, name);
        // The name dialog is counted under another kind, so this is the refusal alone.
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("提示"));
        QCOMPARE(prompts.asked.last().text, message);
        QCOMPARE(Entries(CurFolderPath), QStringList {});
        // "../x" joined to the current folder would lead to workRoot, which the check of the
        // current folder's entries does not see.
        QVERIFY(!QFile::exists(workRoot.filePath("x.jpg")));
    }

    void emptyList()
    {
        ScriptedPrompts prompts;
        window->ComposeWindow->SaveButton->click();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, QStringLiteral("没有找到待组合文件！"));
        // With nothing to compose, the user is told so before being asked for a name.
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 0);
    }

    // A picture gone since its drop: named, the old files as they were, nothing left beside them.
    void pictureGoneSinceItsDrop()
    {
        QVERIFY(WriteFile(out("gone.jpg"), "old picture"));
        QVERIFY(WriteFile(out("gone.tif"), "old pages"));
        const QString lost = picture("lost.png", { 200, 200 }, Qt::blue);
        drop({ picture("r.png", { 200, 200 }, Qt::red), lost });
        // The picture must exist during the drop to be measured and must be gone before the run
        // reads it.
        QVERIFY(QFile::remove(lost));
        ScriptedPrompts prompts;
        save(prompts, "gone", 1);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_TUPIAN_WUFA_DUQU") + '\n' + lost);
        QCOMPARE(ReadFile(out("gone.jpg")), QByteArray("old picture"));
        QCOMPARE(ReadFile(out("gone.tif")), QByteArray("old pages"));
        QCOMPARE(Entries(CurFolderPath), (QStringList { "gone.jpg", "gone.tif" }));
        QVERIFY(!list->WaitWindow()->isVisible());
    }

    void readOnlyFolder()
    {
        // Root may write to a folder whatever its permission bits say, so the refusal tested here
        // needs an ordinary user.
        ZELVO_RUN_UNPRIVILEGED();
        drop({ picture("r.png", { 200, 200 }, Qt::red) });
        // Reading and entering stay allowed, so the folder can still be listed; creating files in
        // it is not.
        QVERIFY(QFile::setPermissions(CurFolderPath, QFile::ReadOwner | QFile::ExeOwner));
        ScriptedPrompts prompts;
        save(prompts, "ro");
        // Given back before the first check, since a failing check leaves the function at once and
        // the folder would stay write-protected when the temporary directory is cleared away.
        QFile::setPermissions(
            CurFolderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
        QVERIFY(prompts.asked.last().text.contains(LanguageText("STRING_MEIYOU_XIERU_QUANXIAN")));
        QCOMPARE(Entries(CurFolderPath), QStringList {});
    }

    // The current folder gone since the name was given: the failure names the file, nothing is
    // listed, and no "disk full" is claimed.
    void folderGone()
    {
        drop({ picture("r.png", { 200, 200 }, Qt::red) });
        ScriptedPrompts prompts;
        AnswerName(prompts, "lost");
        QVERIFY(QDir(CurFolderPath).removeRecursively());
        // The list may still hold entries from earlier tests, so the count is compared with this
        // one and not with zero.
        const int listed = window->FileListPanel->FirstList->Count();
        window->ComposeWindow->SaveButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!list->IsSaving(), 60000);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
        QVERIFY(prompts.asked.last().text.startsWith(LanguageText("STRING_WENJIAN_BAOCUN_SHIBAI")));
        // The text ends at the dot, so it matches whichever of the two files, lost.jpg or
        // lost.tif, failed first.
        QVERIFY(prompts.asked.last().text.contains(out("lost.")));
        QVERIFY(!prompts.hasText("磁盘空间不够，请整理磁盘！"));
        QVERIFY(!QFileInfo::exists(CurFolderPath));
        QCOMPARE(window->FileListPanel->FirstList->Count(), listed);
    }

    // Each failure is told by its cause; the full-disk text only for a full disk.
    void failureTexts()
    {
        using Failure = ComposeOutcome::Failure;
        const QString full = QStringLiteral("full");
        // Builds an outcome with the given failure and write cause and returns the message made of
        // it. The full-disk text is handed in by the caller, so a marker word is enough to show
        // when it is used and that it comes back unchanged.
        const auto text = [&](Failure why, WriteFailure cause) {
            ComposeOutcome outcome;
            outcome.fail(why, QStringLiteral("/f/x.tif"), WriteResult::failed(cause, "why"));
            return ComposeSaving::FailureText(outcome, full);
        };
        QCOMPARE(text(Failure::WriteFailed, WriteFailure::DiskFull), full);
        QVERIFY(text(Failure::WriteFailed, WriteFailure::NoPermission)
                    .contains(LanguageText("STRING_MEIYOU_XIERU_QUANXIAN")));
        QVERIFY(text(Failure::WriteFailed, WriteFailure::Failed).contains("/f/x.tif"));
        QCOMPARE(text(Failure::PictureUnreadable, WriteFailure::None),
            LanguageText("STRING_TUPIAN_WUFA_DUQU") + "\n/f/x.tif");
        QCOMPARE(text(Failure::NoMemory, WriteFailure::None),
            LanguageText("STRING_NEICUN_BUZU_WUFA_ZUHE"));
        // An empty text means there is nothing to tell: the user ended the run and needs no
        // message.
        QCOMPARE(text(Failure::Cancelled, WriteFailure::None), QString());
    }

    // Cancel stops the run at its next step: no message, no file, nothing left.
    void cancel()
    {
        const QString page = MakePicture(
            sources.filePath("page.jpg"), { 1000, 1000 }, QColor(30, 160, 90), "JPG", 80);
        drop(QStringList(30, page));
        ScriptedPrompts prompts;
        AnswerName(prompts, "stopped");
        // Clicked directly because save() would wait for the end of the run, and Cancel has to be
        // pressed while it is still going on.
        window->ComposeWindow->SaveButton->click();
        InfoDlg* wait = list->WaitWindow();
        QVERIFY(wait->isVisible());
        QVERIFY(wait->CancelButton && wait->CancelButton->isVisible());
        // The bar counts one step more than there are pictures: 30 + 1.
        QVERIFY(wait->CountBar && wait->CountBar->maximum() == 31);
        wait->CancelButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!list->IsSaving(), 60000);
        // Only the name was asked.
        QCOMPARE(prompts.asked.size(), 1);
        // A finishing or failure message would have added to the prompts; the single dialog is the
        // one for the name.
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 1);
        QCOMPARE(Entries(CurFolderPath), QStringList {});
    }

    // The hidden preview, called directly.
    void preview()
    {
        ComposeView* view = window->ComposeWindow;
        drop({ picture("wide.png", { 1000, 800 }, QColor(200, 100, 0)) });
        view->composeSlot();
        ComposePreImgW* preview = view->PreviewPane;
        // The pane is 50 pixels larger each way than the picture it shows; the picture itself
        // keeps its 1000 x 800.
        QCOMPARE(preview->size(), QSize(1050, 850));
        QCOMPARE(preview->Preview().size(), QSize(1000, 800));
        const QImage shot = preview->grab().toImage();
        QVERIFY(Near(shot.pixel(500, 400), qRgb(200, 100, 0)));
        QCOMPARE(shot.pixelColor(18, 500), QColor(0, 255, 0));
        QCOMPARE(shot.pixelColor(10, 500), QColor(Qt::white));
        // The tab widget has one tab: the list stays current and every button enabled.
        QCOMPARE(view->Tabs->currentIndex(), 0);
        QVERIFY(view->SaveButton->isEnabled() && view->DeleteButton->isEnabled());

        view->SetSaveFolder(CurFolderPath);
        // Has to be connected before the first save, as it counts only signals sent from then on.
        QSignalSpy changed(view, &ComposeView::curFileChangedSignal);
        ScriptedPrompts prompts;
        AnswerName(prompts, "p");
        preview->saveSlot();
        // The name given is extended by "(组合)", and beside the picture goes a record file of the
        // same base name, which is read back below.
        QCOMPARE(Entries(CurFolderPath), (QStringList { "p(组合).jpg", "p(组合).zelvodata" }));
        QCOMPARE(QImage(out("p(组合).jpg")).size(), QSize(1000, 800));
        PicDataItem record;
        QVERIFY(ReadPicDataItemFile(out("p(组合).zelvodata"), record));
        QCOMPARE(record.QuestionType, 4);
        QCOMPARE(record.PictureName, QStringLiteral("p(组合).jpg"));
        QCOMPARE(record.SideFilePath, out("p(组合).zelvodata"));
        QCOMPARE(record.ImageFormat, QStringLiteral("JPG"));
        QCOMPARE(changed.count(), 1);
        CVxListView* second = window->FileListPanel->SecondList;
        // The count is checked first so that an empty list fails the comparison instead of being
        // indexed.
        QCOMPARE(second->Count() > 0 ? second->Items[0].FileName : QString(),
            QStringLiteral("p(组合).jpg"));

        // Saved again over it: asked once, one entry of that name.
        AnswerName(prompts, "p");
        prompts.answerDialog(1);
        preview->saveSlot();
        // Compared by file name over the whole list, so a second entry shows wherever it was put.
        int named = 0;
        for (const PixListItem& item : second->Items)
            named += item.FileName == QStringLiteral("p(组合).jpg") ? 1 : 0;
        QCOMPARE(named, 1);
        QCOMPARE(changed.count(), 2);
    }

    void windowsOfTheMainWindow()
    {
        QVERIFY(window->FreeComposeWindow);
        QCOMPARE(window->FreeComposeWindow->parentWidget(), window.get());
        QCOMPARE(window->ComposeWindow->parentWidget(), window.get());
        // initTestCase has already shown this window; without hiding it first, the check after the
        // action would pass even if the action did nothing.
        window->ComposeWindow->hide();
        window->PicComposeAction->trigger();
        QVERIFY(window->ComposeWindow->isVisible());
        QCOMPARE(window->ComposeWindow->windowTitle(), QStringLiteral("组合图片"));
        QCOMPARE(window->ComposeWindow->size(), QSize(500, 620));
        window->PicCompose2Action->trigger();
        QVERIFY(window->FreeComposeWindow->isVisible());
        window->FreeComposeWindow->hide();
    }
};

// The test slots run in the order they are declared, with initTestCase first and init and cleanup
// around each one. The macro also creates the application object that the widgets need.
QTEST_MAIN(TestComposeSave)
#include "tst_composesave.moc"
