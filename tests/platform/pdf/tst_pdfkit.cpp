// PdfKit: PDF 1.4 files of picture pages over libharu.

#include "PdfImageReader.h"
#include "PdfKit.h"
#include "TestUtil.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestPdfKit : public QObject {
    Q_OBJECT

private slots:
    void pagesTakeTheirPicturesSize();
    void jpegIsEmbeddedAsItStands();
    void turnedJpegMakesAnUprightPage();
    void badOutputFailsAtOpen();
    void unreadablePictureKeepsEarlierPages();
    void unclosedDocumentLeavesOldFile();
    void hugePageIsScaledDown();
    void ownPdfReadsBack();

private:
    QString picture(const QString& name, QSize size, int dpi, const char* format);
    QString pdfinfo(const QString& pdf);
    QTemporaryDir dir;
};

QString TestPdfKit::picture(const QString& name, QSize size, int dpi, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(10, 120, 240));
    if (dpi > 0) {
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
    }
    const QString path = dir.filePath(name);
    image.save(path, format);
    return path;
}

QString TestPdfKit::pdfinfo(const QString& pdf)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("9"), pdf });
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

void TestPdfKit::pagesTakeTheirPicturesSize()
{
    const QString out = dir.filePath(QStringLiteral("two.pdf"));
    const QStringList pictures = { picture("a.png", { 2592, 1944 }, 0, "PNG"), picture("b.jpg", { 1600, 1200 }, 144, "JPEG") };
    PdfKit pdf;
    QVERIFY(pdf.setParameter("compatibility", "1.4"));
    QCOMPARE(pdf.openFile(out), 1);
    for (const QString& p : pictures) {
        const int image = pdf.loadImage("auto", p, "");
        QVERIFY(image > 0);
        QVERIFY(pdf.beginPageExt(10, 10, ""));
        QVERIFY(pdf.fitImage(image, 0, 0, "adjustpage"));
        pdf.closeImage(image);
        QVERIFY(pdf.endPageExt(""));
    }
    QVERIFY(pdf.close());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().startsWith("%PDF-1.4"));
    const QString info = pdfinfo(out);
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    // No resolution recorded: a pixel is a point. 144 dpi: half that.
    QVERIFY2(info.contains(QRegularExpression("Page\\s+1 size:\\s+2592 x 1944 pts")), qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Page\\s+2 size:\\s+800 x 600 pts")), qPrintable(info));
}

void TestPdfKit::jpegIsEmbeddedAsItStands()
{
    const QString jpg = picture("c.jpg", { 300, 200 }, 72, "JPEG");
    QFile in(jpg);
    QVERIFY(in.open(QIODevice::ReadOnly));
    const QByteArray jpegBytes = in.readAll();
    const QString out = dir.filePath(QStringLiteral("jpeg.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage("auto", jpg);
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    QVERIFY(bytes.contains(jpegBytes));
    QVERIFY(bytes.contains("/DCTDecode"));
}

// A camera JPEG tagged "turn a quarter clockwise" gives a page the way up the camera meant.
void TestPdfKit::turnedJpegMakesAnUprightPage()
{
    const QString jpg = picture("turned.jpg", { 300, 200 }, 72, "JPEG");
    QVERIFY(WriteFile(jpg, WithExifOrientation(ReadFile(jpg), 6)));
    const QString out = dir.filePath(QStringLiteral("turned.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage("auto", jpg);
    QVERIFY(image > 0);
    QVERIFY(
        pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    const QString info = pdfinfo(out);
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY2(
        info.contains(QRegularExpression("Page\\s+1 size:\\s+200(\\.\\d+)? x 300(\\.\\d+)? pts")), qPrintable(info));
}

void TestPdfKit::badOutputFailsAtOpen()
{
    PdfKit pdf;
    QCOMPARE(pdf.openFile(dir.filePath(QStringLiteral("no/such/folder/x.pdf"))), -1);
    QVERIFY(!pdf.lastError().isEmpty());
    QCOMPARE(pdf.openFile(QString()), -1);
    QVERIFY(!pdf.close());
    QCOMPARE(pdf.loadImage("auto", picture("d.png", { 10, 10 }, 0, "PNG")), -1);
    QVERIFY(!pdf.setParameter("compatibility", "9.9"));
    QVERIFY(!pdf.setParameter("unknown", "1"));
}

void TestPdfKit::unreadablePictureKeepsEarlierPages()
{
    const QString broken = dir.filePath(QStringLiteral("broken.jpg"));
    QFile b(broken);
    QVERIFY(b.open(QIODevice::WriteOnly));
    b.write("\xff\xd8\xff\xe0 not a jpeg");
    b.close();
    const QString out = dir.filePath(QStringLiteral("partial.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int first = pdf.loadImage("auto", picture("e.png", { 40, 30 }, 0, "PNG"));
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(first, 0, 0, "adjustpage") && pdf.endPageExt());
    QCOMPARE(pdf.loadImage("auto", broken), -1);
    QCOMPARE(pdf.loadImage("auto", dir.filePath(QStringLiteral("missing.png"))), -1);
    QVERIFY(pdf.close());
    const QString info = pdfinfo(out);
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
}

void TestPdfKit::unclosedDocumentLeavesOldFile()
{
    const QString out = dir.filePath(QStringLiteral("old.pdf"));
    QFile old(out);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    {
        PdfKit pdf;
        QCOMPARE(pdf.openFile(out), 1);
        QVERIFY(pdf.beginPageExt(100, 100));
    }
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

void TestPdfKit::hugePageIsScaledDown()
{
    // 30000 x 15000 pixels at 72 dpi would be 30000 points wide: scaled to 14400.
    QImage wide(30000, 150, QImage::Format_Grayscale8);
    wide.fill(128);
    const QString out = dir.filePath(QStringLiteral("huge.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage(wide, 0);
    QVERIFY(image > 0);
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    const QString info = pdfinfo(out);
    if (info.isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QVERIFY2(info.contains(QRegularExpression("Page\\s+1 size:\\s+14400 x 72 pts")), qPrintable(info));
}

void TestPdfKit::ownPdfReadsBack()
{
    QImage grey(33, 17, QImage::Format_Grayscale8);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x)
            grey.scanLine(y)[x] = uchar(x * 7 + y);
    grey.setDotsPerMeterX(qRound(300 / 0.0254));
    grey.setDotsPerMeterY(qRound(300 / 0.0254));
    const QString out = dir.filePath(QStringLiteral("grey.pdf"));
    PdfKit pdf;
    QCOMPARE(pdf.openFile(out), 1);
    const int image = pdf.loadImage(grey, 0);
    QVERIFY(pdf.beginPageExt(10, 10) && pdf.fitImage(image, 0, 0, "adjustpage") && pdf.endPageExt());
    QVERIFY(pdf.close());
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QImage back = ReadPdfImage(f.readAll());
    QCOMPARE(back.format(), QImage::Format_Grayscale8);
    QCOMPARE(back.size(), grey.size());
    for (int y = 0; y < 17; ++y)
        QCOMPARE(memcmp(back.constScanLine(y), grey.constScanLine(y), 33), 0);
    QCOMPARE(qRound(back.dotsPerMeterX() * 0.0254), 300);
    QVERIFY(ReadPdfImage("%PDF-1.4 nothing here").isNull());
    QVERIFY(ReadPdfImage(QByteArray()).isNull());
}

QTEST_MAIN(TestPdfKit)
#include "tst_pdfkit.moc"
