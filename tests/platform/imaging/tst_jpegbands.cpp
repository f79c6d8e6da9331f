// JPEG encoded in bands at once: the same pixels and resolution as Qt's writer gives, whatever the
// size and the number of threads; pictures it does not take are left to Qt's writer.
#include "JpegBands.h"

#include <QBuffer>
#include <QColorSpace>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Text and noise, as a camera's picture of a page has, so every band holds coded data of its own.
QImage Page(const QSize& size, QImage::Format format = QImage::Format_RGB32)
{
    QImage page(size, format);
    page.fill(QColor(210, 200, 185));
    QPainter painter(&page);
    painter.setPen(Qt::black);
    for (int y = 12; y < size.height(); y += 14)
        painter.drawText(4, y, QStringLiteral("The quick brown fox 0123456789"));
    painter.end();
    QRandomGenerator random(size.width() * 7 + size.height());
    for (int y = 0; y < page.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < page.width(); ++x)
            row[x] = (row[x] & 0xFF000000) | ((row[x] + random.bounded(8u) * 0x010101u) & 0xFFFFFF);
    }
    page.setDotsPerMeterX(11811); // 300 dpi
    page.setDotsPerMeterY(11811);
    return page;
}

QByteArray QtJpeg(const QImage& picture, int quality)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "JPEG", quality);
    return bytes;
}

QImage Decoded(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    return reader.read();
}

// Pixels of pure noise: at quality 100 the file is larger than the picture's pixels, more than an
// encoder sets aside for a camera's picture at first.
QImage Noise(const QSize& size)
{
    QImage noise(size, QImage::Format_RGB32);
    QRandomGenerator random(size.width());
    for (int y = 0; y < noise.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(noise.scanLine(y));
        for (int x = 0; x < noise.width(); ++x)
            row[x] = 0xFF000000u | random.bounded(0x1000000u);
    }
    return noise;
}

} // namespace

class TestJpegBands : public QObject {
    Q_OBJECT
private slots:
    void samePixelsAsQtWrites_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<int>("threads");
        QTest::addColumn<int>("quality");
        QTest::newRow("camera frame, 2 threads") << Page(QSize(648, 864)) << 2 << 100;
        QTest::newRow("rows not a multiple of 16, 3 threads") << Page(QSize(333, 250)) << 3 << 80;
        QTest::newRow("one thread: one band") << Page(QSize(200, 100)) << 1 << 90;
        QTest::newRow("more threads than MCU rows") << Page(QSize(40, 20)) << 8 << 75;
        QTest::newRow("one row") << Page(QSize(300, 1)) << 4 << 95;
        // 4100 columns of MCUs: a restart interval holds 15 MCU rows, so there are more bands
        // than threads, and the restart markers count past 7.
        QTest::newRow("wide: many bands") << Page(QSize(65500, 200)) << 2 << 50;
        QTest::newRow("noise: larger than set aside") << Noise(QSize(1024, 1024)) << 2 << 100;
        QTest::newRow("ARGB32") << Page(QSize(100, 80), QImage::Format_ARGB32) << 2 << 90;
    }
    void samePixelsAsQtWrites()
    {
        QFETCH(QImage, page);
        QFETCH(int, threads);
        QFETCH(int, quality);
        const QSize size = page.size();
        const QByteArray banded = Imaging::EncodeJpegInBands(page, quality, threads);
        QVERIFY(!banded.isEmpty());
        const QImage ours = Decoded(banded);
        const QImage qts = Decoded(QtJpeg(page, quality));
        QCOMPARE(ours.size(), size);
        QVERIFY(ours == qts);
        QCOMPARE(ours.dotsPerMeterX(), qts.dotsPerMeterX());
        QCOMPARE(ours.dotsPerMeterY(), qts.dotsPerMeterY());
    }

    void picturesLeftToQt_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::newRow("grey") << Page(QSize(64, 64)).convertToFormat(QImage::Format_Grayscale8);
        QTest::newRow("24-bit") << Page(QSize(64, 64)).convertToFormat(QImage::Format_RGB888);
        QTest::newRow("premultiplied")
            << Page(QSize(64, 64)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage text = Page(QSize(64, 64));
        text.setText(QStringLiteral("Description"), QStringLiteral("kept by Qt's writer"));
        QTest::newRow("text") << text;
        QImage profile = Page(QSize(64, 64));
        profile.setColorSpace(QColorSpace::SRgb);
        QTest::newRow("colour profile") << profile;
        QTest::newRow("empty") << QImage();
        QTest::newRow("too wide for JPEG") << QImage(65536, 1, QImage::Format_RGB32);
    }
    void picturesLeftToQt()
    {
        QFETCH(QImage, picture);
        QVERIFY(Imaging::EncodeJpegInBands(picture, 90, 2).isEmpty());
    }
};

QTEST_MAIN(TestJpegBands)
#include "tst_jpegbands.moc"
