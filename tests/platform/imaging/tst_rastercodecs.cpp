// The TGA, PCX and Sun raster encoders and their decoders.

#include "RasterCodecs.h"
#include "ResourceLimit.h"

#include <QtEndian>
#include <QtTest>

// Checks each format in two ways, by round trip and by the bytes at fixed places: an encoder and
// decoder that share the same mistake would pass a round trip. TGA has Qt's reader as a second
// witness. Damaged input must give a null image, and do so cheaply.
class TestRasterCodecs : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void tgaIsReadByQt();
    void tgaLayout();
    void pcxRunsAndResolution();
    void sunRasterLayout();
    void sunRasterRunLengthIsRead();
    void truncatedInputIsRefused_data();
    void truncatedInputIsRefused();
    void hostileHeadersCostLittle_data();
    void hostileHeadersCostLittle();
};

// Neighbouring grey pixels differ by 7, so they form no runs, while blue is mostly one value and
// does. The diagonal's 0xc5 has its top two bits set, which PCX takes for a run count unless the
// byte is escaped.
static QImage fixture(bool grey, QSize size)
{
    QImage image(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            if (grey)
                image.scanLine(y)[x] = uchar((x * 7 + y * 3) % 256);
            else
                image.setPixel(x, y, qRgb(x * 5 % 256, y * 9 % 256, (x == y) ? 0xc5 : 0x10));
        }
    return image;
}

void TestRasterCodecs::roundTrip_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<bool>("grey");
    QTest::addColumn<QSize>("size");
    // TGA is left out because tgaIsReadByQt makes its round trip.
    for (const char* codec : { "pcx", "ras" }) {
        // Odd widths test the row padding: 37 colour pixels are 111 bytes, which a Sun raster row
        // pads to 112.
        QTest::newRow(qPrintable(QString("%1 colour odd").arg(codec))) << codec << false << QSize(37, 11);
        QTest::newRow(qPrintable(QString("%1 grey odd").arg(codec))) << codec << true << QSize(13, 7);
        QTest::newRow(qPrintable(QString("%1 one pixel").arg(codec))) << codec << false << QSize(1, 1);
        QTest::newRow(qPrintable(QString("%1 long run").arg(codec))) << codec << true << QSize(300, 2);
    }
}

void TestRasterCodecs::roundTrip()
{
    QFETCH(QString, codec);
    QFETCH(bool, grey);
    QFETCH(QSize, size);
    QImage image = fixture(grey, size);
    // A PCX run holds at most 63 bytes, so 300 equal ones need at least five: four of 63 and one
    // of 48.
    if (size.width() == 300)
        image.fill(0xc7); // runs longer than 63, of a byte that needs escaping in PCX
    const QByteArray bytes = codec == "pcx" ? Imaging::EncodePcx(image) : Imaging::EncodeSunRaster(image);
    const QImage back = codec == "pcx" ? Imaging::DecodePcx(bytes) : Imaging::DecodeSunRaster(bytes);
    QVERIFY(!back.isNull());
    // Grey must come back as grey, not as colour with equal channels.
    QCOMPARE(back.format(), image.format());
    QCOMPARE(back, image);
}

void TestRasterCodecs::tgaIsReadByQt()
{
    const QImage image = fixture(false, QSize(21, 9));
    const QByteArray tga = Imaging::EncodeTga(image);
    // TGA has no signature at its start, so the format is named. Qt may return 32-bit pixels,
    // hence the conversion before comparing.
    QCOMPARE(QImage::fromData(tga, "TGA").convertToFormat(QImage::Format_RGB888), image);
    const QImage back = Imaging::DecodeTga(tga);
    QVERIFY(!back.isNull());
    QCOMPARE(back.convertToFormat(QImage::Format_RGB888), image);
}

void TestRasterCodecs::tgaLayout()
{
    // All twelve channel values differ, so each byte in the file can be traced to one channel of
    // one pixel.
    QImage image(2, 2, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(0, 1, qRgb(7, 8, 9));
    image.setPixel(1, 1, qRgb(10, 11, 12));
    const QByteArray tga = Imaging::EncodeTga(image);
    // An 18-byte header, 2 x 2 pixels of three bytes and a 26-byte footer.
    QCOMPARE(tga.size(), 18 + 12 + 26);
    QCOMPARE(int(tga[2]), 2); // uncompressed true colour
    QCOMPARE(int(tga[16]), 24);
    // Bottom row first, BGR.
    QCOMPARE(tga.mid(18, 6), QByteArray("\x09\x08\x07\x0c\x0b\x0a", 6));
    // The length is given because the signature ends with a zero byte, which would otherwise be
    // dropped from the comparison.
    QVERIFY(tga.endsWith(QByteArray("TRUEVISION-XFILE.\0", 18)));
}

void TestRasterCodecs::pcxRunsAndResolution()
{
    QImage image(4, 1, QImage::Format_Grayscale8);
    image.fill(0xc7);
    // 11890 x 0.0254 is 302.006, but 8425 x 0.0254 is 213.995: the encoder has to round, as
    // cutting off the fraction would store 213.
    image.setDotsPerMeterX(11890); // 302 dpi
    image.setDotsPerMeterY(8425); // 214 dpi
    const QByteArray pcx = Imaging::EncodePcx(image);
    QCOMPARE(qFromLittleEndian<quint16>(pcx.constData() + 12), quint16(302));
    QCOMPARE(qFromLittleEndian<quint16>(pcx.constData() + 14), quint16(214));
    // The top two bits mark a run and the low six hold its length, so 0xc4 means four times the
    // byte that follows.
    QCOMPARE(pcx.mid(128, 2), QByteArray("\xc4\xc7", 2)); // one run of four
    // After the header and the run come a marker byte and 256 palette entries of three bytes, 769
    // in all.
    QCOMPARE(pcx.size(), 128 + 2 + 769);
    const QImage back = Imaging::DecodePcx(pcx);
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 302);
}

void TestRasterCodecs::sunRasterLayout()
{
    QImage image(3, 1, QImage::Format_RGB888);
    image.setPixel(0, 0, qRgb(1, 2, 3));
    image.setPixel(1, 0, qRgb(4, 5, 6));
    image.setPixel(2, 0, qRgb(7, 8, 9));
    const QByteArray ras = Imaging::EncodeSunRaster(image);
    // Sun raster numbers are big-endian, unlike those of PCX and TGA.
    QCOMPARE(qFromBigEndian<quint32>(ras.constData()), 0x59a66a95u);
    QCOMPARE(qFromBigEndian<quint32>(ras.constData() + 12), 24u);
    QCOMPARE(qFromBigEndian<quint32>(ras.constData() + 16), 10u); // 9 bytes padded to 16 bits
    // The pixels start after eight header words of four bytes, blue first, and the last zero is
    // the padding.
    QCOMPARE(ras.mid(32), QByteArray("\x03\x02\x01\x06\x05\x04\x09\x08\x07\x00", 10));
}

void TestRasterCodecs::sunRasterRunLengthIsRead()
{
    QByteArray ras;
    // Four columns, one row and eight bits deep; the 2 in the sixth place marks the data as
    // run-length encoded.
    const quint32 header[8] = { 0x59a66a95, 4, 1, 8, 4, 2, 0, 0 };
    for (quint32 v : header) {
        char b[4];
        qToBigEndian(v, b);
        ras.append(b, 4);
    }
    // 0x80 introduces a run and the byte after it is the length less one, so 02 means three. 0x80
    // followed by zero is a single 0x80. The length is passed because the data ends in a zero
    // byte.
    ras.append("\x80\x02\x30\x80\x00", 5); // three of 0x30, then one 0x80
    const QImage back = Imaging::DecodeSunRaster(ras);
    QVERIFY(!back.isNull());
    QCOMPARE(back.size(), QSize(4, 1));
    // Pixel 2 is the last of the run and pixel 3 the first after it, so a run one too short or too
    // long shows here.
    QCOMPARE(int(back.constScanLine(0)[2]), 0x30);
    QCOMPARE(int(back.constScanLine(0)[3]), 0x80);
}

void TestRasterCodecs::truncatedInputIsRefused_data()
{
    QTest::addColumn<QString>("codec");
    QTest::addColumn<int>("keep");
    // 0 and 10 end before or inside each header, 40 is past those of TGA and Sun raster, 128 is
    // exactly the PCX header, and 200 ends among the pixels.
    for (int keep : { 0, 10, 40, 128, 200 }) {
        for (const char* codec : { "pcx", "ras", "tga" })
            QTest::newRow(qPrintable(QString("%1 %2").arg(codec).arg(keep))) << codec << keep;
    }
    // A header that claims far more pixels than follow: Qt's own TGA reader would read on past the
    // end for seconds and hand back a picture of nothing.
    QTest::newRow("tga 65535 rows") << "tga" << -1;
}

void TestRasterCodecs::truncatedInputIsRefused()
{
    QFETCH(QString, codec);
    QFETCH(int, keep);
    const QImage image = fixture(false, QSize(30, 20));
    QByteArray bytes;
    QImage back;
    if (codec == "pcx") {
        bytes = Imaging::EncodePcx(image);
        bytes.truncate(keep);
        back = Imaging::DecodePcx(bytes);
    } else if (codec == "ras") {
        bytes = Imaging::EncodeSunRaster(image);
        bytes.truncate(keep);
        back = Imaging::DecodeSunRaster(bytes);
    } else {
        // The footer stays: Qt's reader refuses a file without one.
        bytes = Imaging::EncodeTga(image);
        // Taken before the cut. With nothing else kept, its 26 bytes stand where the 18-byte
        // header belongs, so a check of the length alone would not refuse the file.
        const QByteArray footer = bytes.right(26);
        // Bytes 14 and 15 hold the height, low byte first: 0xffff claims 65535 rows where 20
        // follow.
        if (keep < 0)
            bytes[14] = bytes[15] = char(0xff);
        else
            bytes = bytes.left(keep) + footer;
        back = Imaging::DecodeTga(bytes);
    }
    // A partly decoded picture would fail here too; it has to be none at all.
    QVERIFY(back.isNull());
}

// Inputs that once cost seconds of CPU each, kept in the fuzz corpus: refused at once.
void TestRasterCodecs::hostileHeadersCostLittle_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("colour map of depth 0, 31232 entries") << "colour-map-depth-0-b.tga";
    QTest::newRow("colour map of depth 0 from entry 65535") << "colour-map-depth-0-a.tga";
    QTest::newRow("24889 x 6144 pixels of 0 bits") << "pixel-depth-0.tga";
    QTest::newRow("no columns") << "no-columns.tga";
}

void TestRasterCodecs::hostileHeadersCostLittle()
{
    QFETCH(QString, file);
    QFile in(qEnvironmentVariable("ZELVO_SOURCE_DIR") + "/tests/fuzz/corpus/fuzz_tga/" + file);
    QVERIFY2(in.open(QIODevice::ReadOnly), qPrintable(in.fileName()));
    const QByteArray bytes = in.readAll();
    // Exit code 0 stands for a refused file and 1 for any picture returned.
    const LimitedRun run
        = RunLimited([&] { return Imaging::DecodeTga(bytes).isNull() ? 0 : 1; }, 5, 1024);
    QVERIFY2(run.exited, "killed by the CPU or memory limit");
    QCOMPARE(run.exitCode, 0);
    // The bounds on time and memory are stricter than the limits of the run, so waste is reported
    // with its figure before it gets the run killed.
    QVERIFY2(run.cpuSeconds < 1, qPrintable(QString::number(run.cpuSeconds)));
    QVERIFY2(run.maxResidentMb < 300, qPrintable(QString::number(run.maxResidentMb)));
}

QTEST_MAIN(TestRasterCodecs)
#include "tst_rastercodecs.moc"
