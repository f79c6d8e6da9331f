// Switching the interface language while the program runs, and the language at start.
#include "CVxListView.h"
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "MakePDFView.h"
#include "NamedMutex.h"
#include "PixListViewer.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "QtTranslation.h"
#include "ScriptedPrompts.h"
#include "Startup.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QToolBar>
#include <QtTest>

// Drives a main window through a change of interface language and compares the texts it then shows
// with the loaded packages. A typical test lays out a program folder of its own, loads a starting
// language, sets up ScriptedPrompts to record the message boxes, builds a Folivant and moves its
// LanguageCombo. The tests share the language globals (LanguageCode, CurLangPackage,
// FallbackLangPackage, LangPackageList), so init() empties the packages before each test and
// cleanup() takes Qt's translation back after it. Expected texts are looked up after the switch,
// because the lookups answer from the package loaded at that moment. The last tests cover the
// start of the program, where the code comes from Language.ini or the system's language.
class TestLanguageSwitch : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;
    QTemporaryDir workRoot;
    QString shipped; // the build's program folder

    // The lang.xml of the build, from which tests make altered copies in their own folder; the
    // original is just read.
    QString shippedLangXml() const { return shipped + "/lang.xml"; }
    // Makes a new box on each call, so that the button's text is looked up with the translators
    // installed at that moment.
    static QString cancelText()
    {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
    // The 50 actions the switch re-texts, in its order.
    static QList<QAction*> retextedActions(Folivant& w)
    {
        // The order does not matter to the checks, but each action may stand here once:
        // everyLanguage() counts the distinct entries and expects 50.
        return { w.CaptureAction, w.ImgProcPageAction, w.VideoPageAction, w.AdvancePageAction,
            w.ExportPageAction, w.AboutAction, w.MoveAction, w.RectSelectAction, w.CutAction,
            w.ZoomInAction, w.ZoomOutAction, w.RotateLeftAction, w.RotateRightAction, w.EditAction,
            w.MarkAction, w.SaveAction, w.VideoRecAction, w.ScreenRecAction, w.OcrAction,
            w.OcrAdvanceAction, w.SendEmailAction, w.ParamSetAction, w.SaveAsAction,
            w.MoveDirAction, w.PdfExportAction, w.PrintPreviewAction, w.PrintAction, w.NormalAction,
            w.DrawHighlightAction, w.PencilAction, w.FlashLineAction, w.DrawLineAction,
            w.DrawBreakLineAction, w.DrawRectAction, w.DrawEllipseAction, w.DrawArrowheadAction,
            w.DrawTextAction, w.DrawArrowTextAction, w.EraserAction, w.DeleteAction,
            w.EraserLineAction, w.ClearAction, w.SetColorAction, w.SetFontAction, w.TransAction,
            w.LineThinAction, w.ReverseAction, w.GrayAction, w.ThresholdAction,
            w.AdaptiveThresholdAction };
    }
    // Finds the key under which the window registered the action. An action without an entry gives
    // an empty string, which fails the STRING_ prefix check in everyLanguage() and does not pass
    // for a text.
    static QString keyOf(Folivant& w, QAction* action)
    {
        for (const auto& entry : w.ActionTexts)
            if (entry.Action == action)
                return entry.Key;
        return QString();
    }
    // The short form of a text: the item's Abbr where it has one, as with "Move" against the full
    // "Move it" in packageLackingKeys(). It reads the current package, so a call before the switch
    // gives the old language.
    static QString text(const char* key) { return LanguageText(key); }

private slots:
    void initTestCase()
    {
        // The capture program's mutex lies in the runtime folder, and tests running beside this one
        // start the capture program too.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        // Set before the first window is built; the same folder is handed to the capture program
        // as its work folder.
        StartPath = workRoot.path();
        shipped = QString::fromLocal8Bit(qgetenv("FOLIVANT_PROGRAM_FOLDER"));
    }
    void init()
    {
        // The packages are process-wide and would otherwise carry over from the test before, so
        // that a text missing from this test's lang.xml might still be found.
        LangPackageList.clear();
        CurLangPackage = LangPackage();
        FallbackLangPackage = LangPackage();
    }
    // Back to Qt's English and the literals as written, for the tests that follow.
    void cleanup()
    {
        // An empty program folder has no translations, so applying code 1 here finds none for the
        // literal texts and leaves them in Chinese, as the source has them.
        ScopedProgramFolder withoutTranslations;
        ApplyQtTranslation("1");
    }

    void everyLanguage_data()
    {
        QTest::addColumn<int>("code");
        // The code is also the index in LanguageCombo, so each row selects the entry of the same
        // number.
        for (int code = 0; code < 14; ++code)
            QTest::newRow(qPrintable(QString::number(code))) << code;
    }
    // Each of the fourteen: the code in Language.ini, every target of the switch in the new
    // language, what the switch leaves alone, and Qt's own buttons.
    void everyLanguage()
    {
        QFETCH(int, code);
        ScopedProgramFolder folder({ "lang.xml" });
        // The literal texts' translations, which switch with the language too.
        QDir().mkpath(folder.file("translations"));
        // The window's literal texts are translated from these files, and they must be in place
        // before the switch looks for them in the program folder.
        for (const QString& name : QDir(shipped + "/translations").entryList(QDir::Files))
            QFile::copy(shipped + "/translations/" + name, folder.file("translations/" + name));
        // The comment line and the ID of -1 are there to be checked later: the switch must replace
        // the number and leave the other lines alone.
        QVERIFY(WriteFile(folder.file("Language.ini"), "; shipped\n[Country]\nID=-1\n"));
        // The start must differ from the target, as a combo box does not signal a change when set
        // to the index it already has. Code 1 therefore starts from 0, and each other code, 0
        // included, starts from 1.
        const QString before = code == 1 ? "0" : "1";
        LanguageCode = before;
        QVERIFY(LoadLanguage(before));
        ScriptedPrompts prompts;
        Folivant w;
        // Taken while the old language is loaded; these are compared after the switch to show that
        // it did not touch them.
        const QString oldStatusTip = w.MoveAction->statusTip();
        const QString oldPdfText = w.PdfAction->text();
        const QString oldExitText = w.ExitAction->text();
        const QString oldListProperty = w.FileListPanel->FirstList->SetPropertyAction->text();
        const QString oldImportText = w.FolderPanel->ToolWidget->Tree->ImportFilesAction->text();
        const QString oldPdfTitle = w.PdfWindow->windowTitle();
        // Built before the switch, so that the switch has them to retext.
        w.FileListPanel->FirstList->RenameDialog();
        w.FolderPanel->ToolWidget->Tree->FolderNameDialog();

        // The signal runs the switch within this call, so LanguageCode and the texts can be
        // compared directly afterwards. What follows in the event loop, such as the file, is
        // awaited with QTRY_COMPARE.
        w.LanguageCombo->setCurrentIndex(code);

        QCOMPARE(LanguageCode, QString::number(code));
        QTRY_COMPARE(ReadFile(folder.file("Language.ini")),
            "; shipped\n[Country]\nID=" + QByteArray::number(code) + "\n");
        QCOMPARE(prompts.asked.size(), 0); // the package is there, nothing else runs
        QCOMPARE(QString::fromLatin1(CurLangPackage.id), QString::number(code));

        QCOMPARE(w.windowTitle(), text("STRNG_BRONDELIA_V4.0"));
        const QList<QAction*> actions = retextedActions(w);
        // The set drops repeats, so an action listed twice in place of another gives 49 and fails,
        // where the loop below would not notice the one left out.
        QCOMPARE(QSet<QAction*>(actions.begin(), actions.end()).size(), 50);
        for (QAction* a : actions) {
            const QString key = keyOf(w, a);
            QVERIFY2(key.startsWith("STRING_"), qPrintable(key));
            // The button carries the short text and the tool tip the full one, both from the same
            // key.
            QCOMPARE(a->text(), LanguageText(key));
            QCOMPARE(a->toolTip(), LanguageFullText(key));
        }
        // The expected text comes from the package's item itself, while the loop above takes its
        // expected texts through LanguageText.
        QCOMPARE(w.SaveAction->text(), QString::fromUtf8(FindItemText("STRING_BAOCUN").value()));

        QCOMPARE(w.ClassifyDock->windowTitle(), text("STRING_MULU_XUANZELAN"));
        QCOMPARE(w.FileViewDock->windowTitle(), text("STRING_WENJIAN_LIULANQI"));
        ClassifyToolWidget* tool = w.FolderPanel->ToolWidget;
        QCOMPARE(tool->GroupBox->title(), text("STRING_MULU_XUANZELAN"));
        ClassifyWidget* tree = tool->Tree;
        // Two of these actions share the key STRING_DAKAI_SUOZAI_MULU, so a key does not identify
        // one action here.
        const std::pair<QAction*, const char*> treeActions[] = {
            { tree->RenameAction, "STRING_MINGCHENG_XIUGAI" },
            { tree->DeleteAction, "STRING_SHANCHU" },
            { tree->NewSubFolderAction, "STRING_XINJIANG_ZIMULU" },
            { tree->MigrateAction, "STRING_QIANYI" },
            { tree->OpenFolderAction, "STRING_DAKAI_SUOZAI_MULU" },
            { tree->NewFolderAction, "STRING_XINJIAN_MULU" },
            { tree->OpenWorkRootAction, "STRING_DAKAI_SUOZAI_MULU" },
            { tree->RefreshAction, "STRING_SHUAXIN" },
        };
        for (const auto& [action, key] : treeActions)
            QCOMPARE(action->text(), text(key));
        QCOMPARE(tool->Tree->FolderNameDialog()->windowTitle(), text("STRING_SHEZHI_MULUMING"));
        QCOMPARE(tool->Tree->FolderNameDialog()->NameLabel->text(), text("STRING_MINGCHENG"));
        QCOMPARE(w.ParamDialog->windowTitle(), text("STRING_CANSHU_SHEZHI"));
        QCOMPARE(w.WorkPathGroup->title(), text("STRING_CANSHU_SHEZHI"));
        QCOMPARE(w.WorkPathLabel->text(), text("STRING_GOGNZUO_MULU"));
        QCOMPARE(w.SetCurrentWorkPathButton->text(), text("STRING_SHEWEI_DANGQIAN_MULU"));
        QCOMPARE(w.AddWorkPathButton->text(), text("STRING_TIANJIA_GONGZUO_MULU"));
        QCOMPARE(w.LanguageGroup->title(), text("STRING_YUYAN"));
        QCOMPARE(w.LanguageLabel->text(), text("STRING_YUYAN_XUANZE"));
        CVxListView* list = w.FileListPanel->FirstList;
        QCOMPARE(list->RenameAction->text(), text("STRING_CHONGMINGMING"));
        QCOMPARE(list->DeleteAction->text(), text("STRING_SHANCHU"));
        QCOMPARE(list->ExportAction->text(), text("STRING_DAOCHU_TUPIAN"));
        QCOMPARE(list->OcrAction->text(), text("STRING_OCR_SHIBIE_SUOXUAN_TUPIAN"));
        QCOMPARE(list->PdfAction->text(), text("STRING_DAOCHUWEI_PDF_WENJIAN"));
        QCOMPARE(list->RenameDialog()->windowTitle(), text("STRING_CHONGMINGMING"));
        QCOMPARE(list->RenameDialog()->NameLabel->text(), text("STRING_MINGCHENG"));
        QCOMPARE(w.PdfWindow->MakeButton->text(), text("STRING_SHENGCHENG_PDF"));
        QCOMPARE(w.PdfWindow->ClearButton->text(), text("STRING_QINGKONG"));
        // The wait dialog takes the full texts, unlike the buttons beside it, which take the short
        // ones.
        QCOMPARE(w.PdfWindow->WaitDialog->TextLabel->text(),
            LanguageFullText("STRING_ZHENGZAI_SHENGCHEN_PDF_QING_SHAODENG"));
        QCOMPARE(w.PdfWindow->WaitDialog->windowTitle(), LanguageFullText("STRING_TISHI"));
        QCOMPARE(w.ProgressDialog->labelText(), text("STRING_KAISHI_SHIBIE"));
        QCOMPARE(w.ProgressDialog->windowTitle(), text("STRING_QIGNSHAODENG"));

        // What stays as it was made.
        QCOMPARE(w.MoveAction->statusTip(), oldStatusTip);
        // Literal texts are in the new language.
        QCOMPARE(w.ImgProcBar->windowTitle(),
            QCoreApplication::translate("Folivant", "图像处理功能工具条"));
        QCOMPARE(w.PdfAction->text(), oldPdfText);
        QCOMPARE(w.ExitAction->text(), oldExitText);
        QCOMPARE(list->SetPropertyAction->text(), oldListProperty);
        QCOMPARE(tree->ImportFilesAction->text(), oldImportText);
        QCOMPARE(w.PdfWindow->windowTitle(), oldPdfTitle);
        QCOMPARE(w.PicComposeAction->text(), QCoreApplication::translate("Folivant", "图片组合"));
        QCOMPARE(
            w.LanguageCombo->itemText(1), QCoreApplication::translate("Folivant", "English(英文)"));
        // translate() returns the Chinese source text when it finds no translation, so the
        // comparisons above would also hold with no translation loaded. This check rules that out;
        // code 0 is exempt because its text is the Chinese source itself.
        if (code != 0)
            QVERIFY(w.PicComposeAction->text() != QString("图片组合"));

        // Qt's own buttons: in the language where the system has Qt's translation of it.
        const QString qtName = QtTranslationName(QString::number(code));
        // Whether Qt's own translation is installed depends on the machine, so the expected button
        // text is decided here: without a name or its .qm file, the button has to stay "Cancel".
        const bool hasQt = !qtName.isEmpty()
            && QFile::exists(
                QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + qtName + ".qm");
        if (hasQt)
            QVERIFY2(cancelText() != "Cancel", qPrintable(cancelText()));
        else
            QCOMPARE(cancelText(), QString("Cancel"));
        // Code 2 is the one language of the fourteen laid out from right to left; the others must
        // also bring the direction back.
        QTRY_COMPARE(qApp->layoutDirection(), code == 2 ? Qt::RightToLeft : Qt::LeftToRight);
    }

    // With the recorder (a window titled in the language until now) and the capture program
    // running: two boxes after the switch, the recorder's first, in the new language; the
    // capture program keeps its mutex. A recorder titled in the new language is not found.
    void recorderAndCaptureProgram()
    {
        ScopedProgramFolder folder({ "lang.xml" });
        LanguageCode = "0";
        QVERIFY(LoadLanguage("0"));
        ScriptedPrompts prompts;
        Folivant w;
        // This endpoint plays the recorder. Its title is looked up while code 0 is loaded, and it
        // keeps that Chinese title through the switches until setTitle() below.
        WindowBus::Endpoint recorder(LanguageFullText("STRING_LUXIANGJI"));
        QProcess capture;
        capture.setProgram(shipped + "/zelvoSample");
        capture.setArguments({ workRoot.path() + "/|0" });
        capture.start();
        QVERIFY(capture.waitForStarted());
        // A started process has not necessarily made its mutex yet. Switching before it exists
        // would leave out the capture program's box, and the count of two would fail.
        QTRY_VERIFY_WITH_TIMEOUT(NamedMutex::Exists("zelvosample.exe"), 10000);

        w.LanguageCombo->setCurrentIndex(3);
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Information);
        QCOMPARE(prompts.asked[0].title, QString());
        QCOMPARE(prompts.asked[0].text,
            LanguageFullText("STRING_QINGGUANBI_DANGQIANDAKAIDE_LUXIANGJI_CHUANGKOU"));
        QCOMPARE(prompts.asked[1].title, QString());
        QCOMPARE(
            prompts.asked[1].text, LanguageFullText("STRING_QING_GUANBI_TUXIANGHUOQU_CHUANGKOU"));
        // The comparison above takes its expected text from the current package, so it would hold
        // even if that were still Chinese. This line makes sure the language had changed before
        // the box was shown.
        QVERIFY(prompts.asked[1].text
            != QString::fromUtf8("请关闭图像获取窗口，再次打开时将显示新的语言。"));
        {
            // The name must already be taken when the probe asks for it, which shows that the
            // capture program still holds it. The braces end the probe's life before the Exists
            // check further down.
            NamedMutex probe("zelvosample.exe");
            QVERIFY(probe.alreadyExisted());
        }
        QCOMPARE(capture.state(), QProcess::Running);
        QVERIFY(CloseProgram(capture));
        QVERIFY(!NamedMutex::Exists("zelvosample.exe"));

        // The recorder was started in German now; the next switch looks for the German title.
        prompts.clear();
        // The switch from 3 to 7 searches for the title in language 3, but the endpoint still has
        // the one from language 0. With the capture program closed as well, no box appears.
        w.LanguageCombo->setCurrentIndex(7);
        QCOMPARE(prompts.asked.size(), 0);
        // Now the title is that of language 7, the current one. The switch to 8 searches for
        // exactly this title and finds it, which gives the single box.
        recorder.setTitle(LanguageFullText("STRING_LUXIANGJI")); // a recorder started in Russian
        w.LanguageCombo->setCurrentIndex(8);
        QCOMPARE(prompts.asked.size(), 1);
    }

    // A code without a package: the warning (its own words), then English; Language.ini takes
    // the code all the same.
    // The capture program, started anew, shows the language chosen in Language.ini.
    void captureProgramInTheChosenLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const char* code : { "3", "2", "0" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void captureProgramInTheChosenLanguage()
    {
        QFETCH(QString, code);
        ScopedProgramFolder folder({ "lang.xml" });
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=" + code.toLatin1() + "\n"));
        // Loaded for the expected text below. The capture program is a process of its own and
        // cannot see this, so its language has to come from Language.ini.
        QVERIFY(LoadLanguage(code));
        QProcess capture;
        capture.setProgram(shipped + "/zelvoSample");
        capture.setArguments({ workRoot.path() + "/|0" });
        capture.start();
        QVERIFY(capture.waitForStarted());
        QString shown;
        // The lambda runs again on each poll. Reading the output also empties it, so the label is
        // kept in a variable outside the lambda and survives the polls that bring nothing new.
        // mid(7) cuts off the seven characters of "button ", leaving the label.
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                for (const QString& line :
                    QString::fromUtf8(capture.readAllStandardOutput()).split(QLatin1Char('\n')))
                    if (line.startsWith(QStringLiteral("button ")))
                        shown = line.mid(7);
                return !shown.isEmpty();
            }(),
            10000);
        QCOMPARE(shown, LanguageText("STRING_PAIZHAO"));
        // Rules out that both sides are still the Chinese text; for code 0 that text is the right
        // one.
        if (code != "0")
            QVERIFY(shown != QString::fromUtf8("拍照"));
        QVERIFY(CloseProgram(capture));
    }

    // Renames the id of package 7 to x7 in a copy of lang.xml, so that the list entry exists but
    // its package cannot be found. The file stays well formed and the other packages stay usable.
    void codeWithoutPackage()
    {
        ScopedProgramFolder folder;
        QVERIFY(WriteFile(folder.file("lang.xml"),
            ReadFile(shippedLangXml())
                .replace(QByteArray("<Language id=\"7\""), QByteArray("<Language id=\"x7\""))));
        LanguageCode = "0";
        QVERIFY(LoadLanguage("0"));
        ScriptedPrompts prompts;
        Folivant w;
        w.LanguageCombo->setCurrentIndex(7);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Warning);
        QCOMPARE(prompts.asked[0].title, QString("警告"));
        QCOMPARE(prompts.asked[0].text, QString("此种语言选择失败！"));
        QCOMPARE(LanguageCode, QString("7"));
        QTRY_COMPARE(ReadFile(folder.file("Language.ini")), QByteArray("[Country]\nID=7\n"));
        // English is loaded expressly to get the expected text. The load of 7 after it must report
        // failure, and the button must show the English that the switch fell back to.
        LoadLanguage("1");
        const QString english = LanguageText("STRING_BAOCUN");
        QVERIFY(LoadLanguage("7") == false);
        QCOMPARE(w.SaveAction->text(), english);
    }

    // A package that lacks keys: those texts in English, never a not-found text.
    void packageLackingKeys()
    {
        // Package 1 has two items and package 9 one of them, without an Abbr. After the switch to
        // 9, Save shows the Lang text of package 9, as there is no short form. Move is missing
        // there and comes from package 1: "Move" on the button, "Move it" as the tool tip.
        ScopedProgramFolder folder;
        QVERIFY(WriteFile(folder.file("lang.xml"),
            "<Language_package>"
            "<Language id=\"1\"><Item><ID>STRING_BAOCUN</ID><Lang>Save "
            "it</Lang><Abbr>Save</Abbr></Item>"
            "<Item><ID>STRING_YIDONG</ID><Lang>Move it</Lang><Abbr>Move</Abbr></Item></Language>"
            "<Language id=\"9\"><Item><ID>STRING_BAOCUN</ID><Lang>저장</Lang></Item></Language>"
            "</Language_package>"));
        LanguageCode = "1";
        QVERIFY(LoadLanguage("1"));
        ScriptedPrompts prompts;
        Folivant w;
        w.LanguageCombo->setCurrentIndex(9);
        QCOMPARE(prompts.asked.size(), 0);
        QCOMPARE(w.SaveAction->text(), QString("저장"));
        QCOMPARE(w.MoveAction->text(), QString("Move"));
        QCOMPARE(w.MoveAction->toolTip(), QString("Move it"));
        // The keys of the other actions are in neither package, so this also covers texts for
        // which English has nothing to offer.
        for (QAction* a : retextedActions(w))
            QVERIFY(!a->text().contains("没有此ID的Item"));
    }

    // Language.ini that cannot be written: the switch happens, and the user is told it will not
    // hold at the next start.
    void languageIniNotWritten()
    {
        ScopedProgramFolder folder({ "lang.xml" });
        LanguageCode = "1";
        QVERIFY(LoadLanguage("1"));
        ScriptedPrompts prompts;
        Folivant w;
        // Makes a folder named Language.ini with another folder inside it. A folder cannot be
        // opened for writing as a file, and having content it cannot simply be replaced by one
        // either.
        QVERIFY(QDir().mkpath(folder.file("Language.ini/in the way")));
        w.LanguageCombo->setCurrentIndex(3);
        QCOMPARE(LanguageCode, QString("3"));
        // No box yet when the switch returns: the failed write is reported later, from the event
        // loop, which QTRY_COMPARE on the next line keeps running.
        QCOMPARE(prompts.asked.size(), 0);
        QTRY_COMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked[0].kind, Prompts::Kind::Warning);
        // Only the beginning is compared, so the message may go on after the translated sentence.
        QVERIFY(
            prompts.asked[0].text.startsWith(LanguageFullText("STRING_YUYAN_XUANZE_WUFA_BAOCUN")));
        // The failed write must not have cleared away what stood in its place.
        QVERIFY(QFileInfo(folder.file("Language.ini")).isDir());
    }

    void badLanguageIni_data()
    {
        QTest::addColumn<QByteArray>("id");
        QTest::newRow("abc") << QByteArray("abc");
        QTest::newRow("99") << QByteArray("99");
        QTest::newRow("-2") << QByteArray("-2");
        // Far too long for any integer type, and made of sevens because 7 alone is a valid code: a
        // value cut to its first digit would pass as a language.
        QTest::newRow("10,000 digits") << QByteArray(10000, '7');
    }
    // A Language.ini naming no language: the start-up boxes, then English everywhere, and the
    // language list on its first entry.
    void badLanguageIni()
    {
        QFETCH(QByteArray, id);
        ScopedProgramFolder folder({ "lang.xml" });
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=" + id + "\n"));
        ScriptedPrompts prompts;
        // The system's language plays no part here, since Language.ini has an ID other than -1.
        // The ID comes back unchanged, even when it names no language, and the loading is what
        // rejects it.
        LanguageCode = ChooseStartupLanguage(0x0419);
        QCOMPARE(LanguageCode.toLatin1(), id);
        QVERIFY(!LoadStartupLanguage(LanguageCode));
        QCOMPARE(prompts.asked.size(), 2);
        QCOMPARE(prompts.asked[1].text, QString("选择语言初始化失败！"));
        Folivant w;
        // The list has no entry for such a code and rests on its first, although the texts are in
        // English, which is entry 1.
        QCOMPARE(w.LanguageCombo->currentIndex(), 0);
        QCOMPARE(w.SaveAction->text(), QString("Save"));
    }

    // On a Russian system whose lang.xml has no Russian package: the boxes, then English.
    void russianSystemWithoutRussian()
    {
        ScopedProgramFolder folder;
        QVERIFY(WriteFile(folder.file("lang.xml"),
            ReadFile(shippedLangXml())
                .replace(QByteArray("<Language id=\"7\""), QByteArray("<Language id=\"x7\""))));
        QVERIFY(WriteFile(folder.file("Language.ini"), "[Country]\nID=-1\n"));
        ScriptedPrompts prompts;
        // The ID of -1 leaves the choice to the system's language, and 0x0419 gives code 7. That
        // package has been renamed to x7, so the load fails after the code was chosen.
        LanguageCode = ChooseStartupLanguage(0x0419);
        QCOMPARE(LanguageCode, QString("7"));
        QVERIFY(!LoadStartupLanguage(LanguageCode));
        QCOMPARE(prompts.asked.size(), 2);
        // The first box shows just the code that could not be loaded.
        QCOMPARE(prompts.asked[0].text, QString("7"));
        Folivant w;
        QCOMPARE(w.SaveAction->text(), QString("Save"));
        // Unlike in badLanguageIni(), the code is a valid entry, so the list stays on 7 while the
        // texts are English.
        QCOMPARE(w.LanguageCombo->currentIndex(), 7);
    }
};

// Supplies main() with the application object that the widgets need. The moc include below it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"
