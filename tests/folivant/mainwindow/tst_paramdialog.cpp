// The parameter dialog: its layout, the language list, the work paths and their registry store.
#include "ClassifyToolWidget.h"
#include "ClassifyView.h"
#include "ClassifyWidget.h"
#include "Folivant.h"
#include "Language.h"
#include "ProgramFolder.h"
#include "ProgramState.h"
#include "Registry.h"
#include "ScriptedPrompts.h"
#include "SmallDialogPlacement.h"
#include "TestUtil.h"
#include "ZelvoSDK.h"

#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Tests seed and read back values under this key, so it must be the one the main window itself
// uses.
static const QString kKey = QStringLiteral("software\\zelvo");

// Each test builds a whole main window, which makes the parameter dialog in its constructor and
// writes its work paths to the registry when it is destroyed. Anything the constructor reads, such
// as StartPath, LanguageCode and the registry file, therefore has to be set before the window, and
// stored values can be checked only after its scope has ended.
class TestParamDialog : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot;
    QTemporaryDir registry;

    static QStringList entries(QComboBox* box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        // A new window takes StartPath as its work root, so BasicFolderPath starts as workRoot in
        // the tests below.
        StartPath = workRoot.path();
        QDir().mkpath(workRoot.filePath("other"));
    }
    void init()
    {
        // languageList() leaves its own code in this global, so it is set back for each test.
        LanguageCode = "1";
        // Sends registry access to a file in a scratch folder, away from the user's own settings.
        qputenv("ZELVO_REGISTRY_FILE", registry.filePath("registry.ini").toLocal8Bit());
        // Each window stores its paths at its end; without this the next test would start with
        // those values.
        QFile::remove(registry.filePath("registry.ini"));
    }

    void placement()
    {
        // Centred across, (1024 - 560) / 2 = 232, and 60 below the centre down, (768 - 240) / 2 +
        // 60 = 324.
        QCOMPARE(ParamDialogGeometry(1024, 768), QRect(232, 324, 560, 240));
        ScriptedPrompts prompts;
        Folivant window;
        QDialog* d = window.ParamDialog;
        int w = 0, h = 0;
        GetSysScreenSize(&w, &h);
        // Worked out from the real screen, so the check holds on whatever display the test runs
        // on.
        QCOMPARE(d->geometry(), ParamDialogGeometry(w, h));
        // Equal minimum and maximum sizes keep the user from resizing the dialog, which the fixed
        // child positions below rely on.
        QCOMPARE(d->minimumSize(), QSize(560, 240));
        QCOMPARE(d->maximumSize(), QSize(560, 240));
        QCOMPARE(d->parent(), &window);
        QVERIFY(!(d->windowFlags()
            & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                | Qt::WindowContextHelpButtonHint)));
        QVERIFY(d->isHidden());
        QCOMPARE(d->windowTitle(), LanguageText("STRING_CANSHU_SHEZHI"));

        struct Child {
            QWidget* widget;
            QWidget* parent;
            QRect geometry;
            QString text;
        };
        // Positions are relative to the parent. The two groups are 540 wide in a dialog of 560,
        // leaving 10 on each side; the first ends at 10 + 100 = 110 and the second starts at 120.
        const Child children[] = {
            { window.WorkPathGroup, d, { 10, 10, 540, 100 }, window.WorkPathGroup->title() },
            { window.WorkPathLabel, window.WorkPathGroup, { 15, 5, 95, 40 },
                window.WorkPathLabel->text() },
            { window.LanguageGroup, d, { 10, 120, 540, 100 }, window.LanguageGroup->title() },
            { window.LanguageLabel, window.LanguageGroup, { 15, 5, 95, 40 },
                window.LanguageLabel->text() },
            { window.LanguageCombo, window.LanguageGroup, { 15, 40, 520, 25 }, QString() },
            { window.WorkPathCombo, window.WorkPathGroup, { 10, 35, 520, 25 }, QString() },
            { window.SetCurrentWorkPathButton, window.WorkPathGroup, { 10, 65, 250, 25 },
                window.SetCurrentWorkPathButton->text() },
            { window.AddWorkPathButton, window.WorkPathGroup, { 280, 65, 250, 25 },
                window.AddWorkPathButton->text() },
        };
        for (const Child& c : children) {
            // Checked before the geometry, which means nothing without the right parent.
            QCOMPARE(c.widget->parentWidget(), c.parent);
            QCOMPARE(c.widget->geometry(), c.geometry);
        }
        QCOMPARE(window.WorkPathGroup->title(), LanguageText("STRING_CANSHU_SHEZHI"));
        QCOMPARE(window.WorkPathLabel->text(), LanguageText("STRING_GOGNZUO_MULU"));
        QCOMPARE(window.LanguageGroup->title(), LanguageText("STRING_YUYAN"));
        QCOMPARE(window.LanguageLabel->text(), LanguageText("STRING_YUYAN_XUANZE"));
        QCOMPARE(
            window.SetCurrentWorkPathButton->text(), LanguageText("STRING_SHEWEI_DANGQIAN_MULU"));
        QCOMPARE(window.AddWorkPathButton->text(), LanguageText("STRING_TIANJIA_GONGZUO_MULU"));
    }

    void languageList_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("current");
        // The code is the index in the list: 13 is the last of its 14 entries.
        QTest::newRow("13") << "13" << 13;
        QTest::newRow("7") << "7" << 7;
        // From here on the codes name no entry, being empty, not a number or out of range, and the
        // first entry is shown.
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("abc") << "abc" << 0;
        QTest::newRow("99") << "99" << 0;
        QTest::newRow("-2") << "-2" << 0;
        // Far too long for an int, so the conversion must fail cleanly and not wrap round to some
        // index.
        QTest::newRow("10,000 digits") << QString(10000, '9') << 0;
    }
    // The list shows the code's entry and building it switches nothing.
    void languageList()
    {
        QFETCH(QString, code);
        QFETCH(int, current);
        ScopedProgramFolder folder;
        ScriptedPrompts prompts;
        // Set before the window, which picks the current entry while it is built.
        LanguageCode = code;
        Folivant window;
        QCOMPARE(window.LanguageCombo->currentIndex(), current);
        // Even an unusable code stays as it was: choosing the entry during the build must not act
        // like a choice by the user, which would change the code, write Language.ini or ask
        // something.
        QCOMPARE(LanguageCode, code);
        QVERIFY(!QFile::exists(folder.file("Language.ini")));
        QCOMPARE(prompts.asked.size(), 0);
        // The names are the same whatever the current language. The Arabic one is spelled with
        // escapes because it starts with a space and holds two invisible characters, U+200E and
        // U+200B, that must match too.
        QCOMPARE(entries(window.LanguageCombo),
            QStringList({ "中文", "English(英文)",
                QString::fromUtf8(" \u0627\u0644\u0644\u063A\u0629 "
                                  "\u0627\u0644\u0639\u0631\u0628\u064A\u0629\u200E\u200B. "
                                  "(阿拉伯)"),
                "Deutsch(德语)", "にほんご(日语)", "Ελλάδα(希腊)", "Rzeczpospolita Polska(波兰)",
                "Русский язык(俄语)", "la langue française(法文)", "한국어(韩语)",
                "República Portuguesa(葡萄牙)", "España(西班牙)", "Sverige(瑞典)",
                "繁體中文(台湾)" }));
    }

    // The flags come from the program folder, whatever folder the program was started in.
    void flagsFromAnotherWorkingFolder()
    {
        const QString previous = QDir::currentPath();
        // A flag path relative to the working folder would find nothing here.
        QVERIFY(QDir::setCurrent(workRoot.path()));
        ScriptedPrompts prompts;
        Folivant window;
        // Set back before any check, since a failing check leaves the function and later tests
        // would run in the wrong folder.
        QDir::setCurrent(previous);
        if (!QFile::exists(ProgramFolder() + "/pic_country/zhongguo.jpg"))
            QSKIP("the flags are not laid in the program folder");
        // An icon made from a file that cannot be read still exists but gives a null pixmap, so
        // the pixmap is tested.
        for (int i = 0; i < window.LanguageCombo->count(); ++i)
            QVERIFY2(!window.LanguageCombo->itemIcon(i).pixmap(16, 16).isNull(),
                qPrintable(window.LanguageCombo->itemText(i)));
    }

    // Added folders join the list's end under consecutive value names, the same one twice too;
    // the current entry and the work root stay; a cancelled chooser changes nothing.
    void addingFolders()
    {
        ScriptedPrompts prompts;
        Folivant window;
        const QString added = workRoot.filePath("other");
        // Answers are used up in order, one for each click; the null string is the cancelled
        // chooser.
        prompts.answerFile(added);
        prompts.answerFile(added);
        prompts.answerFile(QString());
        window.AddWorkPathButton->click();
        window.AddWorkPathButton->click();
        window.AddWorkPathButton->click();
        QCOMPARE(entries(window.WorkPathCombo), QStringList({ added, added }));
        QCOMPARE(window.WorkPaths.size(), 2);
        // Value names count from 1, so the entry at index i is "workpath" followed by i + 1.
        QCOMPARE(window.WorkPaths[0].valueName, QString("workpath1"));
        QCOMPARE(window.WorkPaths[1].valueName, QString("workpath2"));
        QCOMPARE(window.WorkPaths[1].path, added);
        // The first entry becomes current when it joins the empty list; the second must not take
        // its place.
        QCOMPARE(window.WorkPathCombo->currentIndex(), 0);
        QCOMPARE(window.BasicFolderPath, workRoot.path());
        // The cancelled chooser was opened as well, so it counts.
        QCOMPARE(prompts.count(Prompts::Kind::Folder), 3);
    }

    // The selected folder becomes the work root and the tree shows it; the work root itself, or
    // no selection at all, changes nothing.
    void settingTheWorkRoot()
    {
        ScriptedPrompts prompts;
        Folivant window;
        ClassifyWidget* tree = window.FolderPanel->ToolWidget->Tree;
        // The signal stands for a change of the tree's folder: a count of 0 shows that a click did
        // nothing.
        QSignalSpy rebuilt(window.FolderPanel, &ClassifyView::CurFolderChangedSignal);

        window.SetCurrentWorkPathButton->click(); // an empty list: no folder
        QCOMPARE(window.BasicFolderPath, workRoot.path());
        QCOMPARE(rebuilt.count(), 0);

        prompts.answerFile(workRoot.path());
        prompts.answerFile(workRoot.filePath("other"));
        window.AddWorkPathButton->click();
        window.AddWorkPathButton->click();
        // Entry 0, the work root, became current when it was added, so this click asks for the
        // root already in use.
        window.SetCurrentWorkPathButton->click(); // the work root itself
        QCOMPARE(rebuilt.count(), 0);

        window.WorkPathCombo->setCurrentIndex(1);
        window.SetCurrentWorkPathButton->click();
        QCOMPARE(window.BasicFolderPath, workRoot.filePath("other"));
        // The window and the tree each keep the root, and both have to change.
        QCOMPARE(tree->BasicFolder, workRoot.filePath("other"));
        // How often the signal comes during one change is left open.
        QVERIFY(rebuilt.count() >= 1);
        QVERIFY(window.ParamDialog->isHidden());
    }

    // Built with work paths, the list shows them with the last one equal to the work root current,
    // else the first.
    void workPathListAtBuild()
    {
        ScriptedPrompts prompts;
        Folivant window;
        // The work root stands at index 1 and again at index 3, which tells the last match from
        // the first.
        window.WorkPaths = { { "/a", "workpath1" }, { workRoot.path(), "workpath2" },
            { "/b", "workpath3" }, { workRoot.path(), "workpath4" } };
        // The constructor has already built the dialog from an empty list, so it is built again to
        // take in the new paths.
        window.CreateParamDialog();
        QCOMPARE(entries(window.WorkPathCombo),
            QStringList({ "/a", workRoot.path(), "/b", workRoot.path() }));
        QCOMPARE(window.WorkPathCombo->currentIndex(), 3);
        window.WorkPaths = { { "/a", "workpath1" } };
        window.CreateParamDialog();
        QCOMPARE(window.WorkPathCombo->currentIndex(), 0);
    }

    // At the end the list and the work root go into the registry; a missing key is made; values
    // the list does not name stay.
    void storingWorkPaths()
    {
        // The list below uses just workpath1 and workpath2, so this value must outlive the
        // writing.
        QVERIFY(Registry::SetString(kKey, "workpath5", "/kept"));
        {
            // The block ends the window's life, and with it the storing, before the values are
            // read.
            ScriptedPrompts prompts;
            Folivant window;
            // The path has a space and characters outside ASCII, and stands in the list twice: it
            // must come back unchanged under both names.
            window.WorkPaths = { { "/a b/扫描", "workpath1" }, { "/a b/扫描", "workpath2" } };
        }
        QCOMPARE(Registry::GetString(kKey, "workpath1"), QString("/a b/扫描"));
        QCOMPARE(Registry::GetString(kKey, "workpath2"), QString("/a b/扫描"));
        QCOMPARE(Registry::GetString(kKey, "curworkpath"), workRoot.path());
        QCOMPARE(Registry::GetString(kKey, "workpath5"), QString("/kept"));

        // With the file gone the key is missing, so the window has to make it.
        QFile::remove(registry.filePath("registry.ini"));
        {
            ScriptedPrompts prompts;
            Folivant window;
        }
        QCOMPARE(Registry::GetString(kKey, "curworkpath"), workRoot.path());
        // "none" is the fallback for a missing value: an empty list stores no workpath1.
        QCOMPARE(Registry::GetString(kKey, "workpath1", "none"), QString("none"));
    }

    void readingWorkPaths_data()
    {
        QTest::addColumn<QStringList>("values"); // name=value
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("root"); // "default": WritableFolder()/WorkPath
        // Reading stops at the missing workpath2, so /three is not listed, yet it is still taken
        // as the work root.
        QTest::newRow("a gap ends the list")
            << QStringList { "workpath1=/one", "workpath3=/three", "curworkpath=/three" }
            << QStringList { "/one" } << "/three";
        QTest::newRow("no work root: the first path")
            << QStringList { "workpath1=/one", "workpath2=/two" } << QStringList { "/one", "/two" }
            << "/one";
        QTest::newRow("no key") << QStringList {} << QStringList { "default" } << "default";
        QTest::newRow("an empty work root counts as missing")
            << QStringList { "workpath1=/one", "curworkpath=" } << QStringList { "/one" } << "/one";
        // Without any workpath value the stored work root /root is not used either; both the list
        // and the root fall back to the default.
        QTest::newRow("no work paths: the default one")
            << QStringList { "curworkpath=/root" } << QStringList { "default" } << "default";
    }
    void readingWorkPaths()
    {
        QFETCH(QStringList, values);
        QFETCH(QStringList, paths);
        QFETCH(QString, root);
        // The name is what stands before the first "=" and the value is all the rest, so
        // "curworkpath=" stores an empty value.
        for (const QString& v : values)
            QVERIFY(Registry::SetString(kKey, v.section('=', 0, 0), v.section('=', 1)));
        // This path depends on the machine, so the rows say "default" and the results are turned
        // into that word before comparing.
        const QString defaultRoot = WritableFolder() + "/WorkPath";
        ScriptedPrompts prompts;
        Folivant window;
        // Called directly, since the windows in the other tests start with an empty list and
        // StartPath as their root.
        window.LoadWorkPaths();
        QStringList read;
        for (int i = 0; i < window.WorkPaths.size(); ++i) {
            read << (window.WorkPaths[i].path == defaultRoot ? "default"
                                                             : window.WorkPaths[i].path);
            QCOMPARE(window.WorkPaths[i].valueName, QString("workpath%1").arg(i + 1));
        }
        QCOMPARE(read, paths);
        QCOMPARE(
            window.BasicFolderPath == defaultRoot ? QString("default") : window.BasicFolderPath,
            root);
        // The window stores BasicFolderPath when it is destroyed, so it is given the scratch
        // folder again in place of a path like /three.
        window.BasicFolderPath = workRoot.path();
    }
};

QTEST_MAIN(TestParamDialog)
#include "tst_paramdialog.moc"
