#pragma once

#include <QThread>

// Runs one callback with one argument beside the GUI thread, at low priority, without an event
// loop. The owner reports back from the callback by posting an event to itself.
class TSQThread : public QThread {
    Q_OBJECT
public:
    using ThreadFunc = void (*)(void*);

    // The parent is not passed on: the owner deletes the thread itself.
    explicit TSQThread(QObject* parent = nullptr);
    // Waits for a running callback: deleting a running QThread would abort the program.
    ~TSQThread() override;

    void SetThreadFunc(ThreadFunc func, void* arg);

protected:
    void run() override;

private:
    ThreadFunc callback = nullptr;
    void* argument = nullptr;
};
