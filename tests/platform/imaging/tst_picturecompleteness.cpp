// Telling a picture file cut short from a whole one: from its structure alone, and as the one
// reader of user pictures says it of what it read, for every format the programs read.
#include "PictureCompleteness.h"
#include "PictureReader.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

using namespace Imaging;

namespace {

// A page with some writing on it, so the coded data has every kind of byte.
QImage writtenPage()
{
    QImage page(640, 480, QImage::Format_RGB32);
    page.fill(qRgb(240, 238, 230));
    QPainter painter(&page);
    painter.setPen(QPen(QColor(20, 20, 90), 3));
    for (int y = 30; y < 460; y += 28)
        painter.drawText(QRect(20, y, 600, 26), QStringLiteral("Homework %1: 3x + 7 = 22").arg(y));
    painter.fillRect(QRect(400, 300, 120, 90), QColor(200, 40, 40));
    return page;
}

QByteArray jpeg(bool progressive, bool restartMarkers = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(90);
    writer.setProgressiveScanWrite(progressive);
    QImage page = writtenPage();
    if (restartMarkers)
        page = page.scaled(4000, 3000); // large enough that coded 0xFF bytes are certain
    if (!writer.write(page))
        return QByteArray();
    return bytes;
}

QByteArray encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    return writer.write(image) ? bytes : QByteArray();
}

template <typename T> void append(QByteArray& bytes, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian(value, raw);
    bytes.append(raw, sizeof raw);
}

// An 8-bit BMP whose rows are run-length coded, as scanners and old programs write them (Qt
// writes none): a dark run and a light run a row, up to the end-of-picture code.
QByteArray runLengthBmp(int width, int height)
{
    QByteArray rows;
    for (int y = 0; y < height; ++y) {
        const int dark = 1 + y % 200;
        for (int x = 0; x < width; x += 255) {
            const int run = qMin(255, width - x);
            rows.append(char(run)).append(char(x < dark ? 1 : 0));
        }
        rows.append('\0').append('\0');
    }
    rows.append('\0').append('\1');
    QByteArray bmp("BM");
    append<quint32>(bmp, 54 + 8 + rows.size());
    append<quint32>(bmp, 0);
    append<quint32>(bmp, 54 + 8);
    append<quint32>(bmp, 40);
    append<qint32>(bmp, width);
    append<qint32>(bmp, height);
    append<quint16>(bmp, 1);
    append<quint16>(bmp, 8);
    append<quint32>(bmp, 1); // run-length coded, 8 bits
    append<quint32>(bmp, rows.size());
    append<quint32>(bmp, 2835);
    append<quint32>(bmp, 2835);
    append<quint32>(bmp, 2);
    append<quint32>(bmp, 2);
    append<quint32>(bmp, 0x00f0f0f0);
    append<quint32>(bmp, 0x00202020);
    return bmp + rows;
}

// A TIFF file whose directory comes first, before its strips, as some scanners write it (libtiff
// writes the directory last, so a file of it cut short has none).
QByteArray directoryFirstTiff(const QImage& page)
{
    const QImage rgb = page.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width(), h = rgb.height(), rowsPerStrip = 16;
    const int strips = (h + rowsPerStrip - 1) / rowsPerStrip;
    const int entries = 9, directory = 8;
    const int bitsAt = directory + 2 + entries * 12 + 4, offsetsAt = bitsAt + 6,
              countsAt = offsetsAt + 4 * strips, dataAt = countsAt + 4 * strips;
    QByteArray tiff("II*\0", 4);
    append<quint32>(tiff, directory);
    append<quint16>(tiff, entries);
    auto entry = [&](quint16 tag, quint16 type, quint32 count, quint32 value) {
        append(tiff, tag);
        append(tiff, type);
        append(tiff, count);
        append(tiff, value);
    };
    entry(256, 4, 1, w);
    entry(257, 4, 1, h);
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, strips, offsetsAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, rowsPerStrip);
    entry(279, 4, strips, countsAt);
    append<quint32>(tiff, 0);
    for (int i = 0; i < 3; ++i)
        append<quint16>(tiff, 8);
    for (int i = 0, at = dataAt; i < strips;
         ++i, at += qMin(rowsPerStrip, h - i * rowsPerStrip) * w * 3)
        append<quint32>(tiff, at);
    for (int i = 0; i < strips; ++i)
        append<quint32>(tiff, qMin(rowsPerStrip, h - i * rowsPerStrip) * w * 3);
    for (int y = 0; y < h; ++y)
        tiff.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), w * 3);
    return tiff;
}

} // namespace

class TestPictureCompleteness : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        const QByteArray whole = jpeg(false);
        const QByteArray progressive = jpeg(true);
        QVERIFY(whole.endsWith("\xFF\xD9"));
        QTest::newRow("whole jpeg") << whole << true;
        QTest::newRow("whole progressive jpeg") << progressive << true;
        QTest::newRow("whole jpeg, large") << jpeg(false, true) << true;
        QTest::newRow("jpeg with orientation tag") << WithExifOrientation(whole, 6) << true;
        QTest::newRow("jpeg followed by padding") << whole + QByteArray(4096, '\0') << true;
        QTest::newRow("jpeg cut in its header") << whole.left(40) << false;
        QTest::newRow("jpeg cut after its header") << whole.left(700) << false;
        QTest::newRow("jpeg cut in half") << whole.left(whole.size() / 2) << false;
        QTest::newRow("jpeg without its end marker") << whole.chopped(2) << false;
        QTest::newRow("jpeg cut one byte short") << whole.chopped(1) << false;
        QTest::newRow("progressive jpeg cut after its first scans")
            << progressive.left(progressive.size() * 2 / 3) << false;
        QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << false;
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void table()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QCOMPARE(PictureBytesAreComplete(bytes), complete);
    }

    // Every format the programs read, whole and cut short at several lengths: the whole file reads
    // complete; a file cut short is refused by its reader or read as incomplete (its reader shows
    // it as far as it goes, the rest filled), unless it still gives the whole picture (only its
    // last marker lost).
    void readerNeverTakesACutFileForWhole_data()
    {
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QString>("name");
        const QImage page = writtenPage();
        QImageWriter progressive;
        QByteArray progressiveJpeg;
        {
            QBuffer buffer(&progressiveJpeg);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter writer(&buffer, "jpg");
            writer.setProgressiveScanWrite(true);
            QVERIFY(writer.write(page));
        }
        const QImage mono = page.convertToFormat(QImage::Format_Mono);
        QTest::newRow("jpeg") << encoded(page, "jpg") << "page.jpg";
        QTest::newRow("progressive jpeg") << progressiveJpeg << "page.jpg";
        QTest::newRow("png") << encoded(page, "png") << "page.png";
        QTest::newRow("bmp, 24 bits") << encoded(page, "bmp") << "page.bmp";
        QTest::newRow("bmp, palette")
            << encoded(page.convertToFormat(QImage::Format_Indexed8), "bmp") << "page.bmp";
        QTest::newRow("bmp, run-length coded") << runLengthBmp(640, 480) << "page.bmp";
        QTest::newRow("gif") << ReadFile(TestDataPath("plain-4000x3000.gif")) << "page.gif";
        QTest::newRow("tiff") << encoded(page, "tiff") << "page.tif";
        QTest::newRow("tiff, directory first") << directoryFirstTiff(page) << "page.tif";
        QTest::newRow("xbm") << encoded(mono, "xbm") << "page.xbm";
        QTest::newRow("ppm") << encoded(page, "ppm") << "page.ppm";
        QTest::newRow("pgm") << encoded(page, "pgm") << "page.pgm";
        QTest::newRow("pbm") << encoded(mono, "pbm") << "page.pbm";
        QTest::newRow("webp") << encoded(page, "webp") << "page.webp";
        QTest::newRow("ico") << encoded(page.scaled(256, 192), "ico") << "page.ico";
        // Named as the list shows pictures: the content picks the reader.
        QTest::newRow("bmp named .jpg") << encoded(page, "bmp") << "page.jpg";
    }
    void readerNeverTakesACutFileForWhole()
    {
        QFETCH(QByteArray, whole);
        QFETCH(QString, name);
        QVERIFY(whole.size() > 100);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QVERIFY(WriteFile(path, whole));
        const PictureRead read = ReadPicture(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        QVERIFY(read.complete);
        QVERIFY(PictureFileIsComplete(path));
        for (const qint64 length : { whole.size() * 3 / 10, whole.size() * 6 / 10,
                 whole.size() * 9 / 10, whole.size() - 1 }) {
            QVERIFY(WriteFile(path, whole.left(length)));
            const PictureRead cut = ReadPicture(path);
            if (!cut.ok() || cut.image == read.image)
                continue;
            QVERIFY2(!cut.complete, qPrintable(QString::number(length)));
            QVERIFY(!PictureFileIsComplete(path));
        }
    }

    // However short a copy has got, it is never taken for the whole file.
    void everyCutIsIncomplete_data()
    {
        QTest::addColumn<bool>("progressive");
        QTest::newRow("baseline") << false;
        QTest::newRow("progressive") << true;
    }
    void everyCutIsIncomplete()
    {
        QFETCH(bool, progressive);
        const QByteArray whole = jpeg(progressive);
        QVERIFY(PictureBytesAreComplete(whole));
        for (int length = 2; length < whole.size(); length += length < 2048 ? 1 : 61)
            QVERIFY2(
                !PictureBytesAreComplete(whole.left(length)), qPrintable(QString::number(length)));
        for (int length = whole.size() - 300; length < whole.size(); ++length)
            QVERIFY2(
                !PictureBytesAreComplete(whole.left(length)), qPrintable(QString::number(length)));
    }

    // The file is looked at as it is on disk, by path.
    void files()
    {
        QImageReader::setAllocationLimit(1024);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray whole = jpeg(false);
        const QString a = dir.filePath(QStringLiteral("whole.jpg"));
        const QString b = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(WriteFile(a, whole));
        QVERIFY(WriteFile(b, whole.left(whole.size() * 3 / 5)));
        QVERIFY(PictureFileIsComplete(a));
        QVERIFY(!PictureFileIsComplete(b));
        QVERIFY(PictureFileIsComplete(dir.filePath(QStringLiteral("missing.jpg"))));
    }
};

QTEST_MAIN(TestPictureCompleteness)
#include "tst_picturecompleteness.moc"
