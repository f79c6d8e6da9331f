// The recognition engine with the real language data, on small drawn pictures.
#include "Imaging.h"
#include "OcrEngine.h"
#include "OcrFixtures.h"
#include "OcrPages.h"
#include "PagePreparation.h"
#include "PageText.h"
#include "TestUtil.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

int threadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

} // namespace

class TestOcrEngine : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    Ocr::Engine engine;
    QString path(const QString& name) const { return dir.filePath(name); }

    // What the engine reads on the pictures, pages after each other.
    QString read(const QStringList& pictures)
    {
        QList<QStringList> pages;
        Ocr::Failure failure;
        if (engine.recognize(pictures, &pages, &failure) != Ocr::Status::Ok)
            return QString();
        QStringList text;
        for (const QStringList& page : pages)
            text.append(page.join(QLatin1Char('\n')));
        return text.join(QLatin1Char('\n'));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QElapsedTimer t;
        t.start();
        Ocr::Failure failure;
        QVERIFY(engine.load(path(QStringLiteral("ocrlog.txt")), &failure));
        qInfo("engine start %lld ms", t.elapsed());
    }

    // Pictures in list order, all pages of a TIFF, Chinese beside English; progress rises on the
    // recognising thread, and the engine adds no threads of its own.
    void recognisesPagesInOrder()
    {
        QVERIFY(SaveTextPicture(path("a.png"), { QStringLiteral("ALPHA") }));
        QVERIFY(SaveTextPicture(path("b.jpg"), { QStringLiteral("BRAVO") }));
        QVERIFY(Imaging::WriteMultiPageTiff(path("c.tif"),
            { DrawTextPicture({ QStringLiteral("CHARLIE") }),
                DrawTextPicture({ QStringLiteral("DELTA") }),
                DrawTextPicture({ QStringLiteral("中文识别 English") }) }));

        QList<int> progress;
        bool offThread = false;
        int threadsBefore = threadCount();
        int threadsDuring = 0;
        engine.setMonitor(
            [&](int p) {
                progress.append(p);
                offThread = offThread || QThread::currentThread() != thread();
                threadsDuring = qMax(threadsDuring, threadCount());
            },
            [] { return false; });
        QList<QStringList> pages;
        Ocr::Failure failure;
        QElapsedTimer t;
        t.start();
        QCOMPARE(
            engine.recognize({ path("a.png"), path("b.jpg"), path("c.tif") }, &pages, &failure),
            Ocr::Status::Ok);
        qInfo("recognition %lld ms, progress %s", t.elapsed(),
            qPrintable(QStringList([&] {
                QStringList s;
                for (int p : progress)
                    s << QString::number(p);
                return s;
            }())
                           .join(',')));
        QCOMPARE(pages.size(), 5);
        QCOMPARE(pages.at(0), QStringList { QStringLiteral("ALPHA") });
        QCOMPARE(pages.at(1), QStringList { QStringLiteral("BRAVO") });
        QCOMPARE(pages.at(2), QStringList { QStringLiteral("CHARLIE") });
        QCOMPARE(pages.at(3), QStringList { QStringLiteral("DELTA") });
        qInfo("mixed line: %s", qPrintable(pages.at(4).join('|')));
        QVERIFY(WithoutBlanks(pages.at(4).join(QString())).contains(QStringLiteral("中文识别")));
        QVERIFY(pages.at(4).join(QString()).contains(QStringLiteral("English")));

        QVERIFY(!progress.isEmpty());
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));
        QVERIFY(progress.last() <= 99);
        QVERIFY(!offThread);
        QCOMPARE(threadsDuring, threadsBefore);
    }

    void cancelStopsTheRun()
    {
        QVERIFY(SaveTextPicture(
            path("x.png"), { QStringLiteral("ALPHA BRAVO"), QStringLiteral("CHARLIE") }));
        int asked = 0;
        engine.setMonitor(nullptr, [&] { return ++asked > 1; });
        QList<QStringList> pages;
        QCOMPARE(engine.recognize({ path("x.png"), path("x.png") }, &pages, nullptr),
            Ocr::Status::Cancelled);
        QVERIFY(pages.size() < 2);
        engine.setMonitor(nullptr, nullptr);
    }

    void writesSearchablePdf()
    {
        const QImage first = DrawTextPicture({ QStringLiteral("ALPHA") }, 200);
        QVERIFY(first.save(path("p.jpg"), "JPEG", 90));
        QVERIFY(Imaging::WriteMultiPageTiff(path("q.tif"),
            { DrawTextPicture({ QStringLiteral("BRAVO") }),
                DrawTextPicture({ QStringLiteral("CHARLIE") }),
                DrawTextPicture({ QStringLiteral("DELTA") }) }));
        Ocr::Failure failure;
        QCOMPARE(engine.writePdf({ path("p.jpg"), path("q.tif") }, path("out.pdf"), &failure),
            Ocr::Status::Ok);
        const QString info = ToolOutput(QStringLiteral("pdfinfo"),
            { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("4"),
                path("out.pdf") });
        qInfo("%s", qPrintable(info));
        QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\b"))));
        QTemporaryDir images;
        QProcess::execute(QStringLiteral("pdfimages"),
            { QStringLiteral("-j"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), path("out.pdf"), images.filePath("img") });
        QCOMPARE(ReadFile(images.filePath("img-000.jpg")), ReadFile(path("p.jpg")));
        const QString text
            = ToolOutput(QStringLiteral("pdftotext"), { path("out.pdf"), QStringLiteral("-") });
        QVERIFY(text.contains(QStringLiteral("ALPHA")));
        QVERIFY(text.contains(QStringLiteral("DELTA")));
    }

    // Without a resolution in the file the engine estimates one from the text: still read.
    void readsPictureWithoutResolution()
    {
        QVERIFY(WriteFile(path("nores.jpg"),
            JpegWithoutResolution(DrawTextPicture({ QStringLiteral("ALPHA BRAVO") }))));
        QList<QStringList> pages;
        QCOMPARE(engine.recognize({ path("nores.jpg") }, &pages, nullptr), Ocr::Status::Ok);
        QCOMPARE(pages, QList<QStringList> { { QStringLiteral("ALPHA BRAVO") } });
        // A resolution of 1 dpi is not believed; the engine says so in its log (which it writes
        // out as it goes and at the end), not on the terminal.
        QVERIFY(DrawTextPicture({ QStringLiteral("CHARLIE") }, 1).save(path("onedpi.jpg")));
        QCOMPARE(engine.recognize({ path("onedpi.jpg") }, &pages, nullptr), Ocr::Status::Ok);
        QCOMPARE(pages, QList<QStringList> { { QStringLiteral("CHARLIE") } });
        QVERIFY(QFile::exists(path(QStringLiteral("ocrlog.txt"))));
    }

    // Pages as a document camera takes them, read in their reading order: two columns under a
    // heading (not line by line across the gap), a ruled table row by row, a page turned 5
    // degrees under uneven light, and a scan laid 6 degrees aslant.
    void cameraPages_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("least");
        QTest::newRow("two columns") << "columns.png" << 0.9;
        QTest::newRow("photographed") << "photo.jpg" << 0.85;
        QTest::newRow("table") << "table.png" << 0.9;
        QTest::newRow("scanned at a slant") << "slant.png" << 0.9;
    }
    void cameraPages()
    {
        QFETCH(QString, name);
        QFETCH(double, least);
        OcrPages::Page page;
        if (name == QLatin1String("columns.png")) {
            page = OcrPages::TwoColumns(12);
            QVERIFY(page.image.save(path(name)));
        } else if (name == QLatin1String("table.png")) {
            page = OcrPages::Table(5);
            QVERIFY(page.image.save(path(name)));
        } else if (name == QLatin1String("slant.png")) {
            page = OcrPages::MixedClean(6);
            QVERIFY(OcrPages::Turned(page.image, 6).save(path(name)));
        } else {
            page = OcrPages::MixedClean(6);
            QVERIFY(WriteFile(path(name), OcrPages::Photograph(page.image, 5, 7)));
        }
        engine.setMonitor(nullptr, nullptr);
        QElapsedTimer t;
        t.start();
        const QString text = read({ path(name) });
        const double accuracy = OcrPages::Accuracy(page.reference, text);
        qInfo("%s: %.1f %% in %lld ms", qPrintable(name), 100 * accuracy, t.elapsed());
        QVERIFY2(accuracy >= least, qPrintable(text));
    }

    // A page turned sideways in its pixels, as a camera stores it with orientation 6, reads as
    // well as the page stored upright.
    void readsPictureUpright()
    {
        const OcrPages::Page page = OcrPages::MixedClean(4, 1600);
        QVERIFY(page.image.save(path("upright.jpg"), "JPEG", 90));
        QByteArray sideways;
        {
            QBuffer buffer(&sideways);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(page.image.transformed(QTransform().rotate(-90)).save(&buffer, "JPEG", 90));
        }
        QVERIFY(WriteFile(path("sideways.jpg"), WithExifOrientation(sideways, 6)));
        const double upright = OcrPages::Accuracy(page.reference, read({ path("upright.jpg") }));
        const QString text = read({ path("sideways.jpg") });
        const double turned = OcrPages::Accuracy(page.reference, text);
        qInfo("upright %.1f %%, orientation 6 %.1f %%", 100 * upright, 100 * turned);
        QVERIFY(upright >= 0.9);
        QVERIFY2(turned >= upright, qPrintable(text));

        // The searchable PDF shows the page upright.
        Ocr::Failure failure;
        QCOMPARE(engine.writePdf({ path("sideways.jpg") }, path("sideways.pdf"), &failure),
            Ocr::Status::Ok);
        const QString info = ToolOutput(QStringLiteral("pdfinfo"), { path("sideways.pdf") });
        const QRegularExpressionMatch size
            = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
                  .match(info);
        QVERIFY2(size.hasMatch(), qPrintable(info));
        QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
        const QString layer = ToolOutput(
            QStringLiteral("pdftotext"), { path("sideways.pdf"), QStringLiteral("-") });
        QVERIFY2(layer.contains(QStringLiteral("Document camera pages become editable text.")),
            qPrintable(layer));
    }

    // Rows of scribbles that the engine, left to itself, reads as hundreds of letters: little or
    // nothing comes out, without a hang.
    void junkPage()
    {
        QVERIFY(OcrPages::Scribbles(1600, 1000, 1).save(path("junk.png")));
        engine.setMonitor(nullptr, nullptr);
        QElapsedTimer t;
        t.start();
        const QString text = read({ path("junk.png") });
        qInfo("junk: %lld characters in %lld ms", qint64(text.size()), t.elapsed());
        QVERIFY2(WithoutBlanks(text).size() <= 10, qPrintable(text));
        QVERIFY(t.elapsed() < 60000);
        QVERIFY(engine.stoppedPages().isEmpty());
    }

    // A Chinese page: its bold heading and every character of its small print, the characters
    // the engine is unsure of among them.
    void chinesePage()
    {
        const OcrPages::Page page = OcrPages::ChineseNotice();
        QVERIFY(page.image.save(path("notice.png")));
        engine.setMonitor(nullptr, nullptr);
        const QString text = read({ path("notice.png") });
        QCOMPARE(WithoutBlanks(text), WithoutBlanks(page.reference));
    }

    // A bold Chinese heading far larger than the print under it, which the engine's page layout
    // breaks into pieces, is read whole.
    void largeHeading_data()
    {
        QTest::addColumn<int>("text");
        QTest::addColumn<bool>("serif");
        QTest::addColumn<int>("pixels");
        QTest::newRow("96 pixels") << 0 << false << 96;
        QTest::newRow("96 pixels, serif") << 0 << true << 96;
        QTest::newRow("120 pixels, serif") << 0 << true << 120;
    }
    void largeHeading()
    {
        QFETCH(int, text);
        QFETCH(bool, serif);
        QFETCH(int, pixels);
        const OcrPages::Page page
            = OcrPages::ChineseReport(text, serif, OcrPages::kA4Width, pixels);
        QVERIFY(page.image.save(path("heading.png")));
        engine.setMonitor(nullptr, nullptr);
        const QStringList lines = read({ path("heading.png") }).split(QLatin1Char('\n'));
        QCOMPARE(WithoutBlanks(lines.first()), OcrPages::ChineseTexts().at(text).heading);
    }

    // A page lying sideways or upside down, with no orientation in its file, reads as well as
    // upright.
    void quarterTurnedPage_data()
    {
        QTest::addColumn<int>("quarters");
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English and Chinese, sideways") << 3 << false;
        QTest::newRow("Chinese, upside down") << 2 << true;
    }
    void quarterTurnedPage()
    {
        QFETCH(int, quarters);
        QFETCH(bool, chinese);
        const OcrPages::Page page
            = chinese ? OcrPages::ChineseNotice() : OcrPages::MixedClean(4, 1600);
        QVERIFY(OcrPages::QuarterTurned(page.image, quarters).save(path("turned.png")));
        engine.setMonitor(nullptr, nullptr);
        const QString text = read({ path("turned.png") });
        const double accuracy = OcrPages::Accuracy(page.reference, text);
        qInfo("turned %d quarters: %.1f %%", quarters, 100 * accuracy);
        QVERIFY2(accuracy >= 0.95, qPrintable(text));
    }

    // Junk is judged by the line: a sure line keeps the characters the engine is unsure of, and
    // the end of a paragraph is text as its paragraph is; a few specks, or a line of signs, are
    // not. Words as "text:confidence", blank-separated.
    void textLines_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<bool>("inTextBlock");
        QTest::addColumn<bool>("text");
        QTest::newRow("Chinese line with unsure characters")
            << "留言:90 本:91 上:92 ，:93 感:92 谢:13 所:90 有:88 读者:95 和:91" << false << true;
        QTest::newRow("end of a paragraph") << "持:62 。:64" << true << true;
        QTest::newRow("a character and a full stop alone") << "持:62 。:64" << false << false;
        QTest::newRow("English line")
            << "The:96 teacher:95 lays:93 each:96 page.:91" << false << true;
        QTest::newRow("scribbles read as letters")
            << "Ada:47 ahyl:14 ihre:3 ANAL:3 AP:80 rey,:0 I>:59" << false << false;
        QTest::newRow("specks and signs")
            << "i:70 |:60 i:65 \\:50 有:61 从:58 i:60 Mt:55 |:66 ):60" << false << false;
        QTest::newRow("two specks in a paragraph") << "|:80 —:85" << true << false;
    }
    void textLines()
    {
        QFETCH(QString, words);
        QFETCH(bool, inTextBlock);
        QFETCH(bool, text);
        Ocr::PageLine line;
        for (const QString& word : words.split(QLatin1Char(' '))) {
            const int colon = int(word.lastIndexOf(QLatin1Char(':')));
            Ocr::PageWord w;
            w.text = word.left(colon);
            w.confidence = word.mid(colon + 1).toFloat();
            line.words.append(w);
        }
        QCOMPARE(Ocr::IsTextLine(line, inTextBlock), text);
    }

    // The turn a page gets from the engine's finding and the letters' strokes, as measured on
    // drawn and photographed pages: a page is turned where both agree or one is sure and the
    // other silent, never against a clear lean of the strokes.
    void quartersToTurn_data()
    {
        QTest::addColumn<int>("engineQuarters");
        QTest::addColumn<float>("engineConfidence");
        QTest::addColumn<float>("up");
        QTest::addColumn<float>("left");
        QTest::addColumn<int>("quarters");
        QTest::newRow("English page, upright") << 0 << 15.9f << 24.0f << -10.7f << 0;
        QTest::newRow("English page, turned a quarter") << 3 << 11.1f << -10.7f << -24.0f << 3;
        QTest::newRow("mixed page, turned three quarters") << 1 << 16.1f << 3.9f << 11.2f << 1;
        QTest::newRow("Chinese page upside down, engine unsure")
            << 2 << 2.9f << -12.0f << 3.6f << 2;
        QTest::newRow("a few Chinese lines upside down") << 2 << 4.7f << -3.7f << -1.9f << 2;
        QTest::newRow("table turned, strokes silent") << 3 << 10.0f << 0.0f << -3.7f << 3;
        QTest::newRow("Chinese photograph, engine wrong") << 2 << 5.3f << 6.1f << -4.5f << 0;
        QTest::newRow("Chinese photograph, engine sure and wrong")
            << 2 << 8.5f << 10.4f << -2.0f << 0;
        QTest::newRow("junk") << 2 << 1.5f << 1.2f << 4.0f << 0;
        QTest::newRow("engine silent, strokes sure") << 0 << 0.0f << -11.2f << 3.9f << 2;
    }
    void quartersToTurn()
    {
        QFETCH(int, engineQuarters);
        QFETCH(float, engineConfidence);
        QFETCH(float, up);
        QFETCH(float, left);
        QFETCH(int, quarters);
        Ocr::TextOrientation engineFinding;
        engineFinding.quarters = engineQuarters;
        engineFinding.confidence = engineConfidence;
        QCOMPARE(Ocr::QuartersToTurn(engineFinding, up, left), quarters);
    }

    // Where the strokes alone settle that a page stands upright, only the page's script is asked
    // of the engine: no finding of the engine may then turn it.
    void strokesSettleUpright_data()
    {
        QTest::addColumn<float>("up");
        QTest::addColumn<float>("left");
        QTest::addColumn<bool>("settled");
        QTest::newRow("English page") << 24.0f << -10.7f << true;
        QTest::newRow("Chinese page") << 9.7f << 0.5f << true;
        QTest::newRow("at the sure measure") << 6.0f << 3.0f << true;
        QTest::newRow("photograph, strokes weak") << 5.0f << -0.1f << false;
        QTest::newRow("leaning across as well") << 10.4f << -5.5f << false;
        QTest::newRow("upside down") << -12.0f << 3.6f << false;
        QTest::newRow("turned a quarter") << 0.5f << -9.7f << false;
    }
    void strokesSettleUpright()
    {
        QFETCH(float, up);
        QFETCH(float, left);
        QFETCH(bool, settled);
        QCOMPARE(Ocr::StrokesSettleUpright(up, left), settled);
        if (!settled)
            return;
        for (int quarters = 0; quarters < 4; ++quarters)
            for (const float confidence : { 0.0f, 1.5f, 3.5f, 8.0f, 20.0f }) {
                Ocr::TextOrientation engineFinding;
                engineFinding.quarters = quarters;
                engineFinding.confidence = confidence;
                QCOMPARE(Ocr::QuartersToTurn(engineFinding, up, left), 0);
            }
    }

    // Cancel raised in the middle of a page of speckles, which keeps the engine's page layout
    // busy for minutes, ends the run at once; the engine then reads the next run as before.
    void cancelOnNoisyPage()
    {
        QVERIFY(WriteFile(path("speckles.jpg"), OcrPages::Speckles(3000, 2000, 3)));
        QElapsedTimer run;
        QElapsedTimer cancelled;
        engine.setMonitor(nullptr, [&] {
            if (run.elapsed() < 2000)
                return false;
            if (!cancelled.isValid())
                cancelled.start();
            return true;
        });
        QList<QStringList> pages;
        Ocr::Failure failure;
        run.start();
        QCOMPARE(
            engine.recognize({ path("speckles.jpg") }, &pages, &failure), Ocr::Status::Cancelled);
        QVERIFY(cancelled.isValid());
        qInfo("cancel ended the run after %lld ms", cancelled.elapsed());
        QVERIFY(cancelled.elapsed() < 2000);
        engine.setMonitor(nullptr, nullptr);
        QVERIFY(SaveTextPicture(path("after.png"), { QStringLiteral("ALPHA") }));
        QCOMPARE(read({ path("after.png") }), QStringLiteral("ALPHA"));
    }

    // The page of speckles past its time limit, still in the engine's page layout, which takes no
    // question: it ends soon after the limit, the searchable PDF still shows it, and the next
    // picture is read.
    void pageTimeLimitInLayout()
    {
        QVERIFY(QFile::exists(path("speckles.jpg"))); // from cancelOnNoisyPage
        QVERIFY(SaveTextPicture(path("hotel.png"), { QStringLiteral("HOTEL") }));
        engine.setMonitor(nullptr, nullptr);
        engine.setPageTimeLimit(1500);
        QElapsedTimer t;
        t.start();
        Ocr::Failure failure;
        const Ocr::Status status = engine.writePdf(
            { path("speckles.jpg"), path("hotel.png") }, path("speckles.pdf"), &failure);
        const qint64 elapsed = t.elapsed();
        engine.setPageTimeLimit(Ocr::PageTimeLimit);
        qInfo("speckles under a limit of 1.5 s, then a page: %lld ms", elapsed);
        QCOMPARE(status, Ocr::Status::Ok);
        QCOMPARE(engine.stoppedPages().size(), 1);
        QCOMPARE(engine.stoppedPages().first().path, path("speckles.jpg"));
        QVERIFY(elapsed < 30000);
        const QString info = ToolOutput(QStringLiteral("pdfinfo"), { path("speckles.pdf") });
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2\\b"))), qPrintable(info));
        const QString text = ToolOutput(
            QStringLiteral("pdftotext"), { path("speckles.pdf"), QStringLiteral("-") });
        QVERIFY2(text.contains(QStringLiteral("HOTEL")), qPrintable(text));
    }

    // A page that runs past its time limit is stopped and named; the run goes on to the next
    // picture. Cancel still stops at once.
    void pageTimeLimit()
    {
        QVERIFY(SaveTextPicture(path("slow.png"),
            { QStringLiteral("ALPHA BRAVO CHARLIE DELTA"), QStringLiteral("ECHO FOXTROT GOLF") }));
        QVERIFY(SaveTextPicture(path("next.png"), { QStringLiteral("HOTEL") }));
        engine.setMonitor(nullptr, nullptr);
        engine.setPageTimeLimit(1);
        QList<QStringList> pages;
        Ocr::Failure failure;
        const Ocr::Status status
            = engine.recognize({ path("slow.png"), path("next.png") }, &pages, &failure);
        const QList<Ocr::StoppedPage> stopped = engine.stoppedPages();
        engine.setPageTimeLimit(Ocr::PageTimeLimit);
        QCOMPARE(status, Ocr::Status::Ok);
        QCOMPARE(pages.size(), 2);
        QVERIFY(stopped.size() >= 1);
        QCOMPARE(stopped.first().path, path("slow.png"));
        QCOMPARE(stopped.first().page, 1);
        QVERIFY(WithoutBlanks(pages.first().join(QString())).size() < 30);

        engine.setMonitor(nullptr, [] { return true; });
        QCOMPARE(engine.recognize({ path("slow.png") }, &pages, &failure), Ocr::Status::Cancelled);
        engine.setMonitor(nullptr, nullptr);
        QCOMPARE(engine.recognize({ path("next.png") }, &pages, &failure), Ocr::Status::Ok);
        QVERIFY(engine.stoppedPages().isEmpty());
    }

    void refusesBadPictures()
    {
        QVERIFY(WriteFile(path("broken.jpg"), QByteArray("not a picture at all")));
        QVERIFY(WriteFile(path("huge.jpg"), HugeJpegHeader()));
        Ocr::Failure failure;
        QCOMPARE(Ocr::CountPages({ path("broken.jpg") }, &failure), -1);
        QCOMPARE(failure.error, Ocr::Error::PictureUnreadable);
        QCOMPARE(Ocr::CountPages({ path("missing.png") }, &failure), -1);
        QCOMPARE(failure.error, Ocr::Error::PictureUnreadable);
        QCOMPARE(Ocr::CountPages({ path("huge.jpg") }, &failure), -1);
        QCOMPARE(failure.error, Ocr::Error::PictureTooLarge);
        QCOMPARE(failure.path, path("huge.jpg"));
    }

    // Language data in Bin/tessdata beside the program wins over the system's; it needs the
    // PDF font beside it for PDF output.
    void bundledDataFolder()
    {
        const QStringList system
            = QDir(QStringLiteral("/usr/share/tesseract-ocr"))
                  .entryList({ QStringLiteral("*") }, QDir::Dirs | QDir::NoDotAndDotDot);
        QVERIFY(!system.isEmpty());
        const QString systemData
            = QStringLiteral("/usr/share/tesseract-ocr/%1/tessdata").arg(system.last());
        ScopedProgramFolder folder;
        const QString data = folder.file(QStringLiteral("Bin/tessdata"));
        QVERIFY(QDir().mkpath(data));
        QCOMPARE(Ocr::DataFolder(), data);
        Ocr::Failure failure;
        {
            Ocr::Engine empty;
            QVERIFY(!empty.load(QString(), &failure));
            QCOMPARE(failure.error, Ocr::Error::NoEngine);
            QVERIFY(!empty.isLoaded());
        }
        for (const char* name : { "eng.traineddata", "chi_sim.traineddata" })
            QVERIFY(QFile::link(systemData + '/' + name, data + '/' + name));
        Ocr::Engine bundled;
        QVERIFY(bundled.load(QString(), &failure));
        QVERIFY(SaveTextPicture(path("bundled.png"), { QStringLiteral("ALPHA") }));
        QCOMPARE(bundled.writePdf({ path("bundled.png") }, path("bundled.pdf"), &failure),
            Ocr::Status::Failed);
        QCOMPARE(failure.error, Ocr::Error::PdfFailed);
        QVERIFY(QFile::link(
            systemData + QStringLiteral("/pdf.ttf"), data + QStringLiteral("/pdf.ttf")));
        QCOMPARE(bundled.writePdf({ path("bundled.png") }, path("bundled.pdf"), &failure),
            Ocr::Status::Ok);
    }
};

QTEST_MAIN(TestOcrEngine)
#include "tst_ocrengine.moc"
