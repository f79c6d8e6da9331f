/*
 * Checks the folder listings against real files, folders and links, which each test creates in a
 * temporary folder with chosen names and modification times. The listing rows are written as short
 * text entries that one test turns into disk contents before it compares names and order. Two
 * further tables need no disk: one for the side file suffix, one for the rules by which a record
 * passes the kind and property filters. The last test works with raw byte names, because Qt's
 * string-based file calls cannot express them.
 */
#include "PicDataItem.h"
#include "PictureListing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

// A file of the given bytes with the given modification time (seconds since the epoch).
static bool MakeFile(const QString& path, qint64 mtime, const QByteArray& bytes = QByteArray())
{
    // The time is set after close(), as buffered bytes written later would move it to the present.
    // With the default empty content, zero bytes written equals size zero and counts as success.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        return false;
    f.close();
    struct utimbuf times {
        time_t(mtime), time_t(mtime)
    };
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

class TestPictureListing : public QObject {
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
    void missingAndUnreadableFolders();
    void vanishedFolder();
    void sideFilePath_data();
    void sideFilePath();
    void filters_data();
    void filters();
    void namesThatAreNotUtf8();
};

void TestPictureListing::listing_data()
{
    // Files as "name@mtime", separated by "|"; "dir:" makes a folder, "link:a>b" a symbolic link.
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expected");

    // The GIF is the newest entry and the folder carries a picture's name, yet neither may appear:
    // both the extension and the kind of entry decide.
    QTest::newRow("newest first, other kinds skipped") << QStringList { "a.jpg@1000", "B.PNG@2000",
        "c.gif@3000", "dir:d.jpg" } << QStringList { "B.PNG", "a.jpg" };
    // The times fall from 10 to 3, so the expected order is the order of the entries. "tiff" is
    // not among the accepted extensions, "7.jpg.txt" is judged by its last one, and "8jpg" has no
    // dot.
    QTest::newRow("every extension, any case") << QStringList {
        "1.jpg@10", "2.JPEG@9", "3.Bmp@8", "4.png@7", "5.TIF@6", "6.tiff@5", "7.jpg.txt@4", "8jpg@3"
    } << QStringList { "1.jpg", "2.JPEG", "3.Bmp", "4.png", "5.TIF" };
    // Time comes before name: z.bmp is last in the alphabet but first in the list, and the three
    // files at 500 then follow by name.
    QTest::newRow("equal times by name") << QStringList { "c.jpg@500", "a.jpg@500", "b.png@500",
        "z.bmp@900" } << QStringList { "z.bmp", "a.jpg", "b.png", "c.jpg" };
    QTest::newRow("hidden files not listed")
        << QStringList { ".hidden.jpg@100", "shown.jpg@50" } << QStringList { "shown.jpg" };
    // One link leads to a real picture and the other to nothing; both are left out, so a picture
    // is not listed twice through an alias.
    QTest::newRow("symbolic links not listed")
        << QStringList { "real.jpg@100", "link:real.jpg>alias.jpg", "link:gone.jpg>broken.jpg" }
        << QStringList { "real.jpg" };
    QTest::newRow("side files are not pictures")
        << QStringList { "p.zelvodata@100", "p.jpg@50" } << QStringList { "p.jpg" };
    QTest::newRow("blanks, non-Latin letters, newlines") << QStringList {
        "with blank.jpg@30", QStringLiteral("照片 一.png@20"), "line\nbreak.jpg@10"
    } << QStringList { "with blank.jpg", QStringLiteral("照片 一.png"), "line\nbreak.jpg" };
    QTest::newRow("not a picture under a picture's name is still listed")
        << QStringList { "text.jpg@10" } << QStringList { "text.jpg" };
    QTest::newRow("empty folder") << QStringList {} << QStringList {};
}

void TestPictureListing::listing()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString& entry : files) {
        // The prefixes are tested first, because folder and link entries carry no time. mid(4) and
        // mid(5) cut off "dir:" and "link:".
        if (entry.startsWith("dir:")) {
            QVERIFY(QDir(dir.path()).mkdir(entry.mid(4)));
        } else if (entry.startsWith("link:")) {
            const QStringList parts = entry.mid(5).split('>');
            QVERIFY(QFile::link(dir.filePath(parts[0]), dir.filePath(parts[1])));
        } else {
            // The last '@' separates the time, so a file name may itself contain one.
            const int at = entry.lastIndexOf('@');
            QVERIFY(MakeFile(dir.filePath(entry.left(at)), entry.mid(at + 1).toLongLong(),
                "this is not a picture"));
        }
    }
    QCOMPARE(ListPictureFileNames(dir.path()), expected);
}

void TestPictureListing::missingAndUnreadableFolders()
{
    QTemporaryDir dir;
    QVERIFY(ListPictureFileNames(dir.filePath("missing")).isEmpty());
    // QDir takes an empty path for the working directory; the listing must give nothing for it.
    QVERIFY(ListPictureFileNames(QString()).isEmpty());
    // A file where a folder is expected.
    QVERIFY(MakeFile(dir.filePath("file.jpg"), 100));
    QVERIFY(ListPictureFileNames(dir.filePath("file.jpg")).isEmpty());

    // Root can read the folder whatever its mode, so the check below would fail. QSKIP leaves the
    // function here, after the checks above have run.
    if (::geteuid() == 0)
        QSKIP("permissions do not bind root");
    QVERIFY(QDir(dir.path()).mkdir("locked"));
    QVERIFY(MakeFile(dir.filePath("locked/a.jpg"), 100));
    QVERIFY(::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0) == 0);
    // The names are fetched first and judged after the mode is restored. A failing QVERIFY returns
    // at once, and a folder still at mode 0 could not be cleaned up by QTemporaryDir.
    const QStringList names = ListPictureFileNames(dir.filePath("locked"));
    ::chmod(QFile::encodeName(dir.filePath("locked")).constData(), 0700);
    QVERIFY(names.isEmpty());
}

void TestPictureListing::vanishedFolder()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("gone");
    QVERIFY(QDir(dir.path()).mkdir("gone"));
    QVERIFY(MakeFile(folder + "/a.jpg", 100));
    // The same path is listed before and after the removal, so a result remembered from the first
    // call would show up in the second.
    QCOMPARE(ListPictureFileNames(folder), QStringList { "a.jpg" });
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(ListPictureFileNames(folder).isEmpty());
}

// The path must end in the suffix, dot included and in lower case. Nothing needs to stand before
// it, so the bare suffix counts too.
void TestPictureListing::sideFilePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("isSideFile");
    QTest::newRow("side file") << "/w/p(组合).zelvodata" << true;
    QTest::newRow("bare suffix") << ".zelvodata" << true;
    QTest::newRow("upper case") << "/w/p.ZELVODATA" << false;
    QTest::newRow("picture") << "/w/p.jpg" << false;
    QTest::newRow("suffix inside") << "/w/p.zelvodata.jpg" << false;
    QTest::newRow("no dot") << "/w/pzelvodata" << false;
}

void TestPictureListing::sideFilePath()
{
    QFETCH(QString, path);
    QFETCH(bool, isSideFile);
    QCOMPARE(IsSideFilePath(path), isSideFile);
}

// A kind from 0 to 4 must first be let through by its own filter slot. With the property filter
// on, kinds 1 to 3 must then agree on Conquered and, if other flags are wanted, carry at least one
// of them: 01000 passes for 11000, but 00100 does not.
void TestPictureListing::filters_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("flags"); // record: D W T S C as 0/1
    QTest::addColumn<int>("kindShown"); // the kind whose filter holds its own value, -1 none
    QTest::addColumn<bool>("filterOn");
    QTest::addColumn<QString>("wanted"); // wanted flags D W T S C
    QTest::addColumn<bool>("passes");

    QTest::newRow("kind filtered out") << 1 << "00000" << -1 << false << "00000" << false;
    QTest::newRow("kind shown, filter off") << 1 << "00000" << 1 << false << "00000" << true;
    QTest::newRow("kind outside 0-4 always shown")
        << 7 << "00000" << -1 << false << "00000" << true;
    // The record differs from the wanted flags in every position and still passes, since kind 0 is
    // exempt.
    QTest::newRow("kind 0 ignores property filter") << 0 << "00001" << 0 << true << "11110" << true;
    QTest::newRow("kind 4 ignores property filter") << 4 << "00000" << 4 << true << "00001" << true;
    QTest::newRow("conquered must match") << 2 << "00001" << 2 << true << "00000" << false;
    QTest::newRow("conquered matches, nothing else asked")
        << 2 << "00001" << 2 << true << "00001" << true;
    QTest::newRow("one asked flag carried") << 3 << "01000" << 3 << true << "11000" << true;
    QTest::newRow("asked flags not carried") << 3 << "00100" << 3 << true << "11000" << false;
    QTest::newRow("special attention asked and carried")
        << 1 << "00010" << 1 << true << "00010" << true;
}

static PicPropertyFlags ParseFlags(const QString& s)
{
    // The string needs at least five characters, in the order D W T S C. Any character other than
    // '1' reads as not set.
    PicPropertyFlags f;
    f.Difficult = s[0] == '1';
    f.Wrong = s[1] == '1';
    f.Typical = s[2] == '1';
    f.SpecialAttention = s[3] == '1';
    f.Conquered = s[4] == '1';
    return f;
}

void TestPictureListing::filters()
{
    QFETCH(int, kind);
    QFETCH(QString, flags);
    QFETCH(int, kindShown);
    QFETCH(bool, filterOn);
    QFETCH(QString, wanted);
    QFETCH(bool, passes);
    PicDataItem record;
    record.QuestionType = kind;
    record.Flags = ParseFlags(flags);
    // 5 equals no kind from 0 to 4, so a slot holding it blocks its kind. kindShown = -1 leaves
    // all five slots blocked, and the check below keeps it from being used as an index.
    int kindFilter[5] = { 5, 5, 5, 5, 5 };
    if (kindShown >= 0)
        kindFilter[kindShown] = kindShown;
    QCOMPARE(RecordPassesFilters(record, kindFilter, filterOn, ParseFlags(wanted)), passes);
}

// GBK bytes, as a Windows archive unpacks them: left out of both listings, and counted.
void TestPictureListing::namesThatAreNotUtf8()
{
    QTemporaryDir dir;
    const QByteArray base = QFile::encodeName(dir.path()) + "/";
    // Names are passed to the system calls as bytes; a QString would be encoded as UTF-8 on the
    // way and could not produce these.
    auto file = [&](const QByteArray& name) {
        const int fd = ::open((base + name).constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0;
    };
    QVERIFY(file("\xd5\xd5\xc6\xac.jpg")); // 照片.jpg
    QVERIFY(file("\xb5\xda\xd2\xbb\xd2\xb3.TIF")); // 第一页.TIF
    QVERIFY(file("\xce\xc4.txt")); // not a picture
    QVERIFY(file(".\xd5\xd5.jpg")); // hidden
    QVERIFY(MakeFile(dir.filePath("ok.jpg"), 100));
    QVERIFY(::mkdir((base + "\xce\xc4\xb5\xb5").constData(), 0755) == 0); // 文档
    QVERIFY(::mkdir((base + "\xb5\xda.jpg").constData(), 0755) == 0); // a folder: no picture
    QVERIFY(::mkdir((base + "b").constData(), 0755) == 0);
    QVERIFY(::mkdir((base + "A").constData(), 0755) == 0);
    QVERIFY(::mkdir((base + ".hidden").constData(), 0755) == 0);
    QVERIFY(QFile::link(dir.filePath("b"), dir.filePath("link")));
    QVERIFY(::symlink("b", (base + "\xc1\xb4").constData()) == 0); // a link: never shown

    // -1 is no possible count, so the comparison with 2 also proves that the call wrote to it.
    int unshown = -1;
    QCOMPARE(ListPictureFileNames(dir.path(), &unshown), QStringList { "ok.jpg" });
    // The two are the unreadable .jpg and .TIF files. The text file, the hidden file, the folder
    // named like a picture and the link are not counted.
    QCOMPARE(unshown, 2);
    QCOMPARE(ListSubFolderNames(dir.path(), &unshown), QStringList({ "A", "b" }));
    // Here the folder with the .jpg name does count, together with the other unreadable folder.
    // The links and the hidden folder stay out of both names and count.
    QCOMPARE(unshown, 2);
    QCOMPARE(ListSubFolderNames(dir.filePath("missing"), &unshown), QStringList());
    // A missing folder sets the count back to 0 instead of leaving the 2 from the call before.
    QCOMPARE(unshown, 0);
    // The toolkit cannot name these to remove them.
    for (const char* name : { "\xd5\xd5\xc6\xac.jpg", "\xb5\xda\xd2\xbb\xd2\xb3.TIF",
             "\xce\xc4.txt", ".\xd5\xd5.jpg", "\xc1\xb4" })
        QVERIFY(::unlink((base + name).constData()) == 0);
    // rmdir() takes empty folders, which these still are; unlink() above removes files and the
    // link itself, not its target.
    for (const char* name : { "\xce\xc4\xb5\xb5", "\xb5\xda.jpg" })
        QVERIFY(::rmdir((base + name).constData()) == 0);
}

// No widgets are used, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestPictureListing)
#include "tst_picturelisting.moc"
