// Writing picture files into one PDF: pages in order at their own size, JPEG bytes as they stand,
// other pictures losslessly, and failures and cancels that leave the old file.
#include "Imaging.h"
#include "Language.h"
#include "PdfPageWriter.h"
#include "PdfTestUtil.h"
#include "TestUtil.h"
#include "Unprivileged.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <QtTest>

#include <unistd.h>

namespace {

// A picture whose every pixel differs from its neighbours, so a lossy copy would show.
QImage pattern(QSize size, int dpi)
{
    // Reds 37 apart from column to column and 1 apart from row to row keep neighbours different
    // even after the wrap at 256: pixel (0, 0) has red 0, (1, 0) has 37 and (0, 1) has 1.
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb((x * 37 + y) & 255, (y * 11) & 255, (x ^ y) & 255));
    // QImage keeps its resolution in dots per metre and an inch is 0.0254 m, so 72 dpi is stored
    // as 2835 and 300 dpi as 11811.
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    return image;
}

QStringList entries(const QString& folder)
{
    // Hidden entries count too, so a temporary file left behind under a dot name changes the list.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// The tests share one temporary folder, so each picture saved there needs a name of its own. Tests
// that compare a folder's entries before and after a call make a separate folder, where files of
// other tests cannot disturb the list.
class TestPdfPageWriter : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString save(const QString& name, const QImage& image, const char* format)
    {
        const QString path = dir.filePath(name);
        // QVERIFY returns without a value when it fails, which does not compile in a function
        // returning QString, hence the lambda. A failed save marks the test as failed, but the
        // path is still returned and the caller runs on.
        [&] { QVERIFY(image.save(path, format)); }();
        return path;
    }

private slots:
    void initTestCase() { QVERIFY(LoadLanguage("1")); }

    void everyPictureItsPagesInOrder()
    {
        const QString jpg72 = save("a 72.jpg", pattern({ 360, 240 }, 72), "JPEG");
        const QString jpg300 = save("b 300.jpg", pattern({ 600, 300 }, 300), "JPEG");
        const QString png = save("c.png", pattern({ 200, 100 }, 144), "PNG");
        const QImage bmpPixels = pattern({ 101, 33 }, 72);
        // A row of 101 pixels at three bytes is 303 bytes, not a multiple of four, so row padding
        // carried over into the PDF would show in the pixel comparison below.
        const QString bmp = save("d.bmp", bmpPixels, "BMP");
        const QString tif = dir.filePath("e.tif");
        // The three pages of this TIFF and the four single pictures make the 7 pages expected from
        // five files.
        QVERIFY(Imaging::WriteMultiPageTiff(
            tif, { pattern({ 80, 40 }, 72), pattern({ 40, 80 }, 72), pattern({ 50, 50 }, 36) }));
        const QString out = dir.filePath("all.pdf");

        QList<QPair<int, int>> steps;
        // The callback's answer decides whether the writing goes on; true lets it run to the end.
        const PdfWriteOutcome outcome = WritePdfPages({ jpg72, jpg300, png, bmp, tif }, out,
            [&](int done, int total) {
                steps.append({ done, total });
                return true;
            });
        QVERIFY2(outcome.written(), qPrintable(outcome.detail));
        QCOMPARE(outcome.pages, 7);
        QVERIFY(ReadFile(out).startsWith("%PDF-1.4"));
        // The count rises to the page count and never falls.
        QVERIFY(!steps.isEmpty());
        QCOMPARE(steps.last(), qMakePair(7, 7));
        for (int i = 1; i < steps.size(); ++i)
            QVERIFY(steps.at(i).first >= steps.at(i - 1).first && steps.at(i).second == 7);

        // The checks above need no outside tool and have already run; only the look inside the PDF
        // is skipped.
        if (!PdfTest::HavePoppler())
            QSKIP("poppler-utils are not installed");
        // A page measures pixels * 72 / dpi points: 600 x 300 at 300 dpi gives 144 x 72, and the
        // last TIFF page, 50 x 50 at 36 dpi, grows to 100 x 100.
        QCOMPARE(PdfTest::PageSizes(out),
            (QList<QSize> { QSize(360, 240), QSize(144, 72), QSize(100, 50), QSize(101, 33),
                QSize(80, 40), QSize(40, 80), QSize(100, 100) }));
        const QList<PdfTest::Image> images = PdfTest::Images(out);
        QCOMPARE(images.size(), 7);
        QCOMPARE(images.at(0).encoding, QStringLiteral("jpeg"));
        QCOMPARE(images.at(0).size, QSize(360, 240));
        QCOMPARE(images.at(1).encoding, QStringLiteral("jpeg"));
        // The page is only 144 x 72 points, but the picture in it keeps all its pixels.
        QCOMPARE(images.at(1).size, QSize(600, 300));
        for (int i = 2; i < 7; ++i)
            QCOMPARE(images.at(i).encoding, QStringLiteral("image"));

        // JPEG byte for byte; the BMP's pixels exactly.
        const QString prefix = dir.filePath("x");
        // With -j, pdfimages copies JPEG streams out unchanged and writes the others as PPM. It
        // numbers from 000 in page order, so the BMP, fourth in the list, is 003.
        PdfTest::Run("pdfimages", { "-j", out, prefix });
        QCOMPARE(ReadFile(prefix + "-000.jpg"), ReadFile(jpg72));
        QCOMPARE(ReadFile(prefix + "-001.jpg"), ReadFile(jpg300));
        const QImage back(prefix + "-003.ppm");
        // Equal sizes must be settled first, as the loops read both pictures at the same
        // coordinates.
        QCOMPARE(back.size(), bmpPixels.size());
        for (int y = 0; y < back.height(); ++y)
            for (int x = 0; x < back.width(); ++x)
                QCOMPARE(back.pixel(x, y), bmpPixels.pixel(x, y));
    }

    // The second of three pictures cannot be read: nothing is written, and the outcome names it.
    void unreadablePictureWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("key");
        QTest::newRow("zero bytes") << QByteArray() << int(PdfKit::Failure::Picture)
                                    << "STRING_TUPIAN_WUFA_DUQU";
        QTest::newRow("not a picture") << QByteArray("%PDF-1.4 no picture") << int(PdfKit::Failure::Picture)
                                       << "STRING_TUPIAN_WUFA_DUQU";
        // At four bytes a pixel this size would take 3.6 GB, and it must be reported as too large,
        // not as unreadable.
        QTest::newRow("30000 x 30000 PNG") << PdfTest::PngHeaderOnly(30000, 30000)
                                           << int(PdfKit::Failure::PictureTooLarge)
                                           << "STRING_TUPIAN_TAIDA_WUFA_DAKAI";
    }
    void unreadablePictureWritesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, failure);
        QFETCH(QString, key);
        QTemporaryDir folder;
        const QString first = folder.filePath("1.png");
        QVERIFY(pattern({ 30, 20 }, 72).save(first));
        // The bad picture stands between two good ones, so the outcome has to name the right one
        // and a good start must not leave a partial file.
        const QString bad = folder.filePath("2 bad.png");
        QVERIFY(WriteFile(bad, bytes));
        const QString third = folder.filePath("3.jpg");
        QVERIFY(pattern({ 30, 20 }, 72).save(third));
        const QString out = folder.filePath("old.pdf");
        QVERIFY(WriteFile(out, "old contents"));
        // Taken once every input and the old PDF exist, so any difference afterwards comes from
        // the call under test.
        const QStringList before = entries(folder.path());

        const PdfWriteOutcome outcome = WritePdfPages({ first, bad, third }, out);
        QCOMPARE(outcome.result, PdfWriteOutcome::Result::Failed);
        QCOMPARE(int(outcome.failure), failure);
        QCOMPARE(outcome.picture, bad);
        QCOMPARE(ReadFile(out), QByteArray("old contents"));
        QCOMPARE(entries(folder.path()), before);
        const QString text = PdfFailureText(outcome);
        QVERIFY2(text.contains(bad) && text.contains(LanguageText(key)), qPrintable(text));
    }

    void unwritableFolder()
    {
        const QString picture = save("w.png", pattern({ 10, 10 }, 72), "PNG");
        const PdfWriteOutcome missing = WritePdfPages({ picture }, dir.filePath("no/such/x.pdf"));
        QCOMPARE(missing.failure, PdfKit::Failure::Output);
        QVERIFY(PdfFailureText(missing).contains(dir.filePath("no/such/x.pdf")));
        ZELVO_RUN_UNPRIVILEGED();
        QTemporaryDir folder;
        // The folder can be listed and entered but takes no new file. Root is not held back by
        // these bits, so the case needs an ordinary user.
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
        const PdfWriteOutcome locked = WritePdfPages({ picture }, folder.filePath("x.pdf"));
        // Write permission returns before the checks, because a failing check leaves the test at
        // once and QTemporaryDir could not delete files from a locked folder.
        QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(locked.failure, PdfKit::Failure::Output);
        QCOMPARE(locked.write.failure, WriteFailure::NoPermission);
        QVERIFY(PdfFailureText(locked).contains(LanguageText("STRING_MEIYOU_XIERU_QUANXIAN")));
    }

    // A cancel at any step, while pages are loaded or while the file is written, writes nothing.
    void cancelAtAnyStepWritesNothing()
    {
        QTemporaryDir folder;
        QStringList pictures;
        for (int i = 0; i < 3; ++i) {
            pictures << folder.filePath(QString("%1.jpg").arg(i)) << folder.filePath(QString("%1.bmp").arg(i));
            QVERIFY(pattern({ 40 + i, 30 }, 72).save(pictures.at(pictures.size() - 2)));
            QVERIFY(pattern({ 30, 40 + i }, 72).save(pictures.last()));
        }
        const QString out = folder.filePath("old.pdf");
        QVERIFY(WriteFile(out, "old"));
        const QStringList before = entries(folder.path());
        int steps = 0;
        // A full run that never cancels counts the callback's calls. Its PDF must be removed
        // again, since the list of entries was taken without it.
        WritePdfPages(pictures, folder.filePath("count.pdf"), [&](int, int) { return ++steps > 0; });
        QVERIFY(QFile::remove(folder.filePath("count.pdf")));
        // Six single-page pictures with more than six calls mean that progress is reported beyond
        // one call for each page.
        QVERIFY(steps > 6);
        // The callback first answers false on call number stop: with stop = 3, calls 1 and 2 go on
        // and call 3 cancels. The very last call is not tried.
        for (int stop = 1; stop < steps; ++stop) {
            int step = 0;
            const PdfWriteOutcome outcome
                = WritePdfPages(pictures, out, [&](int, int) { return ++step < stop; });
            QCOMPARE(outcome.result, PdfWriteOutcome::Result::Cancelled);
            QVERIFY(PdfFailureText(outcome).isEmpty());
            QCOMPARE(ReadFile(out), QByteArray("old"));
            QCOMPARE(entries(folder.path()), before);
        }
    }

    void typedNameGetsTheExtension_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("path");
        QTest::newRow("no extension") << "/a/report" << "/a/report.pdf";
        QTest::newRow("pdf") << "/a/report.pdf" << "/a/report.pdf";
        QTest::newRow("upper case") << "/a/report.PDF" << "/a/report.PDF";
        QTest::newRow("other extension kept") << "/a/report.v2" << "/a/report.v2";
        // Only a dot in the file name itself counts as an extension.
        QTest::newRow("dot in folder only") << "/a.b/report" << "/a.b/report.pdf";
        // An empty path stays empty and must not turn into a file called ".pdf".
        QTest::newRow("cancelled") << "" << "";
    }
    void typedNameGetsTheExtension()
    {
        QFETCH(QString, typed);
        QFETCH(QString, path);
        QCOMPARE(WithPdfExtension(typed), path);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestPdfPageWriter)
#include "tst_pdfpagewriter.moc"
