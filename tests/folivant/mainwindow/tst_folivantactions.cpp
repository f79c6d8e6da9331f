// The main window's commands and tool bars as they stand after start-up.
#include "Folivant.h"
#include "Language.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

using ActionField = QAction* Folivant::*;
using BarField = QToolBar* Folivant::*;
// The tables store pointers to members and not objects, since the window is only built inside each
// test, where w.*field picks the action or the bar. QFETCH needs both types declared.
Q_DECLARE_METATYPE(ActionField)
Q_DECLARE_METATYPE(BarField)

class TestFolivantActions : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;

    // Gathers the commands from the window's own ActionTexts table, in its order, so a command
    // missing from that table escapes the checks built on this list.
    static QList<QAction*> all(Folivant& w)
    {
        QList<QAction*> actions;
        for (const auto& entry : w.ActionTexts)
            actions << entry.Action;
        return actions;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        StartPath = workRoot.path();
    }
    // The mode is a global that outlives the window, and the popup test changes it. init() runs
    // before each data row too, so every window is built with -1.
    void init() { WorkflowMode = -1; }

    void startState()
    {
        Folivant w;
        // Compared as a set, so the order in ActionTexts does not matter, while one extra or
        // missing checked action fails the test.
        QSet<QAction*> checked;
        for (QAction* a : all(w))
            if (a->isChecked())
                checked << a;
        QCOMPARE(checked,
            (QSet<QAction*> { w.ImgProcPageAction, w.BasicBarToggle, w.EditBarToggle,
                w.EraserBarToggle, w.ClassifyDockToggle, w.FileViewDockToggle }));
        // The move mode is on from the start although MoveAction is not in the set of checked
        // actions above.
        QVERIFY(MoveModeOn);
        // Every command field is set, none twice, and each is the window's own.
        const QList<QAction*> actions = all(w);
        QCOMPARE(actions.size(), 66);
        // A set drops duplicates, so 66 here as well as in the list proves that no action is
        // entered twice.
        QCOMPARE(QSet<QAction*>(actions.begin(), actions.end()).size(), 66);
        for (QAction* a : actions) {
            QCOMPARE(a->parent(), &w);
            // For an action, isVisible() is its own property and does not ask whether it is on the
            // screen; the window is never shown here.
            QVERIFY(a->isEnabled() && a->isVisible());
        }
    }

    void rows_data()
    {
        QTest::addColumn<ActionField>("field");
        QTest::addColumn<QString>("text"); // a key, or a literal
        QTest::addColumn<QString>("icon"); // empty: none
        QTest::addColumn<QString>(
            "tip"); // "tool:full", "status:own", "status:key:K", "status:lit:L"
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<int>("shortcut"); // a QKeySequence::StandardKey, 0 for none
        // Fills one table row and lets the last two columns default to a plain command without a
        // shortcut. The literals go through fromUtf8 because several hold Chinese text.
        auto row = [](const char* name, ActionField f, const char* text, const char* icon,
                       const char* tip, bool checkable = false, int shortcut = 0) {
            QTest::newRow(name) << f << QString::fromUtf8(text) << QString::fromUtf8(icon)
                                << QString::fromUtf8(tip) << checkable << shortcut;
        };
        row("page", &Folivant::ImgProcPageAction, "STRING_TUXIANG_BIANJI", "imageproc.png",
            "tool:full", true);
        row("video page", &Folivant::VideoPageAction, "STRING_SHIPING", "video.png", "tool:full",
            true);
        row("move", &Folivant::MoveAction, "STRING_YIDONG", "movehand.png", "status:full", true);
        row("cut", &Folivant::CutAction, "STRING_CAIJIAN", "cut.png", "");
        row("zoom in", &Folivant::ZoomInAction, "STRING_FAGNDA", "zoomin.png",
            "status:lit:放大图片");
        row("save", &Folivant::SaveAction, "STRING_BAOCUN", "save.png", "status:full", false,
            QKeySequence::Save);
        row("e-mail", &Folivant::SendEmailAction, "STRING_YONG_EMAIL_FASONG", "E-mail.png",
            "status:own");
        row("pdf", &Folivant::PdfAction, "STRING_DAOCHUWEI_PDF_WENJIAN", "pdf.png",
            "status:key:STRING_SHENGCHENG_PDF");
        // The text has no STRING_ prefix, so it is taken literally and expected to be the same in
        // both languages.
        row("compose", &Folivant::PicComposeAction, "图片组合", "compose.png",
            "status:lit:将多张图片竖排合成一张");
        row("grey", &Folivant::GrayAction, "STRING_HUISE", "gray.png", "", true);
        // The key is looked up exactly as it is spelt, slash included; changing the spelling here
        // alone would break the match with the language table.
        row("pointer", &Folivant::NormalAction, "STRING_YIDOGN/XUANZE", "arrownormal.png", "",
            true);
        row("flash line", &Folivant::FlashLineAction, "STRING_SHANGXIAN", "flashline.png",
            "status:own", true);
        row("professional OCR", &Folivant::OcrAdvanceAction, "STRING_ZHUANYE_SHIBIE", "advocr.png",
            "status:lit:高级OCR文字识别功能");
        row("exit", &Folivant::ExitAction, "STRING_TUICHU", "", "status:own", false,
            QKeySequence::Quit);
        row("line text", &Folivant::DrawLineTextAction, "线文字", "", "status:lit:线文字标注",
            true);
        row("parameters", &Folivant::ParamSetAction, "STRING_SHEZHI", "paramset.png",
            "status:lit:Set the system parameter ");
        row("copy", &Folivant::CopyAction, "复印", "copy.png", "status:lit:实时拍照并打印结果图片");
        row("dock toggle", &Folivant::FileViewDockToggle, "文件浏览栏", "", "", true);
    }
    void rows()
    {
        QFETCH(ActionField, field);
        QFETCH(QString, text);
        QFETCH(QString, icon);
        QFETCH(QString, tip);
        QFETCH(bool, checkable);
        QFETCH(int, shortcut);
        // The window is built anew after each load, because its texts are taken from the language
        // in force at that time. A literal text must come out alike in both passes.
        for (const char* code : { "1", "0" }) {
            QVERIFY(LoadLanguage(code));
            Folivant w;
            QAction* a = w.*field;
            const bool isKey = text.startsWith("STRING_");
            QCOMPARE(a->text(), isKey ? LanguageText(text) : text);
            const QString shown = a->text();
            QString expected;
            // "status:key:STRING_SHENGCHENG_PDF" splits into the property to check, the source of
            // the text and the key. value() yields an empty string for a missing part, so an empty
            // tip matches none of the branches.
            const QStringList parts = tip.split(':');
            if (parts.value(1) == "full")
                expected = LanguageFullText(text);
            else if (parts.value(1) == "own")
                expected = shown;
            else if (parts.value(1) == "key")
                expected = LanguageText(parts.value(2));
            else if (parts.value(1) == "lit")
                expected = tip.section(':', 2);
            // Without "status" both sides are empty strings and the comparison passes, so for
            // "tool:full" and for an empty tip the status tip is left unchecked.
            QCOMPARE(parts.value(0) == "status" ? a->statusTip() : QString(),
                parts.value(0) == "status" ? expected : QString());
            if (parts.value(0) == "tool")
                QCOMPARE(a->toolTip(), expected);
            QCOMPARE(a->isCheckable(), checkable);
            // keyBindings() returns the platform's own list for a standard key, so the table names
            // the meaning and not the keys. 0 stands for no shortcut and expects an empty list.
            QCOMPARE(a->shortcuts(),
                shortcut ? QKeySequence::keyBindings(QKeySequence::StandardKey(shortcut))
                         : QList<QKeySequence>());
            // A missing picture gives an icon that is not null but draws nothing.
            QCOMPARE(!a->icon().pixmap(32).isNull(), !icon.isEmpty());
        }
        // Other tests compare English words such as "Pictures", so the language goes back from the
        // "0" of the last pass.
        QVERIFY(LoadLanguage("1"));
    }

    void everyIconDraws()
    {
        Folivant w;
        // Commands without an icon are skipped. An icon whose picture file is missing is not null
        // yet yields a null pixmap, and the failure message then names the command's key.
        for (const auto& entry : w.ActionTexts)
            if (!entry.Action->icon().isNull())
                QVERIFY2(!entry.Action->icon().pixmap(32).isNull(), qPrintable(entry.Key));
    }

    void fullAndShortTextsDiffer()
    {
        // The page button shows the short text; its tip is the full one.
        Folivant w;
        // The short text is compared whole, the tip only by its beginning, so the rest of the tip
        // may be reworded without touching this test.
        QCOMPARE(w.ImgProcPageAction->text(), QString("Pictures"));
        QVERIFY(w.ImgProcPageAction->toolTip().startsWith("Picture processing:"));
    }

    void bars_data()
    {
        QTest::addColumn<BarField>("field");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("area");
        QTest::addColumn<QSize>("iconSize");
        QTest::addColumn<bool>("textUnderIcon");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<bool>("shown");
        // Counts the entries of actions(), in which separators are included.
        QTest::addColumn<int>("buttons");
        const int top = Qt::TopToolBarArea, left = Qt::LeftToolBarArea,
                  bottom = Qt::BottomToolBarArea;
        QTest::newRow("basic") << &Folivant::BasicBar << "基础工具箱" << top << QSize(35, 40)
                               << true << true << true << 4;
        QTest::newRow("picture processing") << &Folivant::ImgProcBar << "图像处理功能工具条" << left
                                            << QSize(35, 40) << true << true << true << 10;
        QTest::newRow("video") << &Folivant::VideoBar << "视频功能工具条" << left << QSize(35, 40)
                               << true << true << false << 3;
        QTest::newRow("advanced") << &Folivant::AdvanceBar << "高级功能工具条" << left
                                  << QSize(35, 40) << true << true << false << 5;
        QTest::newRow("export") << &Folivant::ExportBar << "导出功能工具条" << left << QSize(35, 40)
                                << true << true << false << 6;
        QTest::newRow("out") << &Folivant::OutBar << "组合&导出工具箱" << top << QSize(35, 35)
                             << false << false << false << 3;
        QTest::newRow("edit") << &Folivant::EditBar << "编辑工具箱" << bottom << QSize(30, 30)
                              << false << true << false << 4;
        // 21 entries are 19 commands and the two separators that barContents() finds at positions
        // 11 and 16.
        QTest::newRow("mark") << &Folivant::MarkBar << "标注工具箱" << bottom << QSize(30, 30)
                              << false << true << false << 21;
        QTest::newRow("edit 2") << &Folivant::EditBar2 << "编辑工具箱2" << top << QSize(35, 35)
                                << false << false << false << 4;
        QTest::newRow("eraser") << &Folivant::EraserBar << "还原工具箱" << top << QSize(35, 35)
                                << false << false << false << 4;
    }
    void bars()
    {
        QFETCH(BarField, field);
        QFETCH(QString, title);
        QFETCH(int, area);
        QFETCH(QSize, iconSize);
        QFETCH(bool, textUnderIcon);
        QFETCH(bool, filled);
        QFETCH(bool, shown);
        QFETCH(int, buttons);
        Folivant w;
        QToolBar* bar = w.*field;
        QCOMPARE(bar->windowTitle(), title);
        // Asks the window and not the bar, since the area is part of the main window's layout; the
        // cast matches the table's int column.
        QCOMPARE(int(w.toolBarArea(bar)), area);
        QCOMPARE(bar->iconSize(), iconSize);
        QCOMPARE(bar->toolButtonStyle(),
            textUnderIcon ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
        QCOMPARE(bar->autoFillBackground(), filled);
        // Only bars that fill their own background are held to this colour; for the others the
        // palette is not looked at.
        if (filled)
            QCOMPARE(bar->palette().color(QPalette::Window), QColor(185, 210, 220));
        // The window is not shown, so isVisible() would be false for every bar. isVisibleTo()
        // tells whether the bar would appear once its window does.
        QCOMPARE(bar->isVisibleTo(&w), shown);
        QCOMPARE(bar->actions().size(), buttons);
        QVERIFY(bar->isMovable() && bar->isFloatable());
        // The edit and mark bars, which start at the bottom, may be docked left, right or bottom
        // but not at the top; the remaining bars may go anywhere.
        QCOMPARE(bar->allowedAreas(),
            area == Qt::BottomToolBarArea
                ? Qt::LeftToolBarArea | Qt::RightToolBarArea | Qt::BottomToolBarArea
                : Qt::AllToolBarAreas);
    }

    void barContents()
    {
        Folivant w;
        // Lists are compared here, so the order of the buttons counts as well as their presence.
        QCOMPARE(w.ImgProcBar->actions(),
            (QList<QAction*> { w.MoveAction, w.RectSelectAction, w.CutAction, w.ZoomInAction,
                w.ZoomOutAction, w.RotateLeftAction, w.RotateRightAction, w.EditAction,
                w.MarkAction, w.SaveAction }));
        // The two rotate actions are the same objects as in the picture processing bar, so a
        // change to their text or state shows in both bars.
        QCOMPARE(w.ExportBar->actions(),
            (QList<QAction*> { w.SaveAsAction, w.PdfExportAction, w.PrintPreviewAction,
                w.PrintAction, w.RotateLeftAction, w.RotateRightAction }));
        // The annotation bar shows three groups split by two separators; the colour bar none.
        const QList<QAction*> mark = w.MarkBar->actions();
        QList<int> separators;
        for (int i = 0; i < mark.size(); ++i)
            if (mark.at(i)->isSeparator())
                separators << i;
        // With 21 entries this gives groups of 11, 4 and 4: positions 0 to 10, 12 to 15 and 17 to
        // 20. The next two checks fix the first command of the second group and the last of the
        // third.
        QCOMPARE(separators, (QList<int> { 11, 16 }));
        QCOMPARE(mark.at(12), w.DeleteAction);
        QCOMPARE(mark.at(20), w.LineThinAction);
        for (QAction* a : w.EditBar->actions())
            QVERIFY(!a->isSeparator());
        // No menu bar is built; the commands no bar holds stand nowhere.
        QVERIFY(!w.FileMenu);
        // An empty list means that the action was added to no widget, be it a bar, a menu or the
        // window itself.
        for (QAction* a : { w.CaptureAction, w.ExitAction, w.CopyAction, w.BasicBarToggle })
            QVERIFY(a->associatedObjects().isEmpty());
    }

    void menusOfTheUncalledBuilder()
    {
        Folivant w;
        // Called by hand because the constructor leaves FileMenu null. Only the first five entries
        // of the file menu are fixed below; later ones may change freely.
        w.createMenus();
        QCOMPARE(w.FileMenu->actions().mid(0, 4),
            (QList<QAction*> {
                w.SaveAction, w.SaveAsAction, w.PrintAction, w.PrintPreviewAction }));
        QVERIFY(w.FileMenu->actions().at(4)->isSeparator());
        QCOMPARE(w.CaptureMenu->actions(), QList<QAction*> { w.CaptureAction });
        QVERIFY(w.EditMenu->actions().isEmpty());
    }

    void saveKeyOnlyWhilePictureBarShows()
    {
        // Saving with no picture open raises a message, which has to be caught here or it would
        // wait for a user.
        ScriptedPrompts prompts;
        Folivant w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.activateWindow();
        // Qt delivers shortcuts to the active window only, so without this wait the key press
        // below could be lost.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QSignalSpy saves(w.SaveAction, &QAction::triggered);
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(saves.count(), 1);
        QVERIFY(prompts.hasText(LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN")));
        w.VideoPageAction->trigger();
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // Qt ignores an action's shortcut while no visible widget holds the action. The video page
        // hides the picture bar with its save button, so the key does nothing and the count stays
        // at 1.
        QCOMPARE(saves.count(), 1);
        w.ImgProcPageAction->trigger();
        QTest::keyClick(w.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        // Back on the picture page the bar shows again and the same key works, which makes two.
        QCOMPARE(saves.count(), 2);
    }

    void dockTogglesFollowTheDocks()
    {
        Folivant w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // First direction: the dock is hidden and shown directly, and the toggle has to follow.
        // The trigger further down tests the other direction, from toggle to dock.
        w.FileViewDock->hide();
        QVERIFY(!w.FileViewDockToggle->isChecked());
        w.FileViewDock->show();
        QVERIFY(w.FileViewDockToggle->isChecked());
        w.ClassifyDockToggle->trigger(); // unchecks and hides the dock
        QVERIFY(!w.ClassifyDock->isVisible());
        QVERIFY(!w.ClassifyDockToggle->isChecked());
        // The bar toggles follow nothing: their first trigger hides a bar already hidden.
        w.EditBarToggle->trigger();
        QVERIFY(!w.EditBar->isVisible());
        // The toggle starts checked while its bar starts hidden. The first trigger unchecks it,
        // which changes nothing on the screen; only this second one checks it again and shows the
        // bar.
        w.EditBarToggle->trigger();
        QVERIFY(w.EditBar->isVisible());
    }

    void popupMenuFollowsWorkflowMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("entries");
        // The two dock entries come last in every menu that has any; modes 2 and 3 put one tool
        // bar entry in front of them.
        const QStringList docks { "目录选择栏1", "文件浏览栏" };
        QTest::newRow("start") << -1 << QStringList();
        QTest::newRow("0") << 0 << docks;
        QTest::newRow("2") << 2 << QStringList { "还原工具栏" } + docks;
        QTest::newRow("3") << 3 << QStringList { "编辑工具栏" } + docks;
        QTest::newRow("5") << 5 << docks;
        QTest::newRow("6") << 6 << QStringList();
    }
    void popupMenuFollowsWorkflowMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, entries);
        Folivant w;
        // Set after the window is built, so the menu has to read the mode at the moment it is
        // asked for.
        WorkflowMode = mode;
        // Called through the base class, as Qt itself does for a right click on a bar; the call is
        // virtual, so the window's own version still runs. The caller owns the returned menu,
        // hence the unique_ptr.
        std::unique_ptr<QMenu> menu(static_cast<QMainWindow&>(w).createPopupMenu());
        QStringList texts;
        for (QAction* a : menu->actions())
            texts << a->text();
        // For modes -1 and 6 the expected list is empty, but a menu object must still come back,
        // since the loop above reads its actions without a null check.
        QCOMPARE(texts, entries);
    }
};

// Creates the application object before any test builds a window. The moc output is included after
// it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestFolivantActions)
#include "tst_folivantactions.moc"
