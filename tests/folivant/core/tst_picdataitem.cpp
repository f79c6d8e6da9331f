/*
 * Pins the byte layout of a PicDataItem record, how damaged records are read, and how
 * UpdateSideFilePaths repairs stored paths in a folder tree. The record tests encode and decode
 * through QDataStream in memory; the others put such records into temporary folders and run the
 * update on them. A record is expected to name the file it lies in, and the update replaces one
 * that names another file. Damaged files, links and files with another suffix must stay as they
 * are. Inode numbers reveal whether a file was replaced.
 */
#include "FileSizeLimit.h"
#include "PicDataItem.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Blanks are there for reading and are dropped, so the expected bytes can be grouped by field.
QByteArray hex(const char* text) { return QByteArray::fromHex(QByteArray(text).replace(' ', "")); }

// The stream keeps its defaults: big-endian numbers, and strings as a byte count followed by
// UTF-16.
QByteArray encode(const PicDataItem& item)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    WritePicDataItem(stream, item);
    return bytes;
}

// Reads a record from bytes; clean is true when the stream had no complaint.
PicDataItem decode(const QByteArray& bytes, bool* clean = nullptr)
{
    PicDataItem item;
    QDataStream stream(bytes);
    ReadPicDataItem(stream, item);
    if (clean)
        *clean = stream.status() == QDataStream::Ok;
    return item;
}

PicPropertyFlags flags(bool d, bool w, bool t, bool s, bool c)
{
    PicPropertyFlags f;
    f.Difficult = d;
    f.Wrong = w;
    f.Typical = t;
    f.SpecialAttention = s;
    f.Conquered = c;
    return f;
}

// The digits follow the order of the parameters of flags(), which is not the order of the bytes in
// a record.
QString flagText(const PicPropertyFlags& f)
{
    return QStringLiteral("%1%2%3%4%5")
        .arg(f.Difficult)
        .arg(f.Wrong)
        .arg(f.Typical)
        .arg(f.SpecialAttention)
        .arg(f.Conquered);
}

// Gives 0 if the file can't be examined. A replacement is written while the old file still exists,
// so the two can't share a number and a changed inode means the file was replaced.
quint64 inode(const QString& path)
{
    struct stat st { };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

// The type and flags are fixed, so a test can tell that an update kept them: these flags read back
// as "10101".
QByteArray record(const QString& sidePath, const QString& picture = QStringLiteral("a.jpg"))
{
    return encode(PicDataItem(sidePath, picture, QStringLiteral("JPG"), 0, flags(1, 0, 1, 0, 1)));
}

} // namespace

class TestPicDataItem : public QObject {
    Q_OBJECT
private slots:
    void defaults()
    {
        PicDataItem item;
        // A new item holds empty strings, not null ones. Null strings would be written with the
        // count FFFFFFFF instead of 0.
        QVERIFY(!item.SideFilePath.isNull() && item.SideFilePath.isEmpty());
        QVERIFY(!item.PictureName.isNull() && item.PictureName.isEmpty());
        QCOMPARE(item.ImageFormat, QStringLiteral("JPG"));
        QCOMPARE(item.QuestionType, 0);
        QCOMPARE(flagText(item.Flags), QStringLiteral("00000"));
        QVERIFY(item.parent() == nullptr);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("sidePath");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("flagBits"); // difficult wrong typical special conquered
        QTest::addColumn<QByteArray>("bytes");

        // The fields are side path, type, format, picture name and five flag bytes. Here that is 4
        // + 4 + (4 + 6) + 4 + 5 = 27 bytes.
        QTest::newRow("default record, 27 bytes")
            << ""
            << ""
            << "JPG" << 0 << "00000"
            << hex("00000000 00000000 00000006 004A00500047 00000000 0000000000");
        // Conquered is the fourth flag byte and special attention the fifth, although the
        // in-memory order is the other way round. Swapping them would misread existing files.
        QTest::newRow("conquered only")
            << ""
            << ""
            << "JPG" << 0 << "00001"
            << hex("00000000 00000000 00000006 004A00500047 00000000 0000000100");
        QTest::newRow("special attention only")
            << ""
            << ""
            << "JPG" << 0 << "00010"
            << hex("00000000 00000000 00000006 004A00500047 00000000 0000000001");
        QTest::newRow("difficult wrong typical")
            << ""
            << ""
            << "JPG" << 0 << "11100"
            << hex("00000000 00000000 00000006 004A00500047 00000000 0101010000");
        // Counts are in bytes, not characters: the side path has 17 UTF-16 units, so 34 bytes or
        // hex 22, and the picture name has 9, so 18 bytes or hex 12.
        QTest::newRow("composite record")
            << "D/p(组合).zelvodata"
            << "p(组合).jpg"
            << "JPG" << 4 << "00000"
            << hex("00000022 0044002F00700028 7EC45408 0029002E007A0065006C0076006F0064006100740061"
                   "00000004 00000006 004A00500047"
                   "00000012 007000287EC454080029002E006A00700067"
                   "0000000000");
        QTest::newRow("negative type")
            << ""
            << ""
            << "" << -1 << "00000" << hex("00000000 FFFFFFFF 00000000 00000000 0000000000");
    }

    void layout()
    {
        QFETCH(QString, sidePath);
        QFETCH(QString, picture);
        QFETCH(QString, format);
        QFETCH(int, type);
        QFETCH(QString, flagBits);
        QFETCH(QByteArray, bytes);

        PicPropertyFlags f;
        for (int i = 0; i < 5; ++i)
            f[i] = flagBits.at(i) == QLatin1Char('1');
        const PicDataItem item(sidePath, picture, format, type, f);
        // Comparing hex text makes a failure show the differing bytes in readable form.
        QCOMPARE(encode(item).toHex(' '), bytes.toHex(' '));

        // Starts as the opposite of what is expected, so the check can't pass on a value decode
        // never set.
        bool clean = false;
        const PicDataItem back = decode(bytes, &clean);
        QVERIFY(clean);
        QCOMPARE(back.SideFilePath, sidePath);
        QCOMPARE(back.PictureName, picture);
        QCOMPARE(back.ImageFormat, format);
        QCOMPARE(back.QuestionType, type);
        QCOMPARE(flagText(back.Flags), flagBits);
    }

    void nonZeroFlagByteReadsTrueAndWritesOne()
    {
        // Any byte other than 0 reads as true. Writing normalises it, so 02 and FF both come back
        // as 01.
        const QByteArray bytes = hex("00000000 00000000 00000000 00000000 02000000FF");
        bool clean = false;
        const PicDataItem item = decode(bytes, &clean);
        QVERIFY(clean);
        QCOMPARE(flagText(item.Flags), QStringLiteral("10010"));
        QCOMPARE(encode(item).right(5), hex("0100000001"));
    }

    void nullStringCountReadsEmpty()
    {
        bool clean = false;
        // FFFFFFFF is how QDataStream marks a null string. It has no data after it, so the type 2
        // follows directly.
        const PicDataItem item
            = decode(hex("FFFFFFFF 00000002 FFFFFFFF FFFFFFFF 0000000000"), &clean);
        QVERIFY(clean);
        QVERIFY(item.SideFilePath.isEmpty() && item.ImageFormat.isEmpty());
        QCOMPARE(item.QuestionType, 2);
    }

    void damagedRecords_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // A complete record of 31 bytes that the cut rows shorten. Its picture name is empty, so
        // the check for an empty name holds for those rows too.
        const QByteArray good
            = hex("00000004 00410042 00000003 00000006 004A00500047 00000000 0101010101");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("two bytes") << hex("0000");
        // Six bytes are the count of 4 and half of the text it promises.
        QTest::newRow("cut in a string") << good.left(6);
        QTest::newRow("cut before the flags") << good.left(good.size() - 5);
        QTest::newRow("last flag missing") << good.left(good.size() - 1);
        // The count claims about 2 GB with four bytes behind it; the reader must not trust it when
        // reserving memory.
        QTest::newRow("huge length") << hex("7FFFFFF0 00410042");
        QTest::newRow("huge length of the format")
            << hex("00000000 00000000 7FFFFFF0") + QByteArray(64, 'x');
        // The count promises 16 bytes but 2 remain.
        QTest::newRow("length just past the end") << hex("00000010 0041");
        // UTF-16 text takes two bytes per unit, so a count of 3 can't be right even though enough
        // bytes follow.
        QTest::newRow("odd length") << hex("00000003 004100 00000000 00000000 00000000 0000000000");
        QTest::newRow("garbage") << QByteArray(300, char(0xA7));
    }

    void damagedRecords()
    {
        QFETCH(QByteArray, bytes);
        bool clean = true;
        const PicDataItem item = decode(bytes, &clean);
        QVERIFY(!clean);
        // Whatever could not be read is empty, 0 and false.
        QVERIFY(item.SideFilePath.size() <= bytes.size());
        QVERIFY(item.PictureName.isEmpty());

        QTemporaryDir dir;
        const QString path = dir.filePath("x.zelvodata");
        QVERIFY(WriteFile(path, bytes));
        PicDataItem fromFile;
        // The file reader must refuse the same bytes, not just set a stream status.
        QVERIFY(!ReadPicDataItemFile(path, fromFile));
    }

    void truncatedRecordKeepsWhatWasRead()
    {
        // The format promises 6 bytes and 4 are left. The fields before it survive, while the
        // partial "JP" is dropped rather than kept.
        const QByteArray bytes = hex("00000004 00410042 00000003 00000006 004A0050");
        bool clean = true;
        const PicDataItem item = decode(bytes, &clean);
        QVERIFY(!clean);
        QCOMPARE(item.SideFilePath, QStringLiteral("AB"));
        QCOMPARE(item.QuestionType, 3);
        QVERIFY(item.ImageFormat.isEmpty());
        QCOMPARE(flagText(item.Flags), QStringLiteral("00000"));
    }

    void fileHelpers()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.zelvodata");
        PicDataItem item(path, "a.png", "PNG", 0, flags(0, 1, 0, 1, 0));
        QVERIFY(WritePicDataItemFile(path, item));
        PicDataItem back;
        QVERIFY(ReadPicDataItemFile(path, back));
        QCOMPARE(back.PictureName, QStringLiteral("a.png"));
        QCOMPARE(flagText(back.Flags), QStringLiteral("01010"));

        // A record followed by anything else is not one of ours.
        QVERIFY(WriteFile(path, ReadFile(path) + "x"));
        QVERIFY(!ReadPicDataItemFile(path, back));

        PicDataItem missing;
        QVERIFY(!ReadPicDataItemFile(dir.filePath("none.zelvodata"), missing));
        // A new item starts with "JPG", so an empty format shows that the failed read cleared the
        // item.
        QVERIFY(missing.ImageFormat.isEmpty());

        // Writing doesn't create missing folders.
        QVERIFY(!WritePicDataItemFile(dir.filePath("no/such/folder/a.zelvodata"), item));
    }

    void updateRewritesEveryDepthWithThePathAsGiven()
    {
        QTemporaryDir dir;
        const QString root = dir.path() + "/R";
        QVERIFY(QDir().mkpath(root + "/x/y"));
        // A folder whose name ends like a side file must be entered, not read as a record.
        QVERIFY(QDir().mkpath(root + "/folder.zelvodata"));
        QVERIFY(WriteFile(root + "/x/y/a.zelvodata", record("/old/place/a.zelvodata")));
        QVERIFY(WriteFile(root + "/folder.zelvodata/b.zelvodata", record("b")));
        QVERIFY(WriteFile(root + "/top.zelvodata", record("")));
        const QByteArray picture("\xFF\xD8 not really a jpeg");
        QVERIFY(WriteFile(root + "/x/a.jpg", picture));
        // The content is a valid record, so only the file name can keep the update away from it.
        QVERIFY(WriteFile(root + "/x/notes.txt", record("text that looks like a record")));

        // The work root comes with a trailing slash; what is stored is the clean path.
        const QString given = root + "/";
        UpdateSideFilePaths(given);

        PicDataItem item;
        QVERIFY(ReadPicDataItemFile(root + "/x/y/a.zelvodata", item));
        QCOMPARE(item.SideFilePath, root + "/x/y/a.zelvodata");
        // Only the path changes; the picture name and flags come through from the old record.
        QCOMPARE(item.PictureName, QStringLiteral("a.jpg"));
        QCOMPARE(flagText(item.Flags), QStringLiteral("10101"));
        QVERIFY(ReadPicDataItemFile(root + "/folder.zelvodata/b.zelvodata", item));
        QCOMPARE(item.SideFilePath, root + "/folder.zelvodata/b.zelvodata");
        QVERIFY(ReadPicDataItemFile(root + "/top.zelvodata", item));
        QCOMPARE(item.SideFilePath, root + "/top.zelvodata");

        QCOMPARE(ReadFile(root + "/x/a.jpg"), picture);
        QCOMPARE(ReadFile(root + "/x/notes.txt"), record("text that looks like a record"));
    }

    // Whatever spelling of a folder a listing is given, a record that names its own file is left
    // alone; only one that names another file is rewritten.
    void updateWritesOnlyRecordsThatNameAnotherFile_data()
    {
        QTest::addColumn<QString>("given"); // the folder as the caller spells it, below R
        QTest::addColumn<QString>("stored"); // the stored path, below R
        QTest::addColumn<bool>("rewritten");
        QTest::newRow("trailing slash, clean record") << "/"
                                                      << "/F/a.zelvodata" << false;
        // The given folder cleans to the stored path, so comparing raw strings would rewrite the
        // record for nothing.
        QTest::newRow("doubled slashes, clean record") << "//F//"
                                                       << "/F/a.zelvodata" << false;
        QTest::newRow("clean folder, record with a doubled slash") << "/F"
                                                                   << "//F/a.zelvodata" << false;
        QTest::newRow("dot segments") << "/F/./../F"
                                      << "/F/a.zelvodata" << false;
        QTest::newRow("record of another folder") << "/"
                                                  << "/G/a.zelvodata" << true;
        QTest::newRow("record of another name") << "/F"
                                                << "/F/b.zelvodata" << true;
    }

    void updateWritesOnlyRecordsThatNameAnotherFile()
    {
        QFETCH(QString, given);
        QFETCH(QString, stored);
        QFETCH(bool, rewritten);
        QTemporaryDir dir;
        const QString root = dir.path() + "/R";
        const QString path = root + "/F/a.zelvodata";
        QVERIFY(QDir().mkpath(root + "/F"));
        const QByteArray before = record(root + stored);
        QVERIFY(WriteFile(path, before));
        const quint64 node = inode(path);
        UpdateSideFilePaths(root + given);
        // The number changes exactly when the row expects a rewrite.
        QCOMPARE(inode(path) != node, rewritten);
        PicDataItem item;
        QVERIFY(ReadPicDataItemFile(path, item));
        // A record left alone may keep its doubled slash, so the stored path is cleaned before
        // comparing.
        QCOMPARE(QDir::cleanPath(item.SideFilePath), path);
        if (!rewritten)
            QCOMPARE(ReadFile(path), before);
    }

    void updateLeavesDamagedSideFilesUntouched_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        // The path takes 28 bytes after its count of 4, so 20 bytes end in the middle of it.
        QTest::newRow("truncated") << record("/p/a.zelvodata").left(20);
        QTest::newRow("huge length") << hex("7FFFFFF0 0041 0042");
        QTest::newRow("trailing bytes") << record("/p/a.zelvodata") + "tail";
    }

    void updateLeavesDamagedSideFilesUntouched()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("a.zelvodata");
        QVERIFY(WriteFile(path, bytes));
        const quint64 before = inode(path);
        UpdateSideFilePaths(dir.path());
        QCOMPARE(ReadFile(path), bytes);
        // Equal content alone would also fit a rewrite with the same bytes; the inode rules that
        // out.
        QCOMPARE(inode(path), before);
    }

    void updateReplacesThroughATemporaryFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.zelvodata");
        const QByteArray old = record("/old/a.zelvodata");
        QVERIFY(WriteFile(path, old));
        // A second name for the old file shows whether it was rewritten in place or replaced.
        const QString second = dir.filePath("old-copy");
        // Both names share one inode. Writing in place would change the content under both, while
        // a replacement leaves "old-copy" with the old record.
        QVERIFY(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData())
            == 0);
        UpdateSideFilePaths(dir.path());

        PicDataItem item;
        QVERIFY(ReadPicDataItemFile(path, item));
        QCOMPARE(item.SideFilePath, dir.path() + "/a.zelvodata");
        QCOMPARE(ReadFile(second), old);
        QVERIFY(inode(path) != inode(second));
        // Hidden files are listed too, so a temporary file left behind under a dot name would be
        // noticed.
        const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left, QStringList({ "a.zelvodata", "old-copy" }));
    }

    void updateNeverFollowsSymbolicLinks()
    {
        QTemporaryDir dir;
        const QString tree = dir.path() + "/tree";
        const QString outside = dir.path() + "/outside";
        QVERIFY(QDir().mkpath(tree) && QDir().mkpath(outside + "/sub"));
        const QByteArray outsideRecord = record("/elsewhere/o.zelvodata");
        QVERIFY(WriteFile(outside + "/o.zelvodata", outsideRecord));
        QVERIFY(WriteFile(outside + "/sub/s.zelvodata", outsideRecord));
        QVERIFY(QFile::link(outside + "/o.zelvodata", tree + "/link.zelvodata"));
        QVERIFY(QFile::link(outside + "/sub", tree + "/linkdir"));
        QVERIFY(QFile::link(tree, tree + "/loop")); // would walk forever if followed
        QVERIFY(WriteFile(tree + "/real.zelvodata", record("/old/real.zelvodata")));

        UpdateSideFilePaths(tree);

        QCOMPARE(ReadFile(outside + "/o.zelvodata"), outsideRecord);
        QCOMPARE(ReadFile(outside + "/sub/s.zelvodata"), outsideRecord);
        // Replacing by rename would turn the link into a regular file, even with the file outside
        // untouched.
        QVERIFY(QFileInfo(tree + "/link.zelvodata").isSymLink());
        PicDataItem item;
        QVERIFY(ReadPicDataItemFile(tree + "/real.zelvodata", item));
        QCOMPARE(item.SideFilePath, tree + "/real.zelvodata");
    }

    // Listing a folder on a full disk: each cut of the rewrite leaves the stale record whole.
    void updateOnAFullDiskKeepsTheRecords()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.zelvodata");
        const QByteArray old = record("/old/a.zelvodata");
        QVERIFY(WriteFile(path, old));
        // The walk runs in a separate program, so the limit doesn't hit this test's own files. It
        // must lie beside the test executable.
        const QString walker = QCoreApplication::applicationDirPath() + "/saveprobe";
        // This is the size of the new record, which stores the current path, not of the old one on
        // disk. Limits below it therefore cut the rewrite short.
        const qint64 size = record(path).size();
        for (const qint64 limit : LimitsBelow(size)) {
            const LimitedRun run = RunWithFileSizeLimit(walker, { "walk", dir.path() }, limit);
            // The walk has to run to its end even though the write inside it fails.
            QVERIFY2(run.finished, run.all().constData());
            QCOMPARE(ReadFile(path), old);
            // No partial temporary file may stay behind after a failed write.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                QStringList { "a.zelvodata" });
        }
        // A limit of exactly the new size lets the rewrite through, which shows that the failures
        // above came from the limit.
        QVERIFY(RunWithFileSizeLimit(walker, { "walk", dir.path() }, size).finished);
        PicDataItem item;
        QVERIFY(ReadPicDataItemFile(path, item));
        QCOMPARE(item.SideFilePath, path);
    }

    void updateOnMissingFolderDoesNothing()
    {
        // There is nothing to compare: the test passes if both calls return, for a folder that
        // doesn't exist and for a null path.
        UpdateSideFilePaths(QStringLiteral("/no/such/folder/at/all"));
        UpdateSideFilePaths(QString());
    }
};

QTEST_MAIN(TestPicDataItem)
#include "tst_picdataitem.moc"
