// The free canvas: its window, drops and growth, moving and picking pictures, blank areas, and
// saving: empty pages removed, pages cut along the page lines, the picture atop the file list.
#include "CVxListView.h"
#include "ComposeTestKit.h"
#include "Folivant.h"
#include "FreeComposeView.h"
#include "FreeComposeWidget.h"
#include "FreeCoposeItem.h"
#include "Imaging.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PixListViewer.h"
#include "ProgramState.h"

#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace ComposeTestKit;

namespace {

void mouse(QWidget* widget, QEvent::Type type, const QPoint& at)
{
    const Qt::MouseButtons held
        = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(
        type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Presses at from, moves to each point in turn and releases at the last.
void drag(QWidget* widget, const QPoint& from, const QList<QPoint>& moves)
{
    mouse(widget, QEvent::MouseButtonPress, from);
    for (const QPoint& p : moves)
        mouse(widget, QEvent::MouseMove, p);
    mouse(widget, QEvent::MouseButtonRelease, moves.isEmpty() ? from : moves.last());
}

QImage tiffPage(const QString& path, int index)
{
    QImageReader reader(path);
    reader.jumpToImage(index);
    return reader.read();
}

} // namespace

class TestFreeCompose : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    QTemporaryDir sources;
    std::unique_ptr<Folivant> window;
    FreeComposeView* view = nullptr;
    FreeComposeWidget* canvas = nullptr;

    QString picture(const QString& name, const QSize& size, const QColor& colour)
    {
        return MakePicture(sources.filePath(name), size, colour);
    }
    QString out(const QString& name) const { return CurFolderPath + QLatin1Char('/') + name; }

    // Clicks the compose button with the name and waits until the run has reported.
    void save(ScriptedPrompts& prompts, const QString& name)
    {
        AnswerName(prompts, name);
        view->ComposeButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsSaving(), 60000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        QImageReader::setAllocationLimit(1024);
        StartPath = workRoot.path();
        window = std::make_unique<Folivant>();
        view = window->FreeComposeWindow;
        canvas = view->Canvas;
        window->PicCompose2Action->trigger();
        QVERIFY(view->isVisible());
    }

    void init()
    {
        CurFolderPath = workRoot.filePath(QString::fromLatin1(QTest::currentTestFunction()));
        QVERIFY(QDir().mkpath(CurFolderPath));
        canvas->clearItemsSlot();
        canvas->setFixedHeight(1040);
        canvas->SetBlankArea(QRect());
    }

    void windowAndPages()
    {
        QCOMPARE(view->size(), QSize(800, 600));
        QCOMPARE(view->windowTitle(), QStringLiteral("组合图片"));
        QCOMPARE(view->parentWidget(), window.get());
        QCOMPARE(canvas->size(), QSize(780, 1040));
        QCOMPARE(canvas->ToPagePoint(QRect(390, 520, 10, 10)), QPoint(972, 1296));

        // A camera page dropped at the corner fills the first page and grows nothing.
        const QString page = picture("page.png", { 1944, 2592 }, Qt::yellow);
        DropFiles(canvas, QPoint(0, 0), { page });
        QCOMPARE(canvas->Item(0)->Rect, QRect(0, 0, 780, 1040));
        QCOMPARE(canvas->height(), 1040);
        // Reaching below: one page more, once, however far it reaches.
        DropFiles(canvas, QPoint(0, 500), { page, page });
        QCOMPARE(canvas->Count(), 3);
        QCOMPARE(canvas->height(), 2080);
        const QImage shot = canvas->grab().toImage();
        int lineDots = 0; // dash-dot: blue along much of the row
        for (int x = 0; x < shot.width(); ++x)
            lineDots += shot.pixelColor(x, 1040) == QColor(0, 0, 255) ? 1 : 0;
        QVERIFY(lineDots > shot.width() / 3);
    }

    // Moving a picture below the edge grows the canvas a page per move event.
    void growsWhileMoved()
    {
        DropFiles(canvas, QPoint(10, 10), { picture("small.png", { 194, 259 }, Qt::red) });
        QCOMPARE(canvas->Item(0)->Rect, QRect(10, 10, 77, 103));
        drag(canvas, QPoint(20, 20),
            { QPoint(20, 500), QPoint(20, 1000), QPoint(20, 5000), QPoint(20, 5001) });
        QCOMPARE(canvas->Item(0)->Rect.topLeft(), QPoint(10, 4991));
        QCOMPARE(canvas->height(), 1040 * 4);
        QCOMPARE(view->NameLabel->text(), QStringLiteral("small.png"));
    }

    void pressPicksTheTopmost()
    {
        DropFiles(canvas, QPoint(0, 0),
            { picture("under.png", { 500, 500 }, Qt::red),
                picture("over.png", { 250, 250 }, Qt::blue) });
        drag(canvas, QPoint(50, 50), {});
        QCOMPARE(canvas->Current(), 1);
        QVERIFY(canvas->Item(1)->Selected && !canvas->Item(0)->Selected);
        drag(canvas, QPoint(150, 150), {});
        QCOMPARE(canvas->Current(), 0);
        // Delete twice: the second removes the picture that moved into the index.
        DropFiles(canvas, QPoint(300, 300), { picture("third.png", { 50, 50 }, Qt::green) });
        canvas->deleteItemSlot();
        canvas->deleteItemSlot();
        QCOMPARE(canvas->Count(), 1);
        QCOMPARE(canvas->Item(0)->Name, QStringLiteral("third.png"));
    }

    void blankArea()
    {
        ScriptedPrompts prompts;
        DropFiles(canvas, QPoint(0, 0), { picture("top.png", { 500, 250 }, Qt::red) });
        DropFiles(canvas, QPoint(0, 600), { picture("low.png", { 500, 250 }, Qt::blue) });
        // Dragged from bottom-right to top-left on free space: the same area.
        drag(canvas, QPoint(700, 500), { QPoint(0, 200) });
        QCOMPARE(canvas->BlankAreaRect(), QRect(QPoint(0, 200), QPoint(700, 500)));
        view->DeleteBlankButton->click();
        QCOMPARE(canvas->Item(1)->Rect.top(), 600 - 301);
        QCOMPARE(canvas->Item(0)->Rect.top(), 0);
        QCOMPARE(canvas->height(), 1040);
        QCOMPARE(prompts.asked.size(), 0);
        // Again without an area, and after a click on a picture: asked to choose one first.
        view->DeleteBlankButton->click();
        drag(canvas, QPoint(700, 500), { QPoint(0, 400) });
        drag(canvas, QPoint(10, 10), {});
        view->DeleteBlankButton->click();
        QCOMPARE(prompts.count(Prompts::Kind::Information), 2);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("请先选择您要删除的空白区域！"));
    }

    void limit()
    {
        ScriptedPrompts prompts;
        const QString dot = picture("dot.png", { 20, 20 }, Qt::black);
        DropFiles(canvas, QPoint(5, 5), QStringList(50, dot));
        DropFiles(canvas, QPoint(5, 5), QStringList(2, dot));
        QCOMPARE(canvas->Count(), 52);
        QCOMPARE(prompts.asked.size(), 0);
        DropFiles(canvas, QPoint(5, 5), { dot });
        QCOMPARE(canvas->Count(), 52);
        QCOMPARE(prompts.asked.last().text, QStringLiteral("待组合文件超出数量！上限为50个"));
    }

    void badFiles()
    {
        ScriptedPrompts prompts;
        QVERIFY(WriteFile(sources.filePath("zero.jpg"), QByteArray()));
        QVERIFY(WriteFile(sources.filePath("text.png"), "not a picture"));
        const QString huge = MakeHugeHeader(sources.filePath("huge.ppm"), { 30000, 30000 });
        DropFiles(canvas, QPoint(5, 5),
            { sources.filePath("zero.jpg"), sources.filePath("text.png"), huge });
        QCOMPARE(canvas->Count(), 0);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 3);
        QVERIFY(prompts.asked.last().text.endsWith(huge));
    }

    // Pictures only on the second page: the first page goes, the pictures move up, one page.
    void emptyFirstPageRemoved()
    {
        ScriptedPrompts prompts;
        canvas->setFixedHeight(2080);
        DropFiles(canvas, QPoint(0, 1100), { picture("red.png", { 972, 1296 }, Qt::red) });
        save(prompts, "one");
        QCOMPARE(Entries(CurFolderPath), (QStringList { "one(组合).jpg", "one(组合).tif" }));
        QCOMPARE(canvas->height(), 1040);
        QCOMPARE(canvas->Item(0)->Rect.topLeft(), QPoint(0, 60));
        QCOMPARE(Imaging::TiffPageCount(out("one(组合).tif")), 1);
        const QImage page = tiffPage(out("one(组合).tif"), 0);
        QCOMPARE(page.size(), QSize(1944, 2592));
        // 60 canvas rows are 149.5 page rows.
        QVERIFY(Near(page.pixel(400, 149 + 600), qRgb(255, 0, 0)));
        QVERIFY(Near(page.pixel(400, 100), qRgb(255, 255, 255)));
        QCOMPARE(QImage(out("one(组合).jpg")).size(), QSize(1944, 2592));
        CVxListView* first = window->FileListPanel->FirstList;
        QCOMPARE(first->Items.value(0).FullPath, out("one(组合).jpg"));
        QVERIFY(prompts.hasText("组合完毕！"));
    }

    // A picture across the page line shows on both pages.
    void acrossAPageLine()
    {
        ScriptedPrompts prompts;
        DropFiles(canvas, QPoint(100, 900), { picture("band.png", { 1000, 700 }, Qt::blue) });
        QCOMPARE(canvas->height(), 2080);
        save(prompts, "both");
        QCOMPARE(Imaging::TiffPageCount(out("both(组合).tif")), 2);
        const QImage first = tiffPage(out("both(组合).tif"), 0);
        const QImage second = tiffPage(out("both(组合).tif"), 1);
        // Canvas row 900 is page row 2243; the picture reaches 349 rows onto the second page.
        QVERIFY(Near(first.pixel(600, 2500), qRgb(0, 0, 255)));
        QVERIFY(Near(first.pixel(600, 2200), qRgb(255, 255, 255)));
        QVERIFY(Near(second.pixel(600, 300), qRgb(0, 0, 255)));
        QVERIFY(Near(second.pixel(600, 400), qRgb(255, 255, 255)));
        const QImage whole(out("both(组合).jpg"));
        QCOMPARE(whole.size(), QSize(1944, 5184));
    }

    void emptyCanvas()
    {
        ScriptedPrompts prompts;
        view->ComposeButton->click();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].text, QStringLiteral("没有找到待组合文件！"));
        QCOMPARE(Entries(CurFolderPath), QStringList {});
        QCOMPARE(canvas->height(), 1040);
    }

    // A name whose pair exists, composed again into pages only (the long picture is too tall for
    // one JPEG picture): after the user agreed to replace the name, the old long picture goes
    // with the old pages; a failed run keeps the old pair.
    void pagesOnlyReplaceThePair_data()
    {
        QTest::addColumn<bool>("fails");
        QTest::newRow("replaced") << false;
        QTest::newRow("failed run") << true;
    }
    void pagesOnlyReplaceThePair()
    {
        QFETCH(bool, fails);
        QVERIFY(WriteFile(out("pair(组合).jpg"), "old picture"));
        QVERIFY(WriteFile(out("pair(组合).tif"), "old pages"));
        CVxListView* first = window->FileListPanel->FirstList;
        first->SetFileFolder(CurFolderPath);
        // Two pages 100 pixels wide and 40,000 high, 312,000 rows of the canvas each, a picture
        // on each: 80,000 rows together.
        const int pageWidth = window->PageHeight;
        const int pageHeight = window->PageWidth;
        window->PageHeight = 100;
        window->PageWidth = 40000;
        canvas->setFixedHeight(624000);
        const QString block = picture("block.png", { 100, 400 }, Qt::darkMagenta);
        canvas->AddItem(block, QPoint(0, 0));
        canvas->AddItem(block, QPoint(0, 312010));
        if (fails)
            QVERIFY(QFile::remove(block));
        ScriptedPrompts prompts;
        AnswerName(prompts, "pair");
        prompts.answerDialog(1);
        view->ComposeButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsSaving(), 60000);
        window->PageHeight = pageWidth;
        window->PageWidth = pageHeight;

        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 2); // the name, the overwrite question
        const auto listed = [&](const QString& name) {
            return int(std::count_if(first->Items.cbegin(), first->Items.cend(),
                [&](const PixListItem& item) { return item.FullPath == out(name); }));
        };
        if (fails) {
            QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
            QCOMPARE(ReadFile(out("pair(组合).jpg")), QByteArray("old picture"));
            QCOMPARE(ReadFile(out("pair(组合).tif")), QByteArray("old pages"));
            QCOMPARE(listed("pair(组合).jpg"), 1);
            return;
        }
        QCOMPARE(Entries(CurFolderPath), QStringList { "pair(组合).tif" });
        QCOMPARE(Imaging::TiffPageCount(out("pair(组合).tif")), 2);
        QCOMPARE(listed("pair(组合).tif"), 1);
        QCOMPARE(listed("pair(组合).jpg"), 0);
        QCOMPARE(prompts.asked.last().text,
            QStringLiteral("组合完毕！\n")
                + LanguageText("STRING_ZUHETU_TAICHANG_ZHI_BAOCUN_FENYE"));
    }

    // An existing picture of that name: asked; a picture gone since its drop stops the run and
    // leaves the old files as they were.
    void overwriteAndGonePicture()
    {
        QVERIFY(WriteFile(out("old(组合).jpg"), "old picture"));
        const QString lost = picture("lost.png", { 300, 300 }, Qt::blue);
        DropFiles(canvas, QPoint(0, 0), { lost });
        QVERIFY(QFile::remove(lost));
        ScriptedPrompts prompts;
        AnswerName(prompts, "old");
        prompts.answerDialog(1);
        view->ComposeButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!canvas->IsSaving(), 60000);
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 2);
        QCOMPARE(prompts.asked.last().title, QStringLiteral("错误"));
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_TUPIAN_WUFA_DUQU") + '\n' + lost);
        QCOMPARE(Entries(CurFolderPath), QStringList { "old(组合).jpg" });
        QCOMPARE(ReadFile(out("old(组合).jpg")), QByteArray("old picture"));
    }
};

QTEST_MAIN(TestFreeCompose)
#include "tst_freecompose.moc"
