#include "ScriptedPrompts.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QtTest>

class TestPrompts : public QObject {
    Q_OBJECT
private slots:
    void scriptedAnswersAreRecorded()
    {
        ScriptedPrompts prompts;
        // One answer serves one prompt: the first question gets No, and the second, with the queue
        // empty, gets the default Yes. A dialog without an answer is rejected.
        prompts.answer(QMessageBox::No);
        QCOMPARE(Prompts::question(nullptr, "t", "q?"), QMessageBox::No);
        QCOMPARE(Prompts::question(nullptr, "t", "q2?"), QMessageBox::Yes);
        QCOMPARE(Prompts::information(nullptr, "i", "text"), QMessageBox::Ok);
        QDialog d;
        QCOMPARE(Prompts::exec(&d), int(QDialog::Rejected));
        prompts.answerDialog(2);
        QCOMPARE(Prompts::exec(&d), 2);
        prompts.answerFile("/tmp/x.pdf");
        QCOMPARE(Prompts::getSaveFileName(nullptr), QString("/tmp/x.pdf"));
        QCOMPARE(prompts.count(Prompts::Kind::Question), 2);
        QVERIFY(prompts.hasText("text"));
    }

    // File dialogs and menus run modal loops too: whatever waits for prompts waits for them.
    void fileDialogsAndMenusCountAsOpenPrompts()
    {
        ScriptedPrompts prompts;
        QMenu menu;
        QAction* first = menu.addAction("first");
        QAction* second = menu.addAction("second");
        int depthInside = -1;
        // The depth is read while the action fires, because after execMenu returns the menu no
        // longer counts.
        QObject::connect(second, &QAction::triggered, [&] { depthInside = Prompts::ModalDepth(); });
        prompts.answerMenu("second");
        QCOMPARE(Prompts::execMenu(&menu, QPoint()), second);
        QCOMPARE(depthInside, 1);
        QCOMPARE(prompts.asked.last().title, QString("first|second"));
        QCOMPARE(Prompts::execMenu(&menu, QPoint()), nullptr); // dismissed
        // The script may name a disabled action, but it must not fire, just as a user could not
        // choose it.
        first->setEnabled(false);
        bool fired = false;
        QObject::connect(first, &QAction::triggered, [&] { fired = true; });
        prompts.answerMenu("first");
        Prompts::execMenu(&menu, QPoint());
        QVERIFY(!fired);
        const int menus = prompts.count(Prompts::Kind::Menu);
        QMenu empty;
        QCOMPARE(Prompts::execMenu(&empty, QPoint()), nullptr);
        QCOMPARE(prompts.count(Prompts::Kind::Menu), menus); // an empty menu is never shown

        int depthInDialog = -1;
        // Reads the depth while a file dialog is open, then passes on to the base class so that
        // queued answers and recording keep working.
        struct Probe : ScriptedPrompts {
            int* depth;
            QStringList fileNames(Prompts::Kind kind, QWidget* parent, const QString& caption,
                const QString& dir, const QString& filter) override
            {
                *depth = Prompts::ModalDepth();
                return ScriptedPrompts::fileNames(kind, parent, caption, dir, filter);
            }
        } probe;
        // The pointer has no initial value, so it must be set before the first file dialog opens.
        probe.depth = &depthInDialog;
        probe.answerFile("/tmp/folder");
        QCOMPARE(Prompts::getExistingDirectory(nullptr, "pick", "/home",
                     QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks),
            QString("/tmp/folder"));
        QCOMPARE(depthInDialog, 1);
        QCOMPARE(probe.asked.last().kind, Prompts::Kind::Folder);
        QCOMPARE(probe.asked.last().options,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
        Prompts::getOpenFileNames(nullptr, "files");
        QCOMPARE(probe.asked.last().options, QFileDialog::Options());
        QCOMPARE(Prompts::ModalDepth(), 0);
    }
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
