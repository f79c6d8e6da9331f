// PdfKit: PDF 1.4 files of picture pages over libharu.

#include "../../folivant/output/PdfTestUtil.h"
#include "Imaging.h"
#include "PdfImageReader.h"
#include "PdfKit.h"
#include "PictureHeaders.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QImage colourPicture(QSize size, int dpi)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 240));
    if (dpi > 0) {
        // Resolution is kept in dots per metre, as a whole number, so it comes back slightly off:
        // 72 dpi is 2834.6 and is stored as 2835, or 72.009 dpi. Page sizes worked out from it
        // differ by a fraction of a point, which pageSizes rounds away.
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
    return image;
}

// A PNG without its pHYs chunk: a file that records no resolution.
QByteArray withoutPhys(const QByteArray& png)
{
    QByteArray out = png.left(8);
    qsizetype at = 8;
    // After the 8-byte signature, a PNG chunk has a 4-byte length, a 4-byte type, the data and a
    // 4-byte checksum. The smallest chunk is therefore 12 bytes, and the loop stops once fewer are
    // left. Since each checksum covers only its own chunk, one can be left out whole without
    // touching the others.
    while (at + 12 <= png.size()) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        const QByteArray chunk = png.mid(at, 12 + length);
        if (png.mid(at + 4, 4) != "pHYs")
            out += chunk;
        at += 12 + length;
    }
    return out;
}

// A JPEG whose JFIF header gives an aspect ratio only (unit 0): no resolution.
QByteArray withoutDensity(QByteArray jpeg)
{
    // The start marker, the segment marker and the length take two bytes each, so the name begins
    // at byte 6. A zero byte and two version bytes follow it, which puts the unit at byte 13. A
    // JPEG with no JFIF segment in this place comes back unchanged.
    if (jpeg.mid(6, 4) == "JFIF")
        jpeg[13] = 0;
    return jpeg;
}

// A PNG header of the given size with a broken picture body.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // A program that cannot be started leaves its output empty and reports no error here, so a
    // caller sees only a text in which nothing matches.
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Tests ask this after writing their PDF and checking that the kit reported success, so that much
// is tested even where the tool is absent; only the page size check is skipped.
bool havePoppler() { return !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty(); }

// The page sizes in points, as pdfinfo gives them, rounded.
QList<QSize> pageSizes(const QString& pdf)
{
    QList<QSize> sizes;
    const QRegularExpression line(QStringLiteral("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+) pts"));
    // Given a page range, pdfinfo prints a numbered size line for each page. Without one it prints
    // a single "Page size:" line, which the pattern would not match. Pages after the 99th would be
    // left out.
    auto it = line.globalMatch(run(QStringLiteral("pdfinfo"), { "-f", "1", "-l", "99", pdf }));
    while (it.hasNext()) {
        const auto m = it.next();
        sizes.append(QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())));
    }
    return sizes;
}

} // namespace

// The tests put small generated pictures through PdfKit in its order of calls: openFile, then for
// each picture loadImage, beginPageExt, fitImage and endPageExt, and close at the end. The result
// is judged by pdfinfo's page sizes, by the PDF's raw bytes or by reading the picture back;
// failures are judged by the kit's last failure and by an old target file that must survive. One
// object serves the whole run, so all tests share its folder, and a test saves the pictures it
// needs before using them.
class TestPdfKit : public QObject {
    Q_OBJECT

private slots:
    void pageSizeFollowsTheFilesResolution_data();
    void pageSizeFollowsTheFilesResolution();
    void ninetySixDpiIsOneSizeInEveryFormat();
    void jpegIsEmbeddedAsItStands();
    void jpegWithLongHeadersIsEmbeddedAsItStands_data();
    void jpegWithLongHeadersIsEmbeddedAsItStands();
    void turnedJpegMakesAnUprightPage();
    void everyPageOfATiff();
    void transparencyLiesOnWhitePaper();
    void badOutputFailsAtOpen();
    void unreadablePicturesNameThemselves();
    void pictureChangedBeforeWritingFails();
    void pictureReplacedAtItsSizeAndTimeFails();
    void cancelledWriteLeavesOldFile();
    void unclosedDocumentLeavesOldFile();
    void hugePageIsScaledDown();
    void ownPdfReadsBack();

private:
    // The helpers stay out of the slots section because Qt Test runs private slots as tests.
    QString save(const QString& name, const QByteArray& bytes);
    QString save(const QString& name, const QImage& image, const char* format);
    // Writes one page per picture; an empty string when it worked, else the kit's error.
    QString writePages(const QString& out, const QStringList& pictures, PdfKit* kit = nullptr);
    QTemporaryDir dir;
};

QString TestPdfKit::save(const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    // QVERIFY leaves its function with a plain return, which does not compile in a function that
    // returns a string; the lambda gives it a void one. A failure is recorded, but leaves only the
    // lambda, so the path is returned all the same.
    [&] { QVERIFY(WriteFile(path, bytes)); }();
    return path;
}

QString TestPdfKit::save(const QString& name, const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    [&] { QVERIFY(image.save(&buffer, format)); }();
    return save(name, bytes);
}

QString TestPdfKit::writePages(const QString& out, const QStringList& pictures, PdfKit* given)
{
    PdfKit own;
    // A caller passes its own kit when it has to set something on it first, such as the write
    // progress, or ask it for the failure afterwards.
    PdfKit& kit = given ? *given : own;
    if (kit.openFile(out) < 0)
        return kit.lastError();
    for (const QString& picture : pictures) {
        const int pages = PdfKit::pageCount(picture);
        // pageCount gives 0 for a file it cannot read. The loop still runs once then, so that
        // loadImage is reached and its error returned, instead of the picture being passed over in
        // silence.
        for (int page = 1; page <= qMax(1, pages); ++page) {
            const int image = kit.loadImage("auto", picture, pages > 1 ? QString("page=%1").arg(page) : QString());
            if (image < 0)
                return kit.lastError().isEmpty() ? QStringLiteral("load failed") : kit.lastError();
            // The 10 by 10 page is only a starting size: "adjustpage" makes the page take the size
            // of the picture placed on it.
            if (!kit.beginPageExt(10, 10) || !kit.fitImage(image, 0, 0, "adjustpage") || !kit.endPageExt())
                return kit.lastError();
            kit.closeImage(image);
        }
    }
    // The added words also keep the result from being empty when the kit has no message, since an
    // empty string would count as success.
    return kit.close() ? QString() : kit.lastError() + QStringLiteral(" (closing)");
}

// Each picture gives a page of its pixel size at the resolution its file records, 72 dpi when it
// records none. Qt records a resolution in every file it writes, so "none" is made by hand.
void TestPdfKit::pageSizeFollowsTheFilesResolution_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("points");

    auto encoded = [](const QImage& image, const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    const QImage at72 = colourPicture({ 720, 360 }, 72);
    // 1200 pixels at 300 dpi are 4 inches, or 288 points of 1/72 inch, and 600 pixels are 144.
    // Read without a resolution, the same pixels give 1200 by 600 points, so the rows that share
    // this picture differ only in what their file records.
    const QImage at300 = colourPicture({ 1200, 600 }, 300);
    const QImage at150 = colourPicture({ 300, 150 }, 150);
    QTest::newRow("JPEG 72 dpi") << "a.jpg" << encoded(at72, "JPEG") << QSize(720, 360);
    QTest::newRow("JPEG 300 dpi") << "b.jpg" << encoded(at300, "JPEG") << QSize(288, 144);
    QTest::newRow("JPEG without density") << "c.jpg" << withoutDensity(encoded(at300, "JPEG"))
                                          << QSize(1200, 600);
    QTest::newRow("PNG 300 dpi") << "d.png" << encoded(at300, "PNG") << QSize(288, 144);
    QTest::newRow("PNG without pHYs") << "e.png" << withoutPhys(encoded(at300, "PNG"))
                                      << QSize(1200, 600);
    QTest::newRow("BMP 150 dpi") << "f.bmp" << encoded(at150, "BMP") << QSize(144, 72);
    QTest::newRow("TIFF 150 dpi") << "g.tif" << encoded(at150, "TIFF") << QSize(144, 72);
}

void TestPdfKit::pageSizeFollowsTheFilesResolution()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, points);
    const QString picture = save(name, bytes);
    const QString out = dir.filePath(name + QStringLiteral(".pdf"));
    QCOMPARE(writePages(out, { picture }), QString());
    // Checked ahead of the skip, so the PDF version is tested without pdfinfo as well.
    QVERIFY(ReadFile(out).startsWith("%PDF-1.4"));
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(pageSizes(out), QList<QSize> { points });
}

void TestPdfKit::ninetySixDpiIsOneSizeInEveryFormat()
{
    const QImage image = colourPicture({ 960, 480 }, 96);
    // 960 pixels at 96 dpi are 10 inches, or 720 points. PNG and BMP record dots per metre, where
    // 96 dpi becomes 3780, or 96.012 dpi; the width is then 719.9 points, which rounds to 720 as
    // well.
    const QStringList pictures { save("96.jpg", image, "JPEG"), save("96.png", image, "PNG"),
        save("96.bmp", image, "BMP") };
    const QString out = dir.filePath(QStringLiteral("96.pdf"));
    QCOMPARE(writePages(out, pictures), QString());
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(pageSizes(out), QList<QSize>(3, QSize(720, 360)));
}

void TestPdfKit::jpegIsEmbeddedAsItStands()
{
    const QString jpg = save("c.jpg", colourPicture({ 300, 200 }, 72), "JPEG");
    const QString out = dir.filePath(QStringLiteral("jpeg.pdf"));
    QCOMPARE(writePages(out, { jpg }), QString());
    const QByteArray bytes = ReadFile(out);
    // The PDF must hold the JPEG file byte for byte, which rules out decoding and compressing it
    // again. The filter name looked for next is what tells a PDF reader that the stream is a JPEG.
    QVERIFY(bytes.contains(ReadFile(jpg)));
    QVERIFY(bytes.contains("/DCTDecode"));
}

// Application segments of this many bytes (each at most 65,000) right after the start marker, as
// cameras put Exif data, thumbnails and colour profiles there.
QByteArray withSegments(const QByteArray& jpeg, qsizetype bytes)
{
    QByteArray segments;
    // 200000 bytes make three segments of 65000 and one of 5000. With 0 the loop does not run and
    // the picture comes back unchanged.
    for (qsizetype left = bytes; left > 0; left -= 65000) {
        const qsizetype payload = qMin<qsizetype>(left, 65000);
        segments += char(0xff);
        segments += char(0xe3);
        // The length is stored high byte first and counts its own two bytes but not the marker:
        // 65000 bytes of payload give 65002, or 0xFDEA. The field ends at 65535, so a payload must
        // stay below 65534.
        segments += char((payload + 2) >> 8);
        segments += char((payload + 2) & 0xff);
        segments += QByteArray(payload, 'x');
    }
    return jpeg.left(2) + segments + jpeg.mid(2);
}

void TestPdfKit::jpegWithLongHeadersIsEmbeddedAsItStands_data()
{
    QTest::addColumn<qsizetype>("headerBytes");
    QTest::addColumn<bool>("turned");
    QTest::newRow("no extra segment") << qsizetype(0) << false;
    QTest::newRow("headers beyond the first piece read") << qsizetype(200000) << false;
    QTest::newRow("turned, headers beyond the first piece") << qsizetype(200000) << true;
    QTest::newRow("headers beyond the header limit") << qsizetype(1200000) << false;
}

// Only the headers are read when a JPEG is loaded, however long they are; the file goes into the
// document whole and unchanged.
void TestPdfKit::jpegWithLongHeadersIsEmbeddedAsItStands()
{
    QFETCH(qsizetype, headerBytes);
    QFETCH(bool, turned);
    const QString jpg = save("long.jpg", colourPicture({ 300, 200 }, 72), "JPEG");
    QByteArray bytes = ReadFile(jpg);
    // The orientation goes in before the long segments. Those are put right after the start
    // marker, so the tag ends up behind all 200000 bytes and is found only by reading on past
    // them.
    if (turned)
        bytes = WithExifOrientation(bytes, 6);
    bytes = withSegments(bytes, headerBytes);
    QVERIFY(WriteFile(jpg, bytes));
    // The headers end after the segments and before the picture data; cut short they have no end.
    const qsizetype header = PictureHeaders::JpegHeaderLength(bytes);
    QVERIFY(header > headerBytes && header < bytes.size());
    QCOMPARE(PictureHeaders::JpegHeaderLength(bytes.left(header - 1)), 0);
    const QString out = dir.filePath(QStringLiteral("long.pdf"));
    QCOMPARE(writePages(out, { jpg }), QString());
    const QByteArray pdf = ReadFile(out);
    QCOMPARE(pdf.contains(bytes), !turned); // a turned picture is decoded and stored upright
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(pageSizes(out), QList<QSize> { turned ? QSize(200, 300) : QSize(300, 200) });
}

// A camera JPEG tagged "turn a quarter clockwise" gives a page the way up the camera meant.
void TestPdfKit::turnedJpegMakesAnUprightPage()
{
    const QString jpg = save("turned.jpg", colourPicture({ 300, 200 }, 72), "JPEG");
    QVERIFY(WriteFile(jpg, WithExifOrientation(ReadFile(jpg), 6)));
    const QString out = dir.filePath(QStringLiteral("turned.pdf"));
    QCOMPARE(writePages(out, { jpg }), QString());
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(pageSizes(out), QList<QSize> { QSize(200, 300) });
}

void TestPdfKit::everyPageOfATiff()
{
    const QString tif = dir.filePath(QStringLiteral("three.tif"));
    QVERIFY(Imaging::WriteMultiPageTiff(tif,
        { colourPicture({ 100, 50 }, 72), colourPicture({ 60, 120 }, 144), colourPicture({ 30, 30 }, 72) }));
    QCOMPARE(PdfKit::pageCount(tif), 3);
    const QString out = dir.filePath(QStringLiteral("three.pdf"));
    QCOMPARE(writePages(out, { tif }), QString());
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // Each page goes by its own resolution: the second has 60 by 120 pixels at 144 dpi, twice 72,
    // and so measures 30 by 60 points.
    QCOMPARE(pageSizes(out), (QList<QSize> { QSize(100, 50), QSize(30, 60), QSize(30, 30) }));
}

void TestPdfKit::transparencyLiesOnWhitePaper()
{
    QImage clear(8, 4, QImage::Format_ARGB32);
    // Qt's transparent colour is black with an alpha of 0. If the alpha were merely dropped, the
    // clear pixels would come out black, so the white one checked below shows that the picture was
    // laid on white.
    clear.fill(Qt::transparent);
    clear.setPixel(0, 0, qRgba(255, 0, 0, 255));
    const QString png = save("alpha.png", clear, "PNG");
    const QString out = dir.filePath(QStringLiteral("alpha.pdf"));
    QCOMPARE(writePages(out, { png }), QString());
    const QImage back = ReadPdfImage(ReadFile(out));
    QCOMPARE(back.size(), QSize(8, 4));
    QCOMPARE(back.pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(back.pixelColor(5, 2), QColor(255, 255, 255));
}

void TestPdfKit::badOutputFailsAtOpen()
{
    PdfKit pdf;
    QCOMPARE(pdf.openFile(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))), -1);
    QCOMPARE(pdf.lastFailure(), PdfKit::Failure::Output);
    QVERIFY(!pdf.lastWriteResult().ok());
    QVERIFY(!pdf.lastError().isEmpty());
    QCOMPARE(pdf.openFile(QString()), -1);
    // No document is open after the two refused calls, so closing fails, and so does loading a
    // picture that is itself readable.
    QVERIFY(!pdf.close());
    QCOMPARE(pdf.loadImage("auto", save("d.png", colourPicture({ 10, 10 }, 0), "PNG")), -1);
    QVERIFY(!pdf.setParameter("compatibility", "9.9"));
    QVERIFY(!pdf.setParameter("unknown", "1"));
}

// A picture that cannot be read fails its load (or, when only its body is damaged, the close)
// naming the file; the old target stays as it was.
void TestPdfKit::unreadablePicturesNameThemselves()
{
    struct Case {
        const char* name;
        QByteArray bytes;
        PdfKit::Failure failure;
        // True where the header is good enough for loadImage to succeed and the damage shows only
        // when close() needs the picture data.
        bool atClose;
    };
    QByteArray truncated;
    {
        QBuffer buffer(&truncated);
        buffer.open(QIODevice::WriteOnly);
        colourPicture({ 200, 100 }, 0).save(&buffer, "PNG");
        // The first half still has the signature and the header with the picture's size, but the
        // picture data breaks off.
        truncated.chop(truncated.size() / 2);
    }
    const QList<Case> cases {
        { "empty.png", QByteArray(), PdfKit::Failure::Picture, false },
        { "text.jpg", "not a picture at all", PdfKit::Failure::Picture, false },
        { "broken.jpg", "\xff\xd8\xff\xe0 not a jpeg", PdfKit::Failure::Picture, false },
        { "huge.png", PdfTest::PngHeaderOnly(30000, 30000), PdfKit::Failure::PictureTooLarge, false },
        { "cut.png", truncated, PdfKit::Failure::Picture, true },
    };
    const QString good = save("good.png", colourPicture({ 40, 30 }, 0), "PNG");
    const QString out = dir.filePath(QStringLiteral("kept.pdf"));
    for (const Case& c : cases) {
        // Written anew for each case, so the check at the end of a round does not lean on the
        // round before.
        QVERIFY(WriteFile(out, "old"));
        const QString bad = save(c.name, c.bytes);
        PdfKit kit;
        QCOMPARE(kit.openFile(out), 1);
        // A good picture goes onto the first page, so the kit has two pictures to choose from and
        // must name the bad one.
        const int first = kit.loadImage("auto", good);
        QVERIFY(first > 0 && kit.beginPageExt(10, 10) && kit.fitImage(first, 0, 0, "adjustpage"));
        const int second = kit.loadImage("auto", bad);
        if (c.atClose) {
            QVERIFY2(second > 0, c.name);
            // The first page has not been ended here; beginning the next one is expected to work
            // all the same.
            QVERIFY(kit.beginPageExt(10, 10) && kit.fitImage(second, 0, 0, "adjustpage"));
            QVERIFY2(!kit.close(), c.name);
        } else {
            QVERIFY2(second == -1, c.name);
        }
        QCOMPARE(kit.lastFailure(), c.failure);
        QCOMPARE(kit.lastErrorPicture(), bad);
        QCOMPARE(ReadFile(out), QByteArray("old"));
    }
    // For a picture it cannot read, pageCount gives 0 and not a negative number, whether the file
    // is empty, is no picture or does not exist.
    QCOMPARE(PdfKit::pageCount(dir.filePath("empty.png")), 0);
    QCOMPARE(PdfKit::pageCount(dir.filePath("text.jpg")), 0);
    QCOMPARE(PdfKit::pageCount(dir.filePath("missing.png")), 0);
    QCOMPARE(PdfKit::pageCount(good), 1);
}

// A capture program that renames a new picture over the old one, of the same size and time to
// the second: the document must not take the new picture for the one it was given.
void TestPdfKit::pictureReplacedAtItsSizeAndTimeFails()
{
    const QString png = save("replaced.png", colourPicture({ 64, 32 }, 72), "PNG");
    const QString other = dir.filePath(QStringLiteral("other.png"));
    // A picture of a single colour has the same pixels when mirrored, so both files come out
    // equally long, as the size check below requires.
    QImage flipped = colourPicture({ 64, 32 }, 72).mirrored(true, false);
    QVERIFY(flipped.save(other, "PNG"));
    QCOMPARE(QFileInfo(other).size(), QFileInfo(png).size());
    // The first entry is the access time, left as it is; the second sets the same modification
    // time on both files. Neither size nor time can then tell them apart.
    const timespec times[2] = { { 0, UTIME_OMIT }, { 1700000000, 0 } };
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(png).constData(), times, 0) == 0);
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(other).constData(), times, 0) == 0);
    const QString out = dir.filePath(QStringLiteral("replaced.pdf"));
    PdfKit kit;
    QCOMPARE(kit.openFile(out), 1);
    const int image = kit.loadImage("auto", png);
    QVERIFY(image > 0 && kit.beginPageExt(10, 10) && kit.fitImage(image, 0, 0, "adjustpage"));
    // Renaming puts another file under the path the kit was given, after loading and before
    // close(), which has to notice it.
    QVERIFY(
        ::rename(QFile::encodeName(other).constData(), QFile::encodeName(png).constData()) == 0);
    QVERIFY(!kit.close());
    QCOMPARE(kit.lastFailure(), PdfKit::Failure::PictureChanged);
}

void TestPdfKit::pictureChangedBeforeWritingFails()
{
    const QString jpg = save("changing.jpg", colourPicture({ 64, 32 }, 72), "JPEG");
    const QString out = dir.filePath(QStringLiteral("changing.pdf"));
    QVERIFY(WriteFile(out, "old"));
    PdfKit kit;
    QCOMPARE(kit.openFile(out), 1);
    const int image = kit.loadImage("auto", jpg);
    QVERIFY(image > 0 && kit.beginPageExt(10, 10) && kit.fitImage(image, 0, 0, "adjustpage"));
    // The new picture is written to the same path between loading and close(). With 640 by 320
    // pixels in place of 64 by 32 it would not fit the page already laid out.
    save("changing.jpg", colourPicture({ 640, 320 }, 72), "JPEG");
    QVERIFY(!kit.close());
    QCOMPARE(kit.lastFailure(), PdfKit::Failure::PictureChanged);
    QCOMPARE(kit.lastErrorPicture(), jpg);
    QCOMPARE(ReadFile(out), QByteArray("old"));
}

void TestPdfKit::cancelledWriteLeavesOldFile()
{
    QStringList pictures;
    for (int i = 0; i < 4; ++i)
        pictures << save(QString("p%1.png").arg(i), colourPicture({ 50 + i, 40 }, 0), "PNG");
    // A folder of its own, because the shared one holds the files of other tests and the listing
    // at the end must show nothing but the target.
    QTemporaryDir folder;
    const QString out = folder.filePath(QStringLiteral("cancelled.pdf"));
    QVERIFY(WriteFile(out, "old"));
    PdfKit kit;
    QList<int> seen;
    kit.setWriteProgress([&](int done, int total) {
        seen << done;
        // Returning false cancels the write. The calls count up from 0, so the refusal comes at 2
        // of 4, and the list of values seen shows that the kit does not ask again after it.
        return !(done == 2 && total == 4);
    });
    QVERIFY(!writePages(out, pictures, &kit).isEmpty());
    QCOMPARE(seen, (QList<int> { 0, 1, 2 }));
    QCOMPARE(kit.lastFailure(), PdfKit::Failure::Cancelled);
    QCOMPARE(ReadFile(out), QByteArray("old"));
    // Hidden files are listed too, so that a partly written file left under a dotted name would be
    // found.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "cancelled.pdf" });
}

void TestPdfKit::unclosedDocumentLeavesOldFile()
{
    const QString out = dir.filePath(QStringLiteral("old.pdf"));
    QVERIFY(WriteFile(out, "old"));
    {
        // The kit is destroyed at the end of this block with a page begun, a picture loaded and no
        // close(). The target is read only after that, so the check covers what the destructor
        // does.
        PdfKit pdf;
        QCOMPARE(pdf.openFile(out), 1);
        QVERIFY(pdf.beginPageExt(100, 100));
        QVERIFY(pdf.loadImage("auto", save("u.bmp", colourPicture({ 9, 9 }, 0), "BMP")) > 0);
    }
    QCOMPARE(ReadFile(out), QByteArray("old"));
}

void TestPdfKit::hugePageIsScaledDown()
{
    // 30000 x 150 pixels at 72 dpi would be 30000 points wide: scaled to 14400.
    QImage wide(30000, 150, QImage::Format_Grayscale8);
    wide.fill(128);
    const QString out = dir.filePath(QStringLiteral("huge.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage(wide, 0);
    QVERIFY(image > 0);
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    if (!havePoppler())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    // Both sides shrink by the same factor, 14400 / 30000 = 0.48, which takes the height from 150
    // points to 72.
    QCOMPARE(pageSizes(out), QList<QSize> { QSize(14400, 72) });
}

void TestPdfKit::ownPdfReadsBack()
{
    QImage grey(33, 17, QImage::Format_Grayscale8);
    // The values run from 0 to 32 * 7 + 16 = 240, so they fit a byte without wrapping. Neighbours
    // differ in both directions, so a shifted row or column would show.
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x)
            grey.scanLine(y)[x] = uchar(x * 7 + y);
    grey.setDotsPerMeterX(qRound(300 / 0.0254));
    grey.setDotsPerMeterY(qRound(300 / 0.0254));
    const QString out = dir.filePath(QStringLiteral("grey.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage(grey, 0);
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    const QImage back = ReadPdfImage(ReadFile(out));
    QCOMPARE(back.format(), QImage::Format_Grayscale8);
    QCOMPARE(back.size(), grey.size());
    // QImage pads its rows to a multiple of 4 bytes, here from 33 to 36. Only the 33 bytes that
    // hold pixels are compared, row by row, as the padding need not match.
    for (int y = 0; y < 17; ++y)
        QCOMPARE(memcmp(back.constScanLine(y), grey.constScanLine(y), 33), 0);
    // 300 dpi is stored as 11811 dots per metre, which gives 299.9994 when turned back, hence the
    // rounding.
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 300);
    // Data without a picture, or no data at all, must give a null image.
    QVERIFY(ReadPdfImage("%PDF-1.4 nothing here").isNull());
    QVERIFY(ReadPdfImage(QByteArray()).isNull());
}

// The class is declared in this source file and not in a header, so the code moc generates for
// Q_OBJECT has to be included below it.
QTEST_MAIN(TestPdfKit)
#include "tst_pdfkit.moc"
