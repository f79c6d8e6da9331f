/*
 * Checks that a TSQThread runs the function given to SetThreadFunc on its own thread and can be
 * started again once finished. The worker reports back by posting an event to an object living on
 * the test's thread, so the count of runs and the count of handled events change at different
 * moments, and the tests read both after wait().
 */
#include "CustomEvents.h"
#include "TSQThread.h"

#include <QCoreApplication>
#include <QtTest>

#include <atomic>

class Owner : public QObject {
public:
    std::atomic<int> runs { 0 };
    bool ranOnWorker = false;
    int events = 0;
    bool handledOnGui = false;

    static void Work(void* self)
    {
        // owner->thread() is the thread the object belongs to, not the one running this code, so
        // inequality proves a worker is at work.
        auto* owner = static_cast<Owner*>(self);
        owner->ranOnWorker = QThread::currentThread() != owner->thread();
        ++owner->runs;
        // Posting hands the heap-allocated event to Qt's queue, which deletes it after delivery.
        QCoreApplication::postEvent(owner, new QEvent(CustomEvents::PdfDoneEvent));
    }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == CustomEvents::PdfDoneEvent) {
            ++events;
            handledOnGui = QThread::currentThread() == thread();
            return true;
        }
        return QObject::event(e);
    }
};

class TestTSQThread : public QObject {
    Q_OBJECT
private slots:
    void runsTheCallbackAndPostsOnce()
    {
        Owner owner;
        TSQThread thread;
        thread.SetThreadFunc(&Owner::Work, &owner);
        thread.start();
        QVERIFY(thread.wait(30000));
        QCOMPARE(owner.runs.load(), 1);
        QVERIFY(owner.ranOnWorker);
        QCOMPARE(owner.events, 0); // delivered by the owner's thread only
        // No event loop runs here, so the queued event is delivered by hand.
        QCoreApplication::sendPostedEvents(&owner);
        QCOMPARE(owner.events, 1);
        QVERIFY(owner.handledOnGui);
        thread.quit(); // no event loop: no effect
        QVERIFY(thread.isFinished());
    }

    void withoutCallbackEndsAtOnce()
    {
        TSQThread thread;
        thread.start();
        QVERIFY(thread.wait(30000));
        QVERIFY(thread.isFinished());
    }

    void canRunAgain()
    {
        Owner owner;
        TSQThread thread;
        thread.SetThreadFunc(&Owner::Work, &owner);
        for (int i = 0; i < 2; ++i) {
            thread.start();
            QVERIFY(thread.wait(30000));
        }
        QCOMPARE(owner.runs.load(), 2);
    }
};

QTEST_GUILESS_MAIN(TestTSQThread)
#include "tst_tsqthread.moc"
