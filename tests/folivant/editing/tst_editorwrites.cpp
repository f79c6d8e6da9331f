// What the editor's saves put on disk: JPEG quality, and a save cut short by a full disk, which
// must keep the old picture and never say "Saved.".
#include "CustomizeViewer.h"
#include "FileSizeLimit.h"
#include "Language.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QImageWriter>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The saves under a size limit run in a separate program, which must lie beside the test program.
QString probe() { return QCoreApplication::applicationDirPath() + QStringLiteral("/saveprobe"); }

// The first quantisation table of a JPEG file (the DQT segment's body).
QByteArray firstQuantTable(const QByteArray& jpeg)
{
    // The length is given because the marker is binary data, not text.
    const int at = jpeg.indexOf(QByteArray("\xFF\xDB", 2));
    if (at < 0 || at + 4 > jpeg.size())
        return {};
    // A big-endian length that counts its own two bytes, so the body has length - 2. One 8-bit
    // table takes 65 bytes, an identifier and 64 entries; a body of 130 holding two tables is cut
    // to the first.
    const int length = (quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]);
    return jpeg.mid(at + 4, qMin(length - 2, 65));
}

// The quality a JPEG file was written at: the libjpeg quality whose luminance table it carries.
int jpegQuality(const QByteArray& jpeg)
{
    const QByteArray table = firstQuantTable(jpeg);
    // The table follows from the quality and not from the picture, so a tiny grey one will do.
    QImage probe(8, 8, QImage::Format_RGB32);
    probe.fill(Qt::gray);
    for (int quality = 1; quality <= 100; ++quality) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(quality);
        writer.write(probe);
        // The empty check keeps bytes without a table from matching a failed write; they give -1.
        if (!table.isEmpty() && firstQuantTable(bytes) == table)
            return quality;
    }
    return -1;
}

// Noise hardly compresses, so the files come out large. The fixed seed gives the same picture each
// run, and the OR makes it opaque.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(5);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

} // namespace

class TestEditorWrites : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected messages are looked up by key, so a language must be loaded before any
        // test.
        QVERIFY(LoadLanguage(QStringLiteral("1")));
        // In megabytes, and for the whole process.
        QImageReader::setAllocationLimit(1024);
    }

    void jpegIsWrittenAtQuality95_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("jpg") << "out.jpg";
        QTest::newRow("jpeg") << "out.jpeg";
    }
    void jpegIsWrittenAtQuality95()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        const QString own = dir.filePath(QStringLiteral("own.jpg"));
        QVERIFY(noise(300, 200).save(own, "JPG", 50));
        // Checks the measuring itself on a known quality. It also shows that the 95 below is not
        // taken over from the source file.
        QCOMPARE(jpegQuality(ReadFile(own)), 50);
        ScriptedPrompts prompts;
        CustomizeViewer view;
        view.resize(800, 600);
        view.SetCurItemData2(own);
        view.DoReverse(true);
        QVERIFY(view.SaveToFile(dir.filePath(name)));
        QCOMPARE(jpegQuality(ReadFile(dir.filePath(name))), 95);
    }

    // Each cut, from none of the file written to all but its last byte, is refused with the
    // cause, and the picture stays as it was; with room the same save succeeds.
    void fullDiskKeepsThePicture()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("pictures"));
        // The picture gets a folder to itself, so that any file left behind by a failed save shows
        // in the listing.
        QVERIFY(QDir().mkpath(folder));
        const QString own = folder + QStringLiteral("/page.jpg");
        QVERIFY(noise(400, 300).save(own, "JPG", 90));
        const QByteArray old = ReadFile(own);

        const QString copy = dir.filePath(QStringLiteral("copy.jpg"));
        QVERIFY(QFile::copy(own, copy));
        // A run with room for 2^40 bytes, in effect no limit, tells how large the complete result
        // is. It works on a copy, as the cut runs need the original untouched.
        const LimitedRun whole
            = RunWithFileSizeLimit(probe(), { QStringLiteral("editor"), copy }, qint64(1) << 40);
        QVERIFY2(whole.finished && whole.exitCode == 0, whole.all().constData());
        const qint64 size = QFileInfo(copy).size();
        QVERIFY(size > 65536);

        const QByteArray saved = LanguageText(QStringLiteral("STRING_BAOCUN_WANCHENG")).toUtf8();
        // The line the program prints for a refused save: the failure, then the cause.
        const QByteArray refused
            = "prompt: " + LanguageText(QStringLiteral("STRING_WENJIAN_BAOCUN_SHIBAI")).toUtf8()
            + " / " + LanguageText(QStringLiteral("STRING_CIPAN_KONGJIAN_BUZU")).toUtf8() + "\n";
        QVERIFY(whole.output.contains(saved));
        for (const qint64 limit : LimitsBelow(size)) {
            const LimitedRun run
                = RunWithFileSizeLimit(probe(), { QStringLiteral("editor"), own }, limit);
            const QByteArray where = "cut at " + QByteArray::number(limit) + " of "
                + QByteArray::number(size) + ":\n" + run.all();
            QVERIFY2(run.finished && run.exitCode == 1, where.constData());
            QVERIFY2(!run.output.contains(saved), where.constData());
            QVERIFY2(run.output.contains(refused), where.constData());
            QVERIFY2(ReadFile(own) == old, where.constData());
            // Hidden entries are listed too, so a leftover temporary file fails the test as well.
            QVERIFY2(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    == QStringList { QStringLiteral("page.jpg") },
                where.constData());
        }
        // The limit equals the full size, so the last byte just fits. The result must match the
        // unlimited run byte for byte, since both began with the same file.
        const LimitedRun room
            = RunWithFileSizeLimit(probe(), { QStringLiteral("editor"), own }, size);
        QVERIFY2(room.finished && room.exitCode == 0, room.all().constData());
        QCOMPARE(ReadFile(own), ReadFile(copy));
    }
};

QTEST_MAIN(TestEditorWrites)
#include "tst_editorwrites.moc"
