// Cutting the selected region into a JPEG of the current folder: which pixels, which name,
// what happens to a file of the same name, and what the list and the view show afterwards.
#include "AskInfoDlg2.h"
#include "CVxListView.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "PixListViewer.h"
#include "RegionMapping.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "Unprivileged.h"
#include "ViewDriver.h"

#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QtTest>

#include <unistd.h>

namespace {

// The destructor body runs before the members are destroyed, so MainWindowPtr is already null
// while the window is being taken down, and no later test finds a pointer to a dead window.
struct MainWindowScope {
    Folivant window;
    ~MainWindowScope() { MainWindowPtr = nullptr; }
};

// A smooth picture whose colour tells where a pixel came from, even after JPEG.
QImage gradient(const QSize& size)
{
    // Red grows with x and green with y, while blue stays at 128. Dividing by the size less one
    // makes the last column and row reach exactly 255, and so needs a picture of at least 2 x 2.
    // In a width of 2592, column 259 gets 259 * 255 / 2591 = 25.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = qRgb(x * 255 / (size.width() - 1), y * 255 / (size.height() - 1), 128);
    }
    return image;
}

bool near(QRgb a, QRgb b, int tolerance = 8)
{
    // The tolerance allows for JPEG loss in each channel. In the 2592 x 1944 gradient 8 steps span
    // about 81 columns, so this tells the area a pixel came from, while exact edges are checked
    // through image sizes and the mapping rows.
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Answers the name dialog with a name.
std::function<int(QDialog*)> typeName(const QString& name, QString* offered = nullptr)
{
    // The name is copied because the answer runs later, when typeName has long returned. The
    // offered string is only pointed to and must live until then. The cast relies on the queue
    // order: this answer has to meet a FilePropertyDlg and no other dialog.
    return [name, offered](QDialog* dialog) {
        auto* names = static_cast<FilePropertyDlg*>(dialog);
        if (offered)
            *offered = names->NameEdit->text();
        // What the dialog proposed is read before this line replaces it. The result 1 accepts the
        // dialog.
        names->NameEdit->setText(name);
        return 1;
    };
}

} // namespace

// Each test starts from a fresh folder holding one copy of the camera picture, a new main window
// showing it, and an empty queue of answers. Answers are queued before the action that opens the
// dialogs and are used in the order the dialogs appear.
class TestRegionCut : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowScope> main;
    // Borrowed from the main window, as is the copy in the driver. Both are valid only until
    // cleanup destroys that window, and init sets them anew.
    CustomizeViewer* view = nullptr;
    ViewDriver driver;
    QString folder;
    QString source;
    QImage sourceImage;
    // Lives as long as the class and holds the picture that is copied for each test, so the large
    // gradient is encoded just once.
    QTemporaryDir fixtures;
    QString sourceTemplate;

    CVxListView* list() { return main->window.FileListPanel->FirstList; }
    AnnotationLayerWidget* layer() { return view->Editor()->Layer(); }
    int listed(const QString& path)
    {
        // Counts instead of stopping at the first match, so that an entry listed twice shows up as
        // 2.
        int n = 0;
        for (int i = 0; i < list()->Count(); ++i)
            n += list()->GetItemPath(i) == path ? 1 : 0;
        return n;
    }
    // The points are in editor coordinates and both belong to the region: a drag from (50, 100) to
    // (149, 149) gives a rectangle of 100 x 50.
    void selectRegion(const QPoint& from, const QPoint& to) { driver.drag(16, from, to); }
    QString target(const QString& name) { return folder + QLatin1Char('/') + name + ".jpg"; }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        sourceImage = gradient(QSize(2592, 1944));
        sourceTemplate = fixtures.filePath("camera.png");
        QVERIFY(sourceImage.save(sourceTemplate, "PNG", 100)); // stored, not compressed: quick
    }
    void init()
    {
        // Assigning here deletes the folder of the previous test. By then cleanup has already
        // destroyed the window that was using it.
        dir = std::make_unique<QTemporaryDir>();
        prompts = std::make_unique<ScriptedPrompts>();
        // Set, and the folder made, before the main window is built. It is kept apart from the
        // pictures folder, whose files the tests list one by one.
        StartPath = dir->filePath("work");
        QVERIFY(QDir().mkpath(StartPath));
        main = std::make_unique<MainWindowScope>();
        main->window.resize(1200, 900);
        main->window.show();
        main->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main->window));
        view = main->window.CentralView;
        driver.view = view;
        folder = dir->filePath("pictures");
        QVERIFY(QDir().mkpath(folder));
        // This is the folder the cut is written to. The tests for a missing or unwritable target
        // change it after init has run.
        CurFolderPath = folder;
        source = folder + "/camera.png";
        QVERIFY(QFile::copy(sourceTemplate, source));
        view->SetCurItemData2(source);
        // The picture is shown at 1 / 5.184 of its size, the factor behind all the pixel numbers
        // expected below.
        QCOMPARE(view->Editor()->size(), QSize(500, 375));
    }
    void cleanup()
    {
        // The window goes while the prompts are still there to answer it. MoveModeOn is shared by
        // the program, so it is set back for the next test.
        main.reset();
        prompts.reset();
        MoveModeOn = true;
    }

    void mapping_data()
    {
        QTest::addColumn<QRect>("region");
        QTest::addColumn<QSize>("editor");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("pixels");
        const QSize editor(500, 375);
        const QSize picture(2592, 1944);
        // The first and last pixel of the region are scaled by 5.184 and cut down to whole
        // numbers: 50 gives 259, 100 gives 518, and 149 gives 772 both ways. With both ends
        // included that is 514 x 255 pixels.
        QTest::newRow("camera picture") << QRect(50, 100, 100, 50) << editor << picture
                                        << QRect(QPoint(259, 518), QPoint(772, 772));
        // The last editor column is 499, and 499 * 5.184 is cut down to 2586. A region that ends
        // at the editor's edge therefore stops a few pixels short of the picture's last column,
        // 2591.
        QTest::newRow("whole editor") << QRect(0, 0, 500, 375) << editor << picture
                                      << QRect(QPoint(0, 0), QPoint(2586, 1938));
        // A region that runs past the edge is limited by the picture and not by the editor, so it
        // does reach the last pixel, (2591, 1943).
        QTest::newRow("over the right and bottom edge") << QRect(400, 300, 300,
            200) << editor << picture << QRect(QPoint(2073, 1555), QPoint(2591, 1943));
        // The near sides are limited to 0. The far ones come from 49 and 39, which give 254 and
        // 202.
        QTest::newRow("over the left and top edge") << QRect(-50, -20, 100, 60) << editor << picture
                                                    << QRect(QPoint(0, 0), QPoint(254, 202));
        QTest::newRow("wholly outside") << QRect(600, 400, 50, 50) << editor << picture << QRect();
        QTest::newRow("none") << QRect() << editor << picture << QRect();
        // With no picture there is nothing to scale to, and the result is empty instead of a
        // division gone wrong.
        QTest::newRow("no picture") << QRect(0, 0, 10, 10) << editor << QSize() << QRect();
        // Here the factor is 0.25, so several editor pixels share one picture pixel: 10 gives 2
        // and 29 gives 7.
        QTest::newRow("picture smaller than the editor") << QRect(10, 10, 20,
            20) << QSize(400, 400) << QSize(100, 100) << QRect(QPoint(2, 2), QPoint(7, 7));
    }
    void mapping()
    {
        QFETCH(QRect, region);
        QFETCH(QSize, editor);
        QFETCH(QSize, picture);
        QFETCH(QRect, pixels);
        const QRect mapped = RegionToPicture(region, editor, picture);
        // A null rectangle in the data stands for "nothing to cut". Any empty result will do then,
        // whatever its corners are.
        if (pixels.isNull())
            QVERIFY(mapped.isEmpty());
        else
            QCOMPARE(mapped, pixels);
    }

    // The menu's cut: a PNG shown at 500 x 375 becomes a JPEG of the region's pixels, listed
    // once and shown, and the region is gone.
    void cutFromTheMenu()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        QCOMPARE(layer()->GetRegionRect(), QRect(50, 100, 100, 50));
        // Has to be queued before the action is triggered, since the name dialog opens and is
        // answered within that call.
        prompts->answerDialog(typeName("answer 1"));
        layer()->RegionMenu()->actions().at(0)->trigger();

        const QString cut = target("answer 1");
        QImageReader reader(cut);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(514, 255));
        // The cut's first and last pixels are matched with the source at (259, 518) and (772,
        // 772), the corners from the first mapping row.
        QVERIFY(near(image.pixel(0, 0), sourceImage.pixel(259, 518)));
        QVERIFY(near(image.pixel(513, 254), sourceImage.pixel(772, 772)));
        QCOMPARE(listed(cut), 1);
        QCOMPARE(view->GetCurItemPath(), cut);
        QVERIFY(layer()->GetRegionRect().isNull());
        QVERIFY(!layer()->IsRegionShown());
        // Only the name dialog was shown: no message on success.
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().title, LanguageText("STRING_SHEZHI_WENJIANMING"));
    }

    // The cut is shown from the pixels it was written from, not read back from its JPEG file.
    void cutIsShownFromMemory()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        const QRect pixels
            = RegionToPicture(layer()->GetRegionRect(), { 500, 375 }, { 2592, 1944 });
        // Taken before the cut, because afterwards the editor holds the cut and no longer the
        // camera picture.
        const QImage region = view->Editor()->Picture().toImage().copy(pixels);
        prompts->answerDialog(typeName("from memory"));
        view->CutRegion();
        QCOMPARE(view->GetCurItemPath(), target("from memory"));
        const QImage shown = view->Editor()->Picture().toImage();
        QCOMPARE(shown.convertToFormat(region.format()), region);
        // Shows that the exact comparison above means something: the JPEG read from disk differs
        // from the source pixels, so a view that had loaded the file would have failed it.
        QVERIFY(QImage(target("from memory")).convertToFormat(region.format()) != region);
    }

    void regionOverTheEdgeIsClipped()
    {
        selectRegion(QPoint(400, 300), QPoint(560, 420)); // beyond the editor's 500 x 375
        const QRect pixels
            = RegionToPicture(layer()->GetRegionRect(), { 500, 375 }, { 2592, 1944 });
        // Reaching 2591 and not 2586 shows that the layer keeps the part of the region beyond its
        // own edge, and that the limit is applied only when mapping to the picture.
        QCOMPARE(pixels.bottomRight(), QPoint(2591, 1943));
        prompts->answerDialog(typeName("corner"));
        view->CutRegion();
        const QImage image(target("corner"));
        QCOMPARE(image.size(), pixels.size());
        // No black margin: the last row and column are the picture's own.
        QVERIFY(near(image.pixel(image.width() - 1, image.height() - 1), qRgb(255, 255, 128)));
    }

    void noRegionNoCut_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        // Two equal points mean that no drag is made at all. The other row does make a region, but
        // it starts at 520 where the editor ends at 500, so no picture pixels lie under it. Both
        // must give the same message and no name dialog.
        QTest::newRow("none") << QPoint() << QPoint();
        QTest::newRow("wholly outside the picture") << QPoint(520, 390) << QPoint(600, 450);
    }
    void noRegionNoCut()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        if (from != to)
            selectRegion(from, to);
        view->CutRegion();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().kind, Prompts::Kind::Information);
        QCOMPARE(prompts->asked.first().title, LanguageText("STRING_TISHI"));
        QCOMPARE(prompts->asked.first().text, LanguageText("STRING_QING_XUANZE_QUYU"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "camera.png" });
    }

    void namesTheCutRefuses_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        // One character over the limit. The messages can be looked up here because QtTest runs
        // initTestCase, which loads the language, before any data function.
        QTest::newRow("21 characters") << QString(21, QLatin1Char('a'))
                                       << LanguageText("STRING_MINGZIGUOCHANG_ZUIDUO_20GE_ZI");
        QTest::newRow("a slash") << "a/b" << LanguageText("STRING_MINGCHENG_BUNENG_BAOHAN_XIEGANG");
        QTest::newRow("a leading dot")
            << ".x" << LanguageText("STRING_MINGCHENG_BUNENG_YI_DIAN_KAITOU");
        QTest::newRow("a control character")
            << "a\tb" << LanguageText("STRING_MINGCHENG_BUNENG_BAOHAN_KONGZHIFU");
        // This name also starts with a dot, yet it has a message of its own, so it has to be
        // recognised before the rule on leading dots applies.
        QTest::newRow("dot dot") << ".." << LanguageText("STRING_MINGCHENG_BUNENG_SHI_DIAN");
    }
    void namesTheCutRefuses()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        prompts->answerDialog(typeName(name));
        view->CutRegion();
        // The name dialog was asked first, so the last prompt is the refusal.
        QCOMPARE(prompts->asked.last().kind, Prompts::Kind::Warning);
        QCOMPARE(prompts->asked.last().text, message);
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "camera.png" });
        // The folder above is checked as well, since a name with a slash or dots could lead out of
        // the current folder.
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList {});
        QCOMPARE(layer()->GetRegionRect(), QRect(50, 100, 100, 50)); // kept for another try
    }

    void twentyCharactersPass()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        // Shows that the limit counts characters and not bytes, and that exactly 20 are still
        // allowed.
        const QString name(20, QChar(0x5B57)); // 20 CJK characters, 60 bytes
        prompts->answerDialog(typeName(name));
        view->CutRegion();
        QVERIFY(QFileInfo::exists(target(name)));
    }

    void cancelledNameDialogDropsTheRegion()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        prompts->answerDialog(0);
        view->CutRegion();
        // Cancelling the name dialog gives up the region, whereas a refused name or a cancelled
        // overwrite question keeps it.
        QVERIFY(layer()->GetRegionRect().isNull());
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList { "camera.png" });
    }

    // Cancel keeps both; Modify asks again with the last name; OK replaces the file and its
    // entry, once.
    void sameName()
    {
        const QString old = target("old");
        QVERIFY(WriteFile(old, "not replaced"));
        list()->AddFile(old, "old.jpg");
        QCOMPARE(view->GetCurItemPath(), old); // an unreadable picture shows nothing
        // Adding the file made it the current one, so the camera picture has to be shown again
        // before a region can be drawn on it.
        view->SetCurItemData2(source);
        selectRegion(QPoint(50, 100), QPoint(149, 149));

        prompts->answerDialog(typeName("old"));
        QString asked;
        // The second answer meets the overwrite question, which follows the name dialog once
        // old.jpg is found. Its text is copied while the dialog is open, and 0 cancels.
        prompts->answerDialog([&](QDialog* d) {
            asked = static_cast<AskInfoDlg2*>(d)->TextLabel->text();
            return 0;
        });
        view->CutRegion();
        QCOMPARE(asked, LanguageText("STRING_SHIFOU_FUGAI_TONGMING_WENJIAN"));
        QCOMPARE(ReadFile(old), QByteArray("not replaced"));
        QCOMPARE(listed(old), 1);
        QCOMPARE(layer()->GetRegionRect(), QRect(50, 100, 100, 50));

        QString offered;
        // No new region is drawn: the cancelled question left the last one in place. Three dialogs
        // follow, the name, the question answered with 2, and the name once more, where the text
        // offered must be the one typed before.
        prompts->answerDialog(typeName("old"));
        prompts->answerDialog(2); // Modify
        prompts->answerDialog(typeName("other", &offered));
        view->CutRegion();
        QCOMPARE(offered, QStringLiteral("old"));
        QCOMPARE(ReadFile(old), QByteArray("not replaced"));
        QVERIFY(QFileInfo::exists(target("other")));

        // The cut to "other" succeeded, which moved the view to it and dropped the region, so both
        // are set up again.
        view->SetCurItemData2(source);
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        prompts->answerDialog(typeName("old"));
        prompts->answerDialog(1);
        view->CutRegion();
        // The size proves that the text file was replaced by the cut. The list still holds one
        // entry for the path, at index 0, and the view shows it.
        QCOMPARE(QImage(old).size(), QSize(514, 255));
        QCOMPARE(listed(old), 1);
        QCOMPARE(list()->GetItemPath(0), old);
        QCOMPARE(view->GetCurItemPath(), old);
    }

    void greyCutWithoutShapes()
    {
        // The shape lies inside the region to be cut. It must not end up in the file, while the
        // grey mode must.
        driver.drag(2, QPoint(60, 110), QPoint(140, 140)); // a red rectangle over the region
        QVERIFY(view->HasShapes());
        view->DoGray(true);
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        prompts->answerDialog(typeName("grey"));
        prompts->answer(QMessageBox::No); // showing the cut offers the grey picture's edits first
        view->CutRegion();
        const QImage image(target("grey"));
        QCOMPARE(image.size(), QSize(514, 255));
        for (int y = 0; y < image.height(); y += 7)
            for (int x = 0; x < image.width(); x += 7) {
                const QRgb p = image.pixel(x, y);
                // In a grey picture the three channels are equal up to JPEG loss. A trace of the
                // red rectangle would set red far apart from green at the sampled points.
                QVERIFY2(qAbs(qRed(p) - qGreen(p)) <= 6 && qAbs(qGreen(p) - qBlue(p)) <= 6,
                    qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(prompts->hasText(LanguageText("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN")));
    }

    void pointerToolKeepsTheRegionForTheCutCommand()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        // Changing the tool hides the region without forgetting it, so the cut still yields the
        // same 514 x 255 pixels. After a successful cut it is both hidden and null.
        view->SetToolType(14);
        QVERIFY(!layer()->IsRegionShown());
        prompts->answerDialog(typeName("after pointer"));
        view->CutRegion();
        QCOMPARE(QImage(target("after pointer")).size(), QSize(514, 255));
    }

    void noCurrentFolder()
    {
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        // Cleared only after a region exists, so that the missing folder is the one thing to
        // complain about. A single prompt means that the name dialog wasn't opened first.
        CurFolderPath.clear();
        view->CutRegion();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().text, LanguageText("STRING_QING_XIAN_XUANZE_WENJIANJIA"));
    }

    void failedWritesKeepTheOldFile_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("vanished folder") << "vanished";
        QTest::newRow("a folder of the name") << "folder";
        QTest::newRow("read-only folder") << "read-only";
    }
    void failedWritesKeepTheOldFile()
    {
        QFETCH(QString, how);
        // The superuser may write into a read-only folder, so this row means something only when
        // run as an ordinary user.
        if (how == "read-only")
            ZELVO_RUN_UNPRIVILEGED();
        const QString other = dir->filePath("other");
        QVERIFY(QDir().mkpath(other));
        const QString old = other + "/old.jpg";
        if (how == "folder")
            QVERIFY(QDir().mkpath(old));
        else
            QVERIFY(WriteFile(old, "old bytes"));
        // In the vanished row the target folder was never made, and old.jpg stays in the other
        // folder as a witness that nothing there is touched.
        CurFolderPath = how == "vanished" ? dir->filePath("gone") : other;
        if (how == "read-only")
            QVERIFY(QFile::setPermissions(other, QFile::ReadOwner | QFile::ExeOwner));
        selectRegion(QPoint(50, 100), QPoint(149, 149));
        prompts->answerDialog(typeName("old"));
        // Answers the overwrite question with yes, so the failure comes from the writing itself
        // and not from a refusal.
        prompts->answerDialog(1);
        const int before = list()->Count();
        view->CutRegion();
        // Write permission is given back before the checks, because a failing check returns at
        // once and the temporary folder could then not be deleted.
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(prompts->asked.last().title, QStringLiteral("错误"));
        QVERIFY(prompts->asked.last().text.startsWith(QStringLiteral("文件保存失败")));
        if (how != "folder")
            QCOMPARE(ReadFile(old), QByteArray("old bytes"));
        // Hidden files are listed too, so a half-written temporary file left beside the target
        // would show up here.
        QCOMPARE(
            QDir(other).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList { "old.jpg" });
        QCOMPARE(list()->Count(), before);
        // The region survives a failed write, as it does a refused name, and the list gains no
        // entry for a file that wasn't made.
        QCOMPARE(layer()->GetRegionRect(), QRect(50, 100, 100, 50));
    }
};

QTEST_MAIN(TestRegionCut)
#include "tst_regioncut.moc"
