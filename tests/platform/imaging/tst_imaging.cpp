/*
 * Writes multi-page TIFF files, from a whole list and page by page, and reads them back with
 * libtiff directly, so the writer is not checked by its own code. The pictures come from simple
 * formulas, so an expected pixel can be worked out by hand. Tests of a refused or abandoned write
 * start from a file holding "old contents", then check its bytes and the folder's listing for
 * leftovers. Each test has its own temporary folder and shares no state with the others.
 */
#include "Imaging.h"
#include "TestUtil.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <tiffio.h>

namespace {

// One page as libtiff reports it, with the numbers widened to int so they compare directly with
// QImage sizes and the COMPRESSION_ constants.
struct Page {
    int width = 0;
    int height = 0;
    // 1 for grey or 3 for colour; it decides the format of the pixels below.
    int samples = 0;
    int compression = 0;
    QImage pixels; // RGB888 or Grayscale8
};

// Reads every page of a TIFF file back through libtiff.
QList<Page> readPages(const QString& path)
{
    QList<Page> pages;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    // A file that cannot be opened gives an empty list, so the caller's page count check fails.
    if (!tiff)
        return pages;
    // TIFFOpen has already loaded the first page's directory, so the loop reads a page before it
    // moves on.
    do {
        Page page;
        // libtiff stores through these pointers, so the variables must have the exact width of
        // each tag: 32 bits for the sizes, 16 for the other two.
        uint32_t w = 0, h = 0;
        uint16_t samples = 0, compression = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
        // A TIFF may leave these two tags out; the Defaulted call then gives the standard's value,
        // one sample and no compression.
        TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
        TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
        page.width = int(w);
        page.height = int(h);
        page.samples = samples;
        page.compression = compression;
        page.pixels = QImage(page.width, page.height,
            samples == 1 ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        // Read row by row because QImage pads rows to four bytes: 31 RGB pixels take 93 bytes, but
        // the next row starts at 96.
        for (uint32_t y = 0; y < h; ++y)
            TIFFReadScanline(tiff, page.pixels.scanLine(int(y)), y, 0);
        pages.append(page);
    } while (TIFFReadDirectory(tiff));
    TIFFClose(tiff);
    return pages;
}

// Red follows x, green follows y and blue their sum, so swapped channels, rows or columns change
// the picture.
QImage colourPage(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(x * 7 % 256, y * 11 % 256, (x + y) % 256));
    return image;
}

QImage greyPage(int w, int h)
{
    QImage image(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.scanLine(y)[x] = uchar((x * 3 + y) % 256);
    return image;
}

} // namespace

class TestImaging : public QObject {
    Q_OBJECT
private slots:
    // Mixes colour and grey pages of different sizes, so a page in the wrong place or with its
    // neighbour's settings is noticed.
    void pagesReadBackInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pages.tif");
        const QList<QImage> pages { colourPage(31, 17), greyPage(8, 40), colourPage(300, 2) };
        const WriteResult written = Imaging::WriteMultiPageTiff(path, pages);
        QVERIFY2(written, qPrintable(written.detail));

        const QList<Page> back = readPages(path);
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < pages.size(); ++i) {
            QCOMPARE(back[i].width, pages[i].width());
            QCOMPARE(back[i].height, pages[i].height());
            QCOMPARE(back[i].compression, int(COMPRESSION_NONE));
        }
        QCOMPARE(back[0].samples, 3);
        QCOMPARE(back[1].samples, 1);
        // Uncompressed pages hold the pixels exactly.
        QCOMPARE(back[0].pixels, pages[0].convertToFormat(QImage::Format_RGB888));
        QCOMPARE(back[1].pixels, pages[1]);
        // The far corner of the last page. At x 299, y 1 the formula gives 2093 % 256 = 45, 11 and
        // 300 % 256 = 44.
        QCOMPARE(back[2].pixels.pixel(299, 1), pages[2].pixel(299, 1));
        // Compared with plain numbers, without going through colourPage: 5 * 7 = 35, 9 * 11 = 99
        // and 5 + 9 = 14.
        QCOMPARE(back[0].pixels.pixel(5, 9), qRgb(35, 99, 14));
    }

    // No pages is a success, not a refusal: the old contents give way to a file of 0 bytes.
    void emptyListGivesAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("none.tif");
        QVERIFY(WriteFile(path, "old contents"));
        QVERIFY(Imaging::WriteMultiPageTiff(path, {}));
        QVERIFY(QFile::exists(path));
        QCOMPARE(QFile(path).size(), 0);
    }

    void failuresLeaveTheOldFile_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("nullPage");
        QTest::newRow("missing folder") << "no/such/folder/out.tif" << false;
        QTest::newRow("target is a folder") << "folder" << false;
        QTest::newRow("null page") << "out.tif" << true;
    }

    void failuresLeaveTheOldFile()
    {
        QFETCH(QString, relative);
        QFETCH(bool, nullPage);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        const QString path = dir.filePath(relative);
        // Only the "null page" row gets an old file: the first row has no parent folder and the
        // second names a folder.
        if (!QFileInfo(path).isDir() && QFileInfo(path).dir().exists())
            QVERIFY(WriteFile(path, "old contents"));
        QList<QImage> pages { colourPage(4, 4) };
        // The null page comes after a good one, so the writer cannot pass by checking the first
        // page alone.
        if (nullPage)
            pages.append(QImage());
        const WriteResult written = Imaging::WriteMultiPageTiff(path, pages);
        QVERIFY(!written);
        QVERIFY(!written.detail.isEmpty());
        if (QFileInfo(path).isFile())
            QCOMPARE(ReadFile(path), QByteArray("old contents"));
        // No temporary file is left behind.
        const QStringList left
            = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        // At most "folder" and, in the "null page" row, out.tif.
        QVERIFY2(left.size() <= 2, qPrintable(left.join(',')));
        for (const QString& name : left)
            QVERIFY2(!name.startsWith('.'), qPrintable(name));
    }

    // One page replaces two, so pages that were appended or left over would show in the count.
    void replacesAnExistingFileWhole()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("pages.tif");
        QVERIFY(Imaging::WriteMultiPageTiff(path, { colourPage(10, 10), colourPage(10, 10) }));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(Imaging::WriteMultiPageTiff(path, { greyPage(5, 6) }));
        const QList<Page> back = readPages(path);
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].width, 5);
        // The mask leaves out the 0x0700 bits, Qt's view of the current user's access, and
        // compares owner, group and others; read and write for the owner is 0x6000.
        QCOMPARE(int(QFile::permissions(path) & 0x7077), int(QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList("pages.tif"));
    }

    // Page by page: pages appear only with the commit; an abort, a failed page or a writer that
    // is dropped leaves the old file and nothing beside it.
    void pageWriterCommitsOrLeavesTheOldFile_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::newRow("commit") << "commit";
        QTest::newRow("abort") << "abort";
        QTest::newRow("dropped") << "dropped";
        QTest::newRow("failed page") << "failed";
    }
    void pageWriterCommitsOrLeavesTheOldFile()
    {
        QFETCH(QString, ending);
        QTemporaryDir dir;
        const QString path = dir.filePath("pages.tif");
        QVERIFY(WriteFile(path, "old contents"));
        {
            // The inner block destroys the writer before the folder is examined. In the "dropped"
            // row the destructor is the only thing that ends the write.
            Imaging::TiffPageWriter writer(path, 3);
            QVERIFY(writer.Append(colourPage(40, 30)));
            QVERIFY(writer.Append(greyPage(20, 10)));
            QCOMPARE(ReadFile(path), QByteArray("old contents"));
            if (ending == "failed") {
                QVERIFY(!writer.Append(QImage()));
                // One failed page spoils the whole writer: a good page is refused afterwards, the
                // count stays at 2 and Commit fails.
                QVERIFY(!writer.Append(colourPage(4, 4)));
                QCOMPARE(writer.PagesWritten(), 2);
                QVERIFY(!writer.Commit());
            } else if (ending == "commit") {
                QVERIFY(writer.Append(colourPage(7, 9)));
                const WriteResult done = writer.Commit();
                QVERIFY2(done, qPrintable(done.detail));
            } else if (ending == "abort") {
                writer.Abort();
                QVERIFY(!writer.Append(colourPage(4, 4)));
            }
        }
        const QStringList left
            = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QCOMPARE(left, QStringList("pages.tif"));
        if (ending != "commit") {
            QCOMPARE(ReadFile(path), QByteArray("old contents"));
            return;
        }
        const QList<Page> back = readPages(path);
        QCOMPARE(back.size(), 3);
        // The 7 by 9 page is appended only in the "commit" row, after the check that the old file
        // was still in place.
        QCOMPARE(QSize(back[2].width, back[2].height), QSize(7, 9));
        QCOMPARE(back[0].pixels, colourPage(40, 30).convertToFormat(QImage::Format_RGB888));
        QCOMPARE(back[1].samples, 1);
    }

    // Matches the empty list above, but with no earlier file: Commit itself must create it, as the
    // writer is still alive when the size is read.
    void pageWriterWithoutPagesGivesAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("none.tif");
        Imaging::TiffPageWriter writer(path);
        QVERIFY(writer.Commit());
        QCOMPARE(QFileInfo(path).size(), 0);
    }
};

// QImage works without a GUI application, so this runs on a machine with no display.
QTEST_GUILESS_MAIN(TestImaging)
#include "tst_imaging.moc"
