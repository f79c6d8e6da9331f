#include "PictureChecks.h"
#include "RasterCodecs.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

// The checks made before a picture is decoded: whole pictures of every kind a camera, scanner or
// program writes pass, however plain; files that claim more picture than they hold do not.
class TestPictureChecks : public QObject {
    Q_OBJECT

    struct Jpeg {
        QSize size { 4000, 3000 };
        bool grey = false;
        bool plain = true; // one colour: the least coded data a picture can have
        bool progressive = false;
        int quality = 1;
    };

    static QByteArray jpeg(const Jpeg& j)
    {
        QImage image(j.size, j.grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
        if (j.plain) {
            image.fill(Qt::white);
        } else {
            // A photo-like page: gradients with grain.
            quint32 seed = 12345;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    seed = seed * 1664525u + 1013904223u;
                    const int grain = int(seed >> 28);
                    image.setPixel(x, y,
                        j.grey ? qRgb(x % 256, x % 256, x % 256)
                               : qRgb((x + grain) % 256, (y + grain) % 256, (x + y) / 40 % 256));
                }
        }
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(j.quality);
        writer.setOptimizedWrite(true);
        writer.setProgressiveScanWrite(j.progressive);
        writer.write(image);
        return bytes;
    }

    // An APP1 segment, as a camera writes its Exif block with a thumbnail, after the start marker.
    static QByteArray withApp1(const QByteArray& picture, const QByteArray& payload)
    {
        QByteArray segment("\xff\xe1", 2);
        segment += char((payload.size() + 2) >> 8);
        segment += char((payload.size() + 2) & 0xff);
        return picture.left(2) + segment + payload + picture.mid(2);
    }

    static QByteArray exifWithThumbnail()
    {
        const QByteArray thumbnail = jpeg({ { 160, 120 }, false, false, false, 90 });
        return QByteArray("Exif\0\0II*\0\x08\0\0\0\0\0", 16) + thumbnail;
    }

    static QByteArray corpus(const QString& file)
    {
        QFile in(qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/tests/fuzz/corpus/" + file);
        return in.open(QIODevice::ReadOnly) ? in.readAll().mid(1) : QByteArray();
    }

    // A 1 x 1 GIF89a.
    static QByteArray tinyGif()
    {
        return QByteArray::fromBase64(
            "R0lGODlhAQABAIAAAAAAAP///yH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");
    }

    // The bytes saved under the name, then judged and, when worth it, read as a reader given the
    // file's name does.
    static void readAs(const QByteArray& bytes, const char* name, bool worth, QSize size)
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QImageReader reader(file.fileName());
        QCOMPARE(Imaging::WorthDecoding(reader), worth);
        if (worth)
            QCOMPARE(reader.read().size(), size);
    }

private slots:
    void jpegData_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QSize>("size"); // read by Qt where it fits; empty: not read

        const QSize page(4000, 3000);
        QTest::newRow("photo") << jpeg({ page, false, false, false, 95 }) << true << page;
        QTest::newRow("plain page, baseline") << jpeg({}) << true << page;
        QTest::newRow("plain page, progressive")
            << jpeg({ page, false, true, true, 1 }) << true << page;
        QTest::newRow("plain grey page, progressive")
            << jpeg({ page, true, true, true, 1 }) << true << page;
        QTest::newRow("grey photo, progressive")
            << jpeg({ { 1203, 807 }, true, false, true, 75 }) << true << QSize(1203, 807);
        QTest::newRow("odd size, plain") << jpeg({ { 4001, 2999 } }) << true << QSize(4001, 2999);
        QTest::newRow("one pixel") << jpeg({ { 1, 1 } }) << true << QSize(1, 1);
        QTest::newRow("Exif block with a thumbnail")
            << withApp1(jpeg({}), exifWithThumbnail()) << true << page;
        // Beyond the part of the file looked at for the frame header: let through.
        QByteArray big = jpeg({ { 400, 300 } });
        for (int i = 0; i < 5; ++i)
            big = withApp1(big, QByteArray(60000, 'x'));
        QTest::newRow("300 kB of segments first") << big << true << QSize(400, 300);
        const QByteArray photo = jpeg({ { 2000, 1500 }, false, false, false, 90 });
        QTest::newRow("photo cut in half")
            << photo.left(photo.size() / 2) << true << QSize(2000, 1500);

        QTest::newRow("headers of a plain page only") << jpeg({}).left(700) << false << QSize();
        QTest::newRow("fuzz find: 259 bytes of 64518 x 1279")
            << corpus("fuzz_createimage/jpeg-short-big-claim.bin") << false << QSize();
        QTest::newRow("fuzz find: 484 bytes of 3 GB")
            << corpus("fuzz_createimage/jpeg-huge-claim.bin") << false << QSize();
        // The decoder reads on after a segment whose length does not cover itself.
        QTest::newRow("fuzz find: 199 bytes of 17478 x 9552, a segment of length 1 first")
            << corpus("fuzz_imageloaders/jpeg-segment-of-length-1.bin") << false << QSize();
    }
    void jpegData()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fits);
        QFETCH(QSize, size);
        QVERIFY(bytes.startsWith("\xff\xd8"));
        QCOMPARE(Imaging::JpegDataFits(bytes, bytes.size()), fits);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QCOMPARE(Imaging::WorthDecoding(reader), fits);
        if (size.isValid())
            QCOMPARE(reader.read().size(), size);
    }

    // Frames whose coding has no known least size, and frames that are not there, are let through.
    void jpegWithoutAFloor_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Start, a frame header of 60000 x 60000 pixels in three components, nothing more.
        auto frame = [](char marker) {
            return QByteArray("\xff\xd8\xff", 3) + marker
                + QByteArray(
                    "\x00\x11\x08\xea\x60\xea\x60\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 17);
        };
        QTest::newRow("arithmetic coding") << frame('\xc9');
        QTest::newRow("lossless") << frame('\xc3');
        QTest::newRow("no frame yet") << QByteArray("\xff\xd8\xff\xe0\x00\x10JFIF\0", 11);
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1a\n");
    }
    void jpegWithoutAFloor()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(Imaging::JpegDataFits(bytes, bytes.size()));
    }

    // MNG, which the programs list nowhere, is refused whatever the file is called; every other
    // picture goes to its reader, also under another format's name.
    void formats_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("worth");
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        auto encoded = [&image](const char* format) {
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QImageWriter(&buffer, format).write(image);
            return bytes;
        };
        QTest::newRow("PNG") << encoded("png") << "a.png" << true;
        QTest::newRow("TIFF") << encoded("tiff") << "a.tif" << true;
        QTest::newRow("BMP named .jpg") << encoded("bmp") << "a.jpg" << true;
        if (QImageWriter::supportedImageFormats().contains("webp"))
            QTest::newRow("WebP named .png") << encoded("webp") << "a.png" << true;
        QTest::newRow("MNG named .png")
            << corpus("fuzz_imageloaders/mng-as-png.bin") << "a.png" << false;
        QTest::newRow("MNG named .mng")
            << corpus("fuzz_imageloaders/mng-as-png.bin") << "a.mng" << false;
    }
    void formats()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(bool, worth);
        QVERIFY(!bytes.isEmpty());
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        QImageReader reader(path);
        QCOMPARE(Imaging::WorthDecoding(reader), worth);
        if (worth)
            QCOMPARE(reader.read().size(), QSize(64, 48));
    }

    // A file named .gif whose content no reader takes still reaches the GIF reader, which fills
    // whatever screen its first bytes claim; a real GIF is taken by its content.
    void gifSignature_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("worth");
        QTest::addColumn<QSize>("size");
        QTest::newRow("GIF89a") << tinyGif() << true << QSize(1, 1);
        QTest::newRow("GIF87a") << QByteArray::fromBase64(
            "R0lGODdhAQABAIAAAAAAAP///ywAAAAAAQABAAACAkQBADs=")
                                << true << QSize(1, 1);
        QTest::newRow("fuzz find: no signature, a screen of 11308 x 11308 claimed")
            << corpus("fuzz_imageloaders/gif-without-signature.bin") << false << QSize();
        QTest::newRow("fuzz find: the same, shorter")
            << corpus("fuzz_imageloaders/gif-without-signature-short.bin") << false << QSize();
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "png");
        QTest::newRow("PNG named .gif") << png << true << QSize(64, 48);
    }
    void gifSignature()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, worth);
        QFETCH(QSize, size);
        readAs(bytes, "a.gif", worth, size);
    }

    // Qt's GIF reader fills the whole screen the header claims, whatever data follows.
    void gifDataFits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("worth");
        QTest::addColumn<QSize>("size");
        QFile plainFile(
            qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/tests/data/plain-4000x3000.gif");
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        const QByteArray plain = plainFile.readAll();
        QTest::newRow("1 x 1") << tinyGif() << true << QSize(1, 1);
        QTest::newRow("one colour, 4000 x 3000, 9 KB") << plain << true << QSize(4000, 3000);
        QTest::newRow("the same cut to 500 bytes") << plain.left(500) << false << QSize();
        QTest::newRow("fuzz find: a screen of 11308 x 11308 in 33 bytes")
            << corpus("fuzz_imageloaders/gif-screen-beyond-its-data.bin") << false << QSize();
        // A screen of 0 x 0 leaves the size to the frame.
        QByteArray frameOnly = tinyGif();
        frameOnly[6] = frameOnly[7] = frameOnly[8] = frameOnly[9] = 0;
        QByteArray bigFrame = frameOnly;
        const int descriptor = bigFrame.indexOf(',');
        bigFrame[descriptor + 5] = bigFrame[descriptor + 7] = char(0xff);
        bigFrame[descriptor + 6] = bigFrame[descriptor + 8] = char(0x7f);
        QTest::newRow("no screen, a frame of 32767 x 32767 claimed")
            << bigFrame << false << QSize();
        // Qt takes a screen side of 0 from the frame, its offset included.
        QTest::newRow("fuzz find: no screen width, an empty frame 43308 pixels out")
            << corpus("fuzz_imageloaders/gif-no-screen-frame-far-out.bin") << false << QSize();
        QTest::newRow("no screen, a 1 x 1 frame") << frameOnly << true << QSize(1, 1);
    }
    void gifDataFits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, worth);
        QFETCH(QSize, size);
        QCOMPARE(Imaging::GifDataFits(bytes, bytes.size()), worth);
        readAs(bytes, "a.gif", worth, size);
        if (QTest::currentTestFailed())
            return;
        readAs(bytes, "a.png", worth, size);
    }

    // Qt's BMP reader allocates every row the header claims and reads what the file holds.
    void bmpDataFits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("worth");
        QTest::addColumn<QSize>("size");
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray bmp;
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "bmp");
        QTest::newRow("640 x 480") << bmp << true << QSize(640, 480);
        QTest::newRow("cut to 60 %: shown as far as it goes")
            << bmp.left(bmp.size() * 6 / 10) << true << QSize(640, 480);
        QTest::newRow("cut to a quarter") << bmp.left(bmp.size() / 4) << false << QSize();
        QTest::newRow("fuzz find: 6 x 16908288 in 133 bytes")
            << corpus("fuzz_createimage/bmp-rows-beyond-its-data.bin") << false << QSize();
        QTest::newRow("fuzz find: rows times row bytes beyond 64 bits")
            << corpus("fuzz_createimage/bmp-rows-times-row-bytes-beyond-64-bits.bin") << false
            << QSize();
    }
    void bmpDataFits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, worth);
        QFETCH(QSize, size);
        QCOMPARE(Imaging::BmpDataFits(bytes, bytes.size()), worth);
        readAs(bytes, "a.bmp", worth, size);
    }

    // Qt's TGA reader, asked by a reader that picks the format from the content, leaves the device
    // after the 18-byte header: the header is still the one at the start (a 79-byte file of the
    // fuzz corpus claims 65535 x 255 pixels; 18 bytes on, another header claims 4 x 3).
    void tgaHeaderAtTheStart_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("worth");
        QTest::newRow("fuzz find")
            << corpus("fuzz_imageloaders/tga-header-read-by-content.bin") << false;
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        QTest::newRow("whole picture") << Imaging::EncodeTga(image) << true;
    }
    void tgaHeaderAtTheStart()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, worth);
        QTemporaryDir dir;
        const QString path = dir.filePath("scan.tga");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        for (const bool fromContent : { false, true }) {
            QImageReader reader(path);
            reader.setDecideFormatFromContent(fromContent);
            QCOMPARE(Imaging::WorthDecoding(reader), worth);
            // By its content alone Qt takes a plain TGA for an icon, which it cannot read.
            if (worth && !fromContent)
                QCOMPARE(reader.read().size(), QSize(40, 30));
        }
    }
};

QTEST_GUILESS_MAIN(TestPictureChecks)
#include "tst_picturechecks.moc"
