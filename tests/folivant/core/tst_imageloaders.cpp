#include "CenterOnScreen.h"
#include "CorpusRefusal.h"
#include "ImageLoaders.h"
#include "PictureReader.h"
#include "RasterCodecs.h"
#include "TestUtil.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTemporaryDir>
#include <QWidget>
#include <QtEndian>
#include <QtTest>

class TestImageLoaders : public QObject {
    Q_OBJECT
private slots:
    void typeFromExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("after");
        QTest::newRow("JPEG upper case") << "photo.JPEG" << 3 << "photo.jpeg";
        QTest::newRow("no dot") << "photo" << 1 << "photo";
        QTest::newRow("dot first") << ".png" << 1 << ".png";
        QTest::newRow("dot last") << "photo." << 1 << "photo.";
        QTest::newRow("unknown") << "photo.xyz" << 0 << "photo.xyz";
        QTest::newRow("tif") << "/a/B.TIF" << 6 << "/a/B.tif";
        QTest::newRow("ppm") << "x.ppm" << 16 << "x.ppm";
        QTest::newRow("ras") << "x.ras" << 17 << "x.ras";
        QTest::newRow("dot in the folder only") << "/a.b/photo" << 0 << "/a.b/photo";
    }

    void typeFromExtension()
    {
        QFETCH(QString, path);
        QFETCH(int, type);
        QFETCH(QString, after);
        QCOMPARE(GetImageTypeFromExtension(path), type);
        QCOMPARE(path, after);
    }

    void loadAsBmp()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.png");
        QImage source(3, 2, QImage::Format_RGB32);
        source.fill(qRgb(10, 20, 30));
        source.setPixel(0, 0, qRgb(1, 2, 3)); // top-left, stored in the last row
        QVERIFY(source.save(path));

        int w = 0, h = 0, depth = 0, size = 0;
        const QByteArray bmp = LoadImageAsBmp(path, w, h, depth, size);
        QCOMPARE(QList<int>({ w, h, size }), QList<int>({ 3, 2, 54 + 2 * 12 }));
        QCOMPARE(bmp.size(), size);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(qFromLittleEndian<quint16>(bmp.constData() + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(bmp.constData() + 34), quint32(3 * 2 * 3));
        // Rows bottom-up, blue green red.
        QCOMPARE(bmp.mid(54 + 12, 3), QByteArray("\x03\x02\x01"));
        QCOMPARE(bmp.mid(54, 3), QByteArray("\x1e\x14\x0a"));

        const QImage back = LoadImageAsQImage(path);
        QCOMPARE(back.size(), QSize(3, 2));
        QCOMPARE(back.pixel(0, 0), qRgb(1, 2, 3));
    }

    void loadAsBmpWidth8()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.bmp");
        QImage source(10, 3, QImage::Format_RGB888);
        source.fill(Qt::white);
        QVERIFY(source.save(path));
        int w = 0, h = 0, depth = 0, size = 0;
        const QByteArray bmp = LoadImageAsBmpWidth8(path, w, h, depth, size);
        QCOMPARE(QList<int>({ w, h, size }), QList<int>({ 8, 3, 8 * 3 * 3 + 54 }));
        QCOMPARE(bmp.size(), size);
    }

    // A camera JPEG tagged "turn a quarter clockwise" loads upright.
    void exifTurnedJpegLoadsUpright()
    {
        QTemporaryDir dir;
        QImage sensor(16, 8, QImage::Format_RGB32);
        sensor.fill(Qt::white);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 4; ++x)
                sensor.setPixel(x, y, qRgb(0, 0, 0));
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QVERIFY(sensor.save(&bytes, "JPG", 95));
        const QString path = dir.filePath("turned.jpg");
        QVERIFY(WriteFile(path, WithExifOrientation(bytes.data(), 6)));
        int w = 0, h = 0, depth = 0, size = 0;
        QVERIFY(!LoadImageAsBmp(path, w, h, depth, size).isEmpty());
        QCOMPARE(QSize(w, h), QSize(8, 16));
        const QImage upright = LoadImageAsQImage(path);
        QCOMPARE(upright.size(), QSize(8, 16));
        QVERIFY(qGray(upright.pixel(4, 1)) < 60);
        QVERIFY(qGray(upright.pixel(4, 14)) > 200);
    }

    void unreadablePictures()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("broken.jpg");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\xFF\xD8 this is no picture");
        file.close();
        int w = 0, h = 0, depth = 0, size = 0;
        QVERIFY(LoadImageAsBmp(path, w, h, depth, size).isEmpty());
        QVERIFY(LoadImageAsBmpWidth8(dir.filePath("missing.png"), w, h, depth, size).isEmpty());
        QVERIFY(LoadImageAsQImage(path).isNull());
    }

    // Files that Qt takes for a TGA and reads on past their end for seconds (a 55-byte one of 24889
    // x 6144 pixels of 0 bits, a 72-byte one of no columns), kept in the fuzz corpus: the upright
    // reader refuses them at once, whatever their name, while a whole TGA reads.
    void shortTgaIsRefusedQuickly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name"); // as the fuzz input's first byte picks it
        QTest::newRow("pixels of 0 bits, named .pcx") << "tga-depth-0-as-pcx.bin"
                                                      << "scan.pcx";
        QTest::newRow("no columns") << "tga-no-columns.bin"
                                    << "scan.tga";
    }
    void shortTgaIsRefusedQuickly()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QTemporaryDir dir;
        CheckCorpusFileRefusedQuickly(
            "fuzz_imageloaders", file, dir.filePath(name),
            [](const QString& path) { return Imaging::ReadPicture(path).image.isNull(); }, 4096,
            300);
        if (QTest::currentTestFailed())
            return;

        QImage page(30, 20, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        const QString whole = dir.filePath("whole.tga");
        QVERIFY(WriteFile(whole, Imaging::EncodeTga(page)));
        QCOMPARE(Imaging::ReadPicture(whole).image.size(), page.size());
    }

    // Short files of the fuzz corpus that claim a big picture, which Qt's readers filled from
    // nothing for seconds: a 259-byte JPEG of 64518 x 1279 pixels, a 484-byte one of 3 GB, a
    // 642-byte one of 3.6 GB in arithmetic coding (refused by the reader's own limit alone), a
    // 199-byte one of 17478 x 9552 whose first segment claims a length of 1, a 102-byte MNG of 6 x
    // 8388612 named .png, a 79-byte TGA of 65535 x 255 (the reader that picks its format from the
    // content was left after the header, and another header was checked). Refused at once; whole
    // pictures of those names read.
    void shortClaimsAreRefusedQuickly_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("JPEG of 64518 x 1279") << "jpeg-short-big-claim.bin"
                                              << "scan.jpg";
        QTest::newRow("JPEG of 3 GB") << "jpeg-huge-claim.bin"
                                      << "photo.JPG";
        QTest::newRow("JPEG of 3.6 GB in arithmetic coding") << "jpeg-arithmetic-huge-claim.bin"
                                                             << "photo.jpg";
        QTest::newRow("JPEG of 17478 x 9552 behind a segment of length 1")
            << "jpeg-segment-of-length-1.bin" << "scan.jpg";
        QTest::newRow("MNG named .png") << "mng-as-png.bin"
                                        << "page.png";
        QTest::newRow("TGA of 65535 x 255") << "tga-header-read-by-content.bin" << "scan.tga";
    }
    void shortClaimsAreRefusedQuickly()
    {
        QFETCH(QString, file);
        QFETCH(QString, name);
        QTemporaryDir dir;
        CheckCorpusFileRefusedQuickly(
            "fuzz_imageloaders", file, dir.filePath(name),
            [](const QString& path) {
                QImageReader::setAllocationLimit(1024); // as the programs do
                int w = 0, h = 0, depth = 0, size = 0;
                return Imaging::ReadPicture(path).image.isNull()
                    && LoadImageAsBmp(path, w, h, depth, size).isEmpty();
            },
            4096, 300);
        if (QTest::currentTestFailed())
            return;

        QImage page(300, 200, QImage::Format_RGB32);
        page.fill(Qt::darkCyan);
        const QString whole = dir.filePath("whole-" + name);
        const QString suffix = QFileInfo(name).suffix().toLower();
        QVERIFY(suffix == "tga" ? WriteFile(whole, Imaging::EncodeTga(page))
                                : page.save(whole, suffix.toLatin1().constData()));
        QCOMPARE(Imaging::ReadPicture(whole).image.size(), page.size());
    }

    void centerOnScreen()
    {
        QWidget widget;
        widget.resize(300, 101);
        CenterOnScreen(&widget);
        const QPoint centre = QGuiApplication::primaryScreen()->geometry().center();
        QCOMPARE(widget.pos(), QPoint(centre.x() - 150, centre.y() - 50));
        CenterOnScreen(nullptr);
    }
};

QTEST_MAIN(TestImageLoaders)
#include "tst_imageloaders.moc"
