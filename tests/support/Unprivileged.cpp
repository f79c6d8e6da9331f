/*
 * Runs one Qt Test case again in a child process started through setpriv, so that file modes bind
 * it even when the suite runs as root. The Child constructor fills a scratch folder, points the
 * child's environment at it and settles the setpriv options, or records why none work.
 * RunCurrentCase then starts this same program for a single function and data row and reads the
 * verdict from its exit and its printed log. The mark in the child's environment makes RunsHere
 * true there, so the child runs the case body instead of starting a further child.
 */
#include "Unprivileged.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Unprivileged {

namespace {

    // Set in the child, which may still be uid 0 when it runs with its capabilities dropped.
    const char kChildMark[] = "ZELVO_UNPRIVILEGED_CHILD";

    // An empty or missing source still leaves an empty target folder, so the child finds one in
    // either case.
    void CopyTree(const QString& from, const QString& to)
    {
        QDir().mkpath(to);
        if (from.isEmpty() || !QFileInfo(from).isDir())
            return;
        QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
            QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
            if (it.fileInfo().isDir())
                QDir().mkpath(target);
            else
                QFile::copy(path, target);
        }
    }

    bool ChownTree(const QString& root, uid_t uid, gid_t gid)
    {
        bool ok = ::lchown(QFile::encodeName(root).constData(), uid, gid) == 0;
        // System makes the iterator list broken links, sockets and pipes too; lchown changes a
        // link itself, not the file it points to.
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
            QDirIterator::Subdirectories);
        // The call stands before "&& ok", so the remaining entries still change owner after one
        // has failed.
        while (it.hasNext())
            ok = ::lchown(QFile::encodeName(it.next()).constData(), uid, gid) == 0 && ok;
        return ok;
    }

    bool RunAs(const QStringList& ids, const QString& command, const QStringList& arguments)
    {
        QProcess p;
        p.start(QStringLiteral("setpriv"), ids + QStringList { command } + arguments);
        // A setpriv that does not start, or a command still running after 20 seconds, counts as a
        // failure too.
        return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    }

} // namespace

bool RunsHere() { return ::geteuid() != 0 || qEnvironmentVariableIsSet(kChildMark); }

bool PermissionsBind()
{
    QTemporaryDir dir;
    if (!dir.isValid() || ::chmod(QFile::encodeName(dir.path()).constData(), 0500) != 0)
        return false;
    QFile probe(dir.filePath(QStringLiteral("probe")));
    const bool refused = !probe.open(QIODevice::WriteOnly);
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    return refused;
}

Child::Child()
    : env(QProcessEnvironment::systemEnvironment())
{
    if (!dir.isValid()) {
        why = QStringLiteral("no scratch folder");
        return;
    }
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString runtime = dir.filePath(QStringLiteral("runtime"));
    const QString writable = dir.filePath(QStringLiteral("writable"));
    const QString registry = dir.filePath(QStringLiteral("registry.ini"));
    QDir().mkpath(home);
    QDir().mkpath(runtime);
    ::chmod(QFile::encodeName(runtime).constData(), 0700);
    // The copies have to be in place before ChownTree runs, which hands over only what it finds in
    // the scratch folder.
    CopyTree(qEnvironmentVariable("FOLIVANT_WRITABLE_FOLDER"), writable);
    if (QFileInfo::exists(qEnvironmentVariable("ZELVO_REGISTRY_FILE")))
        QFile::copy(qEnvironmentVariable("ZELVO_REGISTRY_FILE"), registry);
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("ZELVO_BUS_FOLDER"), dir.filePath(QStringLiteral("bus")));
    env.insert(QStringLiteral("FOLIVANT_WRITABLE_FOLDER"), writable);
    env.insert(QStringLiteral("ZELVO_REGISTRY_FILE"), registry);
    env.insert(QString::fromLatin1(kChildMark), QStringLiteral("1"));

    const passwd* nobody = ::getpwnam("nobody");
    const group* nogroup = ::getgrnam("nogroup");
    if (nobody && nogroup && ChownTree(dir.path(), nobody->pw_uid, nogroup->gr_gid)) {
        // Without --clear-groups the child would have to keep root's supplementary groups, which
        // could still open files to it.
        ids = { QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
            QStringLiteral("--clear-groups") };
        // These options change the ids but not the environment, so the user names are set here.
        env.insert(QStringLiteral("USER"), QStringLiteral("nobody"));
        env.insert(QStringLiteral("LOGNAME"), QStringLiteral("nobody"));
        // A checkout inside a folder closed to other users (root's home) keeps nobody out of
        // the build; there the child stays root, without the capabilities that pass over file
        // modes, which binds it to them as well.
        const QString self = QCoreApplication::applicationFilePath();
        const QString programFolder = qEnvironmentVariable("FOLIVANT_PROGRAM_FOLDER");
        // Both probes run as nobody; an unset program folder skips the second.
        if (RunAs(ids, QStringLiteral("test"), { QStringLiteral("-x"), self })
            && (programFolder.isEmpty()
                || RunAs(ids, QStringLiteral("test"), { QStringLiteral("-r"), programFolder })))
            return;
        // Root without its capabilities is held to owner and mode like other users, so the scratch
        // must belong to it again.
        ChownTree(dir.path(), ::geteuid(), ::getegid());
    }
    ids = { QStringLiteral("--inh-caps=-all"), QStringLiteral("--bounding-set=-all") };
    if (!RunAs(ids, QStringLiteral("true"), {}))
        why = QStringLiteral("setpriv cannot run a command without privileges here");
}

Child::~Child()
{
    // A case may leave folders without write permission behind; the scratch goes all the same.
    QDirIterator it(
        dir.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        ::chmod(QFile::encodeName(it.next()).constData(), 0700);
}

QString Child::program() const { return QStringLiteral("setpriv"); }

QStringList Child::arguments(const QString& command, const QStringList& commandArguments) const
{
    return ids + QStringList { command } + commandArguments;
}

bool RunCurrentCase(QByteArray* log)
{
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    // Function "saves" with row "read only" gives "saves:read only", passed as one argument.
    const QString selection = tag.isEmpty() ? function : function + QLatin1Char(':') + tag;
    Child child;
    if (!child.problem().isEmpty()) {
        *log = child.problem().toLocal8Bit();
        return false;
    }
    QProcess run;
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.setProcessEnvironment(child.environment());
    run.setWorkingDirectory(child.scratch());
    run.start(
        child.program(), child.arguments(QCoreApplication::applicationFilePath(), { selection }));
    const bool finished = run.waitForFinished(100000);
    if (!finished)
        run.kill();
    // Collects the process after a kill; after a normal end it returns at once.
    run.waitForFinished();
    *log = "unprivileged run of " + selection.toLocal8Bit() + ":\n" + run.readAll();
    // For that row the PASS line must end in "::saves(read only)", without a row in "::saves()";
    // the PASS line of initTestCase does not match.
    const QByteArray passed = "::" + function.toLocal8Bit() + '(' + tag.toLocal8Bit() + ')';
    bool casePassed = false;
    for (const QByteArray& line : log->split('\n'))
        casePassed
            = casePassed || (line.startsWith("PASS   : ") && line.trimmed().endsWith(passed));
    // A case left by QSKIP still exits with 0, so the totals must also say " 0 skipped"; the
    // leading space keeps "10 skipped" from matching.
    return finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && casePassed
        && log->contains(" 0 skipped");
}

} // namespace Unprivileged
