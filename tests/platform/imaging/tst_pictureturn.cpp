#include "Imaging.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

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
        if (alpha)
            image.setPixel(0, 0, qRgba(255, 0, 0, 128));
        return image;
    }

    static bool near(QRgb a, QRgb b)
    {
        return qAbs(qRed(a) - qRed(b)) < 40 && qAbs(qGreen(a) - qGreen(b)) < 40
            && qAbs(qBlue(a) - qBlue(b)) < 40;
    }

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
        QVERIFY(original.save(path, format.constData(), 95));

        QCOMPARE(Imaging::TurnPictureFile(path, true), Imaging::TurnResult::Turned);
        QImageReader reader(path);
        QCOMPARE(reader.format(), format);
        const QImage turned = reader.read();
        QCOMPARE(turned.size(), QSize(20, 40));
        QVERIFY(near(turned.pixel(10, 5), qRgb(255, 0, 0))); // red on top
        QVERIFY(near(turned.pixel(10, 35), qRgb(0, 0, 255)));
        QCOMPARE(turned.hasAlphaChannel(), alpha);
        if (alpha)
            QCOMPARE(qAlpha(turned.pixel(19, 0)), 128); // the top-left corner went top-right

        QCOMPARE(Imaging::TurnPictureFile(path, false), Imaging::TurnResult::Turned);
        const QImage back(path);
        QCOMPARE(back.size(), original.size());
        if (lossless)
            QCOMPARE(back.convertToFormat(original.format()), original);
        else
            QVERIFY(near(back.pixel(5, 10), qRgb(255, 0, 0))
                && near(back.pixel(35, 10), qRgb(0, 0, 255)));
    }

    void tiffKeepsItsOtherPages()
    {
        const QString path = dir.filePath("pages.tif");
        QImage second(30, 10, QImage::Format_RGB32);
        second.fill(Qt::green);
        QImage third(10, 30, QImage::Format_Grayscale8);
        third.fill(90);
        QVERIFY(Imaging::WriteMultiPageTiff(path, { redLeft(false), second, third }));
        QCOMPARE(Imaging::TurnPictureFile(path, true), Imaging::TurnResult::Turned);
        QCOMPARE(Imaging::TiffPageCount(path), 3);
        auto page = [&path](int i) {
            QImageReader reader(path, "tiff");
            reader.jumpToImage(i);
            return reader.read();
        };
        const QImage first = page(0);
        QCOMPARE(first.size(), QSize(20, 40));
        QCOMPARE(first.pixel(10, 5), qRgb(255, 0, 0));
        QCOMPARE(page(1).convertToFormat(QImage::Format_RGB32), second);
        const QImage grey = page(2);
        QCOMPARE(grey.size(), QSize(10, 30));
        QCOMPARE(qGray(grey.pixel(5, 5)), 90);
    }

    void failuresLeaveTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("result");
        QTest::newRow("broken") << "x.jpg" << QByteArray("\xff\xd8 not really")
                                << int(Imaging::TurnResult::NotLoaded);
        QTest::newRow("empty") << "y.png" << QByteArray() << int(Imaging::TurnResult::NotLoaded);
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
    }
    void failuresLeaveTheFile()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(int, result);
        const QString path = dir.filePath(name.isEmpty() ? "gone.png" : name);
        if (!name.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        QString error;
        QCOMPARE(int(Imaging::TurnPictureFile(path, true, &error)), result);
        QVERIFY(!error.isEmpty());
        QCOMPARE(bytes(path), content);
        QCOMPARE(QFileInfo::exists(path), !name.isEmpty());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).filter(".tmp").size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPictureTurn)
#include "tst_pictureturn.moc"
