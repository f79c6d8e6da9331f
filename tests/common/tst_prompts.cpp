#include "ScriptedPrompts.h"

#include <QDialog>
#include <QtTest>

class TestPrompts : public QObject {
    Q_OBJECT
private slots:
    void scriptedAnswersAreRecorded()
    {
        ScriptedPrompts prompts;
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
};

QTEST_MAIN(TestPrompts)
#include "tst_prompts.moc"
