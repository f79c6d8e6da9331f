// The one reader of user pictures decodes JPEG files itself, straight into the image the programs
// keep: what it gives must be what Qt's reader gives (pixels, format, orientation applied,
// resolution, colour profile, comments), whole or cut short, and the device library's packed
// form must hold the same pixels.
#include "PictureReader.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QtTest>

using namespace Imaging;

namespace {

// A photographed page: paper lit unevenly, writing in two colours, a picture, sensor noise.
QImage photographedPage(const QSize& size)
{
    QImage page(size, QImage::Format_RGB32);
    // The fixed seed makes each call with the same size draw the same noise; the unsigned
    // multiplication just wraps at 32 bits.
    quint32 noise = 12345;
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            noise = noise * 1103515245 + 12345;
            // The top four bits, 0 to 15, become noise from -8 to 7.
            const int n = int(noise >> 28) - 8;
            // At 643 x 481 this runs from 225 - 39 - 29 - 8 = 149 to 232, so even blue, 12 lower,
            // stays within 0 to 255 and needs no clamping.
            const int light = 225 - 40 * x / size.width() - 30 * y / size.height() + n;
            row[x] = qRgb(light, light - 4, light - 12);
        }
    }
    QPainter painter(&page);
    painter.setPen(QPen(QColor(30, 30, 110), 3));
    for (int y = 40; y < size.height() - 40; y += 32)
        painter.drawText(QRect(30, y, size.width() - 60, 30),
            QStringLiteral("Aufgabe %1: 3x + 7 = 22, 作业 %1").arg(y));
    painter.fillRect(
        QRect(size.width() / 2, size.height() / 3, size.width() / 4, size.height() / 4),
        QColor(200, 50, 40));
    return page;
}

// Encodes in memory, so that rows can cut or patch the bytes before they become a file.
QByteArray jpeg(const QImage& image, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(88);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

} // namespace

class TestPictureReader : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

private slots:
    // The limit is in megabytes and holds for the whole process, so it is set once, before the
    // first read.
    void initTestCase() { QImageReader::setAllocationLimit(1024); }

    void jpegReadsAsQtReadsIt_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("complete");
        // 643 is 80 blocks of eight and 3 columns, 481 is 60 blocks and 1 row.
        const QImage page = photographedPage({ 643, 481 }); // odd sides: partial blocks
        QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
        QImage resolved = page;
        // The two directions differ so that a reader which swaps them, or uses one for both, is
        // found out.
        resolved.setDotsPerMeterX(11811); // 300 dpi
        resolved.setDotsPerMeterY(2835); // 72 dpi
        QImage described = page;
        described.setText(QStringLiteral("Description"), QStringLiteral("Seite 3, Klasse 7b"));
        described.setText(QStringLiteral("Author"), QStringLiteral("王老师"));
        QImage profiled = page;
        profiled.setColorSpace(QColorSpace::AdobeRgb);
        // Kept because the orientation rows and two of the cut rows are made from these same
        // bytes.
        const QByteArray whole = jpeg(page);
        QTest::newRow("colour") << whole << true;
        QTest::newRow("progressive") << jpeg(page, true) << true;
        QTest::newRow("grey") << jpeg(grey) << true;
        QTest::newRow("resolution") << jpeg(resolved) << true;
        QTest::newRow("comments") << jpeg(described) << true;
        QTest::newRow("colour profile") << jpeg(profiled) << true;
        for (quint16 orientation = 1; orientation <= 8; ++orientation)
            QTest::addRow("orientation %d", orientation)
                << WithExifOrientation(whole, orientation) << true;
        // Orientation 6 is a quarter turn, here of one-byte pixels; the rows above turn colour
        // ones.
        QTest::newRow("grey, turned") << WithExifOrientation(jpeg(grey), 6) << true;
        QTest::newRow("cut at 60 %") << whole.left(whole.size() * 3 / 5) << false;
        // The last two bytes of a JPEG file are its end marker: the pixel data is all there, yet
        // the read must not count as complete.
        QTest::newRow("without its end marker") << whole.chopped(2) << false;
        const QByteArray progressive = jpeg(page, true);
        // A progressive file refines the whole picture scan by scan, so the cut costs detail
        // everywhere and not just the lower rows.
        QTest::newRow("progressive, cut") << progressive.left(progressive.size() * 3 / 4) << false;
    }
    void jpegReadsAsQtReadsIt()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, complete);
        // Each row overwrites the same file, so nothing read in one row may be relied on in the
        // next.
        const QString path = dir.filePath(QStringLiteral("page.jpg"));
        QVERIFY(WriteFile(path, file));
        QImageReader qt(path);
        // Qt leaves the orientation unapplied unless asked; without this the turned rows would
        // compare different pictures.
        qt.setAutoTransform(true);
        const QImage expected = qt.read();
        // Qt must give a picture for the cut files too, or there would be nothing to compare with.
        QVERIFY(!expected.isNull());

        const PictureRead read = ReadPicture(path);
        QVERIFY2(read.ok(), qPrintable(read.error));
        // Completeness comes from the row and not from Qt; the cut rows still have to match Qt's
        // pixels below.
        QCOMPARE(read.complete, complete);
        QCOMPARE(read.format, QByteArray("jpeg"));
        QCOMPARE(read.image.format(), expected.format());
        QCOMPARE(read.image.size(), expected.size());
        QCOMPARE(read.image, expected);
        // QImage's comparison looks at size, format and pixels only, so resolution, colour profile
        // and texts each need their own check.
        QCOMPARE(read.image.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(read.image.dotsPerMeterY(), expected.dotsPerMeterY());
        QCOMPARE(read.image.colorSpace(), expected.colorSpace());
        QCOMPARE(read.image.textKeys(), expected.textKeys());
        for (const QString& key : expected.textKeys())
            QCOMPARE(read.image.text(key), expected.text(key));

        // The device library's form: the same pixels, three bytes each (grey stays grey).
        ReadOptions packed;
        packed.packedRgb = true;
        const QImage library = ReadPicture(path, packed).image;
        const QImage::Format kept = expected.format() == QImage::Format_Grayscale8
            ? QImage::Format_Grayscale8
            : QImage::Format_RGB888;
        QCOMPARE(library.format(), kept);
        QCOMPARE(library, expected.convertToFormat(kept));
    }

    // The memory of a picture no longer needed takes the next one of its size, and nothing of the
    // old picture comes with it; memory something else still shows is never written into.
    void recycledMemoryHoldsOnlyTheNextPicture()
    {
        // The old picture carries a resolution, a text and a profile, and the next one is given
        // none of them, so whatever is left over shows up in the comparisons below.
        QImage old = photographedPage({ 640, 480 });
        old.setDotsPerMeterX(11811);
        old.setDotsPerMeterY(11811);
        old.setText(QStringLiteral("Description"), QStringLiteral("the old page"));
        old.setColorSpace(QColorSpace::AdobeRgb);
        const QString first = dir.filePath(QStringLiteral("first.jpg"));
        const QString next = dir.filePath(QStringLiteral("next.jpg"));
        QVERIFY(WriteFile(first, jpeg(old)));
        // The same size lets the memory fit; turning the page upside down makes rows left from the
        // old picture differ from the new ones.
        QVERIFY(WriteFile(next, jpeg(photographedPage({ 640, 480 }).mirrored())));
        QImageReader qt(next);
        const QImage expected = qt.read();

        QImage spare = ReadPicture(first).image;
        // constBits() does not detach, so this is the address of the very memory handed over
        // below.
        const uchar* memory = spare.constBits();
        ReadOptions options;
        // Moving leaves the options as the only holder of the pixels; a copy would count as still
        // shown, the case tested further down.
        options.recycle = std::move(spare);
        const QImage read = ReadPicture(next, std::move(options)).image;
        QCOMPARE(read.constBits(), memory);
        QCOMPARE(read, expected);
        QCOMPARE(read.dotsPerMeterX(), expected.dotsPerMeterX());
        QCOMPARE(read.textKeys(), expected.textKeys());
        QCOMPARE(read.colorSpace(), expected.colorSpace());

        const QImage shown = ReadPicture(first).image;
        // The options were moved from above, so they start afresh.
        options = ReadOptions();
        // A copy this time: two images share the pixels, and the reader must take other memory.
        options.recycle = shown;
        QVERIFY(ReadPicture(next, std::move(options)).image.constBits() != shown.constBits());
        // Reading the first file again proves that the shown pixels were not written over.
        QCOMPARE(shown, ReadPicture(first).image);
    }
};

// Drawing text with QPainter needs fonts, and so a GUI application object, which this macro
// creates.
QTEST_MAIN(TestPictureReader)
#include "tst_picturereader.moc"
