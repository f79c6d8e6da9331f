#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Permission cases. No file mode stops the superuser, and the suite runs as root in CI, so there a
// permission case would pass without touching the code it means to test. Such a case starts with
// ZELVO_RUN_UNPRIVILEGED(): as root, the test program runs that one case (and its data row) again
// in a child process as the user nobody, in folders of its own, and takes the child's verdict;
// as anyone else the case runs where it is. Either way the case body runs where permissions bind,
// which it checks first.
namespace Unprivileged {

// The case runs in this process: it is not root, or it is already the child.
bool RunsHere();

// A folder without write permission refuses a new file here.
bool PermissionsBind();

// A child process that runs as the unprivileged user, with its own runtime, bus, home, writable
// folder and registry file (copies of this process's) in a scratch folder that user owns.
class Child {
public:
    Child();
    ~Child();
    // The program and arguments for QProcess: setpriv with the unprivileged ids, then the command.
    QString program() const;
    QStringList arguments(const QString& command, const QStringList& commandArguments) const;
    QProcessEnvironment environment() const { return env; }
    // A folder the child may write to, removed with the object.
    QString scratch() const { return dir.path(); }
    // Why the child cannot run (the scratch folder or the program is out of its reach); empty
    // when it can.
    QString problem() const { return why; }

private:
    QTemporaryDir dir;
    QProcessEnvironment env;
    QStringList ids;
    QString why;
};

// Runs the current test function, with its current data row, in a child; true when the child ran
// it and it passed. log receives the child's output.
bool RunCurrentCase(QByteArray* log);

} // namespace Unprivileged

#define ZELVO_RUN_UNPRIVILEGED()                                                                   \
    do {                                                                                           \
        if (!Unprivileged::RunsHere()) {                                                           \
            QByteArray zelvoChildLog;                                                              \
            const bool zelvoChildPassed = Unprivileged::RunCurrentCase(&zelvoChildLog);            \
            QVERIFY2(zelvoChildPassed, zelvoChildLog.constData());                                 \
            return;                                                                                \
        }                                                                                          \
        QVERIFY2(Unprivileged::PermissionsBind(), "a read-only folder took a new file");           \
    } while (false)
