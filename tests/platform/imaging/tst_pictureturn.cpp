/*
 * Turns picture files on disk by a quarter and reads them back, comparing size, format, pixels and
 * page count with the known source or with Qt's own turn. Small two-colour pictures show the
 * direction of a turn, random bilevel pages check it to the pixel, and damaged or unwritable files
 * must come through unchanged. The tests share one temporary folder, and each writes its input
 * there before turning it. Turns replace the file in place unless another name is given, so what a
 * later check needs from the old content is read before the turn.
 */
#include "Imaging.h"
#include "ResourceLimit.h"
#include "TestUtil.h"

#include <QFile>
#include <QImageReader>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

// Page i of a TIFF file, as Qt's reader gives it.
static QImage tiffPage(const QString& path, int i)
{
    // Naming the format makes the reader independent of the file name. A new reader is opened for
    // each call, so a page asked for after a turn comes from the new file.
    QImageReader reader(path, "tiff");
    reader.jumpToImage(i);
    return reader.read();
}

// Quarter turns of picture files: the format, alpha and TIFF pages are kept; failures leave the
// file as it was.
class TestPictureTurn : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // 40 x 20: the left half red, the right half blue; a half-transparent corner when asked.
    static QImage redLeft(bool alpha)
    {
        QImage image(40, 20, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x)
                image.setPixel(x, y, x < 20 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
        // One marked corner tells a turn from a mirror image, which the two halves alone would
        // not.
        if (alpha)
            image.setPixel(0, 0, qRgba(255, 0, 0, 128));
        return image;
    }

    // Allows for JPEG's losses: each colour may differ by up to 39, so (230, 20, 10) still passes
    // for pure red. Alpha is not compared.
    static bool near(QRgb a, QRgb b)
    {
        return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40
            && qAbs(qBlue(a) - qBlue(b)) < 40;
    }

    // A file that cannot be opened gives empty bytes, the same as an empty file; a caller that
    // must tell them apart has to check for existence as well.
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void turns_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("alpha");
        // Says whether a turn and a turn back must restore the pixels exactly.
        QTest::addColumn<bool>("lossless");
        QTest::newRow("JPEG") << "a.jpg" << QByteArray("jpeg") << false << false;
        QTest::newRow("PNG with alpha") << "b.png" << QByteArray("png") << true << true;
        QTest::newRow("BMP") << "c.bmp" << QByteArray("bmp") << false << true;
        QTest::newRow("TIFF") << "d.tif" << QByteArray("tiff") << false << true;
        // The name does not decide the format; the content does, and stays.
        QTest::newRow("PNG named .jpg") << "e.jpg" << QByteArray("png") << false << true;
    }
    void turns()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, format);
        QFETCH(bool, alpha);
        QFETCH(bool, lossless);
        const QString path = dir.filePath(name);
        const QImage original = redLeft(alpha);
        // The format is passed explicitly, which is how PNG content gets into a file named .jpg.
        QVERIFY(original.save(path, format.constData(), 95));

        QCOMPARE(Imaging::TurnPictureFile(path, true), Imaging::TurnResult::Turned);
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage turned = reader.read();
        QCOMPARE(turned.size(), QSize(20, 40));
        // Clockwise, the pixel at (x, y) goes to (19 - y, x): this one came from (5, 9) in the red
        // half, the next from (35, 9) in the blue half.
        QVERIFY(near(turned.pixel(10, 5), qRgb(255, 0, 0))); // red on top
        QVERIFY(near(turned.pixel(10, 35), qRgb(0, 0, 255)));
        QCOMPARE(turned.hasAlphaChannel(), alpha);
        if (alpha)
            QCOMPARE(qAlpha(turned.pixel(19, 0)), 128); // the top-left corner went top-right

        // This turns the result of the first turn, so the file has been through two decodes and
        // encodes by the time it is compared.
        QCOMPARE(Imaging::TurnPictureFile(path, false), Imaging::TurnResult::Turned);
        const QImage back(path);
        QCOMPARE(back.size(), original.size());
        // JPEG pixels change with each encoding, so there only the middle of each half is checked,
        // and loosely.
        if (lossless)
            QCOMPARE(back.convertToFormat(original.format()), original);
        else
            QVERIFY(near(back.pixel(5, 10), qRgb(255, 0, 0))
                && near(back.pixel(35, 10), qRgb(0, 0, 255)));
    }

    void tiffKeepsItsOtherPages()
    {
        const QString path = dir.filePath("pages.tif");
        // Each page has its own size and colour, so pages that change places or are turned by
        // mistake are noticed.
        QImage second(30, 10, QImage::Format_RGB32);
        second.fill(Qt::green);
        QImage third(10, 30, QImage::Format_Grayscale8);
        third.fill(90);
        QVERIFY(Imaging::WriteMultiPageTiff(path, { redLeft(false), second, third }));
        QCOMPARE(Imaging::TurnPictureFile(path, true), Imaging::TurnResult::Turned);
        QCOMPARE(Imaging::TiffPageCount(path), 3);
        auto page = [&path](int i) { return tiffPage(path, i); };
        const QImage first = page(0);
        QCOMPARE(first.size(), QSize(20, 40));
        QCOMPARE(first.pixel(10, 5), qRgb(255, 0, 0));
        // The reader may choose another format than the one written, so the page is brought back
        // to RGB32 before it is compared.
        QCOMPARE(page(1).convertToFormat(QImage::Format_RGB32), second);
        const QImage grey = page(2);
        QCOMPARE(grey.size(), QSize(10, 30));
        QCOMPARE(qGray(grey.pixel(5, 5)), 90);
    }

    // Random bits, white on black where a bit is set, as bilevel pages are read.
    static QImage bilevel(QSize size, quint32 seed)
    {
        QImage image(size, QImage::Format_Mono);
        // Index 0 is white and index 1 black, so a set bit is a black pixel.
        image.setColorTable({ qRgb(255, 255, 255), qRgb(0, 0, 0) });
        // The seed alone decides the bits, so a failing size can be repeated.
        QRandomGenerator random(seed);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < image.bytesPerLine(); ++x)
                image.scanLine(y)[x] = uchar(random.bounded(256));
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        return image;
    }

    // The reference for the bilevel tests. With y pointing down, a positive angle turns clockwise.
    static QImage qtTurn(const QImage& image, bool clockwise)
    {
        return image.transformed(QTransform().rotate(clockwise ? 90 : -90));
    }

    // Bilevel pictures are turned eight rows at a time: the result is Qt's turn to the pixel, at
    // sizes that fill whole bytes and blocks of eight rows and at sizes that do not.
    void bilevelTurnsAsQtDoes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QByteArray>("format");
        QTest::addColumn<bool>("clockwise");
        // 8 x 8 and 64 x 64 fill whole bytes and blocks. 61 x 130 leaves 5 bits over after seven
        // bytes and 2 rows over after sixteen blocks; 130 x 61 has the same remainders the other
        // way round.
        const QSize sizes[] = { { 1, 1 }, { 7, 9 }, { 8, 8 }, { 9, 7 }, { 16, 3 }, { 1, 40 },
            { 40, 1 }, { 61, 130 }, { 130, 61 }, { 64, 64 } };
        for (const QSize size : sizes)
            for (const char* format : { "tiff", "png" })
                for (const bool clockwise : { true, false })
                    QTest::addRow("%dx%d %s %s", size.width(), size.height(), format,
                        clockwise ? "clockwise" : "counter-clockwise")
                        << size << QByteArray(format) << clockwise;
    }
    void bilevelTurnsAsQtDoes()
    {
        QFETCH(QSize, size);
        QFETCH(QByteArray, format);
        QFETCH(bool, clockwise);
        const QString path = dir.filePath("bilevel." + format);
        // The seed differs for each size: 61 x 130 gives 61130 and 130 x 61 gives 130061.
        QVERIFY(bilevel(size, size.width() * 1000 + size.height()).save(path, format.constData()));
        // The reference is what Qt reads from the file, not the generated image, so differences
        // from saving do not count against the turn.
        const QImage original(path);
        // If the file came back in another format, this would no longer be a test of bilevel
        // turning.
        QCOMPARE(original.format(), QImage::Format_Mono);
        QCOMPARE(Imaging::TurnPictureFile(path, clockwise), Imaging::TurnResult::Turned);
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage turned = reader.read();
        QCOMPARE(turned.format(), QImage::Format_Mono);
        // Both sides go to RGB32 so that the colours decide, whatever format or colour table each
        // side has.
        QCOMPARE(turned.convertToFormat(QImage::Format_RGB32),
            qtTurn(original, clockwise).convertToFormat(QImage::Format_RGB32));
    }

    // A scanned multi-page G4 file: the first page turns as Qt turns it, the others stay G4 pages
    // of the same pixels.
    void multiPageG4File()
    {
        const QString path = dir.filePath("scan.tif");
        // 2480 columns are exactly 310 bytes, 2481 need one bit more and 1275 leave three over.
        // The sizes are those of scanned sheets, far above the small ones tested before.
        const QList<QImage> pages = { bilevel({ 2480, 3508 }, 1), bilevel({ 2481, 3507 }, 2),
            bilevel({ 1275, 1650 }, 3) };
        // Builds the file page by page: at step i it holds i pages, so the index is one past the
        // last page and the call adds one.
        for (int i = 0; i < pages.size(); ++i)
            QVERIFY(Imaging::WriteTiffReplacingPage(path, i, pages[i], path).ok());
        QCOMPARE(Imaging::TiffPageCount(path), 3);
        auto page = [&path](int i) { return tiffPage(path, i); };
        // Taken before the turn, since the file is replaced by it.
        const QImage first = page(0);
        QCOMPARE(first.format(), QImage::Format_Mono);
        QCOMPARE(Imaging::TurnPictureFile(path, false), Imaging::TurnResult::Turned);
        QCOMPARE(Imaging::TiffPageCount(path), 3);
        QCOMPARE(page(0).convertToFormat(QImage::Format_RGB32),
            qtTurn(first, false).convertToFormat(QImage::Format_RGB32));
        for (int i = 1; i < pages.size(); ++i)
            QCOMPARE(page(i).convertToFormat(QImage::Format_RGB32),
                pages[i].convertToFormat(QImage::Format_RGB32));
    }

    // A 203-byte G4 file of the fuzz corpus whose page claims 11408 x 18691 pixels: the reader
    // fills the rows the file leaves out, and a pixel-by-pixel turn of them took seconds.
    void claimedG4PageTurnsQuickly()
    {
        // ZELVO_SOURCE_DIR has to name the source tree; without it the file is not found and the
        // test fails at the next check.
        QFile in(qEnvironmentVariable("ZELVO_SOURCE_DIR")
            + "/tests/fuzz/corpus/fuzz_tiffpages/g4-big-turn.bin");
        QVERIFY(in.open(QIODevice::ReadOnly));
        const QString path = dir.filePath("claimed.tif");
        // The corpus entry has one byte in front that does not belong to the picture.
        QVERIFY(WriteFile(path, in.readAll().mid(1)));
        // The result comes back as an exit code, which is why it is cast to a number. The turned
        // file stays on disk for the checks below.
        const LimitedRun run = RunLimited(
            [&] {
                // 11408 x 18691 pixels at four bytes each are about 813 MB, which fits under this
                // limit.
                QImageReader::setAllocationLimit(1024); // as the programs do
                return int(Imaging::TurnPictureFile(path, false));
            },
            10, 4096);
        QVERIFY2(run.exited, "killed by the CPU or memory limit");
        QCOMPARE(run.exitCode, int(Imaging::TurnResult::Turned));
        // Tighter than the limit that ends the run, so a turn that is merely slow fails with its
        // time in the message.
        QVERIFY2(run.cpuSeconds < 3, qPrintable(QString::number(run.cpuSeconds)));
        QImageReader turned(path);
        // The sides have changed places. Asking for the size does not decode the pixels.
        QCOMPARE(turned.size(), QSize(18691, 11408));
    }

    void failuresLeaveTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        // Starts with the JPEG marker, so the content looks like a JPEG until it is decoded.
        QTest::newRow("broken") << "x.jpg" << QByteArray("\xff\xd8 not really")
                                << int(Imaging::TurnResult::NotLoaded);
        QTest::newRow("empty") << "y.png" << QByteArray() << int(Imaging::TurnResult::NotLoaded);
        // An empty name means that no file is written at all.
        QTest::newRow("missing") << "" << QByteArray() << int(Imaging::TurnResult::NotLoaded);
        QByteArray gif;
        {
            QBuffer buffer(&gif);
            buffer.open(QIODevice::WriteOnly);
            // Qt reads GIF but cannot write it: a turned GIF cannot be written back.
            const QByteArray base64
                = "R0lGODlhAgABAIAAAP8AAAAA/yH5BAAAAAAALAAAAAACAAEAAAICBAoAOw==";
            buffer.write(QByteArray::fromBase64(base64));
        }
        QTest::newRow("no writer") << "z.gif" << gif << int(Imaging::TurnResult::WriteFailed);
        // A copy still writing it: what was read would replace the whole picture.
        QImage page(400, 300, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        for (const char* format : { "jpg", "bmp" }) {
            QByteArray whole;
            QBuffer buffer(&whole);
            buffer.open(QIODevice::WriteOnly);
            page.save(&buffer, format);
            // Three fifths of the bytes leave the header and the upper part whole, so there is a
            // picture to read, but not all of it.
            QTest::addRow("%s cut short", format)
                << QStringLiteral("cut.%1").arg(QLatin1String(format))
                << whole.left(whole.size() * 3 / 5) << int(Imaging::TurnResult::Incomplete);
        }
    }
    void failuresLeaveTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        const QString path = dir.filePath(name.isEmpty() ? "gone.png" : name);
        // The block closes the file and so flushes it before the turn reads it.
        if (!name.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QString error;
        QCOMPARE(int(Imaging::TurnPictureFile(path, true, &error)), result);
        QVERIFY(!error.isEmpty());
        // For the missing file both sides are empty; the next line makes sure that none was
        // created.
        QCOMPARE(bytes(path), content);
        QCOMPARE(QFileInfo::exists(path), !name.isEmpty());
        // No temporary file may be left behind by a failed turn; hidden ones are listed too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp").size(), 0);
        if (result != int(Imaging::TurnResult::Incomplete))
            return;
        // Turned when the user says so, over the file or under another name.
        const QString other = dir.filePath("other." + QFileInfo(name).suffix());
        // The other name comes first: turning in place would replace the cut file, which the next
        // line still expects unchanged.
        QCOMPARE(Imaging::TurnPictureFile(path, true, &error, Imaging::IncompleteFile::Turn, other),
            Imaging::TurnResult::Turned);
        QCOMPARE(bytes(path), content);
        QCOMPARE(QImageReader(other).size(), QSize(300, 400));
        // With no other name given, the turned picture replaces the file itself.
        QCOMPARE(Imaging::TurnPictureFile(path, true, &error, Imaging::IncompleteFile::Turn),
            Imaging::TurnResult::Turned);
        QCOMPARE(QImageReader(path).size(), QSize(300, 400));
    }
};

// Nothing here draws text or opens a window, so a core application is enough.
QTEST_GUILESS_MAIN(TestPictureTurn)
#include "tst_pictureturn.moc"
