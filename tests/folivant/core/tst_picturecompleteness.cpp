// Telling a picture file cut short from a whole one, without decoding it.
#include "PictureCompleteness.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtTest>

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

// Encodes the written page as a JPEG in memory and returns a null array if the writer fails. The
// second flag does no more than enlarge the page to 4000 x 3000 before encoding, which gives far
// more coded data.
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

} // namespace

// The samples come from Qt's own JPEG writer and are then cut, so the checks run on real files and
// not on bytes made up by hand.
class TestPictureCompleteness : public QObject {
    Q_OBJECT
private slots:
    void table_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        const QByteArray whole = jpeg(false);
        const QByteArray progressive = jpeg(true);
        // Stops the whole table if encoding failed, and proves that the file ends exactly on its
        // end marker. The rows that chop one or two bytes rely on that.
        QVERIFY(whole.endsWith("\xFF\xD9"));
        QTest::newRow("whole jpeg") << whole << true;
        QTest::newRow("whole progressive jpeg") << progressive << true;
        QTest::newRow("whole jpeg, large") << jpeg(false, true) << true;
        QTest::newRow("jpeg with orientation tag") << WithExifOrientation(whole, 6) << true;
        // The end marker is no longer at the end of the bytes here, so looking at the last two
        // bytes alone would not pass this row.
        QTest::newRow("jpeg followed by padding") << whole + QByteArray(4096, '\0') << true;
        QTest::newRow("jpeg cut in its header") << whole.left(40) << false;
        QTest::newRow("jpeg cut after its header") << whole.left(700) << false;
        QTest::newRow("jpeg cut in half") << whole.left(whole.size() / 2) << false;
        QTest::newRow("jpeg without its end marker") << whole.chopped(2) << false;
        // Leaves a lone 0xFF, the first half of the end marker, which must not count as the
        // marker.
        QTest::newRow("jpeg cut one byte short") << whole.chopped(1) << false;
        // A progressive file holds several scans, so a cut can leave a picture that is coarse but
        // decodable. It still counts as incomplete.
        QTest::newRow("progressive jpeg cut after its first scans")
            << progressive.left(progressive.size() * 2 / 3) << false;
        QTest::newRow("only the start marker") << QByteArray("\xFF\xD8", 2) << false;
        // The bare signature with no picture behind it passes: bytes that are not a JPEG are not
        // judged as cut.
        QTest::newRow("png") << QByteArray("\x89PNG\r\n\x1a\n", 8) << true;
        QTest::newRow("empty") << QByteArray() << true;
    }
    void table()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QCOMPARE(PictureBytesAreComplete(bytes), complete);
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
        // Tries each length up to 2048, where the headers lie, then every 61st to keep the run
        // short: 2047, 2048, 2109 and so on.
        for (int length = 2; length < whole.size(); length += length < 2048 ? 1 : 61)
            QVERIFY2(
                !PictureBytesAreComplete(whole.left(length)), qPrintable(QString::number(length)));
        // The steps of 61 can jump over lengths near the end, so the last 300 are tried one by
        // one, down to a single missing byte.
        for (int length = whole.size() - 300; length < whole.size(); ++length)
            QVERIFY2(
                !PictureBytesAreComplete(whole.left(length)), qPrintable(QString::number(length)));
    }

    // The file is looked at as it is on disk, by path.
    void files()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray whole = jpeg(false);
        const QString a = dir.filePath(QStringLiteral("whole.jpg"));
        const QString b = dir.filePath(QStringLiteral("cut.jpg"));
        QVERIFY(WriteFile(a, whole));
        QVERIFY(WriteFile(b, whole.left(whole.size() * 3 / 5)));
        QVERIFY(PictureFileIsComplete(a));
        QVERIFY(!PictureFileIsComplete(b));
        // A file that is not there counts as complete, just as empty bytes do in the table.
        QVERIFY(PictureFileIsComplete(dir.filePath(QStringLiteral("missing.jpg"))));
    }
};

QTEST_MAIN(TestPictureCompleteness)
#include "tst_picturecompleteness.moc"
