#include "NamedMutex.h"

#include <QTemporaryDir>
#include <QSysInfo>
#include <QtTest>

#include <initializer_list>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Sets environment variables for one test and puts the old values back (empty: unset).
class EnvironmentOverride {
public:
    EnvironmentOverride(std::initializer_list<std::pair<const char*, QString>> values)
    {
        for (const auto& [name, value] : values) {
            saved.append({ name, qgetenv(name), qEnvironmentVariableIsSet(name) });
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, QFile::encodeName(value));
        }
    }
    ~EnvironmentOverride()
    {
        for (const Saved& s : saved) {
            if (s.wasSet)
                qputenv(s.name, s.value);
            else
                qunsetenv(s.name);
        }
    }

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved;
};

// Locks are per open file, so two objects in one process stand for two processes here; the
// cross-process case runs the real program (tst_startup).
class TestNamedMutex : public QObject {
    Q_OBJECT
    QTemporaryDir runtime;

private slots:
    void initTestCase()
    {
        QVERIFY(runtime.isValid());
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }

    void secondHolderFindsItTaken()
    {
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));
        {
            NamedMutex first("Folivant.exe");
            QVERIFY(first.isHeld());
            QVERIFY(!first.alreadyExisted());
            QVERIFY(NamedMutex::Exists("Folivant.exe"));
            NamedMutex second("Folivant.exe");
            QVERIFY(second.alreadyExisted());
            QVERIFY(!second.isHeld());
            QVERIFY(!NamedMutex::Exists("zelvosample.exe"));
        }
        // Released with its holder; the lock file left behind does not count.
        QVERIFY(QFile::exists(NamedMutex::LockFilePath("Folivant.exe")));
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));
        NamedMutex again("Folivant.exe");
        QVERIFY(again.isHeld());
    }

    void probingLeavesNothingHeld()
    {
        QVERIFY(!NamedMutex::Exists("probe"));
        QVERIFY(!QFile::exists(NamedMutex::LockFilePath("probe")));
        NamedMutex m("probe");
        QVERIFY(!m.alreadyExisted());
    }

    void namesStayInTheRuntimeFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("slash") << "../../etc/x";
        QTest::newRow("backslash") << "a\\b";
        QTest::newRow("dot dot") << "..";
        QTest::newRow("empty") << "";
    }
    void namesStayInTheRuntimeFolder()
    {
        QFETCH(QString, name);
        const QFileInfo file(NamedMutex::LockFilePath(name));
        QCOMPARE(file.absolutePath(), QFileInfo(runtime.path()).absoluteFilePath());
        NamedMutex m(name);
        QVERIFY(m.isHeld());
    }

    // With no usable runtime folder, a lock file planted in the shared temporary folder (which
    // another user can create and hold) must not make the program think it runs already.
    void plantedLockInTheSharedFolderIsIgnored()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString shared = scratch.filePath("tmp");
        QVERIFY(QDir().mkpath(shared));
        ::chmod(QFile::encodeName(shared).constData(), 01777);
        QFile blocker(scratch.filePath("file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Qt's own runtime fallback is taken too.
        QFile taken(shared + "/runtime-" + QString::fromLocal8Bit(getpwuid(getuid())->pw_name));
        QVERIFY(taken.open(QIODevice::WriteOnly));
        taken.close();
        QFile planted(shared + "/Folivant.exe.lock");
        QVERIFY(planted.open(QIODevice::ReadWrite));
        QVERIFY(::flock(planted.handle(), LOCK_EX | LOCK_NB) == 0);

        EnvironmentOverride env { { "XDG_RUNTIME_DIR", scratch.filePath("file/runtime") },
            { "TMPDIR", shared } };
        QVERIFY(!NamedMutex::Exists("Folivant.exe"));
        NamedMutex m("Folivant.exe");
        QVERIFY(!m.alreadyExisted());
        QVERIFY(m.isHeld());
        const QFileInfo lock(NamedMutex::LockFilePath("Folivant.exe"));
        QCOMPARE(lock.absolutePath(), shared + "/zelvo-lock-" + QString::number(getuid()));
        QCOMPARE(QFile::permissions(lock.absolutePath()) & 0x0077, QFileDevice::Permissions());
    }

    // A fallback folder in the temporary folder that is not private is passed over for the one in
    // the user's cache folder, which the window bus uses too; when that is not private either, or
    // the lock file is a link, run unguarded and touch nothing.
    void unsafeFolderOrLinkRunsUnguarded_data()
    {
        QTest::addColumn<bool>("openFolder");
        QTest::addColumn<bool>("openHomeFolder");
        QTest::newRow("folder open to others") << true << false;
        QTest::newRow("folder open to others, and the home one") << true << true;
        QTest::newRow("lock file is a link") << false << false;
    }
    void unsafeFolderOrLinkRunsUnguarded()
    {
        QFETCH(bool, openFolder);
        QFETCH(bool, openHomeFolder);
        QTemporaryDir scratch;
        const QString folder = scratch.filePath("zelvo-lock-" + QString::number(getuid()));
        QVERIFY(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), openFolder ? 0777 : 0700);
        const QString homeFolder
            = scratch.filePath("home/.cache/zelvo-lock-" + QSysInfo::machineHostName());
        if (openHomeFolder) {
            QVERIFY(QDir().mkpath(homeFolder));
            ::chmod(QFile::encodeName(homeFolder).constData(), 0777);
        }
        const QString target = scratch.filePath("victim");
        if (!openFolder)
            QVERIFY(QFile::link(target, folder + "/Folivant.exe.lock"));
        EnvironmentOverride env { { "XDG_RUNTIME_DIR", QString() }, { "TMPDIR", scratch.path() },
            { "HOME", scratch.filePath("home") }, { "XDG_CACHE_HOME", QString() } };
        NamedMutex m("Folivant.exe");
        const bool guarded = openFolder && !openHomeFolder;
        QCOMPARE(m.isHeld(), guarded);
        QVERIFY(!m.alreadyExisted());
        QCOMPARE(NamedMutex::Exists("Folivant.exe"), guarded);
        if (guarded)
            QCOMPARE(QFileInfo(NamedMutex::LockFilePath("Folivant.exe")).absolutePath(), homeFolder);
        QVERIFY(!QFile::exists(target));
        if (openFolder)
            QVERIFY(QDir(folder).isEmpty());
        if (openHomeFolder)
            QVERIFY(QDir(homeFolder).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestNamedMutex)
#include "tst_namedmutex.moc"
