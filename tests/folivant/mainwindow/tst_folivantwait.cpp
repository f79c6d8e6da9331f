/*
 * Checks the state a new main window is in, that it stays idle when left alone, and what hides its
 * wait and progress dialogs. Progress goes in through SetStep1 and SetStep2 and ends with
 * ShowProgramCtrl(false), whose path depends on the value the progress dialog then holds.
 * ScriptedPrompts counts the dialogs run modally, which tells the two paths apart.
 */
#include "CustomEvents.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "ScriptedPrompts.h"
#include "TSQThread.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QProgressDialog>
#include <QtTest>

// The main window's OCR-program wait window, its event 1005 and its progress dialog.
// Counts the timer events delivered on the GUI thread.
class TimerCounter : public QObject {
public:
    int count = 0;
    // Class names of the objects that got a timer event, so a failure names what woke the program.
    QStringList receivers;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Timer) {
            ++count;
            receivers << QString::fromLatin1(watched->metaObject()->className());
        }
        // False lets the event go on to its receiver, so counting changes nothing.
        return false;
    }
};

class TestFolivantWait : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void builtHiddenAndIdle()
    {
        Folivant window;
        QVERIFY(window.OcrThread);
        QVERIFY(!window.OcrThread->isRunning());
        QVERIFY(window.WaitDialog);
        QVERIFY(!window.WaitDialog->isVisible());
        QVERIFY(!window.ProgressDialog->isVisible());
        QCOMPARE(window.ProgressDialog->windowTitle(), LanguageText("STRING_QIGNSHAODENG"));
        QCOMPARE(window.ProgressDialog->labelText(), LanguageText("STRING_KAISHI_SHIBIE"));
        QVERIFY(!(window.ProgressDialog->windowFlags() & Qt::WindowCloseButtonHint));
        // The colour and font dialogs are built on first use, once, hidden, as the window's.
        QVERIFY(!window.ColorDialog && !window.FontDialog);
        QCOMPARE(window.GetColorDialog(), window.GetColorDialog());
        QCOMPARE(window.GetFontDialog(), window.GetFontDialog());
        QCOMPARE(window.ColorDialog->parentWidget(), &window);
        QCOMPARE(window.FontDialog->parentWidget(), &window);
        QVERIFY(!window.ColorDialog->isVisible() && !window.FontDialog->isVisible());
    }

    // A window left alone does not wake the program up: no timer fires on the GUI thread.
    void idleWindowStaysAsleep()
    {
        Folivant window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(200); // what showing the window queued
        TimerCounter counter;
        qApp->installEventFilter(&counter);
        // Only timers that fire within these 1.5 seconds are seen; a longer interval would pass.
        QTest::qWait(1500);
        qApp->removeEventFilter(&counter);
        QVERIFY2(counter.count == 0, qPrintable(counter.receivers.join(", ")));
    }

    void event1005HidesTheWaitWindowOnce()
    {
        Folivant window;
        window.WaitDialog->show();
        QEvent started(CustomEvents::OcrProgramStartedEvent);
        // sendEvent() returns the receiver's result, so this also checks that the window reports
        // the event as handled.
        QVERIFY(QCoreApplication::sendEvent(&window, &started));
        QVERIFY(!window.WaitDialog->isVisible());
        // A posted event belongs to the queue, which deletes it, hence new here and a local object
        // above. This second one finds the wait window already hidden.
        QCoreApplication::postEvent(&window, new QEvent(CustomEvents::OcrProgramStartedEvent));
        QCoreApplication::sendPostedEvents(&window);
        QVERIFY(!window.WaitDialog->isVisible());
    }

    void progress_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        QTest::newRow("30") << 30 << 30;
        // QProgressDialog resets itself on reaching its maximum, which puts its value back to -1.
        QTest::newRow("100 resets, so the end closes without waiting") << 100 << -1;
    }
    void progress()
    {
        QFETCH(int, step);
        QFETCH(int, value);
        ScriptedPrompts prompts;
        Folivant window;
        emit window.SetStep1(step);
        QVERIFY(window.ProgressDialog->isVisible());
        QCOMPARE(window.ProgressDialog->value(), value);
        window.ShowProgramCtrl(false);
        QVERIFY(!window.ProgressDialog->isVisible());
        // Neither 30 nor the reset -1 is the full value, so the dialog is just hidden and never
        // run modally.
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 0);
    }

    void endAtFullValueRunsTheDialogModallyFirst()
    {
        ScriptedPrompts prompts;
        Folivant window;
        // Without the automatic reset the value stays at 100, the one case in which ending runs
        // the dialog modally before it is hidden.
        window.ProgressDialog->setAutoReset(false);
        window.SetStep2(100);
        window.ShowProgramCtrl(false);
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 1);
        QVERIFY(!window.ProgressDialog->isVisible());
    }
};

QTEST_MAIN(TestFolivantWait)
#include "tst_folivantwait.moc"
