/*
 * Turns a termination signal into a normal quit of the Qt event loop by way of a pipe: the handler
 * writes a byte, and a notifier on the read end calls quit() from the loop. The pipe has to exist
 * before the handlers are installed.
 */
#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

int wakeUp[2] = { -1, -1 };

// Only an async-signal-safe write here; the event loop does the rest.
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[1], &byte, 1);
}

} // namespace

void QuitOnTerminationSignals()
{
    // A read end already open means an earlier call succeeded, so this one changes nothing.
    if (wakeUp[0] >= 0 || !QCoreApplication::instance() || ::pipe2(wakeUp, O_CLOEXEC) != 0)
        return;
    ::fcntl(wakeUp[1], F_SETFL, O_NONBLOCK);
    auto* notifier
        = new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        [[maybe_unused]] const ssize_t read = ::read(wakeUp[0], bytes, sizeof bytes);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : { SIGTERM, SIGINT, SIGHUP })
        ::sigaction(signal, &action, nullptr);
}
