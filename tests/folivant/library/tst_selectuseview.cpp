// The learning-mode start screen: its buttons, the six workflows and what each sets up in the main
// window, the switch between workflows, help and closing.
#include "AnnotationLayerWidget.h"
#include "BmpPushButton.h"
#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ComposeView.h"
#include "ComposeWidget.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "MakePDFView.h"
#include "MakePDFWidget.h"
#include "PixListToolWidget.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PreVideoDlg.h"
#include "ProcessLauncher.h"
#include "ProcessList.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Registry.h"
#include "RemarkWidget.h"
#include "ScriptedPrompts.h"
#include "SelectUseLayout.h"
#include "SelectUseView.h"
#include "SelectUseWorkflows.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// The screen of one test; the main window it owns goes with it.
std::unique_ptr<SelectUseView> MakeScreen(bool camera)
{
    // The variable holds the wanted value only while the constructor runs and is put back
    // afterwards, so one test's camera does not leak into the next or into programs started later.
    const QByteArray previous = qgetenv("ZELVO_SYNTHETIC_CAMERA");
    qputenv("ZELVO_SYNTHETIC_CAMERA", camera ? "1" : "0");
    auto screen = std::make_unique<SelectUseView>();
    qputenv("ZELVO_SYNTHETIC_CAMERA", previous);
    return screen;
}

// Maps a workflow number to its button. The order matches the values of WorkflowMode, the rows of
// SelectUseWorkflows::Table and the Buttons of the layout. The number must be 0 to 5; it is not
// checked.
BmpPushButton* WorkflowButton(SelectUseView& screen, int number)
{
    BmpPushButton* buttons[6] = { screen.ScanButton, screen.CutButton, screen.BackButton,
        screen.EditButton, screen.OutButton, screen.BrowseButton };
    return buttons[number];
}

// The point is relative to the button, so the click lands near its top left corner.
void Click(BmpPushButton* button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5)); }

// Gathers the five type filters into one list, so that a single comparison with Showing() covers
// them all.
QList<int> KindFilters(CVxListView* list)
{
    QList<int> kinds;
    for (int k = 0; k < 5; ++k)
        kinds << list->GetKindFilter(k);
    return kinds;
}

// The list of a list that shows type k.
QList<int> Showing(int k)
{
    // A filter holds its own index when its type is shown and 5 when it is not: Showing(2) gives
    // 5, 5, 2, 5, 5.
    QList<int> kinds { 5, 5, 5, 5, 5 };
    kinds[k] = k;
    return kinds;
}

// The stand-in capture programs started with this argument (they are detached: found in /proc).
QList<qint64> CaptureProgramsWith(const QString& argument)
{
    QList<qint64> found;
    for (qint64 pid : ProcessList::FindByName(QStringLiteral("zelvoSample"))) {
        QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
        // A process can end between the search by name and this open; it is then passed over.
        if (!cmdline.open(QIODevice::ReadOnly))
            continue;
        // The kernel separates the arguments with zero bytes. Entry 0 is the program itself, so
        // the argument looked for is entry 1.
        const QList<QByteArray> args = cmdline.readAll().split('\0');
        if (args.size() >= 2 && QString::fromUtf8(args.at(1)) == argument)
            found << pid;
    }
    return found;
}

// Writes a white 64 x 48 picture and returns its path, or an empty string on failure, which
// callers must check. Saving through an open file with a stated format keeps the extension out of
// it: "scan.xyz" gets PNG content.
QString MakePicture(const QString& path, const char* format = nullptr)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::white);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !image.save(&f, format ? format : "PNG"))
        return QString();
    return path;
}

} // namespace

// Each test builds a screen of its own, which owns a main window, and drives it by clicks. What
// the tests share is outside the screen: the folder tree on disk, the program's global settings
// and the scripted answers. init() and cleanup() reset the globals and the answers around each
// test, while the files stay, so a test must leave the pictures in the tree as it found them.
class TestSelectUseView : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    // Holds what must stay out of the folder tree: the registry file, the odd picture and the
    // starter's writable folder.
    QTemporaryDir scratch;
    QString folder; // the tree's first folder, current at start
    // Answers the program's boxes in place of a user and records them in asked. It is made anew
    // for each test, so counts start at zero.
    std::unique_ptr<ScriptedPrompts> prompts;

private slots:
    void initTestCase()
    {
        // Loaded before any screen exists, because titles, tooltips and messages are compared with
        // their translated texts.
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        // The work root written at the end goes to a registry of this test's own.
        qputenv("ZELVO_REGISTRY_FILE", scratch.filePath("registry.ini").toUtf8());
        folder = workRoot.filePath("Folder1");
        QVERIFY(QDir().mkpath(folder));
        // workflows() expects exactly these two pictures in the lists, so a further file in this
        // folder would break its counts.
        QVERIFY(!MakePicture(folder + "/a.png").isEmpty());
        QVERIFY(!MakePicture(folder + "/b.png").isEmpty());
    }
    void init()
    {
        // Must be set before the test makes its screen, since the main window is built along with
        // it.
        StartPath = workRoot.path();
        // -1 stands for no workflow chosen yet; a click on a disabled button has to leave it so.
        WorkflowMode = -1;
        CaptureIntoCurrentFolder = true;
        prompts = std::make_unique<ScriptedPrompts>();
    }
    void cleanup()
    {
        // The test's own screen is already destroyed here, so the prompts were still in place for
        // anything its main window asked on the way out.
        prompts.reset();
        // A hook may refer to a local variable of the test that set it, and a failed check leaves
        // that test early, so the hook is removed here and not in the test.
        ShellOpen::SetHook(nullptr);
        MoveModeOn = true;
        WorkflowMode = -1;
        CaptureIntoCurrentFolder = true;
    }

    void cameraDecidesTheButtons_data()
    {
        QTest::addColumn<bool>("camera");
        QTest::addColumn<bool>("library");
        QTest::newRow("no camera") << false << true;
        QTest::newRow("no device library") << true << false;
        QTest::newRow("synthetic camera") << true << true;
    }
    void cameraDecidesTheButtons()
    {
        QFETCH(bool, camera);
        QFETCH(bool, library);
        std::unique_ptr<ScopedProgramFolder> empty;
        // An empty program folder stands in for the real one, so the device library is not found.
        // It is needed only while the screen is built and is dropped before any click.
        if (!library)
            empty = std::make_unique<ScopedProgramFolder>();
        auto screen = MakeScreen(camera);
        empty.reset();
        const bool enabled = camera && library;
        // The first five workflows need both the camera and the library; browsing and help must
        // work without either.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(WorkflowButton(*screen, i)->IsButtonEnabled(), enabled);
        QVERIFY(screen->BrowseButton->IsButtonEnabled());
        QVERIFY(screen->HelpButton->IsButtonEnabled());
        // A disabled button starts nothing.
        Click(screen->ScanButton);
        QCOMPARE(WorkflowMode, enabled ? 0 : -1);
        QVERIFY(!enabled || screen->MainWindow->isVisible());
        // The enabled scan button starts a detached capture program that would outlive the test.
        // The window id in its argument picks out the one that belongs to this screen.
        if (enabled)
            for (qint64 pid : CaptureProgramsWith(screen->MainWindow->PreviewDialog->ScanFolder
                     + "/|" + QString::number(screen->MainWindow->WindowId())))
                ::kill(pid_t(pid), SIGTERM);
    }

    // Maximised on the offscreen platform's 800 x 800 screen, whose computed gap is below 1.
    void buttonsFollowTheLayout()
    {
        auto screen = MakeScreen(false);
        screen->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Folivant"));
        // Computed from the size the window really got, so this part holds whatever size the
        // platform gives a maximised window.
        const SelectUseLayout expected = ComputeSelectUseLayout(screen->width(), screen->height());
        for (int i = 0; i < 6; ++i) {
            BmpPushButton* b = WorkflowButton(*screen, i);
            QCOMPARE(b->geometry(), expected.Buttons[i]);
            QCOMPARE(
                b->toolTip(), SelectUseWorkflows::Translated(SelectUseWorkflows::Table[i].Title));
        }
        QCOMPARE(screen->ScanRect, expected.Buttons[0]);
        QCOMPARE(screen->BrowseRect, expected.Buttons[5]);
        QCOMPARE(screen->PanelRect, expected.Panel);
        QCOMPARE(screen->HelpButton->geometry(), expected.Help);
        QVERIFY(!screen->HelpButton->toolTip().isEmpty());

        screen->resize(1920, 1080);
        // These are the figures of the 1920x1080 row in the layout test. They are written out here
        // so that the check does not rest on the same function as the screen.
        QTRY_COMPARE(screen->ScanButton->geometry(), QRect(499, 209, 174, 174));
        QCOMPARE(screen->HelpButton->geometry(), QRect(153, 54, 128, 128));
        // The background fills the screen, scaled to it.
        QVERIFY(!screen->Background.isNull());
        const QImage shown = screen->grab().toImage();
        const QImage background = screen->Background.scaled(screen->size()).toImage();
        // The pixel at (2, 1077) lies left of the help button, which starts at x 153, and below
        // the panel, which ends at y 733, so only the background can show there.
        QCOMPARE(shown.pixelColor(2, screen->height() - 3),
            background.pixelColor(2, screen->height() - 3));
    }

    void workflows_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QList<bool>>("bars"); // mark, eraser, out, edit 2
        QTest::addColumn<QList<bool>>("actions"); // in SelectUseWorkflows' action order
        QTest::addColumn<bool>("filterPanel");
        QTest::addColumn<bool>("secondList");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("secondKind"); // -1: untouched
        QTest::addColumn<int>("firstKind");
        // Actions: Save, SaveAs, Print, PrintPreview, Capture, RectSelect, Cut, Ocr, Pdf,
        // PicCompose.
        using B = QList<bool>;
        // Read against the action order above, this row shows Save, Print, PrintPreview, Capture
        // and Ocr and hides the other five.
        QTest::newRow("0 scan") << 0 << "全卷扫描" << B { 0, 0, 0, 0 }
                                << B { 1, 0, 1, 1, 1, 0, 0, 1, 0, 0 } << false << false << QString()
                                << -1 << 0;
        QTest::newRow("1 cut") << 1 << "分类裁剪" << B { 0, 0, 0, 0 }
                               << B { 1, 0, 0, 0, 0, 1, 1, 1, 0, 0 } << false << true
                               << "裁剪后文件" << 2 << 0;
        QTest::newRow("2 back") << 2 << "恢复原题" << B { 0, 1, 0, 0 }
                                << B { 1, 1, 0, 0, 0, 0, 0, 1, 0, 0 } << true << true << "原题文件"
                                << 3 << 2;
        QTest::newRow("3 edit") << 3 << "批注&编辑" << B { 1, 0, 0, 1 }
                                << B { 1, 1, 0, 0, 0, 0, 0, 1, 0, 0 } << true << true
                                << "已编辑文件" << 1 << 2;
        QTest::newRow("4 out") << 4 << "合成&导出" << B { 0, 0, 1, 0 }
                               << B { 0, 0, 1, 1, 0, 0, 0, 1, 1, 1 } << true << true << "合成文件"
                               << 4 << 2;
        QTest::newRow("5 browse") << 5 << "文件浏览" << B { 0, 0, 0, 0 }
                                  << B { 0, 0, 1, 1, 0, 0, 0, 0, 0, 0 } << true << false
                                  << QString() << -1 << 2;
    }
    void workflows()
    {
        QFETCH(int, number);
        QFETCH(QString, title);
        QFETCH(QList<bool>, bars);
        QFETCH(QList<bool>, actions);
        QFETCH(bool, filterPanel);
        QFETCH(bool, secondList);
        QFETCH(QString, caption);
        QFETCH(int, secondKind);
        QFETCH(int, firstKind);

        auto screen = MakeScreen(true);
        Folivant* w = screen->MainWindow;
        QVERIFY(!w->isVisible());
        CurFolderPath = folder; // as chosen in the tree
        PixListViewer* panel = w->FileListPanel;
        // What a workflow leaves alone keeps these.
        const QString startCaption = panel->CaptionLabel->text();
        // The expected filters run from 0 to 5, so a 7 still there after the click means the
        // workflow did not touch that filter.
        for (auto setter : { &CVxListView::SetKindFilter0, &CVxListView::SetKindFilter1,
                 &CVxListView::SetKindFilter2, &CVxListView::SetKindFilter3,
                 &CVxListView::SetKindFilter4 })
            (panel->SecondList->*setter)(7);
        // Move mode, tool and pen colour start at values other than those a workflow should set,
        // so the checks after the click cannot pass by chance.
        MoveModeOn = false;
        w->CentralView->SetToolType(3);
        w->CentralView->SetPenColor(Qt::blue);
        // Starts true only for workflow 3 and must end true only for workflow 0, so scanning has
        // to switch it on and editing has to switch it off.
        CaptureIntoCurrentFolder = number == 3;

        Click(WorkflowButton(*screen, number));

        QCOMPARE(WorkflowMode, number);
        QCOMPARE(w->windowTitle(), title);
        QVERIFY(w->isVisible());
        QVERIFY(w->isMaximized());
        const QToolBar* barList[4] = { w->MarkBar, w->EraserBar, w->OutBar, w->EditBar2 };
        for (int i = 0; i < 4; ++i)
            QVERIFY2(barList[i]->isVisibleTo(w) == bars[i], qPrintable(barList[i]->windowTitle()));
        if (number == 3)
            QCOMPARE(w->MarkBar->allowedAreas(), Qt::BottomToolBarArea);
        for (int i = 0; i < SelectUseWorkflows::ActionCount; ++i) {
            // ActionFields holds pointers to members of Folivant, so entry i names the same action
            // as entry i of the row's list.
            QAction* action = w->*SelectUseWorkflows::ActionFields[i];
            QVERIFY2(action->isVisible() == actions[i], qPrintable(QString::number(i)));
        }
        QCOMPARE(panel->FilterPanelShown, filterPanel);
        QCOMPARE(panel->FilterPanel->isVisibleTo(panel), filterPanel);
        QCOMPARE(panel->SecondListShown, secondList);
        QCOMPARE(panel->SecondList->isVisibleTo(panel), secondList);
        // An empty caption in the row means the workflow must leave the label with the text it had
        // at the start.
        QCOMPARE(panel->CaptionLabel->text(), caption.isEmpty() ? startCaption : caption);
        QCOMPARE(panel->FilterPanel->PropertyGroup->isEnabled(), filterPanel);
        QCOMPARE(KindFilters(panel->FirstList), Showing(firstKind));
        const QList<int> untouched(5, 7);
        QCOMPARE(KindFilters(panel->SecondList), secondKind < 0 ? untouched : Showing(secondKind));
        // The filters are set, yet every picture of the folder is listed.
        QCOMPARE(panel->FirstList->Count(), 2);
        if (secondList)
            QCOMPARE(panel->SecondList->Count(), 2);
        QVERIFY(MoveModeOn);
        QCOMPARE(w->CentralView->Editor()->Layer()->GetTool(), 14);
        QCOMPARE(w->FolderPanel->ToolWidget->PanelFlag, number == 0);
        QCOMPARE(w->CentralView->GetPenColor(), number == 3 ? QColor(Qt::red) : QColor(Qt::blue));
        QCOMPARE(CaptureIntoCurrentFolder, number == 0);

        if (number == 3) {
            QCOMPARE(w->PreviewDialog->ScanFolder, PreVideoDlg::AnnotationFolder());
            QVERIFY(QFileInfo(PreVideoDlg::AnnotationFolder()).isDir());
        }
        if (number == 0) {
            QCOMPARE(w->PreviewDialog->ScanFolder, folder);
            // The capture program gets its folder and the window to report to in one argument,
            // "folder/|id". The id differs between main windows, so the search finds only the
            // program this click started.
            const QString argument = folder + "/|" + QString::number(w->WindowId());
            QTRY_COMPARE(CaptureProgramsWith(argument).size(), 1);
            const qint64 pid = CaptureProgramsWith(argument).first();
            // The program's window id on the bus is its process id. Waiting for it shows that the
            // program came up and was not merely launched, and only then is it ended.
            QTRY_VERIFY(WindowBus::IsWindow(pid));
            ::kill(pid_t(pid), SIGTERM);
        }
        // Each workflow has to open without a single box.
        QCOMPARE(prompts->asked.size(), 0);
    }

    // The capture program starts once the main window shows: with the capture folder gone, the
    // box that says so comes up over the shown window.
    void captureProgramStartsAfterTheWindowShows()
    {
        auto screen = MakeScreen(true);
        CurFolderPath = workRoot.filePath("gone");
        bool shownAtTheBox = false;
        // Runs while the box is being answered. Looking at the window only after the click would
        // not tell which of the two came first.
        prompts->onMessage = [&](const ScriptedPrompts::Entry&) {
            shownAtTheBox = screen->MainWindow->isVisible();
        };
        Click(screen->ScanButton);
        QCOMPARE(prompts->asked.size(), 1);
        QCOMPARE(prompts->asked.first().text,
            LanguageFullText(QStringLiteral("STRING_DANGQIAN_SAOMIAO_LUJING_BUCUNZAI")));
        QVERIFY(shownAtTheBox);
    }

    // A switch runs the close handling under the workflow that was active: the edited picture
    // is offered for saving, the remark panel closes; a save that fails cancels the switch.
    void switchAsksToSaveFirst()
    {
        auto screen = MakeScreen(true);
        Folivant* w = screen->MainWindow;
        Click(screen->BrowseButton);
        QCOMPARE(WorkflowMode, 5);

        w->CentralView->SetCurItemData2(folder + "/a.png");
        // Makes the picture an edited one; without an edit there would be nothing to ask about.
        w->CentralView->DoGray(true);
        w->RemarkPanel->show();
        // The answer has to be in place before the click, because the question comes up inside it.
        prompts->answer(QMessageBox::No);
        Click(screen->CutButton);
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QCOMPARE(WorkflowMode, 1);
        QVERIFY(w->isVisible());
        QVERIFY(!w->RemarkPanel->isVisible());

        // A picture that opens but cannot be written back in its own format.
        const QString own = MakePicture(scratch.filePath("scan.xyz"));
        QVERIFY(!own.isEmpty());
        // Kept to show later that the failed save left the file's bytes as they were.
        const QByteArray before = ReadFile(own);
        w->CentralView->SetCurItemData2(own);
        w->CentralView->DoGray(true);
        // Drops the first question from the record, so that the count of 1 below belongs to the
        // second switch alone.
        prompts->clear();
        prompts->answer(QMessageBox::Yes);
        Click(screen->EditButton);
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        // The answer was Yes but the picture could not be saved, so everything stays with workflow
        // 1: title, picture and, below, the mark bar that only workflow 3 shows.
        QCOMPARE(WorkflowMode, 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("分类裁剪"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->CentralView->GetCurItemPath(), own);
        QCOMPARE(ReadFile(own), before);
        QVERIFY(!w->MarkBar->isVisibleTo(w));

        // Answering No gives up the edit, so no save stands in the way and the same click now gets
        // through.
        prompts->answer(QMessageBox::No);
        Click(screen->EditButton);
        QCOMPARE(WorkflowMode, 3);
    }

    void leavingComposeAndExportEmptiesItsWindows()
    {
        auto screen = MakeScreen(true);
        Folivant* w = screen->MainWindow;
        Click(screen->OutButton);
        QCOMPARE(WorkflowMode, 4);
        QVERIFY(w->ComposeWindow && w->PdfWindow);
        w->picComposeSlot();
        w->ComposeWindow->List->AppendFile(folder + "/a.png");
        w->PdfWindow->show();
        w->PdfWindow->PageList->AddItem(folder + "/b.png");
        // Both lists are shown to hold something first; otherwise the zeros after the switch would
        // prove nothing.
        QCOMPARE(w->ComposeWindow->List->Count(), 1);
        QCOMPARE(w->PdfWindow->PageList->Items().size(), 1);

        Click(screen->BrowseButton);
        QCOMPARE(WorkflowMode, 5);
        QVERIFY(!w->ComposeWindow->isVisible());
        QVERIFY(!w->PdfWindow->isVisible());
        QCOMPARE(w->ComposeWindow->List->Count(), 0);
        QCOMPARE(w->PdfWindow->PageList->Items().size(), 0);
    }

    void helpOpensTheShippedPage()
    {
        auto screen = MakeScreen(false);
        QStringList opened;
        // Records the path instead of opening it; returning true reports success, so no message
        // may follow.
        ShellOpen::SetHook([&](const QString& path) {
            opened << path;
            return true;
        });
        Click(screen->HelpButton);
        QCOMPARE(opened, QStringList { ProgramFolder() + "/help.html" });
        // The size shows that the page exists and has real content; a missing file would give 0.
        QVERIFY(QFile(opened.first()).size() > 1000);
        QCOMPARE(prompts->asked.size(), 0);

        // Nothing to show it with: the user learns where the page is.
        ShellOpen::SetHook([](const QString&) { return false; });
        Click(screen->HelpButton);
        // The message may come up after the click has returned, hence the wait.
        QTRY_COMPARE(prompts->asked.size(), 1);
        QVERIFY(prompts->asked.first().text.endsWith(opened.first()));
    }

    void badInput()
    {
        auto screen = MakeScreen(false);
        // Pictures that did not load: blank buttons that still work.
        for (QPixmap& p : screen->WorkflowPictures[5])
            p = QPixmap();
        for (QPixmap& p : screen->HelpPictures)
            p = QPixmap();
        screen->Background = QPixmap();
        screen->resize(1024, 768);
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        QVERIFY(!screen->grab().isNull());
        Click(screen->BrowseButton);
        QCOMPARE(WorkflowMode, 5);
        ShellOpen::SetHook([](const QString&) { return true; });
        // With its pictures blank the help button shows nothing, so the signal is what proves that
        // the click still arrived.
        QSignalSpy help(screen->HelpButton, &BmpPushButton::buttonClicked);
        Click(screen->HelpButton);
        QCOMPARE(help.count(), 1);

        for (const QSize size : { QSize(100, 80), QSize(0, 0) }) {
            screen->resize(size);
            // The window may hold on to a size other than the one asked for, so the event is also
            // sent by hand and the handler sees 100 x 80 and 0 x 0 for certain.
            QResizeEvent resize(size, screen->size());
            QCoreApplication::sendEvent(screen.get(), &resize);
            for (int i = 0; i < 6; ++i) {
                const QRect r = WorkflowButton(*screen, i)->geometry();
                QVERIFY(r.width() >= 0 && r.height() >= 0 && r.x() >= 0 && r.y() >= 0);
            }
            // Paints at once, while this size is in force, without waiting for the event loop.
            screen->repaint();
        }
    }

    // The starter runs the program's start-up with the screen, which builds its main window.
    void starterRunsTheStartUp()
    {
        QTemporaryDir runtime; // a single-instance lock of its own
        // A runtime folder is expected to be open to its owner alone.
        QVERIFY(QFile::setPermissions(
            runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("XDG_RUNTIME_DIR", runtime.path());
        env.insert("FOLIVANT_WRITABLE_FOLDER", scratch.filePath("starter"));
        QProcess starter;
        starter.setProcessEnvironment(env);
        starter.start(ProgramFolder() + "/FolivantStartScreen", {});
        QVERIFY(starter.waitForStarted());
        // The program's bus window carries its process id, so its appearance means the start-up
        // got as far as the main window. A whole program has to load first, hence the long limit.
        QTRY_VERIFY_WITH_TIMEOUT(WindowBus::IsWindow(starter.processId()), 20000);
        QCOMPARE(starter.state(), QProcess::Running);
        QVERIFY(CloseProgram(starter));
    }

    // Closing the screen closes the main window first (its save question included), ends the
    // event loop as the last window, and the main window's end writes the work root.
    void closingTheScreenEndsTheProgram()
    {
        // A planted value that is not the work root, so the comparison at the end passes only if
        // the main window really wrote the entry.
        Registry::SetString(QStringLiteral("software\\zelvo"), QStringLiteral("curworkpath"), "x");
        auto screen = MakeScreen(false);
        Click(screen->BrowseButton);
        QVERIFY(QTest::qWaitForWindowExposed(screen->MainWindow));
        // Shown again so that both windows are open and closing the screen has to take the main
        // window with it.
        screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
        screen->MainWindow->CentralView->SetCurItemData2(folder + "/b.png");
        screen->MainWindow->CentralView->DoGray(true);
        prompts->answer(QMessageBox::No);

        bool timedOut = false;
        // Queued so that it runs inside exec(); a close before the loop started would leave
        // nothing for the loop to end on.
        QTimer::singleShot(0, screen.get(), [&] { screen->close(); });
        // If the screen refuses to close, this ends the loop after 10 seconds and the flag turns a
        // hang into a failed check.
        QTimer::singleShot(10000, qApp, [&] {
            timedOut = true;
            qApp->quit();
        });
        qApp->exec();
        QVERIFY(!timedOut);
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QVERIFY(!screen->isVisible());
        QVERIFY(!screen->MainWindow->isVisible());
        // The work root is written when the main window is destroyed, not when it closes, so the
        // screen that owns it has to go before the registry is read.
        screen.reset();
        QVERIFY(MainWindowPtr == nullptr);
        QCOMPARE(
            Registry::GetString(QStringLiteral("software\\zelvo"), QStringLiteral("curworkpath")),
            workRoot.path());
    }
};

// Creates the application object, which must exist before any widget is made.
QTEST_MAIN(TestSelectUseView)
#include "tst_selectuseview.moc"
