// The remark panel: how it looks, the height factor it hands on, the answer picture it inserts,
// the remark folder it opens and hands to the capture program.
#include "AnnotationLayerWidget.h"
#include "CVxSlider.h"
#include "CaptureProgramDriver.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "RemarkWidget.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "WindowBus.h"
#include "annotations/AnnotationBase.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <signal.h>

namespace {

// The destructor body runs before its member is destroyed, so MainWindowPtr is already null while
// the window is being torn down.
struct MainWindowScope {
    Folivant window;
    ~MainWindowScope() { MainWindowPtr = nullptr; }
};

// Returns the path so that a call can stand where a file name is needed, or an empty string when
// the picture could not be saved.
QString savePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(230, 240, 250));
    return image.save(path) ? path : QString();
}

} // namespace

// The program folder and the bus last for the whole run, while the window, the prompts and the
// work folder are made anew for each test. Tests press the panel's buttons and then look at the
// recorded prompts, the opened paths, the annotation layer or the capture program's messages.
class TestRemarkWidget : public QObject {
    Q_OBJECT
    std::unique_ptr<ScopedProgramFolder> program;
    QTemporaryDir bus;
    QByteArray previousBus;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<MainWindowScope> main;
    // Belongs to the main window, so it is valid only from init() until cleanup() resets that
    // window.
    RemarkWidget* panel = nullptr;
    QStringList opened;

    AnnotationLayerWidget* layer() { return main->window.CentralView->Editor()->Layer(); }
    void showPicture()
    {
        const QString page = savePicture(dir->filePath("page.png"), { 2592, 1944 });
        main->window.CentralView->SetCurItemData2(page);
        // 500 / 2592 * 1944 = 375, so the picture fills this size exactly. The shape coordinates
        // expected by the insertion test depend on it.
        QCOMPARE(layer()->size(), QSize(500, 375));
    }

private slots:
    void initTestCase()
    {
        // A program folder and a window bus of the test's own: the remark folder lies in the
        // former, and the capture program it starts is found only on the latter.
        program = std::make_unique<ScopedProgramFolder>(QStringList { "lang.xml", "zelvoSample" });
        // This replaces the whole permission set. Without the execute bit the program could not be
        // started from the shoot button.
        QFile::setPermissions(program->file("zelvoSample"), QFile::ExeOwner | QFile::ReadOwner);
        // Kept so that cleanupTestCase() can put the variable back after the test's own bus folder
        // has replaced it.
        previousBus = qgetenv("ZELVO_BUS_FOLDER");
        qputenv("ZELVO_BUS_FOLDER", bus.path().toLocal8Bit());
        QVERIFY(LoadLanguage(QStringLiteral("1")));
    }
    void cleanupTestCase()
    {
        qputenv("ZELVO_BUS_FOLDER", previousBus);
        program.reset();
    }
    void init()
    {
        // The order matters: StartPath must name an existing folder before the main window is
        // built, and the panel can be fetched only once that window exists.
        dir = std::make_unique<QTemporaryDir>();
        prompts = std::make_unique<ScriptedPrompts>();
        StartPath = dir->filePath("work");
        QVERIFY(QDir().mkpath(StartPath));
        main = std::make_unique<MainWindowScope>();
        panel = main->window.RemarkPanel;
        QVERIFY(panel);
        // A global that outlives the window. The slider test leaves it at 1.2, so each test sets
        // it back.
        RemarkAreaFactor = 2.0f;
        opened.clear();
        // Records the path and reports success, so no file manager is started by the tests.
        ShellOpen::SetHook([this](const QString& path) {
            opened << path;
            return true;
        });
        // The folder lies in the program folder shared by the whole run, so what an earlier test
        // created there has to go.
        QDir(RemarkWidget::RemarkFolder()).removeRecursively();
    }
    void cleanup()
    {
        // The hook captures this object and writes to its list, so it is taken away before the
        // fixture is dismantled.
        ShellOpen::SetHook(nullptr);
        main.reset();
        prompts.reset();
    }

    void looks()
    {
        QCOMPARE(RemarkWidget::RemarkFolder(), program->path() + "/WorkPath/批注与编辑文件夹");
        QVERIFY(panel->isHidden());
        QCOMPARE(panel->parentWidget(), &main->window);
        QCOMPARE(panel->windowTitle(), QStringLiteral("插入批注与答案"));
        const Qt::WindowFlags flags = panel->windowFlags();
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Equal minimum and maximum sizes fix the panel at 430 x 50.
        QCOMPARE(panel->minimumSize(), QSize(430, 50));
        QCOMPARE(panel->maximumSize(), QSize(430, 50));
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        const QList<QWidget*> row { panel->InsertButton, panel->ShootButton, panel->FolderButton,
            panel->HeightLabel, panel->HeightSlider };
        // The buttons are 80 wide with gaps of 9: 10 + 80 + 9 = 99, then 188, then 277 for the
        // label.
        const QList<int> xs { 10, 99, 188, 277, 301 };
        const QList<int> widths { 80, 80, 80, 25, 120 };
        for (int i = 0; i < row.size(); ++i)
            QCOMPARE(row[i]->geometry(), QRect(xs[i], 10, widths[i], 35));
        QCOMPARE(panel->InsertButton->text(), QStringLiteral("插入答案图片"));
        QCOMPARE(panel->ShootButton->text(), QStringLiteral("拍摄答案图片"));
        QCOMPARE(panel->FolderButton->text(), QStringLiteral("打开目录"));
        QCOMPARE(panel->HeightLabel->text(), QStringLiteral("高度"));
    }

    void heightFactor()
    {
        CVxSlider* slider = panel->HeightSlider;
        QCOMPARE(slider->GetMinimum(), 1.2f);
        QCOMPARE(slider->GetMaximum(), 4.0f);
        QCOMPARE(slider->GetValue(), 2.0f);
        QCOMPARE(RemarkAreaFactor, 2.0f); // setting the start value said nothing
        QSignalSpy factors(panel, &RemarkWidget::AddRemarkAreaSignal);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel));
        // The groove runs from column 5 to 114: one column is 2.8 / 109.
        const int start = slider->GetHandleRect().center().x();
        // The press lands on the middle of the handle, so the move that follows drags it from its
        // present value.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(start, 17));
        QTest::mouseMove(slider, QPoint(75, 17));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(75, 17));
        QCOMPARE(factors.count(), 1);
        const float factor = factors.at(0).at(0).toFloat();
        // Column 75 is 70 columns into the groove: 1.2 + 70 * 2.8 / 109 = 2.998. One column's
        // worth of error is allowed.
        QVERIFY(qAbs(factor - 3.0f) < 2.8f / 109);
        QCOMPARE(RemarkAreaFactor, factor);

        // A drag that ends where it began says nothing.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(75, 17));
        // The value changes on the way to column 30 and back. The unchanged count shows that the
        // signal compares the values at the two ends of a drag and does not follow each move.
        QTest::mouseMove(slider, QPoint(30, 17));
        QTest::mouseMove(slider, QPoint(75, 17));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(75, 17));
        QCOMPARE(factors.count(), 1);
        // The slider keeps its ends.
        QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(75, 17));
        QTest::mouseMove(slider, QPoint(-200, 17));
        QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(-200, 17));
        // Column -200 lies far left of the groove, so the value stops at the minimum of 1.2.
        QCOMPARE(RemarkAreaFactor, 1.2f);
    }

    void insertsTheAnswerBelowTheTop()
    {
        showPicture();
        QVERIFY(QDir().mkpath(RemarkWidget::RemarkFolder()));
        const QString answer
            = savePicture(RemarkWidget::RemarkFolder() + "/answer.png", { 400, 300 });
        // Queues one answer for the file dialog. The first click uses it up, which is why the
        // second click counts as cancelled.
        prompts->answerFile(answer);
        panel->InsertButton->click();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().kind, Prompts::Kind::OpenFile);
        QCOMPARE(prompts->asked.first().title, QStringLiteral("打开文件"));
        QCOMPARE(layer()->ShapeCount(), 1);
        QCOMPARE(layer()->ShapeAt(0)->start, QPoint(10, 197));
        // The corners lie 221 by 166 apart, which keeps the 4:3 shape of the 400 x 300 answer.
        QCOMPARE(layer()->ShapeAt(0)->end, QPoint(231, 363));

        // Cancelled: nothing more.
        panel->InsertButton->click();
        QCOMPARE(layer()->ShapeCount(), 1);
    }

    void answersThatCannotGoIn()
    {
        // No picture shown: no invisible answer.
        panel->InsertButton->click();
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().text, LanguageText("STRING_QING_XIAN_DAKAI_TUPIAN"));
        QCOMPARE(layer()->ShapeCount(), 0);

        showPicture();
        // Forgets the message from the click without a picture, so that the checks below see only
        // this attempt.
        prompts->clear();
        const QString broken = dir->filePath("broken.png");
        // The first eight bytes are a genuine PNG signature, so the file looks like a picture
        // until it is decoded. The length of 19 is 8 + 10 letters and blanks + the closing zero
        // byte.
        QVERIFY(WriteFile(broken, QByteArray("\x89PNG\r\n\x1a\nnot really", 19)));
        prompts->answerFile(broken);
        panel->InsertButton->click();
        // The file dialog is recorded first and the message after it, hence the last entry.
        QCOMPARE(prompts->asked.last().text,
            LanguageText("STRING_DAAN_TUPIAN_WUFA_DUQU") + "\n" + broken);
        QCOMPARE(layer()->ShapeCount(), 0);
    }

    void opensTheRemarkFolder()
    {
        // init() removed the folder, so its existence after the click proves that the button
        // creates it.
        QVERIFY(!QFileInfo::exists(RemarkWidget::RemarkFolder()));
        panel->FolderButton->click();
        QCOMPARE(opened, QStringList { RemarkWidget::RemarkFolder() });
        QVERIFY(QFileInfo(RemarkWidget::RemarkFolder()).isDir());
        QVERIFY(prompts->asked.isEmpty());

        // Nothing on the desktop could show it.
        ShellOpen::SetHook([](const QString&) { return false; });
        panel->FolderButton->click();
        // The message may come after the click has returned, so the check is repeated until it
        // appears.
        QTRY_COMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().text,
            LanguageText("STRING_PIZHU_WENJIANJIA_WUFA_DAKAI") + "\n"
                + RemarkWidget::RemarkFolder());
    }

    void noRemarkFolderCanBeMade()
    {
        // A file where the work folder would be.
        const QString work = program->file("WorkPath");
        // Earlier tests may have left a real folder here, and a file cannot be written under the
        // same name until it is gone.
        QDir(work).removeRecursively();
        QVERIFY(WriteFile(work, "in the way"));
        CaptureProgram capture(dir->path(), main->window.WindowId());
        // Set directly, so the shoot button has a running program it could address. The silence
        // checked at the end then means that the missing folder stopped it.
        main->window.CaptureProgramWindow = capture.id();
        const QString before = main->window.PreviewDialog->ScanFolder;
        panel->FolderButton->click();
        panel->ShootButton->click();
        // Removed before the checks, because a failing check leaves the function at once and the
        // file would block the folder for later tests.
        QFile::remove(work);
        QVERIFY(opened.isEmpty());
        QCOMPARE(prompts->asked.size(), 2);
        for (const auto& entry : prompts->asked)
            QVERIFY(entry.text.startsWith(LanguageText("STRING_PIZHU_WENJIANJIA_WUFA_DAKAI")));
        QCOMPARE(main->window.PreviewDialog->ScanFolder, before);
        // Waits 300 ms for a message that must not come.
        QVERIFY(!capture.waitFor("raise", 300));
    }

    // The running capture program is told the remark folder and comes to the front; the next
    // folder the tree announces is its folder again.
    void shootHandsTheRemarkFolderToTheCaptureProgram()
    {
        const QString folder = dir->filePath("Folder1");
        QVERIFY(QDir().mkpath(folder));
        main->window.PreviewDialog->setCurFolderSlot(folder);
        CaptureProgram capture(folder, main->window.WindowId());
        const qint64 id = capture.id();
        QVERIFY(id > 0);
        capture.send("snap");
        // The window learns the program's id from its message. The shoot button must not be
        // pressed before that, or there would be no known program to hand the folder to.
        QTRY_COMPARE(main->window.CaptureProgramWindow, id);

        panel->ShootButton->click();
        QVERIFY(capture.waitFor("folder " + RemarkWidget::RemarkFolder()));
        QVERIFY(capture.waitFor("raise"));
        QVERIFY(QFileInfo(RemarkWidget::RemarkFolder()).isDir());
        QCOMPARE(main->window.PreviewDialog->ScanFolder, RemarkWidget::RemarkFolder());

        main->window.PreviewDialog->setCurFolderSlot(folder);
        QVERIFY(capture.waitFor("folder " + folder));
    }

    void shootStartsTheCaptureProgram()
    {
        // Zero means that no capture program is known, so the click has to start one.
        QCOMPARE(main->window.CaptureProgramWindow, qint64(0));
        panel->ShootButton->click();
        qint64 started = 0;
        // The assignment sits inside the repeated check, so the id found by the successful try is
        // kept. It also serves as the process id for the signal below.
        QTRY_VERIFY((started = WindowBus::FindWindow("zelvoSample")) != 0);
        QCOMPARE(main->window.PreviewDialog->ScanFolder, RemarkWidget::RemarkFolder());
        ::kill(pid_t(started), SIGTERM);
        // Waits until the program has left the bus, so that no later search finds it.
        QTRY_VERIFY(!WindowBus::IsWindow(started));
    }
};

QTEST_MAIN(TestRemarkWidget)
#include "tst_remarkwidget.moc"
