/*
 * Checks the FileWork functions against real files, folders and links in a temporary directory
 * that is emptied before each test. Most tests build a small tree with put and QFile::link, call
 * one operation, then compare its outcome and what is left on disk through get and listing. Common
 * threads are that nothing is replaced unless asked, that links are handled as links and their
 * targets left alone, and that no temporary file stays behind. The flush tests hook in through
 * SetObserver, which has to be reset before the captured locals go out of scope.
 */
#include "AtomicFile.h"
#include "FileWork.h"
#include "Unprivileged.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

using FileWork::Outcome;

namespace {

// Creates missing parent folders and truncates a file that is already there. False means the file
// could not be opened or took fewer bytes than given; f is closed on return, so the content is on
// hand for the next call.
bool put(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells
// it from a file that exists but is empty.
QByteArray get(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Asks about the entry itself, so a link counts as one whether or not its target exists.
bool isLink(const QString& path) { return QFileInfo(path).isSymLink(); }

// Every entry below folder, relative, sorted; links marked with "@".
QStringList listing(const QString& folder)
{
    QStringList names;
    // System is needed to list links whose target is gone. Without FollowSymlinks the iterator
    // names a linked folder but does not enter it, so nothing behind a link appears in the result.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the folder and one slash, so folder must come without a trailing slash. A link
        // src/one/folderlink listed from src becomes "one/folderlink@".
        names << path.mid(folder.size() + 1) + (QFileInfo(path).isSymLink() ? "@" : "");
    }
    // The directory order is not defined, so expected lists are written in sorted order, where
    // ".hidden" comes before "a.jpg" and "one" before "one/b.jpg".
    names.sort();
    return names;
}

} // namespace

class TestFileWork : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Only joins the two parts. A ".." in rel is kept, which the tests on climbing out of a folder
    // depend on.
    QString p(const QString& rel) const { return dir.filePath(rel); }

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // files of the one before. Removing the tree takes the directory itself along, hence the
    // mkpath.
    void init()
    {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }

    void copyFileKeepsBytesTimeAndModeAndNeverReplaces()
    {
        QVERIFY(put(p("a.jpg"), "picture"));
        ::chmod(QFile::encodeName(p("a.jpg")).constData(), 0640);
        // A time far in the past: a copy that merely got the current time would fail the
        // comparison below.
        struct utimbuf t {
            1000000000, 1000000000
        };
        ::utime(QFile::encodeName(p("a.jpg")).constData(), &t);
        QCOMPARE(FileWork::CopyFile(p("a.jpg"), p("b.jpg")), Outcome::Done);
        QCOMPARE(get(p("b.jpg")), QByteArray("picture"));
        QCOMPARE(QFileInfo(p("b.jpg")).lastModified().toSecsSinceEpoch(), 1000000000);
        // The mask is hexadecimal because Qt keeps one hex digit each for user, group and other.
        // The owner digit, 0x7000, is left out on both sides.
        QCOMPARE(QFileInfo(p("b.jpg")).permissions() & 0x0777,
            QFileInfo(p("a.jpg")).permissions() & 0x0777);

        QVERIFY(put(p("c.jpg"), "old"));
        // With no third argument an existing target is kept and reported as Exists; replacing has
        // to be asked for.
        QCOMPARE(FileWork::CopyFile(p("a.jpg"), p("c.jpg")), Outcome::Exists);
        QCOMPARE(get(p("c.jpg")), QByteArray("old"));
        QCOMPARE(
            FileWork::CopyFile(p("a.jpg"), p("c.jpg"), FileWork::Existing::Replace), Outcome::Done);
        QCOMPARE(get(p("c.jpg")), QByteArray("picture"));

        QCOMPARE(FileWork::CopyFile(p("gone.jpg"), p("d.jpg")), Outcome::Missing);
        QVERIFY(!QFile::exists(p("d.jpg")));
        QDir().mkpath(p("folder"));
        // CopyFile takes no folder as source, and below it does not replace a folder even with
        // Existing::Replace.
        QCOMPARE(FileWork::CopyFile(p("folder"), p("e")), Outcome::Failed);
        QCOMPARE(FileWork::CopyFile(p("a.jpg"), p("folder"), FileWork::Existing::Replace),
            Outcome::Failed);
        QVERIFY(QFileInfo(p("folder")).isDir());
        // No temporary file is left beside the targets.
        QCOMPARE(listing(dir.path()), QStringList({ "a.jpg", "b.jpg", "c.jpg", "folder" }));
    }

    void copyFileCopiesALinkAsALink()
    {
        QVERIFY(put(p("outside/secret.txt"), "keep"));
        QVERIFY(QFile::link(p("outside/secret.txt"), p("link.jpg")));
        QCOMPARE(FileWork::CopyFile(p("link.jpg"), p("copy.jpg")), Outcome::Done);
        QVERIFY(isLink(p("copy.jpg")));
        // The new link holds the same target path as the first; the content behind it is not
        // copied.
        QCOMPARE(QFileInfo(p("copy.jpg")).symLinkTarget(), p("outside/secret.txt"));
        QVERIFY(put(p("target.jpg"), "x"));
        // The regular file in the way becomes a link itself. The check on secret.txt afterwards
        // shows that nothing was written through either link.
        QCOMPARE(FileWork::CopyFile(p("link.jpg"), p("target.jpg"), FileWork::Existing::Replace),
            Outcome::Done);
        QVERIFY(isLink(p("target.jpg")));
        QCOMPARE(get(p("outside/secret.txt")), QByteArray("keep"));
    }

    void cancelMidCopyLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing") << true;
    }
    void cancelMidCopyLeavesNoPartialFile()
    {
        QFETCH(bool, replace);
        // Larger than one copy block, so the copy asks in the middle of the file.
        QByteArray big(40 << 20, 'p');
        QVERIFY(put(p("big.tif"), big));
        if (replace)
            QVERIFY(put(p("out/big.tif"), "old"));
        // Only the replacing row has created this folder through put, so the other row needs it
        // made here.
        QDir().mkpath(p("out"));
        int asked = 0;
        QStringList during;
        const Outcome o = FileWork::CopyFile(p("big.tif"), p("out/big.tif"),
            replace ? FileWork::Existing::Replace : FileWork::Existing::Keep, [&](int) {
                // Overwritten at each call, so it ends up holding what the folder looked like when
                // the copy was told to stop.
                during = listing(p("out"));
                // The first call makes asked 1 and lets the copy go on; the second makes it 2 and
                // returns false, which cancels it.
                return ++asked < 2;
            });
        QCOMPARE(o, Outcome::Cancelled);
        // A replacing copy writes beside the target under the one name a clean-up removes.
        if (replace) {
            // The old target and the temporary file beside it. With the target taken out of the
            // list, the remaining name must be one that IsTemporaryName accepts.
            QCOMPARE(during.size(), 2);
            during.removeAll("big.tif");
            QVERIFY2(
                IsTemporaryName(QFile::encodeName(during.value(0))), qPrintable(during.value(0)));
        }
        // A cancelled new copy leaves the folder empty; a cancelled replacement leaves the old
        // file, whose bytes are compared next.
        QCOMPARE(listing(p("out")), replace ? QStringList { "big.tif" } : QStringList());
        if (replace)
            QCOMPARE(get(p("out/big.tif")), QByteArray("old"));
    }

    void copyTreeCopiesLinksAsLinksAndCountsFailures()
    {
        QVERIFY(put(p("src/a.jpg"), "a"));
        QVERIFY(put(p("src/.hidden"), "h"));
        QVERIFY(put(p("src/one/b.jpg"), "b"));
        QVERIFY(put(p("src/one/two/c.jpg"), "c"));
        QVERIFY(put(p("outside/file.txt"), "outside"));
        QVERIFY(QFile::link(p("outside"), p("src/one/folderlink")));
        QVERIFY(QFile::link(p("outside/file.txt"), p("src/filelink")));
        // Four regular files, the hidden one included, and two links. Folders do not count, and
        // the link to a folder counts as one without its content.
        QCOMPARE(FileWork::CountFiles(p("src")), 6);

        QDir().mkpath(p("dst"));
        FileWork::TreeResult r = FileWork::CopyTreeInto(p("src"), p("dst"));
        QVERIFY(r.complete());
        QCOMPARE(r.files, 6);
        QCOMPARE(listing(p("dst")),
            QStringList({ ".hidden", "a.jpg", "filelink@", "one", "one/b.jpg", "one/folderlink@",
                "one/two", "one/two/c.jpg" }));
        QCOMPARE(get(p("dst/one/two/c.jpg")), QByteArray("c"));
        QCOMPARE(listing(p("outside")), QStringList { "file.txt" });

        // Into a target that holds part of it already: nothing replaced, the clashes counted.
        QVERIFY(put(p("dst2/a.jpg"), "mine"));
        QVERIFY(put(p("dst2/one/own.jpg"), "own"));
        r = FileWork::CopyTreeInto(p("src"), p("dst2"));
        // A clash of folders counts once, however much the source folder holds: b.jpg, the link
        // and two/c.jpg add nothing to the number.
        QCOMPARE(r.failed, 2); // a.jpg and the folder one, which is not entered
        QStringList failedNames = r.failedNames;
        // The order of failures follows the directory order, so sort before comparing. The names
        // begin with the name of the source folder.
        failedNames.sort();
        QCOMPARE(failedNames, QStringList({ "src/a.jpg", "src/one" }));
        QCOMPARE(get(p("dst2/a.jpg")), QByteArray("mine"));
        QVERIFY(!QFile::exists(p("dst2/one/b.jpg")));
        QVERIFY(!r.complete());
    }

    void copyTreeRefusesATargetInsideTheSource()
    {
        QVERIFY(put(p("src/a.jpg"), "a"));
        QDir().mkpath(p("src/sub"));
        // The copy would otherwise meet its own output while walking the source. The empty listing
        // below shows that it is refused before anything is written.
        const FileWork::TreeResult r = FileWork::CopyTreeInto(p("src"), p("src/sub"));
        QVERIFY(!r.complete());
        QCOMPARE(listing(p("src/sub")), QStringList());
        QVERIFY(!FileWork::CopyTreeInto(p("src"), p("src")).complete());
    }

    void copyTreeStopsWhenCancelled()
    {
        for (int i = 0; i < 10; ++i)
            QVERIFY(put(p("src/" + QString::number(i) + ".jpg"), "x"));
        QDir().mkpath(p("dst"));
        // The callback gets the number of files done and returns false at 3, so three of the ten
        // files arrive and the result is marked as cancelled.
        const FileWork::TreeResult r
            = FileWork::CopyTreeInto(p("src"), p("dst"), [](int done) { return done < 3; });
        QVERIFY(r.cancelled);
        QCOMPARE(r.files, 3);
        QCOMPARE(listing(p("dst")).size(), 3);
    }

    void deleteTreeRemovesLinksNotWhatTheyPointAt()
    {
        // Permission bits do not hold root back, so the read-only folder below would prove nothing
        // when run as root.
        ZELVO_RUN_UNPRIVILEGED();
        QVERIFY(put(p("root/f/a.jpg"), "a"));
        QVERIFY(put(p("root/f/ro/b.jpg"), "b"));
        QVERIFY(put(p("outside/keep.txt"), "keep"));
        QVERIFY(QFile::link(p("outside"), p("root/f/folderlink")));
        QVERIFY(QFile::link(p("outside/keep.txt"), p("root/f/filelink")));
        QFile::setPermissions(p("root/f/ro/b.jpg"), QFile::ReadOwner);
        // Removing an entry needs write permission on its folder, not on the file. Without it
        // b.jpg cannot be unlinked, so DeleteTree has to change the folder's mode to succeed. This
        // is set after the file has been created in it.
        QFile::setPermissions(p("root/f/ro"), QFile::ReadOwner | QFile::ExeOwner);

        const FileWork::DeleteResult r = FileWork::DeleteTree(p("root"), p("root/f"));
        QVERIFY(r.deleted);
        QCOMPARE(r.failed, 0);
        QVERIFY(!QFileInfo::exists(p("root/f")));
        QCOMPARE(listing(p("outside")), QStringList { "keep.txt" });
        QCOMPARE(get(p("outside/keep.txt")), QByteArray("keep"));
    }

    void deleteTreeStaysInsideTheRoot_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("beside the root") << "outside";
        QTest::newRow("climbing out") << "root/../outside";
        // root/link points to outside, so this path starts with the root as text but really names
        // outside/keep.
        QTest::newRow("through a link") << "root/link/keep";
        // As plain text "root" is the beginning of "rootx"; a comparison has to end at a path
        // separator to tell them apart.
        QTest::newRow("a root that is a prefix") << "rootx";
        QTest::newRow("relative") << "outside";
    }
    void deleteTreeStaysInsideTheRoot()
    {
        QFETCH(QString, path);
        QVERIFY(put(p("root/a.jpg"), "a"));
        QVERIFY(put(p("outside/keep/x.txt"), "x"));
        QVERIFY(put(p("rootx/y.txt"), "y"));
        QVERIFY(QFile::link(p("outside"), p("root/link")));
        // The tag is a char pointer, so it is compared with a QByteArray to compare text and not
        // addresses. The relative row is passed on as it stands, without the temporary directory
        // in front.
        const QString target = QTest::currentDataTag() == QByteArray("relative") ? path : p(path);
        const FileWork::DeleteResult r = FileWork::DeleteTree(p("root"), target);
        QVERIFY(!r.deleted);
        // The refusal carries its own flag, so a caller can tell a path outside the root from a
        // deletion that went wrong.
        QVERIFY(r.outside);
        QCOMPARE(get(p("outside/keep/x.txt")), QByteArray("x"));
        QCOMPARE(get(p("rootx/y.txt")), QByteArray("y"));
        QVERIFY(QFileInfo::exists(p("root/a.jpg")));
    }

    void deleteTreeOfTheRootOrOfNothing()
    {
        QVERIFY(put(p("root/sub/a.jpg"), "a"));
        // A path that is already gone counts as deleted, so repeating a deletion succeeds. The
        // same holds for the root itself further down.
        QVERIFY(FileWork::DeleteTree(p("root"), p("root/missing")).deleted);
        // The root may be deleted too, and a trailing slash does not make it a different path.
        QVERIFY(FileWork::DeleteTree(p("root"), p("root") + "/").deleted);
        QVERIFY(!QFileInfo::exists(p("root")));
        QVERIFY(FileWork::DeleteTree(p("root"), p("root")).deleted); // gone already
        QVERIFY(!FileWork::DeleteTree(QString(), p("x")).deleted);
    }

    void renameNeverReplaces()
    {
        QVERIFY(put(p("A/x.jpg"), "x"));
        QDir().mkpath(p("B")); // empty
        QVERIFY(put(p("file.jpg"), "f"));
        // POSIX rename would silently replace an empty folder, and a file by a file as in the
        // third case. Both must come back as Exists here with the target untouched.
        QCOMPARE(FileWork::Rename(p("A"), p("B")), Outcome::Exists);
        QCOMPARE(FileWork::Rename(p("A"), p("file.jpg")), Outcome::Exists);
        QCOMPARE(FileWork::Rename(p("file.jpg"), p("A/x.jpg")), Outcome::Exists);
        QCOMPARE(get(p("A/x.jpg")), QByteArray("x"));
        QVERIFY(QFileInfo(p("B")).isDir());
        QCOMPARE(FileWork::Rename(p("nothing"), p("C")), Outcome::Missing);
        QCOMPARE(FileWork::Rename(p("A"), p("C")), Outcome::Done);
        QCOMPARE(get(p("C/x.jpg")), QByteArray("x"));
    }

    void removeFileAndExists()
    {
        QVERIFY(put(p("a.jpg"), "a"));
        QDir().mkpath(p("dir"));
        QVERIFY(QFile::link(p("dir"), p("link")));
        QVERIFY(FileWork::Exists(p("link")));
        // The link points to a folder but is removed like a file, and the folder stays. The folder
        // itself is refused with Failed on the next call but one.
        QCOMPARE(FileWork::RemoveFile(p("link")), Outcome::Done);
        QVERIFY(QFileInfo(p("dir")).isDir());
        QCOMPARE(FileWork::RemoveFile(p("dir")), Outcome::Failed);
        QCOMPARE(FileWork::RemoveFile(p("a.jpg")), Outcome::Done);
        QCOMPARE(FileWork::RemoveFile(p("a.jpg")), Outcome::Missing);
        QVERIFY(!FileWork::Exists(p("a.jpg")));
    }

    void entryNamesBySuffix()
    {
        QVERIFY(put(p("a.tif"), "a"));
        QVERIFY(put(p("b.jpg"), "b"));
        QVERIFY(put(p(".c.tif"), "c"));
        QDir().mkpath(p("d.tif"));
        QStringList names = FileWork::EntryNames(dir.path(), ".tif");
        names.sort();
        // Only the name counts: the hidden file and the folder named d.tif are listed as well.
        QCOMPARE(names, QStringList({ ".c.tif", "a.tif", "d.tif" }));
        QCOMPARE(FileWork::EntryNames(dir.path()).size(), 4);
        // A missing folder gives an empty list, the same as a folder without entries.
        QVERIFY(FileWork::EntryNames(p("missing")).isEmpty());
    }

    // A copy that a move relies on is flushed, file before folder; a plain copy is not.
    void copyToDiskFlushesTheFileThenItsFolder_data()
    {
        QTest::addColumn<int>("existing"); // 0 keep, 1 replace
        QTest::addColumn<bool>("toDisk");
        QTest::addColumn<QStringList>("steps");
        const QString target = "dst/a.jpg";
        QTest::newRow("new file") << 0 << true << QStringList { "file dst/a.jpg", "folder dst" };
        QTest::newRow("replacing") << 1 << true << QStringList { "file dst/a.jpg", "folder dst" };
        QTest::newRow("plain copy") << 0 << false << QStringList();
    }
    void copyToDiskFlushesTheFileThenItsFolder()
    {
        QFETCH(int, existing);
        QFETCH(bool, toDisk);
        QFETCH(QStringList, steps);
        QVERIFY(put(p("src/a.jpg"), "a"));
        QVERIFY(put(p("dst/a.jpg"), "old"));
        // Written and removed again so that the dst folder exists but holds no target when nothing
        // is to be replaced.
        if (existing == 0)
            QVERIFY(QFile::remove(p("dst/a.jpg")));
        QStringList seen;
        FileWork::SetObserver([&](FileWork::Step step, const QString& path) {
            // Shortens the path to the part below the temporary directory. A replacing copy is
            // expected to report the target's name here, not that of its temporary file.
            seen << QString(step == FileWork::Step::FlushFile ? "file " : "folder ")
                    + path.mid(dir.path().size() + 1);
        });
        const Outcome outcome = FileWork::CopyFile(p("src/a.jpg"), p("dst/a.jpg"),
            existing ? FileWork::Existing::Replace : FileWork::Existing::Keep, {}, 0,
            toDisk ? FileWork::Flush::ToDisk : FileWork::Flush::None);
        // Reset before the first check: a failing QCOMPARE returns at once and would leave an
        // observer that refers to the destroyed seen.
        FileWork::SetObserver({});
        QCOMPARE(outcome, Outcome::Done);
        QCOMPARE(get(p("dst/a.jpg")), QByteArray("a"));
        QCOMPARE(seen, steps);
        QCOMPARE(listing(p("dst")), QStringList { "a.jpg" });
    }

    void copyTreeToDiskFlushesEveryFileAndFolder()
    {
        QVERIFY(put(p("src/a.jpg"), "a"));
        QVERIFY(put(p("src/one/b.jpg"), "b"));
        QVERIFY(put(p("src/one/two/c.jpg"), "c"));
        QVERIFY(QDir().mkpath(p("out/dst")));
        QStringList seen;
        FileWork::SetObserver([&](FileWork::Step step, const QString& path) {
            seen << QString(step == FileWork::Step::FlushFile ? "file " : "folder ")
                    + path.mid(dir.path().size() + 1);
        });
        const FileWork::TreeResult r
            = FileWork::CopyTreeInto(p("src"), p("out/dst"), {}, FileWork::Flush::ToDisk);
        FileWork::SetObserver({});
        QVERIFY(r.complete());
        // Three files, the three folders of the copy and the folder that holds dst.
        QCOMPARE(seen.size(), 7);
        // Presence is checked before order because indexOf gives -1 for a missing step, which
        // would pass as the smaller side of the comparisons below.
        for (const char* step :
            { "file out/dst/a.jpg", "file out/dst/one/b.jpg", "file out/dst/one/two/c.jpg",
                "folder out/dst", "folder out/dst/one", "folder out/dst/one/two" })
            QVERIFY2(seen.contains(step), step);
        // Each folder after what is in it; the folder that holds the target last.
        QVERIFY(
            seen.indexOf("folder out/dst/one/two") > seen.indexOf("file out/dst/one/two/c.jpg"));
        QVERIFY(seen.indexOf("folder out/dst/one") > seen.indexOf("folder out/dst/one/two"));
        QVERIFY(seen.indexOf("folder out/dst") > seen.indexOf("folder out/dst/one"));
        // The entry for dst itself is stored in out, so out is flushed once everything below it is
        // done.
        QCOMPARE(seen.last(), QString("folder out"));
    }

    // A folder listed while a replacing copy of a long untouched file is flushed to the disk: the
    // copy's temporary file is not taken for a stale one, and the copy completes with the
    // source's time.
    void replacingCopySurvivesAListingMeanwhile()
    {
        QVERIFY(put(p("src/old.jpg"), "an old picture"));
        QVERIFY(put(p("dst/old.jpg"), "its earlier copy"));
        // Two hours ago, access time first and modification time second. The check at the end
        // reads then[1] and not the clock, which has moved on.
        const timespec then[2] = { { time(nullptr) - 7200, 0 }, { time(nullptr) - 7200, 0 } };
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(p("src/old.jpg")).constData(), then, 0)
            == 0);
        int removed = 0;
        bool inListing = false;
        FileWork::SetObserver([&](FileWork::Step step, const QString&) {
            // exchange returns the old value and sets the flag, so a flush reported from inside
            // the clean-up would not start a second one.
            if (step == FileWork::Step::FlushFile && !std::exchange(inListing, true)) {
                // Runs at the moment the file is being flushed, while the finished temporary file
                // still lies beside the target. If it already carried the source's time it would
                // look two hours old and be removed, and the copy could not complete.
                removed += FileWork::RemoveStaleTemporaryFiles(p("dst"));
                inListing = false;
            }
        });
        const Outcome outcome = FileWork::CopyFile(p("src/old.jpg"), p("dst/old.jpg"),
            FileWork::Existing::Replace, {}, 0, FileWork::Flush::ToDisk);
        FileWork::SetObserver({});
        QCOMPARE(removed, 0);
        QCOMPARE(outcome, Outcome::Done);
        QCOMPARE(get(p("dst/old.jpg")), QByteArray("an old picture"));
        QCOMPARE(QFileInfo(p("dst/old.jpg")).lastModified().toSecsSinceEpoch(),
            qint64(then[1].tv_sec));
        QCOMPARE(listing(p("dst")), QStringList { "old.jpg" });
    }

    // Only our own temporary files, by their exact names, of this user, long untouched. Names a
    // user gives (also those that earlier versions used for their temporary files) stay.
    void removeStaleTemporaryFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind"); // file, link, folder, foreign (another user's file)
        QTest::addColumn<int>("age"); // seconds since last modified
        QTest::addColumn<bool>("removed");
        // One name serves several rows, which works because init empties the directory before each
        // of them.
        const QString own = NewTemporaryName();
        QTest::newRow("ours, stale") << own << "file" << 7200 << true;
        // Same name and kind as the row above, so age alone decides: 60 seconds is kept, 7200 is
        // removed.
        QTest::newRow("ours, fresh") << own << "file" << 60 << false;
        QTest::newRow("ours, all digits") << ".folivant-part-0123456789012345"
                                          << "file" << 7200 << true;
        QTest::newRow("ours, a link") << own << "link" << 7200 << false;
        QTest::newRow("ours, a folder") << own << "folder" << 7200 << false;
        // Only root can give a file to another user, so the row is added only then.
        if (::geteuid() == 0)
            QTest::newRow("ours, another user's") << own << "foreign" << 7200 << false;
        // Many of these miss the accepted form by one detail: no leading dot or two of them, a
        // capital letter, 0, 15 or 17 digits where 16 are needed, a "g" among the hex digits, or a
        // suffix after them.
        const char* users[] = { "essay.partial-final", "chapter.partial-draft",
            "scan.jpg.partial-v2", "a.jpg.partial-k3j2h1x", "a.partial-3w5e11264sgsf",
            ".folivant-9zz01.tmp", ".folivant-notes.tmp", "a.jpg", ".partial-abc",
            "folivant-part-0123456789abcdef", ".folivant-part-", ".folivant-part-0123456789abcde",
            ".folivant-part-0123456789abcdef0", ".folivant-part-0123456789ABCDEF",
            ".folivant-part-0123456789abcdeg", ".folivant-part-0123456789abcdef.jpg",
            ".Folivant-part-0123456789abcdef", "..folivant-part-0123456789abcdef" };
        for (const char* name : users)
            QTest::newRow(name) << name << "file" << 7200 << false;
    }
    void removeStaleTemporaryFiles()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, age);
        QFETCH(bool, removed);
        QVERIFY(put(p("f/keep.jpg"), "picture"));
        QVERIFY(put(p("f/sub/" + name), "a stale copy in a sub-folder is not this folder's"));
        const QString path = p("f/" + name);
        if (kind == "link")
            QVERIFY(QFile::link(p("f/keep.jpg"), path));
        else if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(put(path, "a full-size copy"));
        if (kind == "foreign")
            QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
        const timespec then[2] = { { time(nullptr) - age, 0 }, { time(nullptr) - age, 0 } };
        // keep.jpg and the file in the sub-folder are aged as well, so they survive because of
        // their name and place and not because they are fresh.
        for (const QString& aged : { path, p("f/sub/" + name), p("f/keep.jpg") })
            QVERIFY(::utimensat(
                        AT_FDCWD, QFile::encodeName(aged).constData(), then, AT_SYMLINK_NOFOLLOW)
                == 0);
        QCOMPARE(FileWork::RemoveStaleTemporaryFiles(p("f")), removed ? 1 : 0);
        QCOMPARE(FileWork::Exists(path), !removed);
        QVERIFY(FileWork::Exists(p("f/keep.jpg")));
        QVERIFY(FileWork::Exists(p("f/sub/" + name)));
        // A folder that does not exist counts as nothing removed.
        QCOMPARE(FileWork::RemoveStaleTemporaryFiles(p("missing")), 0);
    }

    void isInside()
    {
        QDir().mkpath(p("root/sub"));
        QVERIFY(QFile::link(p("root/sub"), p("alias")));
        // Neither new nor deeper exists, so the answer has to come from the part of the path that
        // does.
        QVERIFY(FileWork::IsInside(p("root/sub/new/deeper"), p("root")));
        // The link is resolved first: alias/new lies in root/sub although the two paths share no
        // text there.
        QVERIFY(FileWork::IsInside(p("alias/new"), p("root/sub")));
        // A folder counts as inside itself, in line with CopyTreeInto refusing to copy src into
        // src.
        QVERIFY(FileWork::IsInside(p("root"), p("root")));
        QVERIFY(!FileWork::IsInside(p("rootx"), p("root")));
        QVERIFY(!FileWork::IsInside(p("root/../x"), p("root")));
    }
};

// Starts a QCoreApplication, so the tests need no display. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFileWork)
#include "tst_filework.moc"
