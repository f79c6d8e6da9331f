// A recognition run on its worker, with the real engine on small drawn pictures.
#include "Imaging.h"
#include "OcrFixtures.h"
#include "OcrRun.h"
#include "TestUtil.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

// Limits the size of every file this process writes, as "ulimit -f" does, while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The limit found here is what the destructor puts back.
        getrlimit(RLIMIT_FSIZE, &previous);
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write fails with an error instead, which is the case under test. The
        // signal stays ignored after the object is gone.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        // Only the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again and the destructor would fail to restore the old state.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &previous); }

private:
    rlimit previous {};
};

// The starting values are what runToEnd hands back if Start refuses, so a run that never began
// cannot pass for one that was written.
struct RunResult {
    OcrRun::Outcome outcome = OcrRun::Outcome::Running;
    OcrRun::Failure failure = OcrRun::Failure::None;
    QList<int> progress;
};

RunResult runToEnd(const QStringList& pictures, const QString& result)
{
    OcrRun run;
    RunResult r;
    QMutex mutex;
    // The progress callback runs on the worker thread, so the list it fills is guarded by the
    // mutex.
    if (!run.Start(pictures, result, [&](int p) {
            QMutexLocker lock(&mutex);
            r.progress.append(p);
        }))
        return r;
    // The outcome is settled only when the run has ended, so it is read after this wait.
    run.WaitForEnd();
    r.outcome = run.GetOutcome();
    r.failure = run.GetFailure();
    return r;
}

// Put at the result path before a run: a failed or cancelled run must leave exactly these bytes
// there, a successful one must replace them.
const QByteArray kOld("an older result");

} // namespace

// The tests share dir and depend on their order: initTestCase draws the common pictures, and
// searchablePdf leaves p.jpg, three.tif and fullPdfSize for fileSizeLimit. Only one OcrRun may be
// in progress in the process, and it counts until its object is destroyed, so tests that need
// several runs enclose them in blocks or use runToEnd.
class TestOcrRun : public QObject {
    Q_OBJECT
private:
    QTemporaryDir dir;
    // Stays 0 until searchablePdf has got through its checks, and fileSizeLimit fails on 0, so it
    // cannot be run by itself.
    qint64 fullPdfSize = 0; // of the pictures of searchablePdf
    QString path(const QString& name) const { return dir.filePath(name); }

private slots:
    // Qt Test calls this once before the other tests and skips them if it fails. The pictures come
    // in three file formats, so textInListOrder covers the reading of each.
    void initTestCase()
    {
        QVERIFY(SaveTextPicture(path("alpha.png"), { QStringLiteral("ALPHA") }));
        QVERIFY(SaveTextPicture(path("bravo.jpg"), { QStringLiteral("BRAVO") }));
        QVERIFY(SaveTextPicture(path("charlie.bmp"), { QStringLiteral("CHARLIE") }));
        QVERIFY(SaveTextPicture(path("mixed.png"), { QStringLiteral("中文识别 English") }));
    }

    // The pictures in list order into one text file; progress rises to 100 off the GUI thread
    // while the GUI thread goes on handling its events.
    void textInListOrder()
    {
        const QString result = path("r.txt");
        OcrRun run;
        QList<int> progress;
        // Each callback keeps the flag only if it is still true, so a single report from the GUI
        // thread turns it false for good.
        bool offGuiThread = true;
        QMutex mutex;
        QVERIFY(run.Start(
            { path("alpha.png"), path("bravo.jpg"), path("charlie.bmp"), path("mixed.png") },
            result, [&](int p) {
                QMutexLocker lock(&mutex);
                progress.append(p);
                offGuiThread = offGuiThread && QThread::currentThread() != qApp->thread();
            }));
        bool handledWhileRunning = false;
        // The timer can fire only when the GUI thread handles events. If WaitForEnd merely
        // blocked, the flag would still be false at its check; IsFinished inside the callback
        // makes sure that the run was under way at that moment.
        QTimer::singleShot(0, this, [&] { handledWhileRunning = !run.IsFinished(); });
        QSignalSpy finished(&run, &OcrRun::Finished);
        run.WaitForEnd();
        QCOMPARE(run.GetOutcome(), OcrRun::Outcome::Written);
        QCOMPARE(QString::fromUtf8(ReadFile(result)),
            QStringLiteral("ALPHA\n\fBRAVO\n\fCHARLIE\n\f中文识别 English\n"));
        QVERIFY(handledWhileRunning);
        QVERIFY(offGuiThread);
        // With fewer than two reports the loop below would compare nothing. It asks for a strict
        // rise, so no percentage may be reported twice.
        QVERIFY(progress.size() >= 2);
        QCOMPARE(progress.last(), 100);
        for (int i = 1; i < progress.size(); ++i)
            QVERIFY(progress.at(i) > progress.at(i - 1));
        // The signal may reach the spy through the event loop after WaitForEnd has returned, so
        // the count is polled.
        QTRY_COMPARE(finished.count(), 1);
    }

    // The result name "r.DOC" also shows that a run picks the format by extension in either case,
    // as FormatForPath does.
    void wordProcessorAndSpreadsheet()
    {
        QCOMPARE(runToEnd({ path("alpha.png"), path("mixed.png") }, path("r.DOC")).outcome,
            OcrRun::Outcome::Written);
        const QString html
            = ToolOutput(QStringLiteral("unrtf"), { QStringLiteral("--html"), path("r.DOC") });
        QVERIFY2(html.contains(QStringLiteral("ALPHA<br>")), qPrintable(html));
        // The entities are left undecoded here: 20013, 25991, 35782 and 21035 are the code points
        // of 中文识别, and standing directly side by side they show that the blanks between them are
        // gone.
        QVERIFY(html.contains(QStringLiteral("&#20013;&#25991;&#35782;&#21035; English<br>")));

        QCOMPARE(runToEnd({ path("alpha.png"), path("bravo.jpg") }, path("r.xls")).outcome,
            OcrRun::Outcome::Written);
        const QString rows = QStringLiteral("//*[local-name()='Row']");
        // One row for ALPHA, an empty one between the pages and one for BRAVO make three, so the
        // second picture's text is in row 3.
        QCOMPARE(
            ToolOutput(QStringLiteral("xmllint"),
                { QStringLiteral("--xpath"), QStringLiteral("count(%1)").arg(rows), path("r.xls") })
                .trimmed(),
            QStringLiteral("3"));
        QCOMPARE(ToolOutput(QStringLiteral("xmllint"),
                     { QStringLiteral("--xpath"), QStringLiteral("string(%1[3])").arg(rows),
                         path("r.xls") })
                     .trimmed(),
            QStringLiteral("BRAVO"));
    }

    // A JPEG page and a three-page TIFF give four pages, each as large as its picture at its
    // resolution, the JPEG carried byte for byte.
    void searchablePdf()
    {
        // The picture is drawn at 200 dots per inch, and the page size expected below is worked
        // out from that.
        QVERIFY(DrawTextPicture({ QStringLiteral("ALPHA") }, 200).save(path("p.jpg"), "JPEG", 90));
        QVERIFY(Imaging::WriteMultiPageTiff(path("three.tif"),
            { DrawTextPicture({ QStringLiteral("BRAVO") }),
                DrawTextPicture({ QStringLiteral("CHARLIE") }),
                DrawTextPicture({ QStringLiteral("DELTA") }) }));
        const QString result = path("r.pdf");
        QVERIFY(WriteFile(result, kOld));
        QCOMPARE(runToEnd({ path("p.jpg"), path("three.tif") }, result).outcome,
            OcrRun::Outcome::Written);
        // With a page range pdfinfo prints a size line for each page, which the check of page 1
        // needs; the line feed in the pattern keeps a count such as 40 from matching.
        const QString info = ToolOutput(QStringLiteral("pdfinfo"),
            { QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("4"),
                result });
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+4\\n"))), qPrintable(info));
        const QImage jpeg(path("p.jpg"));
        // A point is 1/72 inch, so the size is pixels times 72 / 200: a picture 1000 pixels wide
        // gives a page of 360.00 points.
        const QString firstSize = QStringLiteral("Page    1 size:  %1 x %2 pts")
                                      .arg(jpeg.width() * 72.0 / 200, 0, 'f', 2)
                                      .arg(jpeg.height() * 72.0 / 200, 0, 'f', 2);
        QVERIFY2(info.contains(firstSize), qPrintable(firstSize));
        QTemporaryDir images;
        // With -j pdfimages saves a JPEG stream as it stands instead of decoding it, so the file
        // can be compared with p.jpg. Only page 1 is asked for, and numbering starts at 000.
        QCOMPARE(QProcess::execute(QStringLiteral("pdfimages"),
                     { QStringLiteral("-j"), QStringLiteral("-f"), QStringLiteral("1"),
                         QStringLiteral("-l"), QStringLiteral("1"), result,
                         images.filePath(QStringLiteral("i")) }),
            0);
        QCOMPARE(ReadFile(images.filePath(QStringLiteral("i-000.jpg"))), ReadFile(path("p.jpg")));
        fullPdfSize = QFileInfo(result).size();
        const QString text
            = ToolOutput(QStringLiteral("pdftotext"), { result, QStringLiteral("-") });
        // ALPHA is on the first page and DELTA on the last, so the text layer reaches from end to
        // end.
        QVERIFY(text.contains(QStringLiteral("ALPHA")) && text.contains(QStringLiteral("DELTA")));
    }

    // A Chinese phrase stands without blanks in every result format, so a search finds it;
    // English words keep theirs.
    void chinesePhraseFound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("pdf") << "phrase.pdf";
        QTest::newRow("txt") << "phrase.txt";
        QTest::newRow("doc") << "phrase.doc";
        QTest::newRow("xls") << "phrase.xls";
    }
    void chinesePhraseFound()
    {
        QFETCH(QString, name);
        const QString picture = path(QStringLiteral("phrase.png"));
        // The first row to run draws the picture and the later ones use it again, so each row can
        // also run alone.
        if (!QFile::exists(picture))
            QVERIFY(SaveTextPicture(picture, { QStringLiteral("中文文字识别 English words") }));
        const QString result = path(name);
        QCOMPARE(runToEnd({ picture }, result).outcome, OcrRun::Outcome::Written);
        // The text is fetched as each format allows. For the .doc, unrtf gives
        // "&#25991;&#23383;&#35782;&#21035;"; with each "&#" removed, "25991;23383;35782;21035;"
        // is left and is replaced by 文字识别. A blank between the characters would break that match.
        // The .txt and .xls files are read directly as UTF-8.
        QString text;
        if (name.endsWith(QLatin1String(".pdf")))
            text = ToolOutput(QStringLiteral("pdftotext"), { result, QStringLiteral("-") });
        else if (name.endsWith(QLatin1String(".doc")))
            text = ToolOutput(QStringLiteral("unrtf"), { QStringLiteral("--html"), result })
                       .remove(QStringLiteral("&#"))
                       .replace(
                           QStringLiteral("25991;23383;35782;21035;"), QStringLiteral("文字识别"));
        else
            text = QString::fromUtf8(ReadFile(result));
        QVERIFY2(text.contains(QStringLiteral("文字识别")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("English words")), qPrintable(text));
    }

    // A page that runs past the time limit is stopped; the result is written and the user is
    // told which page.
    void stoppedPageNamed()
    {
        const QString result = path("stopped.txt");
        {
            // The block destroys this run before the next one starts, since a run counts as in
            // progress until its object is gone.
            OcrRun run;
            // The limit is set before Start and is low enough to stop the page. A stopped page is
            // no failure: the outcome is still Written, and only StoppedPages and NoticeText tell
            // of it.
            run.SetPageTimeLimit(1);
            QVERIFY(run.Start({ path("alpha.png") }, result));
            run.WaitForEnd();
            QCOMPARE(run.GetOutcome(), OcrRun::Outcome::Written);
            QVERIFY(QFile::exists(result));
            QCOMPARE(run.StoppedPages(), QStringList { path("alpha.png") });
            QVERIFY2(run.NoticeText().contains(path("alpha.png")), qPrintable(run.NoticeText()));
        }

        // The limit belongs to the run object, so a new run reads the same picture without a
        // notice.
        OcrRun normal;
        QVERIFY(normal.Start({ path("alpha.png") }, result));
        normal.WaitForEnd();
        QCOMPARE(normal.GetOutcome(), OcrRun::Outcome::Written);
        QVERIFY(normal.NoticeText().isEmpty());
    }

    // A file that cannot be written whole never replaces the old one: the engine's PDF cut short
    // at any point, and a text file refused by the final write.
    void fileSizeLimit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("limit"); // negative: that many bytes short of the whole file
        QTest::newRow("pdf: header only") << "s.pdf" << 100;
        QTest::newRow("pdf: all but the end") << "s.pdf" << -40;
        // Even the first line, "ALPHA" with its line feed, takes six bytes, so five can never hold
        // the whole text.
        QTest::newRow("txt") << "s.txt" << 5;
    }
    void fileSizeLimit()
    {
        QFETCH(QString, name);
        QFETCH(int, limit);
        QVERIFY(fullPdfSize > 0);
        // A negative limit counts back from the size measured in searchablePdf: at 50000 bytes,
        // -40 becomes 49960. This holds because the same two pictures are used.
        if (limit < 0)
            limit += int(fullPdfSize);
        const QString result = path(name);
        QVERIFY(WriteFile(result, kOld));
        RunResult r;
        {
            // The limit applies to every file the process writes, so the old result is put in
            // place before it, and the block ends it before the checks.
            FileSizeLimit sizeLimit { rlim_t(limit) };
            r = runToEnd({ path("p.jpg"), path("three.tif") }, result);
        }
        QCOMPARE(r.outcome, OcrRun::Outcome::Failed);
        QCOMPARE(r.failure, OcrRun::Failure::WriteFailed);
        QCOMPARE(ReadFile(result), kOld);
        // No partial or temporary file named after the result may stay beside it, hidden ones
        // included.
        QCOMPARE(
            QDir(dir.path()).entryList({ name + QStringLiteral(".*") }, QDir::Files | QDir::Hidden),
            QStringList());
    }

    // Cancel before the engine has started or inside recognition: nothing written. A second
    // run is refused while one is in progress.
    void cancelAndSecondRun()
    {
        const QString result = path("c.txt");
        QVERIFY(WriteFile(result, kOld));
        {
            OcrRun run;
            QVERIFY(run.Start({ path("alpha.png") }, result));
            QVERIFY(OcrRun::IsRunning());
            OcrRun second;
            // The refused run is left finished, not waiting, and must not create its result file,
            // which is checked at the end.
            QVERIFY(!second.Start({ path("alpha.png") }, path("second.txt")));
            QVERIFY(second.IsFinished());
            run.Cancel();
            run.WaitForEnd();
            QCOMPARE(run.GetOutcome(), OcrRun::Outcome::Cancelled);
            QVERIFY(OcrRun::IsRunning()); // until the run is gone
        }
        QVERIFY(!OcrRun::IsRunning());
        {
            OcrRun run;
            // Here Cancel is called from inside the progress callback, and so from the worker
            // thread and not from the GUI thread.
            QVERIFY(run.Start(
                { path("alpha.png"), path("bravo.jpg") }, result, [&](int) { run.Cancel(); }));
            run.WaitForEnd();
            QCOMPARE(run.GetOutcome(), OcrRun::Outcome::Cancelled);
        }
        QCOMPARE(ReadFile(result), kOld);
        QVERIFY(!QFile::exists(path("second.txt")));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("result");
        QTest::addColumn<OcrRun::Failure>("failure");
        QTest::newRow("ppt") << "alpha.png"
                             << "f.ppt" << OcrRun::Failure::NotExported;
        QTest::newRow("png") << "alpha.png"
                             << "f.png" << OcrRun::Failure::NotExported;
        QTest::newRow("unreadable picture") << "broken.jpg"
                                            << "f.txt" << OcrRun::Failure::PictureUnreadable;
        QTest::newRow("missing picture") << "gone.jpg"
                                         << "f.txt" << OcrRun::Failure::PictureUnreadable;
        QTest::newRow("30000 square") << "huge.jpg"
                                      << "f.txt" << OcrRun::Failure::PictureTooLarge;
        QTest::newRow("missing folder") << "alpha.png"
                                        << "nowhere/f.txt" << OcrRun::Failure::WriteFailed;
        // f.txt is a file left by the earlier rows, so it cannot serve as a folder. Run alone,
        // this row meets a missing folder instead, which gives the same failure.
        QTest::newRow("folder is a file") << "alpha.png"
                                          << "f.txt/f.txt" << OcrRun::Failure::WriteFailed;
        QTest::newRow("empty Bin/tessdata") << "alpha.png"
                                            << "f.txt" << OcrRun::Failure::NoEngine;
    }
    // Start accepts all these runs; what is wrong with the picture, the result name or the engine
    // shows only in the outcome at the end.
    void failures()
    {
        QFETCH(QString, picture);
        QFETCH(QString, result);
        QFETCH(OcrRun::Failure, failure);
        QVERIFY(WriteFile(path("broken.jpg"), "not a picture"));
        QVERIFY(WriteFile(path("huge.jpg"), HugeJpegHeader()));
        ScopedProgramFolder folder;
        // The data folder exists in the program folder but holds no language data, and that must
        // end the run with NoEngine.
        if (failure == OcrRun::Failure::NoEngine)
            QVERIFY(QDir().mkpath(folder.file(QStringLiteral("Bin/tessdata"))));
        const QString target = path(result);
        // Names with a slash lie in a folder that is missing or is really a file, so no old result
        // can be put there or compared afterwards.
        if (!result.contains(QLatin1Char('/')))
            QVERIFY(WriteFile(target, kOld));
        OcrRun run;
        QVERIFY(run.Start({ path(picture) }, target));
        run.WaitForEnd();
        QCOMPARE(run.GetOutcome(), OcrRun::Outcome::Failed);
        QCOMPARE(run.GetFailure(), failure);
        QVERIFY(!run.FailureText().isEmpty());
        if (!result.contains(QLatin1Char('/')))
            QCOMPARE(ReadFile(target), kOld);
    }

    void completePdf_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("complete");
        // The header line is 9 bytes long, so object 1 starts at offset 9, as its entry in the
        // table below says.
        const QByteArray body("%PDF-1.5\n1 0 obj\n<<>>\nendobj\n");
        const QByteArray table
            = "xref\n0 2\n0000000000 65535 f \n0000000009 00000 n \ntrailer\n<<>>\n";
        // startxref must give the offset of the word "xref". The table follows the body directly,
        // so that is the body's size, 29.
        const QByteArray whole
            = body + table + "startxref\n" + QByteArray::number(body.size()) + "\n%%EOF\n";
        QTest::newRow("whole") << whole << true;
        QTest::newRow("no end line feed") << whole.chopped(1) << true;
        // Three bytes less leave "%%E" of the end marker, whereas losing only the last line feed
        // does no harm.
        QTest::newRow("cut in the end marker") << whole.chopped(3) << false;
        // Ten bytes past the body end one digit into the table's first entry, so trailer,
        // startxref and end marker are all gone.
        QTest::newRow("cut before the trailer") << whole.left(body.size() + 10) << false;
        QTest::newRow("no header") << whole.mid(1) << false;
        // Header and end marker are in order here, but the offset 9999 points far beyond the end
        // of a file of 112 bytes.
        QTest::newRow("offset past the table")
            << QByteArray(body + table + "startxref\n9999\n%%EOF\n") << false;
        QTest::newRow("empty") << QByteArray() << false;
    }
    void completePdf()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, complete);
        QCOMPARE(IsCompletePdf(bytes), complete);
    }
};

// The test pictures are drawn with text, which in Qt needs a GUI application, so this file does
// not use the guiless main.
QTEST_MAIN(TestOcrRun)
#include "tst_ocrrun.moc"
