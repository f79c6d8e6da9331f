// The file list's context-menu commands, in the main window, with the editor beside them.
#include "AnnotationLayerWidget.h"
#include "AskInfoDlg.h"
#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "FolderNameDlg.h"
#include "Folivant.h"
#include "Language.h"
#include "ListTestUtil.h"
#include "PicDataItem.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QtTest>

namespace {

QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// A string as a side file stores it: its byte count, then UTF-16 big-endian.
QByteArray stored(const QString& s)
{
    QByteArray out;
    QDataStream stream(&out, QIODevice::WriteOnly);
    stream << quint32(s.size() * 2);
    for (QChar c : s)
        stream << quint16(c.unicode());
    return out;
}

} // namespace

class TestListCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<Folivant> window;

    QString p(const QString& rel) const { return dir->filePath("work/" + rel); }
    CVxListView* list() const { return window->FileListPanel->FirstList; }
    int index(const QString& name) const
    {
        for (int i = 0; i < list()->Count(); ++i)
            if (list()->Items[i].FileName == name)
                return i;
        return -1;
    }
    // A right click on the entry, answering the menu with the action (or a script).
    void command(const QString& name, const QString& actionKey)
    {
        prompts->answerMenu(LanguageText(actionKey));
        const int i = index(name);
        QVERIFY2(i >= 0, qPrintable(name));
        Click(list(), list()->ItemRect(i).center(), Qt::NoModifier, Qt::RightButton);
    }
    void picture(const QString& rel, Qt::GlobalColor colour = Qt::red)
    {
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(colour);
        QVERIFY(QDir().mkpath(QFileInfo(p(rel)).path()));
        QVERIFY(image.save(p(rel)));
    }

private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(p("f")));
        StartPath = p("").chopped(1);
        prompts = std::make_unique<ScriptedPrompts>();
        window = std::make_unique<Folivant>();
        window->resize(1000, 800);
        window->show();
    }

    void cleanup()
    {
        window.reset();
        MainWindowPtr = nullptr;
        prompts.reset();
    }

    void renameOfTheShownPictureKeepsItsEdits()
    {
        picture("f/a.jpg");
        picture("f/c.jpg");
        list()->SetFileFolder(p("f"));
        const int a = index("a.jpg");
        Click(list(), list()->ItemRect(a).center());
        QCOMPARE(window->CentralView->GetCurItemPath(), p("f/a.jpg"));
        window->CentralView->DoGray(true);
        prompts->answerDialog([](QDialog* d) {
            auto* dlg = static_cast<FolderNameDlg*>(d);
            return dlg->NameEdit->text() == "a" ? (dlg->NameEdit->setText("b"), 1) : 0;
        });
        list()->renameSlot(); // a right click would offer to save the edits first
        QVERIFY(QFile::exists(p("f/b.jpg")));
        QVERIFY(!QFile::exists(p("f/a.jpg")));
        QCOMPARE(list()->Items[a].FileName, QString("b.jpg"));
        QCOMPARE(list()->GetCurItemPath(), p("f/b.jpg"));
        QCOMPARE(window->CentralView->GetCurItemPath(), p("f/b.jpg"));
        QVERIFY(window->CentralView->Editor()->IsGrayOn());

        // Onto an existing name: the message, nothing changed.
        prompts->answerDialog([](QDialog* d) {
            static_cast<FolderNameDlg*>(d)->NameEdit->setText("c");
            return 1;
        });
        command("b.jpg", "STRING_CHONGMINGMING");
        QVERIFY(prompts->hasText(LanguageText("STRING_CHOGNMINGMING_SHIBAI")));
        QVERIFY(QFile::exists(p("f/b.jpg")));
        QCOMPARE(list()->Items[a].FileName, QString("b.jpg"));
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        for (const char* c : { "rename", "set properties" })
            for (const auto& n : RefusedNames())
                QTest::addRow("%s, %s", c, n.first) << c << n.second;
    }
    void refusedNames()
    {
        QFETCH(QString, command);
        QFETCH(QString, name);
        const QString side = p("f/a.zelvodata");
        picture("f/a.jpg");
        QVERIFY(WritePicDataItemFile(side, PicDataItem(side, "a.jpg", "JPG", 1, {})));
        const QByteArray sideBefore = ReadFile(side);
        list()->SetFileFolder(p("f"));
        if (command == "rename") {
            prompts->answerDialog([&](QDialog* d) {
                static_cast<FolderNameDlg*>(d)->NameEdit->setText(name);
                return 1;
            });
            this->command("a.jpg", "STRING_CHONGMINGMING");
        } else {
            list()->AddFile(side, "a.jpg");
            prompts->answerDialog([&](QDialog* d) {
                static_cast<FilePropertyDlg*>(d)->NameEdit->setText(name);
                return 1;
            });
            list()->setFilePropertySlot();
        }
        QCOMPARE(
            prompts->count(Prompts::Kind::Information) + prompts->count(Prompts::Kind::Warning), 1);
        QCOMPARE(QDir(p("f")).entryList(QDir::Files), QStringList({ "a.jpg", "a.zelvodata" }));
        QCOMPARE(ReadFile(side), sideBefore);
    }

    // The second file is gone already; its entry goes like the others. The shown picture's
    // edits are offered for saving before the next picture is shown, under a new name only: its
    // own file, deleted, does not come back.
    void deleteOfThreeWithTheSecondVanished()
    {
        for (const char* n : { "1.jpg", "2.jpg", "3.jpg", "4.jpg" })
            picture(QString("f/") + n);
        list()->SetFileFolder(p("f"));
        const QString shown = window->CentralView->GetCurItemPath();
        QCOMPARE(shown, list()->Items[0].FullPath);
        window->CentralView->DoGray(true); // an edit of the shown picture
        const QString kept = list()->Items[3].FileName;
        for (int i = 0; i < 4; ++i)
            list()->SetSelected(i, i < 3);
        QVERIFY(QFile::remove(list()->Items[1].FullPath));
        prompts->answerDialog(1);
        prompts->answer(QMessageBox::No);
        list()->deleteFileSlot(); // a right click would offer to save the edits first
        QCOMPARE(QDir(p("f")).entryList(QDir::Files), QStringList { kept });
        QCOMPARE(list()->Count(), 1);
        QCOMPARE(prompts->count(Prompts::Kind::Information), 0);
        QCOMPARE(prompts->count(Prompts::Kind::Question), 1);
        QVERIFY(!QFile::exists(shown));
        QCOMPARE(window->CentralView->GetCurItemPath(), p("f/" + kept));
        QVERIFY(list()->Items[0].Selected);
    }

    // The shown picture's file removed by another program while the user draws on it: the
    // drawing is offered for saving under a name the user gives (the save dialog, in the current
    // folder), never over the old name, which would bring back a file someone removed.
    void drawingOnAPictureWhoseFileWentIsOfferedANewName_data()
    {
        QTest::addColumn<bool>("byCtrlS"); // saved with Save; else another picture is clicked
        QTest::addColumn<int>("answer"); // to the question whether to save
        QTest::addColumn<bool>("named"); // a name given in the save dialog
        QTest::newRow("another picture clicked, saved") << false << int(QMessageBox::Yes) << true;
        QTest::newRow("another picture clicked, not saved")
            << false << int(QMessageBox::No) << false;
        QTest::newRow("another picture clicked, save dialog cancelled")
            << false << int(QMessageBox::Yes) << false;
        QTest::newRow("Save") << true << 0 << true;
    }
    void drawingOnAPictureWhoseFileWentIsOfferedANewName()
    {
        QFETCH(bool, byCtrlS);
        QFETCH(int, answer);
        QFETCH(bool, named);
        QImage page(400, 300, QImage::Format_RGB32);
        page.fill(Qt::white);
        QVERIFY(page.save(p("f/a.jpg")));
        picture("f/b.jpg", Qt::green);
        QVERIFY(MakeListFile(p("f/b.jpg"), 1000, ReadFile(p("f/b.jpg"))));
        CurFolderPath = p("f");
        list()->SetFileFolder(p("f"));
        QCOMPARE(window->CentralView->GetCurItemPath(), p("f/a.jpg"));
        QPixmap mark(10, 10);
        mark.fill(Qt::blue);
        window->CentralView->Editor()->Layer()->InsertPicture(mark);
        QVERIFY(QFile::remove(p("f/a.jpg")));

        if (answer != 0)
            prompts->answer(QMessageBox::StandardButton(answer));
        const QString elsewhere = p("f/kept.jpg");
        prompts->answerFile(named ? elsewhere : QString());
        if (byCtrlS)
            window->SaveAction->trigger();
        else
            Click(list(), list()->ItemRect(index("b.jpg")).center());
        QCOMPARE(prompts->count(Prompts::Kind::Question), answer != 0 ? 1 : 0);
        QCOMPARE(prompts->count(Prompts::Kind::SaveFile), answer == QMessageBox::No ? 0 : 1);
        if (answer != QMessageBox::No)
            QCOMPARE(prompts->asked.value(answer != 0 ? 1 : 0).dir, p("f/a.jpg"));
        QVERIFY(!QFile::exists(p("f/a.jpg")));
        QCOMPARE(QFileInfo::exists(elsewhere), named);
        if (named) {
            const QImage saved(elsewhere);
            QCOMPARE(saved.size(), page.size());
            int blue = 0; // the drawing in it
            for (int y = 0; y < saved.height(); ++y)
                for (int x = 0; x < saved.width(); ++x)
                    blue += saved.pixelColor(x, y).blue() > 200 ? 1 : 0;
            QVERIFY(blue > 10);
        }
        // A cancelled save keeps the drawing, and the picture in the view; otherwise a click
        // shows the clicked picture.
        const bool kept = answer == QMessageBox::Yes && !named;
        QCOMPARE(window->CentralView->Editor()->Layer()->HasShapes(), kept);
        if (!byCtrlS)
            QCOMPARE(window->CentralView->GetCurItemPath(), kept ? p("f/a.jpg") : p("f/b.jpg"));
    }

    // After a delete the list selects the entry that took the place of the last one removed; the
    // editor shows that entry, or nothing when the list is empty, never another picture.
    void afterADeleteTheSelectedPictureIsShown_data()
    {
        QTest::addColumn<QStringList>("chosen"); // of 1.jpg (newest, first) to 5.jpg
        QTest::addColumn<QString>("shown"); // empty: nothing
        QTest::newRow("one in the middle") << QStringList { "3.jpg" } << "4.jpg";
        QTest::newRow("two apart") << QStringList { "2.jpg", "4.jpg" } << "5.jpg";
        QTest::newRow("the first") << QStringList { "1.jpg" } << "2.jpg";
        QTest::newRow("the last two") << QStringList { "4.jpg", "5.jpg" } << "3.jpg";
        QTest::newRow("all") << QStringList { "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg" } << "";
    }
    void afterADeleteTheSelectedPictureIsShown()
    {
        QFETCH(QStringList, chosen);
        QFETCH(QString, shown);
        qint64 time = 5000;
        for (const char* n : { "1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg" }) {
            picture(QString("f/") + n);
            QVERIFY(MakeListFile(p(QString("f/") + n), time--, ReadFile(p(QString("f/") + n))));
        }
        list()->SetFileFolder(p("f"));
        QCOMPARE(list()->Items[0].FileName, QString("1.jpg"));
        // As a user does it: a click on the first, Ctrl+clicks on the others, a right click on
        // the last of them and Delete from its menu.
        Click(list(), list()->ItemRect(index(chosen[0])).center());
        for (int k = 1; k < chosen.size(); ++k)
            Click(list(), list()->ItemRect(index(chosen[k])).center(), Qt::ControlModifier);
        QCOMPARE(list()->SelectedCount(), chosen.size());
        prompts->answerDialog(1);
        command(chosen.last(), "STRING_SHANCHU");
        QCOMPARE(list()->Count(), 5 - chosen.size());

        QStringList selected;
        for (const PixListItem& entry : std::as_const(list()->Items))
            if (entry.Selected)
                selected << entry.FileName;
        QCOMPARE(selected, shown.isEmpty() ? QStringList() : QStringList { shown });
        QCOMPARE(
            window->CentralView->GetCurItemPath(), shown.isEmpty() ? QString() : p("f/" + shown));
        QCOMPARE(list()->GetCurItemPath(), window->CentralView->GetCurItemPath());
    }

    void deleteTakesThePagedPictureAndItsEntry()
    {
        picture("f/a.jpg");
        picture("f/b.jpg");
        QVERIFY(WriteFile(p("f/a.tif"), "pages"));
        list()->SetFileFolder(p("f"));
        QCOMPARE(list()->Count(), 3);
        for (int i = 0; i < list()->Count(); ++i)
            list()->SetSelected(i, list()->Items[i].FileName == "a.jpg");
        QString question;
        prompts->answerDialog([&](QDialog* d) {
            question = static_cast<AskInfoDlg*>(d)->TextLabel->text();
            return 1;
        });
        command("a.jpg", "STRING_SHANCHU");
        QVERIFY(question.contains("a.tif"));
        QCOMPARE(QDir(p("f")).entryList(QDir::Files), QStringList { "b.jpg" });
        QCOMPARE(list()->Count(), 1);
        QCOMPARE(list()->Items[0].FileName, QString("b.jpg"));
    }

    void setPropertiesWritesTheRecord()
    {
        picture("f/p.jpg");
        const QString side = p("f/p.zelvodata");
        QVERIFY(WritePicDataItemFile(side, PicDataItem(side, "p.jpg", "JPG", 1, {})));
        list()->SetFileFolder(p("f"));
        list()->AddFile(side, "p.jpg");
        prompts->answerDialog([](QDialog* d) {
            auto* dlg = static_cast<FilePropertyDlg*>(d);
            if (dlg->NameEdit->text() != "p" || !dlg->NotConqueredRadio->isChecked())
                return 0;
            dlg->WrongCheck->setChecked(true);
            dlg->ConqueredRadio->setChecked(true);
            dlg->NameEdit->setText("q");
            return 1;
        });
        list()->setFilePropertySlot();
        const QString newSide = p("f/q.zelvodata");
        QCOMPARE(ReadFile(newSide),
            stored(newSide) + hex("00000001") + stored("JPG") + stored("q.jpg")
                + hex("0001000100"));
        QVERIFY(!QFile::exists(side));
        QVERIFY(!QFile::exists(p("f/p.jpg")));
        QVERIFY(QFile::exists(p("f/q.jpg")));
        QCOMPARE(list()->Items[0].FullPath, newSide);
        QCOMPARE(list()->Items[0].FileName, QString("q.jpg"));
        QCOMPARE(list()->GetCurItemPath(), newSide);
    }

    // A listing deletes the records of the old entries; a command that held one does nothing.
    void setPropertiesAfterAReloadUnderItsMenu_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("reload while the menu is open") << false;
        QTest::newRow("reload while the dialog is open") << true;
    }
    void setPropertiesAfterAReloadUnderItsMenu()
    {
        QFETCH(bool, inDialog);
        picture("f/p.jpg");
        const QString side = p("f/p.zelvodata");
        QVERIFY(WritePicDataItemFile(side, PicDataItem(side, "p.jpg", "JPG", 1, {})));
        const QByteArray before = ReadFile(side);
        list()->SetFileFolder(p("f"));
        list()->AddFile(side, "p.jpg");
        prompts->answerMenu([&](QMenu*) -> QAction* {
            if (!inDialog)
                list()->SetFileFolder(p("f"));
            return list()->SetPropertyAction;
        });
        prompts->answerDialog([&](QDialog* d) {
            if (inDialog)
                list()->SetFileFolder(p("f"));
            static_cast<FilePropertyDlg*>(d)->NameEdit->setText("q");
            return 1;
        });
        Click(list(), list()->ItemRect(0).center(), Qt::NoModifier, Qt::RightButton);
        QCOMPARE(ReadFile(side), before);
        QVERIFY(QFile::exists(p("f/p.jpg")));
        QVERIFY(!QFile::exists(p("f/q.jpg")));
        QCOMPARE(prompts->count(Prompts::Kind::Dialog), inDialog ? 1 : 0);
    }

    void exportKeepsExistingFilesAndTakesEntriesFromTheirOwnFolder()
    {
        picture("f/a.jpg", Qt::red);
        picture("f/b.jpg", Qt::red);
        picture("elsewhere/x.jpg", Qt::blue);
        QVERIFY(QDir().mkpath(p("out")));
        QVERIFY(WriteFile(p("out/a.jpg"), "mine"));
        list()->SetFileFolder(p("f"));
        list()->AddFile(p("elsewhere/x.jpg"), "x.jpg");
        list()->SetAllSelected(true);
        prompts->answerFile(p("out"));
        command("x.jpg", "STRING_DAOCHU_TUPIAN");
        QCOMPARE(prompts->asked[1].options,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        QCOMPARE(QDir(p("out")).entryList(QDir::Files), QStringList({ "a.jpg", "b.jpg", "x.jpg" }));
        QCOMPARE(ReadFile(p("out/a.jpg")), QByteArray("mine"));
        QCOMPARE(ReadFile(p("out/x.jpg")), ReadFile(p("elsewhere/x.jpg")));
        // The message names the file that was not copied.
        QVERIFY(
            prompts->hasText(LanguageText("STRING_YOU_WENJIAN_WEI_NENG_FUZHI").arg(1) + "\na.jpg"));

        // Export pages: the paged pictures beside each entry's own picture.
        QVERIFY(WriteFile(p("elsewhere/x.tif"), "pages"));
        prompts->answerFile(p("out"));
        list()->outPutPrintPixSlot();
        QVERIFY(QFile::exists(p("out/x.tif")));
    }
};

QTEST_MAIN(TestListCommands)
#include "tst_listcommands.moc"
