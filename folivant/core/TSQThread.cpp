#include "TSQThread.h"

#include <QtGlobal>

TSQThread::TSQThread(QObject*)
    : QThread(nullptr)
{
}

TSQThread::~TSQThread() { wait(); }

void TSQThread::SetThreadFunc(ThreadFunc func, void* arg)
{
    callback = func;
    argument = arg;
}

void TSQThread::run()
{
    if (!callback)
        return;
    setPriority(QThread::LowPriority);
    try {
        callback(argument);
    } catch (...) {
        // An exception must not end the program from a worker thread.
        qWarning("TSQThread: the worker ended with an exception");
    }
}
