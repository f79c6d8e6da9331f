// The main window's page and bar switches, its editing-tool slots and its pen dialogs.
#include "AnnotationLayerWidget.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "SmallDialogPlacement.h"
#include "TextFit.h"
#include "ZelvoSDK.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using ActionField = QAction* Folivant::*;

// Drives the main window through its actions and slots, then reads back the tool, the checked
// actions, the visible bars and the pen settings. The toolStates and switches tables hold step
// lists that run() plays on a fresh window, and checkedOf() and tool() turn the outcome into plain
// values to compare. Each test builds its own Folivant, but the move mode and the workflow live
// outside the window, so init() resets them before each test and each data row. Where a dialog
// must get a particular answer, it is queued on a ScriptedPrompts object before the action that
// opens it.
class TestFolivantTools : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot; // empty, so the list shows no picture at start
    // Kept apart from workRoot, so that saving the test picture does not put a file in the folder
    // the window starts in.
    QTemporaryDir pictures;
    // Full path of the test picture, set once in initTestCase() and only read afterwards.
    QString picture;

    // Maps the names used in the data tables to pointers to members, not to actions, so one map
    // serves every window: a caller applies an entry to its own window with w.*. The names are the
    // tests' own and differ from the members in places, as "Invert" does for ReverseAction.
    static const QMap<QString, ActionField>& actions()
    {
        static const QMap<QString, ActionField> map {
            { "Move", &Folivant::MoveAction },
            { "Normal", &Folivant::NormalAction },
            { "Pencil", &Folivant::PencilAction },
            { "Line", &Folivant::DrawLineAction },
            { "Rect", &Folivant::DrawRectAction },
            { "Text", &Folivant::DrawTextAction },
            { "FlashLine", &Folivant::FlashLineAction },
            { "Eraser", &Folivant::EraserAction },
            { "EraserLine", &Folivant::EraserLineAction },
            { "RectSelect", &Folivant::RectSelectAction },
            { "Remark", &Folivant::InsertRemarkAction },
            { "Highlight", &Folivant::DrawHighlightAction },
            { "Grey", &Folivant::GrayAction },
            { "Threshold", &Folivant::ThresholdAction },
            { "Invert", &Folivant::ReverseAction },
            { "Adaptive", &Folivant::AdaptiveThresholdAction },
            { "ImgProc", &Folivant::ImgProcPageAction },
            { "Video", &Folivant::VideoPageAction },
            { "Advance", &Folivant::AdvancePageAction },
            { "Export", &Folivant::ExportPageAction },
            { "Edit", &Folivant::EditAction },
            { "Mark", &Folivant::MarkAction },
            { "Out", &Folivant::OutAction },
        };
        return map;
    }

    // Runs the steps: an action's name triggers it as a click does; "normal()" and "enter()" are
    // the direct calls of the annotation layer and the learning workflows.
    static void run(Folivant& w, const QStringList& steps)
    {
        // Each other step must be a key of actions(): value() gives a null member pointer for an
        // unknown name, which must not be applied to a window.
        for (const QString& step : steps) {
            if (step == "normal()")
                w.normalSlot();
            else if (step == "enter()")
                w.EnterMoveMode();
            else
                (w.*actions().value(step))->trigger();
        }
    }

    // Returns the checked names in the order of the list passed in, not in the order they were
    // clicked. Expected lists must follow that order: after Pencil, FlashLine, Rect the row
    // expects "Rect" before "FlashLine".
    static QStringList checkedOf(Folivant& w, const QStringList& names)
    {
        QStringList checked;
        for (const QString& name : names)
            if ((w.*actions().value(name))->isChecked())
                checked << name;
        return checked;
    }

    // The tool number the annotation layer holds, which can differ from what the checked actions
    // suggest; in the rows below 14 goes with both the pointer and move mode.
    static int tool(Folivant& w) { return w.CentralView->Editor()->Layer()->GetTool(); }

private slots:
    void initTestCase()
    {
        // The language is loaded before any window is built, since the tests compare messages with
        // LanguageText(). A failure here stops the whole run.
        QVERIFY(LoadLanguage("1"));
        // Set before the first window is built, so each one starts in the empty folder.
        StartPath = workRoot.path();
        picture = pictures.filePath("page.png");
        QImage image(80, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(picture));
    }
    // Qt calls this before every test function and every data row. Without it a row that ends with
    // move mode off, as the first one does, would change the start of the next.
    void init()
    {
        MoveModeOn = true;
        WorkflowMode = -1;
    }

    // The last column lists the argument of each CheckMoveStateSignal in order, so it also fixes
    // how many are sent. Steps that send none add no entry: Pencil then Video expects a single
    // false, which comes from the pencil.
    void toolStates_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("moveMode");
        QTest::addColumn<int>("tool");
        QTest::addColumn<QStringList>("checked"); // among the tool, flash-line and move actions
        QTest::addColumn<QList<bool>>("moveSignals");
        auto row = [](const char* name, QStringList steps, bool moveMode, int tool,
                       QStringList checked, QList<bool> signalsSent) {
            QTest::newRow(name) << steps << moveMode << tool << checked << signalsSent;
        };
        row("pencil from move mode", { "Pencil" }, false, 5, { "Pencil" }, { false });
        // A second click on a drawing tool does not switch it off, yet the signal is sent again.
        row("pencil again keeps it", { "Pencil", "Pencil" }, false, 5, { "Pencil" },
            { false, false });
        row("flash line after the pencil", { "Pencil", "FlashLine" }, false, 17, { "FlashLine" },
            { false, false });
        // The rectangle replaces the pencil as the tool (2 instead of 17), while the flash line
        // action stays checked beside it.
        row("rectangle keeps the flash line", { "Pencil", "FlashLine", "Rect" }, false, 2,
            { "Rect", "FlashLine" }, { false, false, false });
        // Move mode is already on at the start, so one click turns it off and leaves no action
        // checked; the next row shows the second click turning it on again.
        row("move right after start", { "Move" }, false, 14, {}, { false });
        row("move twice", { "Move", "Move" }, true, 14, { "Move" }, { false, true });
        row("normal from move mode", { "Normal" }, false, 14, { "Normal" }, { false });
        row("normal twice", { "Normal", "Normal" }, true, 14, { "Move" }, { false, true });
        row("rectangle select keeps the pencil", { "Pencil", "RectSelect" }, false, 16,
            { "Pencil", "RectSelect" }, { false, false });
        row("move mode keeps the line eraser", { "EraserLine", "Move" }, true, 14,
            { "Move", "EraserLine" }, { false, true });
        row("move mode keeps the flash line", { "FlashLine", "Move" }, true, 14,
            { "Move", "FlashLine" }, { false, true });
        // After the flash line, Normal lands in move mode, not on the pointer: the signals run
        // false, true and "Move" is the checked action.
        row("pointer keeps the flash line", { "FlashLine", "Normal" }, true, 14,
            { "Move", "FlashLine" }, { false, true });
        // The direct call unchecks the line eraser, whereas the Move action two rows up leaves it
        // checked.
        row("pointer puts the line eraser down", { "EraserLine", "normal()" }, true, 14, { "Move" },
            { false, true });
        // The direct call alternates: from the pencil the first one enters move mode (true), the
        // second leaves it for the pointer (false).
        row("two layer calls end on the pointer", { "Pencil", "normal()", "normal()" }, false, 14,
            { "Normal" }, { false, true, false });
        row("learning workflow", { "Pencil", "enter()" }, true, 14, { "Move" }, { false, true });
        row("remark", { "Remark" }, false, 15, { "Remark" }, { false });
        row("page switch puts tools down", { "Pencil", "Video" }, false, 14, {}, { false });
        // Four steps but three signals: Normal leaves move mode, FlashLine reports false again,
        // the second Normal enters move mode, and the page switch sends nothing.
        row("page switch keeps pointer and flash line",
            { "Normal", "FlashLine", "Normal", "Advance" }, true, 14, { "Move", "FlashLine" },
            { false, false, true });
        // The picture page is the one already open at the start, so choosing it leaves the pencil
        // in hand.
        row("picture page changes no tool", { "Pencil", "ImgProc" }, false, 5, { "Pencil" },
            { false });
    }
    void toolStates()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, moveMode);
        QFETCH(int, tool);
        QFETCH(QStringList, checked);
        QFETCH(QList<bool>, moveSignals);
        Folivant w;
        // Attached after the window is built, so only signals caused by the steps are recorded.
        QSignalSpy moves(&w, &Folivant::CheckMoveStateSignal);
        run(w, steps);
        QCOMPARE(MoveModeOn, moveMode);
        // The class name is needed because the fetched local variable hides the function of the
        // same name.
        QCOMPARE(TestFolivantTools::tool(w), tool);
        QCOMPARE(checkedOf(w,
                     { "Move", "Normal", "Pencil", "Line", "Rect", "Text", "FlashLine", "Eraser",
                         "EraserLine", "RectSelect", "Remark", "Highlight" }),
            checked);
        QList<bool> sent;
        for (const auto& args : moves)
            sent << args.at(0).toBool();
        QCOMPARE(sent, moveSignals);
        const QString icon
            = moveMode ? ":/Folivant/picture/movehand.png" : ":/Folivant/picture/movehandNot.png";
        // The icon is compared only if a move signal was sent. QIcon has no comparison of its own,
        // so both are drawn at 32 pixels and compared as images.
        if (!steps.isEmpty() && moves.count() > 0)
            QCOMPARE(w.MoveAction->icon().pixmap(32).toImage(), QIcon(icon).pixmap(32).toImage());
    }

    void switches_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("page"); // the one checked page action
        QTest::addColumn<QStringList>("shownBars"); // among the page and bottom bars
        QTest::addColumn<QStringList>("checked"); // among Edit and Mark
        auto row = [](const char* name, QStringList steps, const char* page, QStringList bars,
                       QStringList checked) {
            QTest::newRow(name) << steps << QString(page) << bars << checked;
        };
        row("start", {}, "ImgProc", { "ImgProcBar" }, {});
        row("video", { "Video" }, "Video", { "VideoBar" }, {});
        // A page action does not toggle: clicking the current page again keeps it checked and its
        // bar shown.
        row("video twice", { "Video", "Video" }, "Video", { "VideoBar" }, {});
        row("picture page again", { "ImgProc" }, "ImgProc", { "ImgProcBar" }, {});
        row("bottom bars open", { "Edit", "Mark" }, "ImgProc",
            { "ImgProcBar", "EditBar", "MarkBar" }, { "Edit", "Mark" });
        // Leaving the page closes both bottom bars and unchecks their actions, and coming back
        // does not reopen them.
        row("back through another page", { "Edit", "Mark", "Export", "ImgProc" }, "ImgProc",
            { "ImgProcBar" }, {});
        // One click must open the bar after the round trip. Had its open state survived the page
        // switch, this click would close it instead.
        row("then the bar opens at once", { "Edit", "Export", "ImgProc", "Edit" }, "ImgProc",
            { "ImgProcBar", "EditBar" }, { "Edit" });
        row("edit bar closes", { "Edit", "Edit" }, "ImgProc", { "ImgProcBar" }, {});
        row("advanced", { "Advance" }, "Advance", { "AdvanceBar" }, {});
    }
    void switches()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, page);
        QFETCH(QStringList, shownBars);
        QFETCH(QStringList, checked);
        Folivant w;
        run(w, steps);
        // Comparing with a one-name list proves both that the expected page is checked and that
        // the other three are not.
        QCOMPARE(checkedOf(w, { "ImgProc", "Video", "Advance", "Export" }), QStringList { page });
        // The order here sets the order of the names in the expected lists.
        const QList<QPair<QString, QToolBar*>> bars { { "ImgProcBar", w.ImgProcBar },
            { "VideoBar", w.VideoBar }, { "AdvanceBar", w.AdvanceBar },
            { "ExportBar", w.ExportBar }, { "EditBar", w.EditBar }, { "MarkBar", w.MarkBar } };
        QStringList shown;
        // The window itself is never shown, so isVisible() would be false for every bar;
        // isVisibleTo() tells whether the bar would appear along with the window.
        for (const auto& bar : bars)
            if (bar.second->isVisibleTo(&w))
                shown << bar.first;
        QCOMPARE(shown, shownBars);
        QCOMPARE(checkedOf(w, { "Edit", "Mark" }), checked);
        // The top bars only the learning screen shows stay hidden.
        QVERIFY(!w.OutBar->isVisibleTo(&w) && !w.EditBar2->isVisibleTo(&w));
    }

    // The first Mark opens the bar and the second closes it. The pencil is taken up again in
    // between, so tool 14 after the second click shows that closing also puts the tool down.
    void markBarSetsThePointerBothWays()
    {
        Folivant w;
        run(w, { "Pencil", "Mark" });
        QCOMPARE(tool(w), 14);
        QVERIFY(w.MarkBar->isVisibleTo(&w));
        run(w, { "Pencil", "Mark" });
        QCOMPARE(tool(w), 14);
        QVERIFY(!w.MarkBar->isVisibleTo(&w));
        run(w, { "Out" });
        QVERIFY(w.OutBar->isVisibleTo(&w));
    }

    void colourModesAreExclusive()
    {
        ScriptedPrompts prompts; // the threshold dialog
        Folivant w;
        w.CentralView->SetCurItemData2(picture);
        // Grey is switched on first, so the checks below show the threshold replacing it both in
        // the actions and in the editor.
        run(w, { "Grey", "Threshold" });
        QCOMPARE(checkedOf(w, { "Grey", "Threshold", "Invert", "Adaptive" }),
            QStringList { "Threshold" });
        QVERIFY(w.CentralView->Editor()->IsThresholdOn());
        QVERIFY(!w.CentralView->Editor()->IsGrayOn());
        // Triggering the active mode again turns it off and leaves the editor with no colour mode
        // at all.
        run(w, { "Threshold" });
        QVERIFY(!w.CentralView->Editor()->AnyColorModeOn());
        run(w, { "Invert" });
        w.UncheckColorModeActions();
        QVERIFY(checkedOf(w, { "Grey", "Threshold", "Invert", "Adaptive" }).isEmpty());
    }

    void zoomNeedsAPicture()
    {
        ScriptedPrompts prompts;
        Folivant w;
        const float scale = w.CentralView->Scale();
        // With no picture open the zoom action only shows a message; the scale must stay as it
        // was.
        w.ZoomInAction->trigger();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, LanguageText("STRING_TISHI"));
        QCOMPARE(
            prompts.asked.first().text, LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN"));
        QCOMPARE(w.CentralView->Scale(), scale);
        w.CentralView->SetCurItemData2(picture);
        w.ZoomInAction->trigger();
        QVERIFY(w.CentralView->Scale() > scale);
        w.ZoomOutAction->trigger();
        // One step in and one step out cancel each other. QCOMPARE allows for rounding when it
        // compares floats, so the two steps need not match to the last bit.
        QCOMPARE(w.CentralView->Scale(), scale);
        // Still one message, the one from the first click: zooming with a picture open asks
        // nothing.
        QCOMPARE(prompts.asked.size(), 1);
    }

    void colourAndFontDialogs()
    {
        ScriptedPrompts prompts;
        Folivant w;
        // Cancelled before any choice: the current colour, red, is applied again.
        w.CentralView->SetPenColor(Qt::blue);
        // No answer is queued, so the dialog counts as cancelled. The view was set to blue just
        // before, otherwise a slot that did nothing could pass unnoticed.
        w.SetColorAction->trigger();
        QCOMPARE(w.CentralView->GetPenColor(), QColor(Qt::red));
        prompts.answerDialog([](QDialog* d) {
            static_cast<QColorDialog*>(d)->setCurrentColor(Qt::green);
            // accept() makes the colour dialog record its current colour as the selected one; the
            // returned value is what the caller gets as the dialog's result.
            d->accept();
            return int(QDialog::Accepted);
        });
        w.SetColorAction->trigger();
        QCOMPARE(w.PenColor, QColor(Qt::green));
        QCOMPARE(w.CentralView->GetPenColor(), QColor(Qt::green));

        w.CentralView->SetTextFont(QFont("DejaVu Sans", 17));
        const QFont before = w.CentralView->GetTextFont();
        QFont chosen("Noto Sans CJK SC", 31);
        QFont offered;
        prompts.answerDialog([&](QDialog* d) {
            // Read before the chosen font is set, as it would otherwise give 31 instead of the
            // view's 17.
            offered = static_cast<QFontDialog*>(d)->currentFont();
            static_cast<QFontDialog*>(d)->setCurrentFont(chosen);
            // The font was changed in the dialog but the result is a rejection, so the view must
            // keep its own.
            return int(QDialog::Rejected);
        });
        w.SetFontAction->trigger();
        QCOMPARE(offered.pointSize(), 17); // the dialog offers the view's font
        QCOMPARE(w.CentralView->GetTextFont(), before);
        prompts.answerDialog([chosen](QDialog* d) {
            static_cast<QFontDialog*>(d)->setCurrentFont(chosen);
            return int(QDialog::Accepted);
        });
        w.SetFontAction->trigger();
        QCOMPARE(w.CentralView->GetTextFont().pointSize(), 31);
    }

    void openFileShowsIt()
    {
        ScriptedPrompts prompts;
        Folivant w;
        // No file answer is queued yet, so the path stays empty; the same request made through the
        // action below gets one.
        w.switchOpenFileSlot(); // cancelled
        QVERIFY(w.CentralView->GetCurItemPath().isEmpty());
        prompts.answerFile(picture);
        w.OpenFileAction->trigger();
        QCOMPARE(w.CentralView->GetCurItemPath(), picture);
    }

    // Transparency is a percentage and alpha its opposite on a 0 to 255 scale, cut to a whole
    // number: 255 * (100 - 50) / 100 is 127.5 and gives 127, 30 gives 178.5 and so 178. Rounding
    // to nearest would fail on both rows.
    void opacity_data()
    {
        QTest::addColumn<int>("transparency");
        QTest::addColumn<int>("alpha");
        QTest::newRow("100") << 100 << 0;
        QTest::newRow("50") << 50 << 127;
        QTest::newRow("0") << 0 << 255;
        QTest::newRow("30") << 30 << 178;
        QTest::newRow("34") << 34 << 168;
    }
    void opacity()
    {
        QFETCH(int, transparency);
        QFETCH(int, alpha);
        ScriptedPrompts prompts;
        Folivant w;
        w.PenColor = QColor(10, 20, 30);
        int opened = -1;
        QString label;
        QSize size;
        QString title;
        // The answer runs while the dialog is in use, so it sees the values the dialog opened with
        // before it moves the slider.
        prompts.answerDialog([&](QDialog* d) {
            opened = w.OpacitySlider->value();
            label = w.OpacityLabel->text();
            size = d->size();
            title = d->windowTitle();
            w.OpacitySlider->setValue(transparency);
            // 0 is QDialog::Rejected, yet the new alpha is expected below: moving the slider is
            // enough, whatever the dialog returns.
            return 0;
        });
        w.TransAction->trigger();
        // 260 x 100, or as wide as its title needs.
        QCOMPARE(size, QSize(qMax(260, TitleBarWidth(title)), 100));
        QCOMPARE(opened, 0);
        QCOMPARE(label, QString("0"));
        QCOMPARE(w.PenColor.alpha(), alpha);
        // rgb() leaves the alpha out, so this compares only red, green and blue, which the slider
        // must not touch.
        QCOMPARE(w.PenColor.rgb(), QColor(10, 20, 30).rgb());
        QCOMPARE(w.OpacityLabel->text(), QString::number(transparency));
        // The next dialog opens at the value set.
        prompts.answerDialog([&](QDialog*) {
            opened = w.OpacitySlider->value();
            return 0;
        });
        w.transSlot();
        QCOMPARE(opened, transparency);
    }

    void lineWidth()
    {
        ScriptedPrompts prompts;
        Folivant w;
        // Preset so that the list has to open on the current width and not on its first entry.
        w.PenSize = 3;
        QString shown;
        int items = 0;
        prompts.answerDialog([&](QDialog* d) {
            auto* box = d->findChild<QComboBox*>();
            shown = box->currentText();
            items = box->count();
            // Entries are counted from 0 and widths from 1, so index 4 gives width 5, again
            // without the dialog being accepted.
            box->setCurrentIndex(4);
            return 0;
        });
        w.LineThinAction->trigger();
        QCOMPARE(items, 5);
        QCOMPARE(shown, QString("3"));
        QCOMPARE(w.PenSize, 5);
        // An index outside the five entries gives width 1: 7 brings the width down from 5, and -1
        // ends at 1 too.
        w.GetSize(7);
        QCOMPARE(w.PenSize, 1);
        w.GetSize(-1);
        QCOMPARE(w.PenSize, 1);
    }

    void smallDialogPlacement()
    {
        // Half the screen width, and half its height less 200: 1080 / 2 - 200 = 340. The odd
        // height in the next case fixes the rounding, as 767 / 2 is cut to 383 and gives 183.
        QCOMPARE(SmallDialogPosition(1920, 1080), QPoint(960, 340));
        QCOMPARE(SmallDialogPosition(1366, 767), QPoint(683, 183));
        ScriptedPrompts prompts;
        Folivant w;
        int width = 0, height = 0;
        GetSysScreenSize(&width, &height);
        QPoint at;
        prompts.answerDialog([&](QDialog* d) {
            // The position is taken while the dialog is being answered and compared with the one
            // computed for the real screen size.
            at = d->pos();
            return 0;
        });
        w.linethinSlot();
        QCOMPARE(at, SmallDialogPosition(width, height));
    }
};

QTEST_MAIN(TestFolivantTools)
#include "tst_folivanttools.moc"
