/*
 * Writes lists of pixmaps with WriteMultiPageTiff and checks the result by reading the file back
 * through libtiff rather than Qt. readPages reduces a page to its size, compression and centre
 * colour, which are compared with the source pixmaps in list order. The other cases pin the edges:
 * an empty list succeeds and gives a file of size 0, while a null page or a missing folder makes
 * the call fail, and the null page must also leave the earlier content of the file in place.
 */
#include "MultiPageTiff.h"
#include "TestUtil.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

#include <tiffio.h>

namespace {

struct PageInfo {
    QSize size;
    int compression = 0;
    QRgb centre = 0;
};

// A file libtiff can't open gives an empty list, so the caller sees it as a wrong page count.
QList<PageInfo> readPages(const QString& path)
{
    QList<PageInfo> pages;
    TIFF* tiff = TIFFOpen(QFile::encodeName(path).constData(), "r");
    if (!tiff)
        return pages;
    // TIFFOpen in read mode has already loaded the first directory, so the body must run once
    // before TIFFReadDirectory moves on; testing first would skip page one.
    do {
        uint32_t w = 0, h = 0;
        uint16_t compression = 0;
        TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &w);
        TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &h);
        // The defaulted getter yields COMPRESSION_NONE when the file omits the tag; the plain
        // getter would leave 0 here.
        TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
        QList<uint32_t> raster(int(w * h));
        // The raster must start at the top row to match QImage coordinates. The centre of a 64 by
        // 48 page is then index 24 * 64 + 32 = 1568.
        TIFFReadRGBAImageOriented(tiff, w, h, raster.data(), ORIENTATION_TOPLEFT, 0);
        const uint32_t c = raster[int((h / 2) * w + w / 2)];
        pages.append(
            { QSize(int(w), int(h)), compression, qRgb(TIFFGetR(c), TIFFGetG(c), TIFFGetB(c)) });
    } while (TIFFReadDirectory(tiff));
    TIFFClose(tiff);
    return pages;
}

QPixmap flat(int w, int h, QColor colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    return pixmap;
}

// Each channel may differ by up to 3, so a red of 200 matches 197 to 203.
bool near(QRgb a, QRgb b)
{
    return qAbs(qRed(a) - qRed(b)) <= 3 && qAbs(qGreen(a) - qGreen(b)) <= 3
        && qAbs(qBlue(a) - qBlue(b)) <= 3;
}

} // namespace

class TestMultiPageTiff : public QObject {
    Q_OBJECT
private slots:
    void onePagePerPictureInOrder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("composed.tif");
        // The three sizes and colours differ, so swapped or repeated pages can't pass.
        const QList<QPixmap> pages { flat(64, 48, QColor(200, 30, 40)), flat(16, 80, Qt::white),
            flat(33, 33, QColor(20, 120, 220)) };
        QVERIFY(WriteMultiPageTiff(path, pages));
        const QList<PageInfo> back = readPages(path);
        QCOMPARE(back.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(back[i].size, pages[i].size());
            QCOMPARE(back[i].compression, int(COMPRESSION_NONE));
            const QRgb expected
                = pages[i].toImage().pixel(pages[i].width() / 2, pages[i].height() / 2);
            QVERIFY2(near(back[i].centre, expected), qPrintable(QString::number(i)));
        }
    }

    void emptyListGivesAnEmptyFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("empty.tif");
        QVERIFY(WriteMultiPageTiff(path, {}));
        QCOMPARE(QFile(path).size(), 0);
    }

    void failures_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("nullPage");
        QTest::newRow("unwritable path") << "missing/folder/out.tif" << false;
        QTest::newRow("null page") << "out.tif" << true;
    }

    void failures()
    {
        QFETCH(QString, relative);
        QFETCH(bool, nullPage);
        QTemporaryDir dir;
        const QString path = dir.filePath(relative);
        QList<QPixmap> pages { flat(8, 8, Qt::black) };
        if (nullPage) {
            QVERIFY(WriteFile(path, "earlier"));
            // The null page follows a valid one, so a writer that stored pages straight into the
            // target would already have destroyed "earlier".
            pages.append(QPixmap());
        }
        QVERIFY(!WriteMultiPageTiff(path, pages));
        if (nullPage)
            QCOMPARE(ReadFile(path), QByteArray("earlier"));
    }
};

// QPixmap needs a GUI application object, which this main creates.
QTEST_MAIN(TestMultiPageTiff)
#include "tst_multipagetiff.moc"
