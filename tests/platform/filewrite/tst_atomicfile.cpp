// The shared checked writer, and every writer built on it run under a file size limit: a write
// cut anywhere is refused with its cause and leaves the old file byte for byte, and nothing else.
#include "AtomicFile.h"
#include "FileSizeLimit.h"
#include "Imaging.h"
#include "TestUtil.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The probes are looked up beside the test program, so the working directory does not matter.
// applicationDirPath() needs the application object, so this may be called only from within a
// running test.
QString probe(const QString& name = QStringLiteral("writeprobe"))
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

// The probe and its arguments for a kind: the device library's saves have a probe of their own.
QPair<QString, QStringList> probeRun(
    const QString& kind, const QString& target, const QString& source)
{
    // This probe takes SOURCE before TARGET, the reverse of writeprobe, and no kind: it chooses
    // the format by TARGET's extension.
    if (kind == QLatin1String("zelvodll"))
        return { probe(QStringLiteral("zelvodllprobe")), { source, target } };
    // Of the writeprobe kinds used here, only pdf reads a third argument, the picture it places on
    // its first page.
    if (kind == QLatin1String("pdf"))
        return { probe(), { kind, target, source } };
    return { probe(), { kind, target } };
}

// Lists hidden and system entries too, so a leftover temporary file or a dangling link shows up in
// a comparison. QDir sorts by name, which lets callers compare with a fixed list.
QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Random pixels hardly compress, so the saved picture stays large enough to be cut in many places.
// The fixed seed gives the same picture on each run, and the OR sets the unused top byte of RGB32
// to opaque.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(11);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

} // namespace

// Each test works in a temporary folder of its own. The cut tests run a writer in a separate
// process, because the size limit belongs to a process and must not hit the test program's own
// files.
class TestAtomicFile : public QObject {
    Q_OBJECT
private slots:
    // Saves through a symbolic link. The link must survive and the file behind it must take the
    // new contents while keeping its mode and owner, although its contents are replaced as a
    // whole.
    void replacesTheFileWholeKeepingItsModeAndLink()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("a.ini"));
        QVERIFY(WriteFile(path, "old"));
        // Set by hand so the result does not hang on the umask; 0640 also differs from the 0600 or
        // 0644 a newly created file commonly gets.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0640) == 0);
        // The superuser saving another user's file leaves it that user's.
        const bool asRoot = ::geteuid() == 0;
        if (asRoot)
            QVERIFY(::chown(QFile::encodeName(path).constData(), 1234, 1234) == 0);
        const QString link = dir.filePath(QStringLiteral("link.ini"));
        QVERIFY(QFile::link(path, link));

        QVERIFY(WriteFileAtomically(link, "new contents"));
        // Renaming a new file onto the link's own name would turn the link into a plain file and
        // leave "old" behind it.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadFile(path), QByteArray("new contents"));
        struct stat st;
        QVERIFY(::stat(QFile::encodeName(path).constData(), &st) == 0);
        // The mask drops the file type bits from st_mode and keeps the permission bits with
        // setuid, setgid and sticky.
        QCOMPARE(st.st_mode & 07777, mode_t(0640));
        if (asRoot)
            QCOMPARE(st.st_uid, uid_t(1234));
        QCOMPARE(entries(dir.path()),
            (QStringList { QStringLiteral("a.ini"), QStringLiteral("link.ini") }));
    }

    void refusalsSayWhy_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<int>("failure");
        QTest::newRow("missing folder") << "no/such/a.ini" << int(WriteFailure::Failed);
        QTest::newRow("onto a folder") << "folder" << int(WriteFailure::Failed);
        QTest::newRow("read-only folder") << "locked/a.ini" << int(WriteFailure::NoPermission);
    }
    // Each row fails for a reason other than a full disk. The result must carry the expected cause
    // and a text, and the file in "locked" must stay as it was.
    void refusalsSayWhy()
    {
        QFETCH(QString, relative);
        QFETCH(int, failure);
        // Folder modes do not hold back the superuser, so as root the write into "locked" would
        // succeed and this row would prove nothing.
        if (relative.startsWith(QLatin1String("locked")))
            ZELVO_RUN_UNPRIVILEGED();
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("locked")));
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("locked/a.ini")), "old"));
        // Read and search without write: the old file can still be read and listed, but no entry
        // can be created or renamed in the folder.
        QVERIFY(QFile::setPermissions(
            dir.filePath(QStringLiteral("locked")), QFile::ReadOwner | QFile::ExeOwner));
        const WriteResult result = WriteFileAtomically(dir.filePath(relative), "new");
        // Write permission comes back before the first check. A failing QVERIFY returns at once,
        // and QTemporaryDir could not then remove a.ini from the locked folder.
        QFile::setPermissions(dir.filePath(QStringLiteral("locked")),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(!result);
        QCOMPARE(int(result.failure), failure);
        QVERIFY(!result.detail.isEmpty());
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("locked/a.ini"))), QByteArray("old"));
        QCOMPARE(entries(dir.filePath(QStringLiteral("locked"))),
            QStringList { QStringLiteral("a.ini") });
    }

    // The kind the probe runs, the target's name, and whether the probe can tell the cause (the
    // device library's interface answers only 0 or 1).
    void everyWriterRefusesACutWrite_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("tellsCause");
        QTest::newRow("bytes") << "bytes"
                               << "a.bin" << true;
        QTest::newRow("settings file") << "ini"
                                       << "a.ini" << true;
        QTest::newRow("multi-page TIFF") << "tiff"
                                         << "a.tif" << true;
        QTest::newRow("TIFF page replaced") << "tiffpage"
                                            << "a.tif" << true;
        QTest::newRow("PDF") << "pdf"
                             << "a.pdf" << true;
        QTest::newRow("device library JPEG") << "zelvodll"
                                             << "a.jpg" << false;
        QTest::newRow("device library PNG") << "zelvodll"
                                            << "a.png" << false;
        QTest::newRow("device library PDF") << "zelvodll"
                                            << "a.pdf" << false;
    }
    // Measures the full size of a write on a copy, repeats the write on the target under smaller
    // limits, and ends with a limit of exactly that size, which must succeed.
    void everyWriterRefusesACutWrite()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(bool, tellsCause);
        QTemporaryDir dir;
        // The target has a folder to itself. The source picture and the copy lie outside it, so
        // the listing must show one name and nothing else.
        const QString folder = dir.filePath(QStringLiteral("out"));
        QVERIFY(QDir().mkpath(folder));
        const QString target = folder + QLatin1Char('/') + name;
        const QString source = dir.filePath(QStringLiteral("source.png"));
        QVERIFY(noise(400, 300).save(source));

        // The old file: one the writer can start from, of its own kind.
        if (kind == QLatin1String("tiffpage") || kind == QLatin1String("tiff"))
            QVERIFY(Imaging::WriteMultiPageTiff(
                target, { noise(50, 40), noise(60, 30), noise(20, 20) }));
        else if (kind == QLatin1String("ini"))
            QVERIFY(WriteFile(target, "[Old]\nkey=1\n"));
        else
            QVERIFY(WriteFile(target, QByteArray(3000, 'o')));
        const QByteArray old = ReadFile(target);

        // The size of the whole write, from a run without a limit on a copy.
        const QString copy = dir.filePath(QStringLiteral("copy-") + name);
        // Some kinds read the file they replace, so the copy must start with the same bytes for
        // its size to hold for the target. Its name keeps the extension, which the device library
        // probe needs.
        QVERIFY(QFile::copy(target, copy));
        const auto [program, wholeArgs] = probeRun(kind, copy, source);
        // 1 << 40 bytes is 1 TiB, far above what is written here, so the run goes through the same
        // helper but is not cut.
        const LimitedRun whole = RunWithFileSizeLimit(program, wholeArgs, qint64(1) << 40);
        QVERIFY2(whole.finished && whole.exitCode == 0, whole.all().constData());
        const qint64 size = QFileInfo(copy).size();
        QVERIFY(size > 4096);

        // The target is not restored between runs: each refused run has to leave it intact, so the
        // next one starts from the same old file.
        for (const qint64 limit : LimitsBelow(size)) {
            const LimitedRun run
                = RunWithFileSizeLimit(program, probeRun(kind, target, source).second, limit);
            const QByteArray where = name.toUtf8() + " cut at " + QByteArray::number(limit) + " of "
                + QByteArray::number(size) + ": " + run.all();
            // Exit code 1 is the probe's own report of a refused write; 2 would mean wrong
            // arguments.
            QVERIFY2(run.finished && run.exitCode == 1, where.constData());
            QVERIFY2(run.output.startsWith(tellsCause ? "failed disk-full" : "failed"),
                where.constData());
            QVERIFY2(ReadFile(target) == old, where.constData());
            QVERIFY2(entries(folder) == QStringList { name }, where.constData());
        }
        // The limit equals the size, so the last byte just fits. This shows that the refusals came
        // from the limit, and that no file written on the way is larger than the result.
        const LimitedRun free
            = RunWithFileSizeLimit(program, probeRun(kind, target, source).second, size);
        QVERIFY2(free.finished && free.exitCode == 0, free.all().constData());
        // Holds only while a writer gives the same bytes for the same input; a time stamp in the
        // output would break it.
        QCOMPARE(ReadFile(target), ReadFile(copy));
    }

    // The small settings files that are rewritten at every close: a write cut anywhere is refused
    // as a full disk and leaves the old file byte for byte.
    void settingsWritersRefuseEveryCut_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("old");
        QTest::newRow("registry") << "registry"
                                  << "registry.ini"
                                  << QByteArray("[software]\nzelvo\\curworkpath=/home/teacher/Old\n"
                                                "zelvo\\workpath1=/home/teacher/Old\n");
        // For this kind and the next, the probe passes on only TARGET's folder and the writer
        // picks the file name, so the name here must match that choice. The old values differ from
        // those the probe saves, such as bright=3 against 12.
        QTest::newRow("capture settings")
            << "capturesettings"
            << "Folivant.ini"
            << QByteArray("[Capture]\nbright=3\ncontrast=10\nsaturation=0\nsharpness=0\n"
                          "pixquality=100\nthresholdvalue=128\ngradeindex=0\nsemesterindex=0\n");
        QTest::newRow("class indexes")
            << "classindexes"
            << "Folivant2.ini" << QByteArray("[Capture]\ngradeindex=1\nsemesterindex=1\n");
    }
    void settingsWritersRefuseEveryCut()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        QFETCH(QByteArray, old);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("out"));
        // The copy needs a folder of its own, since it must bear the same file name as the target.
        const QString wholeFolder = dir.filePath(QStringLiteral("whole"));
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(wholeFolder));
        const QString target = folder + QLatin1Char('/') + name;
        const QString copy = wholeFolder + QLatin1Char('/') + name;
        QVERIFY(WriteFile(target, old) && WriteFile(copy, old));

        const LimitedRun whole = RunWithFileSizeLimit(probe(), { kind, copy }, qint64(1) << 40);
        QVERIFY2(whole.finished && whole.exitCode == 0, whole.all().constData());
        const qint64 size = QFileInfo(copy).size();
        // If the write changed nothing, finding the old bytes after a cut would prove nothing.
        QVERIFY(ReadFile(copy) != old);

        // Every byte of the first and the last part of the write (a buffered writer holds the
        // tail back until its final flush), every eighth in between.
        QList<qint64> limits;
        // With a size of 100 this gives 0 to 15, then 16, 24 and so on to 56, then 60 to 99: 62
        // runs. Up to a size of 56 every byte is tried.
        for (qint64 limit = 0; limit < size; ++limit)
            if (limit < 16 || limit >= size - 40 || limit % 8 == 0)
                limits << limit;
        for (const qint64 limit : limits) {
            const LimitedRun run = RunWithFileSizeLimit(probe(), { kind, target }, limit);
            const QByteArray where = name.toUtf8() + " cut at " + QByteArray::number(limit) + " of "
                + QByteArray::number(size) + ": " + run.all();
            QVERIFY2(run.finished && run.exitCode == 1, where.constData());
            QVERIFY2(run.output.startsWith("failed disk-full"), where.constData());
            QVERIFY2(ReadFile(target) == old, where.constData());
            QVERIFY2(entries(folder) == QStringList { name }, where.constData());
        }
        // One byte more than the last refused limit, and the write must go through.
        const LimitedRun free = RunWithFileSizeLimit(probe(), { kind, target }, size);
        QVERIFY2(free.finished && free.exitCode == 0, free.all().constData());
        QCOMPARE(ReadFile(target), ReadFile(copy));
    }

    // A writer killed in the middle leaves the old file and no file of its own.
    void killedWriterLeavesNothing()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("a.tif"));
        QVERIFY(WriteFile(target, "old"));
        QProcess process;
        // The "stall" kind writes 100000 bytes, prints its line and then pauses without finishing
        // the file.
        process.start(probe(), { QStringLiteral("stall"), target });
        // Waiting for the line makes sure the kill lands after the data was written and not while
        // the probe is still starting.
        QVERIFY(process.waitForReadyRead(10000));
        QCOMPARE(process.readLine(), QByteArray("writing\n"));
        ::kill(pid_t(process.processId()), SIGKILL);
        // The process must be gone before the folder is looked at. A death by signal counts as
        // finished here too.
        QVERIFY(process.waitForFinished(10000));
        QCOMPARE(ReadFile(target), QByteArray("old"));
        // SIGKILL cannot be caught, so no cleanup code ran in the probe; a half-written file with
        // a name in this folder would still be listed.
        QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("a.tif") });
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
