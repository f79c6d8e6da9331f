// The device library's image functions, reached the way the programs reach them: loaded by name
// from the program folder for each call.
#include "Codepage.h"
#include "TestUtil.h"
#include "ZelvoDllLoader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLibrary>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

namespace {

// A page lit from the left: the paper falls from 250 to 70 from left to right, and the strokes are
// 45 % of the paper around them, so no single level separates ink from paper.
QImage gradientPage(QRect* stroke, QRect* paperSample)
{
    QImage page(1200, 900, QImage::Format_RGB32);
    for (int x = 0; x < page.width(); ++x) {
        // Multiplying before dividing matters in integer arithmetic: 180 * 600 / 1199 gives 90, so
        // the paper is 160 at x = 600. Dividing first would give 0 up to the last column.
        const int paper = 250 - 180 * x / (page.width() - 1);
        for (int y = 0; y < page.height(); ++y)
            page.setPixel(x, y, qRgb(paper, paper, paper));
    }
    // Lines of "text": short dark bars every 40 pixels, darkened relative to the paper.
    for (int line = 0; line < 18; ++line) {
        const int y = 60 + line * 45;
        for (int word = 0; word < 20; ++word) {
            const int x0 = 40 + word * 56;
            for (int x = x0; x < x0 + 40; ++x)
                for (int yy = y; yy < y + 5; ++yy) {
                    // The bars never overlap (40 wide every 56, 5 high every 45), so the pixel
                    // read here is still bare paper and is darkened once only. The first word gets
                    // ink 109 from paper 244, which is brighter than the bare paper of 85 where
                    // the last word starts.
                    const int paper = qRed(page.pixel(x, yy));
                    const int ink = paper * 45 / 100;
                    page.setPixel(x, yy, qRgb(ink, ink, ink));
                }
        }
    }
    *stroke = QRect(40 + 19 * 56, 60, 40, 5); // the last word of the first line, on the dark side
    *paperSample = QRect(0, 30, 1200, 20);    // a band of bare paper across the whole width
    return page;
}

// Share, from 0 to 1, of the area's pixels darker than mid grey. QRect's bottom() and right() are
// the last row and column inside the area, hence the inclusive loops. The area must not be empty
// and must lie within the image.
double blackShare(const QImage& image, const QRect& area)
{
    int black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                ++black;
    return double(black) / (area.width() * area.height());
}

// White page with text lines on a dark desk.
QImage pageOnDesk(const QSize& size, const QRect& page)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(30, 30, 30));
    QPainter p(&image);
    // Filled without a pen, so the page covers exactly its rectangle and the expected crop box can
    // be taken from the same QRect.
    p.fillRect(page, QColor(245, 245, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // Bars start more than 40 pixels above the page's last row and are 8 high, so none touches the
    // edge that the crop has to find.
    for (int y = page.top() + 40; y < page.bottom() - 40; y += 30)
        p.drawRect(page.left() + 40, y, page.width() - 80, 8);
    return image;
}

} // namespace

// The picture tests hand the loader a file path, not pixels, so each saves its picture into the
// shared temporary folder first. The loader reports success apart from the output, and what
// becomes of the output on failure differs by function, which the tests pin down.
class TestImageFunctions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(dir.isValid()); }

    void adaptiveThresholdCleansUnevenLight()
    {
        QRect stroke, paper;
        const QImage page = gradientPage(&stroke, &paper);
        // The name holds Chinese characters and a space, so the path's encoding on its way to the
        // library is exercised along with the threshold.
        const QString path = dir.filePath(QStringLiteral("页面 gradient.png"));
        QVERIFY(page.save(path));

        // A fixed level fails on this page: the dim paper turns black.
        QImage fixed(page.size(), QImage::Format_RGB32);
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                fixed.setPixel(x, y, qGray(page.pixel(x, y)) <= 128 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        // Paper reaches 128 at x = 813, so a fixed level blackens 387 of the 1200 columns, about
        // 32 %. This proves that the picture is hard enough for the checks below to mean
        // something.
        QVERIFY(blackShare(fixed, paper) > 0.3);

        QImage result;
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(path, &result), ZelvoDllLoader::Result::Done);
        QCOMPARE(result.size(), page.size());
        QVERIFY2(blackShare(result, paper) < 0.01, "bare paper comes out white across the page");
        QVERIFY2(blackShare(result, stroke) > 0.8, "ink on the dim side comes out black");
        // The first word of the same line, on the bright side: both ends of the gradient must keep
        // their ink.
        QVERIFY(blackShare(result, QRect(40, 60, 40, 5)) > 0.8);
        // Every colour the result holds is black or white.
        const QImage rgb = result.convertToFormat(QImage::Format_RGB32);
        // A grid of every seventh pixel is tested, about 22,000 points, instead of the whole
        // picture.
        for (int y = 0; y < rgb.height(); y += 7)
            for (int x = 0; x < rgb.width(); x += 7) {
                const int g = qGray(rgb.pixel(x, y));
                QVERIFY(g == 0 || g == 255);
            }
    }

    void adaptiveResultFileIsTheCallersToDelete()
    {
        const QString path = dir.filePath(QStringLiteral("small.png"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::white);
        QVERIFY(image.save(path));
        QLibrary lib(ZelvoDllLoader::LibraryName());
        // The cast must match the exported function's real signature, as the compiler cannot check
        // a symbol resolved by name.
        auto call = reinterpret_cast<const char* (*)(const char*)>(lib.resolve("AdaptiveThresh"));
        QVERIFY(call);
        const QByteArray argument = ZelvoDllLoader::PathArgument(path);
        QVERIFY(!argument.isEmpty());
        // The answer is copied into a QString at once, so nothing below depends on the library's
        // buffer. A null answer would become an empty path and fail the next check.
        const QString result = QString::fromUtf8(call(argument.constData()));
        QVERIFY(QFile::exists(result));
        QCOMPARE(QImage(result).size(), QSize(64, 48));
        // Removal must succeed, which shows that the file is still there after the call and that
        // the caller may delete it.
        QVERIFY(QFile::remove(result));

        // The loader deletes it itself.
        QImage out;
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(path, &out), ZelvoDllLoader::Result::Done);
        QVERIFY(!out.isNull());
    }

    void deskewAngle_data()
    {
        QTest::addColumn<double>("turn");
        QTest::newRow("level") << 0.0;
        QTest::newRow("turned 4 clockwise") << 4.0;
        QTest::newRow("turned 2.5 anticlockwise") << -2.5;
    }
    void deskewAngle()
    {
        QFETCH(double, turn);
        QImage page(1600, 1200, QImage::Format_RGB32);
        page.fill(Qt::white);
        {
            // The inner block ends the painter before the page is transformed.
            QPainter p(&page);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            for (int y = 100; y < 1100; y += 40)
                for (int x = 100; x < 1500; x += 70)
                    p.drawRect(x, y, 55, 12);
        }
        // Positive turns are clockwise on screen (y grows downward).
        const QImage turned = page.transformed(QTransform().rotate(turn), Qt::SmoothTransformation);
        // Rotating leaves transparent corners around the page. Painted onto white they stay paper;
        // otherwise they could be read as dark wedges with slanted edges and disturb the measured
        // angle.
        QImage onWhite(turned.size(), QImage::Format_RGB32);
        onWhite.fill(Qt::white);
        // The temporary painter is destroyed at the end of this statement, so the image is free to
        // be saved.
        QPainter(&onWhite).drawImage(0, 0, turned);
        const QString path = dir.filePath(QStringLiteral("skew.png"));
        QVERIFY(onWhite.save(path));
        // A start value far from any expected answer, so an angle that was never written fails the
        // check.
        float angle = 99.0f;
        QCOMPARE(ZelvoDllLoader::GetDeskewAngle(path, &angle), ZelvoDllLoader::Result::Done);
        // The angle is the correction to apply, not the turn found, so the two cancel: a page
        // turned by 4 should give about -4. An answer with the wrong sign would give a sum near 8
        // and fail.
        QVERIFY2(qAbs(angle + turn) < 0.5, qPrintable(QString::number(angle)));
    }

    void autoCropFindsThePage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("page");
        QTest::newRow("small") << QSize(1000, 800) << QRect(100, 80, 800, 600);
        QTest::newRow("camera size") << QSize(2592, 1944) << QRect(300, 150, 1900, 1700);
        // The page fills the whole picture, so the box must be the full frame when there is no
        // desk to cut away.
        QTest::newRow("no dark edge") << QSize(900, 700) << QRect(0, 0, 900, 700);
    }
    void autoCropFindsThePage()
    {
        QFETCH(QSize, size);
        QFETCH(QRect, page);
        const QString path = dir.filePath(QStringLiteral("desk.jpg"));
        QVERIFY(pageOnDesk(size, page).save(path));
        int box[4] = { -1, -1, -1, -1 };
        QCOMPARE(ZelvoDllLoader::AutoCropImage(path, box), ZelvoDllLoader::Result::Done);
        // The tolerance grows with the picture in whole steps: a width of 2592 gives 2592 / 800 *
        // 2 = 6 pixels, while widths of 1000 and 900 give 2 and are raised to 4.
        const int slack = qMax(4, size.width() / 800 * 2);
        // The box is left, top, right, bottom, not a width and height. QRect's right() is left +
        // width - 1, so the small page's right edge is 899.
        QVERIFY2(qAbs(box[0] - page.left()) <= slack && qAbs(box[1] - page.top()) <= slack
                && qAbs(box[2] - page.right()) <= slack && qAbs(box[3] - page.bottom()) <= slack,
            qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box[0]).arg(box[1]).arg(box[2]).arg(box[3])));
    }

    void badInput_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // The empty name marks the row whose file is not written at all; its content is unused.
        QTest::newRow("missing file") << QByteArray() << QStringLiteral("");
        QTest::newRow("zero bytes") << QByteArray("") << QStringLiteral("empty.jpg");
        QTest::newRow("not a picture") << QByteArray("hello, this is text\n") << QStringLiteral("text.png");
        // The start of image and a whole JFIF segment, then nothing: no frame to decode.
        QTest::newRow("broken jpeg")
            << QByteArray::fromHex("FFD8FFE000104A46494600010100000100010000")
            << QStringLiteral("broken.jpg");
    }
    void badInput()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QString path = dir.filePath(QStringLiteral("missing.jpg"));
        if (!name.isEmpty()) {
            path = dir.filePath(name);
            QVERIFY(WriteFile(path, content));
        }
        // Starts as a real picture, so the null check below shows that a failed call clears it.
        QImage image(5, 5, QImage::Format_RGB32);
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(path, &image), ZelvoDllLoader::Result::Failed);
        QVERIFY(image.isNull());
        float angle = 1.0f;
        // The result code is left unchecked here; what counts is that the angle becomes 0, so a
        // caller that turns by it leaves the picture level.
        ZelvoDllLoader::GetDeskewAngle(path, &angle);
        QCOMPARE(angle, 0.0f);
        int box[4] = { 1, 2, 3, 4 };
        QCOMPARE(ZelvoDllLoader::AutoCropImage(path, box), ZelvoDllLoader::Result::Failed);
        // Unlike the image and the angle, the box keeps the caller's values on failure.
        QCOMPARE(box[2], 3);
    }

    // A camera JPEG tagged "turn a quarter clockwise" is worked on upright, as the programs show
    // it.
    void adaptiveResultIsUpright()
    {
        QImage sensor(64, 32, QImage::Format_RGB32);
        sensor.fill(Qt::white);
        // The JPEG is made in memory so that the orientation tag can be put into its bytes before
        // they are written to disk.
        QBuffer bytes;
        QVERIFY(bytes.open(QIODevice::WriteOnly));
        QVERIFY(sensor.save(&bytes, "JPG", 95));
        const QString path = dir.filePath(QStringLiteral("turned.jpg"));
        QVERIFY(WriteFile(path, WithExifOrientation(bytes.data(), 6)));
        QImage image;
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(path, &image), ZelvoDllLoader::Result::Done);
        QCOMPARE(image.size(), QSize(32, 64));
    }

    // A path of any length reaches the library whole; one GBK cannot carry is not passed at all.
    void longPathsArePassedWhole()
    {
        // Each folder name stays below the usual limit of 255 bytes: 80 Chinese characters take
        // 240 bytes in UTF-8, and the second name takes 200. Only the path as a whole is long.
        const QString folder = dir.filePath(
            QString(80, QChar(0x6587)) + QLatin1Char('/') + QString(200, QLatin1Char('b')));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/page.png");
        // In GBK the part below the temporary folder is 160 + 1 + 200 + 9 = 370 bytes, so that
        // folder's own path with its slash must add more than 30.
        QVERIFY(ToGbk(path).size() > 400);
        QImage page(64, 48, QImage::Format_RGB32);
        page.fill(Qt::white);
        QVERIFY(page.save(path));
        QImage image;
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(path, &image), ZelvoDllLoader::Result::Done);
        QCOMPARE(image.size(), QSize(64, 48));

        // A lone surrogate is not a character, so no encoding can carry this name.
        const QString broken
            = dir.filePath(QStringLiteral("a")) + QChar(0xD800) + QStringLiteral(".png");
        QVERIFY(ZelvoDllLoader::PathArgument(broken).isEmpty());
        QImage kept(3, 3, QImage::Format_RGB32);
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(broken, &kept),
            ZelvoDllLoader::Result::PathNotEncodable);
        // The path is rejected before the output is touched, so the picture survives here, whereas
        // a failed call clears it.
        QCOMPARE(kept.size(), QSize(3, 3));
    }

    void libraryMissing()
    {
        // With no library copied into the program folder, each call has to report its absence
        // instead of crashing.
        ScopedProgramFolder empty;
        QImage image(3, 3, QImage::Format_RGB32);
        QCOMPARE(ZelvoDllLoader::AdaptiveThresh(dir.filePath(QStringLiteral("x.png")), &image),
            ZelvoDllLoader::Result::NoLibrary);
        QVERIFY(!image.isNull());
        float angle = 3.0f;
        QCOMPARE(ZelvoDllLoader::GetDeskewAngle(QStringLiteral("x.png"), &angle), ZelvoDllLoader::Result::NoLibrary);
        // The angle is zeroed even without a library, although the image above is left as it was.
        QCOMPARE(angle, 0.0f);
        int box[4] = {};
        QCOMPARE(ZelvoDllLoader::AutoCropImage(QStringLiteral("x.png"), box), ZelvoDllLoader::Result::NoLibrary);
        // This query has no result code, so a missing library simply reads as no device.
        QVERIFY(!ZelvoDllLoader::IsConnZelvoDevice());
    }

    void deviceFromCameraTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QByteArray>("synthetic");
        QTest::addColumn<bool>("connected");
        QTest::newRow("synthetic camera on") << QByteArray() << QByteArray("1") << true;
        QTest::newRow("no table") << QByteArray() << QByteArray() << false;
        QTest::newRow("table of absent ids") << QByteArray("[cameras]\n; vendor product class\nfffe,fffd,1\n")
                                             << QByteArray() << false;
        QTest::newRow("malformed table") << QByteArray("=,,\nzz yy\n\x01\x02") << QByteArray() << false;
    }
    void deviceFromCameraTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QByteArray, synthetic);
        QFETCH(bool, connected);
        ScopedProgramFolder folder({ QStringLiteral("libzelvoDll.so") });
        // An empty table means that no file is written, not that an empty one is.
        if (!table.isEmpty())
            QVERIFY(WriteFile(folder.file(QStringLiteral("cameras.ini")), table));
        const QByteArray previous = qgetenv("ZELVO_SYNTHETIC_CAMERA");
        qputenv("ZELVO_SYNTHETIC_CAMERA", synthetic);
        // The answer is stored so that the environment is put back before QCOMPARE, which leaves
        // the function at once when it fails and would let the setting leak into later rows.
        const bool answer = ZelvoDllLoader::IsConnZelvoDevice();
        qputenv("ZELVO_SYNTHETIC_CAMERA", previous);
        QCOMPARE(answer, connected);
    }

private:
    // Shared by all tests and deleted with its content at the end. Rows of one test reuse file
    // names, so each row overwrites the file of the one before.
    QTemporaryDir dir;
};

// No GUI application is needed, because painting goes to QImage only and draws no text.
QTEST_GUILESS_MAIN(TestImageFunctions)
#include "tst_imagefunctions.moc"
