/*
 * Drives the small common dialogs as a user would and checks their results, texts, focus and size.
 * Where a result counts, runWith runs the dialog's own event loop, clicks or types from inside it
 * and returns what exec gives: 0 for refused, 1 for OK, 2 for Modify. The tests of repeated
 * showing and of the wait window do without exec. The language has to be loaded first, because the
 * expected labels come from LanguageText.
 */
#include "AskInfoDlg.h"
#include "AskInfoDlg2.h"
#include "FilePropertyDlg.h"
#include "FolderNameDlg.h"
#include "InfoDlg.h"
#include "Language.h"
#include "ScriptedPrompts.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

// Runs the dialog's own event loop and acts inside it, as the user would.
static int runWith(QDialog& dialog, const std::function<void()>& act)
{
    // The timer fires once exec has started its loop. act has to end the dialog, or exec does not
    // return; with the dialog as context the call is dropped if the dialog is gone.
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

class TestCommonDialogs : public QObject {
    Q_OBJECT
private slots:
    // A failure here ends the run before the other tests, whose expected texts need the language.
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    // The name dialogs are kept: shown again after OK was clicked, each takes the next name typed,
    // over the one it shows, and not its button.
    void nameDialogShownAgainTakesTheNameTyped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder name") << "folder";
        QTest::newRow("file name") << "file";
    }
    void nameDialogShownAgainTakesTheNameTyped()
    {
        QFETCH(QString, kind);
        // Owns the dialog; name and ok point into it and are valid only as long as it lives.
        std::unique_ptr<QDialog> dialog;
        QLineEdit* name = nullptr;
        QPushButton* ok = nullptr;
        if (kind == "folder") {
            auto* folder = new FolderNameDlg(QStringLiteral("Name"));
            dialog.reset(folder);
            name = folder->NameEdit;
            ok = folder->OKButton;
        } else {
            auto* file = new FilePropertyDlg;
            dialog.reset(file);
            name = file->NameEdit;
            ok = file->OkButton;
        }
        // OK needs a name to close the dialog: the folder dialog stays open with an empty one.
        name->setText(QStringLiteral("seite"));
        for (int shown = 0; shown < 2; ++shown) {
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            dialog->activateWindow();
            // Focus and selection come with the window's activation, some time after show, so both
            // are waited for. In the second round OK has been clicked before, and the focus must
            // be back in the name.
            QTRY_COMPARE(QApplication::focusWidget(), name);
            QTRY_COMPARE(name->selectedText(), name->text());
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->activateWindow();
        QTRY_COMPARE(QApplication::focusWidget(), name);
        QTRY_VERIFY(name->hasSelectedText());
        // The whole old name is selected, so typing replaces it: zelle, not seitezelle.
        QTest::keyClicks(name, QStringLiteral("zelle"));
        QCOMPARE(name->text(), QStringLiteral("zelle"));
    }

    void askInfoDlg_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        // Only OK gives 1; closing and Escape count as Cancel.
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
        QTest::newRow("title-bar close") << "close" << 0;
        QTest::newRow("Escape") << "escape" << 0;
    }
    void askInfoDlg()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        AskInfoDlg dialog("Delete?");
        QCOMPARE(dialog.windowTitle(), LanguageText("STRING_TISHI"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.OKButton->text(), LanguageText("STRING_QUEDIGN"));
        QCOMPARE(runWith(dialog,
                     [&] {
                         if (action == "ok")
                             dialog.OKButton->click();
                         else if (action == "cancel")
                             dialog.CancelButton->click();
                         else if (action == "close")
                             dialog.close();
                         else
                             QTest::keyClick(&dialog, Qt::Key_Escape);
                     }),
            result);
    }

    void askInfoDlg2_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << "ok" << 1;
        QTest::newRow("Cancel") << "cancel" << 0;
        // The third answer has a result of its own, so a caller cannot read the result as yes or
        // no: 2 is not OK.
        QTest::newRow("Modify") << "modify" << 2;
        QTest::newRow("title-bar close") << "close" << 0;
    }
    void askInfoDlg2()
    {
        QFETCH(QString, action);
        QFETCH(int, result);
        AskInfoDlg2 dialog("Overwrite?");
        QCOMPARE(dialog.ModifyButton->text(), LanguageText("STRING_XIUGAI"));
        QCOMPARE(runWith(dialog,
                     [&] {
                         if (action == "ok")
                             dialog.OKButton->click();
                         else if (action == "cancel")
                             dialog.CancelButton->click();
                         else if (action == "modify")
                             dialog.ModifyButton->click();
                         else
                             dialog.close();
                     }),
            result);
        QVERIFY(!dialog.isVisible());
    }

    void folderNameDlg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("boxes");
        QTest::newRow("a name") << "Scans" << 1 << 0;
        QTest::newRow("blanks are a name") << "   " << 1 << 0;
        QTest::newRow("empty: box, stays open, then NO") << "" << 0 << 1;
    }
    void folderNameDlg()
    {
        QFETCH(QString, name);
        QFETCH(int, result);
        QFETCH(int, boxes);
        // Its asked list holds the message boxes put up, one for the empty name and none for the
        // others.
        ScriptedPrompts prompts;
        QWidget owner;
        FolderNameDlg dialog("New folder", &owner);
        QCOMPARE(dialog.NameLabel->text(), LanguageText("STRING_MINGCHENG"));
        dialog.NameEdit->setText(name);
        bool stayedOpen = false;
        QCOMPARE(runWith(dialog,
                     [&] {
                         dialog.OKButton->click();
                         // Read straight after the click: an accepted name has hidden the dialog,
                         // an empty one has not, and then NO must end the loop.
                         stayedOpen = dialog.isVisible();
                         if (stayedOpen)
                             dialog.NOButton->click();
                     }),
            result);
        QCOMPARE(stayedOpen, boxes > 0);
        QCOMPARE(prompts.asked.size(), boxes);
        if (boxes) {
            QCOMPARE(prompts.asked.first().title, LanguageText("STRING_CUOWU"));
            QCOMPARE(prompts.asked.first().text, LanguageText("STRIGN_WENJIANMING_BUNENG_WEIKONG"));
        }
        // The name stays as typed, three blanks included.
        QCOMPARE(dialog.NameEdit->text(), name);
    }

    void waitWindowCannotBeClosedAndBlocks()
    {
        InfoDlg wait("Working");
        QCOMPARE(wait.size(), QSize(200, 70));
        QCOMPARE(wait.windowModality(), Qt::ApplicationModal);
        // Without CustomizeWindowHint Qt adds the usual title-bar buttons, so a window without a
        // close button needs both flags right.
        QVERIFY(!(wait.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(wait.windowFlags() & Qt::CustomizeWindowHint);
        // Both labels are centred in the width of 200: 20 + 160 + 20 and 30 + 140 + 30.
        QCOMPARE(wait.TextLabel->geometry(), QRect(20, 0, 160, 35));
        QCOMPARE(wait.PictureLabel->geometry(), QRect(30, 42, 140, 21));
        QCOMPARE(wait.TextLabel->text(), QString("Working"));
    }

    void waitWindowCountAndCancel()
    {
        InfoDlg wait("Printing");
        // Both pointers are null until SetCount or SetCancelButton first makes the widget.
        QVERIFY(!wait.CountBar);
        QVERIFY(!wait.CancelButton);

        wait.SetCount(3, 20);
        QCOMPARE(wait.CountBar->value(), 3);
        QCOMPARE(wait.CountBar->maximum(), 20);
        QCOMPARE(wait.CountBar->text(), QString("3 / 20"));
        wait.SetCancelButton(true);
        QCOMPARE(wait.CancelButton->text(), LanguageText("STRING_QUXIAO"));
        // The two extras add to the plain height: 70 + 26 + 32 = 128.
        QCOMPARE(wait.height(), 70 + 26 + 32);
        // The original picture and text stay where they were.
        QCOMPARE(wait.PictureLabel->geometry(), QRect(30, 42, 140, 21));

        QSignalSpy cancelled(&wait, &InfoDlg::cancelRequested);
        QVERIFY(!wait.IsCancelled());
        wait.CancelButton->click();
        QVERIFY(wait.IsCancelled());
        QCOMPARE(cancelled.count(), 1);
        QVERIFY(!wait.CancelButton->isEnabled()); // one cancel per job

        // The next job starts uncancelled; without extras the window is its plain size again.
        wait.SetCancelButton(true);
        // Calling SetCancelButton(true) again clears the cancel of the job before, though the
        // button is already there.
        QVERIFY(!wait.IsCancelled());
        wait.SetCancelButton(false);
        wait.SetCount(0, 0);
        QCOMPARE(wait.size(), QSize(200, 70));
    }

    // The animation runs only while the window is shown: a hidden wait window must not wake the
    // idle program up ten times a second.
    void waitAnimationPlaysOnlyWhileShown()
    {
        InfoDlg wait("Working");
        QVERIFY(wait.Movie->isValid());
        QCOMPARE(wait.Movie->state(), QMovie::NotRunning);
        wait.show();
        // Compared without waiting: show itself starts the animation. Its frames need the event
        // loop, so the next check waits.
        QCOMPARE(wait.Movie->state(), QMovie::Running);
        QTRY_VERIFY(wait.Movie->currentFrameNumber() > 0);
        QVERIFY(!wait.PictureLabel->movie()->currentPixmap().isNull());
        wait.hide();
        QCOMPARE(wait.Movie->state(), QMovie::NotRunning);
        // At about ten frames a second, 300 ms would move a running animation on by some three
        // frames.
        const int frame = wait.Movie->currentFrameNumber();
        QTest::qWait(300);
        QCOMPARE(wait.Movie->currentFrameNumber(), frame);
        wait.show();
        QCOMPARE(wait.Movie->state(), QMovie::Running);
    }
};

QTEST_MAIN(TestCommonDialogs)
#include "tst_commondialogs.moc"
