#include "WorkerProcess.h"

#include "ProgramFolder.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace Ocr {

namespace {

    // Found in the program folder when first started, and kept from then on, as the engine's
    // library is.
    const QByteArray& workerPath()
    {
        static const QByteArray path
            = QFile::encodeName(ProgramFolder() + QLatin1Char('/') + QLatin1String(WorkerProgram));
        return path;
    }

} // namespace

WorkerProcess::~WorkerProcess() { stop(); }

bool WorkerProcess::start()
{
    stop();
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return false;
    // The worker's end must not already sit on the descriptor it is moved to: moving it onto
    // itself would leave it closed on exec.
    int theirs = ends[1];
    if (theirs <= WorkerDescriptor) {
        theirs = ::fcntl(ends[1], F_DUPFD_CLOEXEC, WorkerDescriptor + 1);
        ::close(ends[1]);
    }
    const QByteArray& program = workerPath();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, theirs, WorkerDescriptor);
    char* const arguments[] = { const_cast<char*>(program.constData()), nullptr };
    pid_t child = -1;
    const bool started = theirs >= 0
        && ::posix_spawn(&child, program.constData(), &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (theirs >= 0)
        ::close(theirs);
    if (!started) {
        ::close(ends[0]);
        return false;
    }
    pid = child;
    link = WorkerChannel(ends[0]);
    return true;
}

void WorkerProcess::stop()
{
    if (link.descriptor() >= 0) {
        ::close(link.descriptor());
        link = WorkerChannel();
    }
    if (pid <= 0)
        return;
    ::kill(pid, SIGKILL);
    while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
    pid = -1;
}

} // namespace Ocr
