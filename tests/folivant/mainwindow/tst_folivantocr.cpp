// Text recognition through the main window and the editor, with the real engine on small drawn
// pictures: the progress dialog, Cancel, close, failures, the region and the hand-off.
#include "AnnotationLayerWidget.h"
#include "CVxListView.h"
#include "CustomizeViewer.h"
#include "Folivant.h"
#include "Language.h"
#include "OcrFixtures.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "ProcessLauncher.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QProgressDialog>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// The user waits in the progress dialog until the run has ended.
int WaitForRunEnd(QDialog* dialog)
{
    // Waiting runs a nested event loop, and that is what delivers the worker's queued signals to
    // the dialog. The outcome of the wait is not looked at: after 60 seconds without a finish, the
    // dialog's current result is returned and the caller's own checks have to notice.
    QSignalSpy ended(dialog, &QDialog::finished);
    ended.wait(60000);
    return dialog->result();
}

// Temporary folders of this test program that hold a region picture.
QStringList RegionFolders()
{
    QStringList found;
    const QDir temp(QDir::tempPath());
    // The application name followed by a dash is how QTemporaryDir names its folders by default. A
    // matching folder without region.jpg is left out, so other temporary folders of this program
    // do not disturb the count.
    for (const QString& name :
        temp.entryList({ QCoreApplication::applicationName() + "-*" }, QDir::Dirs))
        if (QFile::exists(temp.filePath(name + "/region.jpg")))
            found << temp.filePath(name + "/region.jpg");
    return found;
}

// Draws with the given tool number by sending mouse events straight to the layer, in the layer's
// own coordinates. sendEvent() delivers before it returns, so the result does not depend on the
// real pointer or on which window is active.
void Drag(AnnotationLayerWidget* layer, int tool, const QPoint& from, const QPoint& to)
{
    layer->SetTool(tool);
    auto send = [layer](QEvent::Type type, const QPoint& pos, Qt::MouseButton button) {
        // The set of held buttons stays empty even between press and release, so a handler reading
        // buttons() during the drag sees none held; the press and release themselves carry the
        // left button.
        QMouseEvent event(type, QPointF(pos), layer->mapToGlobal(QPointF(pos)), button,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(layer, &event);
        // Queued work, such as repaints, runs before the next event, as it would between the
        // movements of a real hand.
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseMove, from, Qt::NoButton);
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    // A stop halfway makes this a movement and not a jump: from (10, 305) to (790, 595) it lies at
    // (400, 450).
    send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton);
    send(QEvent::MouseMove, to, Qt::NoButton);
    send(QEvent::MouseButtonRelease, to, Qt::LeftButton);
}

} // namespace

// The tests share one folder and one record of opened files, so the order of the slots matters:
// failuresSayWhy leaves two more files in the pictures folder, while recognisesTheSelection counts
// on exactly three. In each test the prompts are declared before the window, so the window is
// destroyed while they still exist.
class TestFolivantOcr : public QObject {
    Q_OBJECT
private:
    QTemporaryDir root;
    QString pictures;
    // Paths passed to the ShellOpen hook since the last init(), in order; an empty list means that
    // no result was opened.
    QStringList opened;
    // Written to a target before a run that must not succeed; finding the same bytes afterwards
    // shows that the file was left alone.
    QByteArray old = "an older result";

    QString path(const QString& name) const { return root.filePath(name); }
    CVxListView* list(Folivant& w) const { return w.FileListPanel->FirstList; }
    // Sets the folder in the global as well as in the list, because the global outlives a window
    // and could still hold what an earlier test put there.
    void selectAll(Folivant& w)
    {
        CurFolderPath = pictures;
        list(w)->SetFileFolder(pictures);
        list(w)->SetAllSelected(true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        // The region's temporary folders are looked for by name: a folder left by another run
        // must not count, so temporary folders go into one of this run's own.
        QVERIFY(QDir().mkpath(path(QStringLiteral("tmp"))));
        // This has to come before the first temporary folder the tests look for, since
        // QDir::tempPath() takes its answer from TMPDIR on Unix.
        qputenv("TMPDIR", QFile::encodeName(path(QStringLiteral("tmp"))));
        pictures = path(QStringLiteral("pictures"));
        QVERIFY(QDir().mkpath(pictures));
        // One different word per picture lets the order of the pages be read back from the
        // recognised text, and the two formats are mixed on purpose.
        QVERIFY(SaveTextPicture(pictures + "/1.png", { QStringLiteral("ALPHA") }));
        QVERIFY(SaveTextPicture(pictures + "/2.jpg", { QStringLiteral("BRAVO") }));
        QVERIFY(SaveTextPicture(pictures + "/3.png", { QStringLiteral("CHARLIE") }));
        // Nothing is really opened: the path is noted and the caller gets true. The lambda holds
        // this object, so cleanupTestCase() takes it out again.
        ShellOpen::SetHook([this](const QString& p) {
            opened << p;
            return true;
        });
    }
    void cleanupTestCase() { ShellOpen::SetHook(nullptr); }
    void init()
    {
        opened.clear();
        StartPath = root.path();
        LanguageCode = QStringLiteral("1");
    }

    // The folder is listed with its pictures and then deselected, so the message comes from the
    // empty selection and not from an empty list. A single prompt also proves that no save dialog
    // came up.
    void noSelectionSaysSo()
    {
        ScriptedPrompts prompts;
        Folivant window;
        CurFolderPath = pictures;
        list(window)->SetFileFolder(pictures);
        list(window)->SetAllSelected(false);
        window.ocrSlot();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.at(0).text,
            LanguageFullText(QStringLiteral("STRING_QINGXUANZE_YAOSHIBIEDE_TUPIAN_WENJIAN")));
    }

    // The selection in list order into one file; a name typed without extension gets the
    // chosen filter's (Word, as the dialog lists it first). Progress reaches the dialog queued
    // from the worker and ends at 100; capture reports wait for the run; the result opens once.
    void recognisesTheSelection()
    {
        ScriptedPrompts prompts;
        Folivant window;
        selectAll(window);
        // The order is asked of the list and not assumed to be 1, 2, 3, so the test holds whatever
        // way the list sorts.
        QStringList order;
        list(window)->GetSelectedFiles(order);
        QCOMPARE(order.size(), 3);

        // Guards emittedOffGuiThread, which the direct connection below writes from the emitting
        // thread. The other variables are changed on the GUI thread and need no lock.
        QMutex mutex;
        // Starts true, and one emission from the GUI thread turns it false for good. With no
        // emission at all it would stay true; shownWhileRunning catches that case.
        bool emittedOffGuiThread = true;
        QList<int> shown;
        bool shownWhileRunning = false;
        bool running = true;
        QObject::connect(
            &window, &Folivant::SetStep1, &window,
            [&](int) {
                QMutexLocker lock(&mutex);
                emittedOffGuiThread
                    = emittedOffGuiThread && QThread::currentThread() != qApp->thread();
            },
            Qt::DirectConnection);
        // The same signal without a forced type: emitted from another thread, it is queued to the
        // window's thread and arrives while the dialog's event loop runs.
        QObject::connect(&window, &Folivant::SetStep1, &window, [&](int step) {
            shown << step;
            shownWhileRunning = shownWhileRunning || running;
        });
        const int listed = list(window)->Count();
        // The copy lies outside the pictures folder, so it is not part of the selection and can
        // appear in the list only through the report.
        const QString reported = path("reported.png");
        QVERIFY(QFile::copy(pictures + "/1.png", reported));
        prompts.answerFile(path("result"));
        // This runs inside ocrSlot() while the progress dialog is up. The report is sent first and
        // the wait comes after, so it arrives in the middle of the run; running is cleared once
        // the wait is over.
        prompts.answerDialog([&](QDialog* d) {
            WindowBus::Message m;
            m.dwData = 77;
            // The path travels as UTF-16 without a terminator, two bytes per unit: 20 characters
            // make 40 bytes.
            m.bytes
                = QByteArray(reinterpret_cast<const char*>(reported.utf16()), reported.size() * 2);
            window.winEvent(m);
            const int result = WaitForRunEnd(d);
            running = false;
            return result;
        });
        window.ocrSlot();
        QCOMPARE(opened, QStringList { path("result.doc") });
        // The .doc file holds RTF, which unrtf turns into HTML so that the words can be searched.
        const QString html
            = ToolOutput(QStringLiteral("unrtf"), { QStringLiteral("--html"), path("result.doc") });
        const QMap<QString, QString> words { { pictures + "/1.png", "ALPHA" },
            { pictures + "/2.jpg", "BRAVO" }, { pictures + "/3.png", "CHARLIE" } };
        // A missing word gives -1, which is not greater than -1, so even the first picture fails
        // if its word is absent. Positions such as 120, 180, 240 pass; a swapped pair does not.
        int previous = -1;
        for (const QString& picture : order) {
            const int at = int(html.indexOf(words.value(picture) + "<br>"));
            QVERIFY2(at > previous, qPrintable(html));
            previous = at;
        }
        QVERIFY(emittedOffGuiThread);
        QVERIFY(shownWhileRunning);
        QCOMPARE(shown.last(), 100);
        QVERIFY(!window.ProgressDialog->isVisible());
        QCOMPARE(list(window)->Count(), listed); // the report waited for the run
        // The retry loop processes events, which gives the held report its chance to add the one
        // new entry.
        QTRY_COMPARE(list(window)->Count(), listed + 1);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
    }

    // Cancel leaves the old result and opens nothing; a second run meanwhile is refused.
    void cancelKeepsTheOldResult()
    {
        ScriptedPrompts prompts;
        Folivant window;
        selectAll(window);
        QVERIFY(WriteFile(path("c.txt"), old));
        prompts.answerFile(path("c.txt"));
        // The second ocrSlot() is called from within the first, while its dialog is still up; the
        // single SaveFile prompt counted below belongs to the first.
        prompts.answerDialog([&](QDialog* d) {
            window.ocrSlot(); // refused at once, without a save dialog
            static_cast<QProgressDialog*>(d)->cancel();
            return int(QDialog::Rejected);
        });
        window.ocrSlot();
        QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 1);
        QVERIFY(prompts.hasText(LanguageText(QStringLiteral("STRING_SHIBIE_ZHENGZAI_JINXING"))));
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
        QCOMPARE(ReadFile(path("c.txt")), old);
        QVERIFY(opened.isEmpty());
        QVERIFY(!window.ProgressDialog->isVisible());
    }

    // close() is called from inside ocrSlot(), so the window has to outlive that call; here it is
    // a local of the test. The target did not exist before, so its absence shows that no partial
    // result was written.
    void closeMidRunCancelsThenCloses()
    {
        ScriptedPrompts prompts;
        Folivant window;
        window.show();
        selectAll(window);
        prompts.answerFile(path("closed.txt"));
        prompts.answerDialog([&](QDialog*) {
            window.close();
            return int(QDialog::Rejected);
        });
        window.ocrSlot();
        QVERIFY(!window.isVisible());
        QVERIFY(!QFile::exists(path("closed.txt")));
        QVERIFY(opened.isEmpty());
    }

    // Each row has one cause of failure and the key of the text its warning must begin with. The
    // square of 30000 has 900 million pixels, about 3.6 GB at four bytes each. The folder "gone"
    // is not created anywhere.
    void failuresSayWhy_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("key");
        QTest::newRow("ppt") << "1.png"
                             << "f.ppt"
                             << "STRING_SHIBIE_JIEGUO_GESHI_BUZHICHI";
        QTest::newRow("unreadable picture") << "broken.jpg"
                                            << "f.txt"
                                            << "STRING_TUPIAN_WUFA_DUQU";
        QTest::newRow("30000 square") << "huge.jpg"
                                      << "f.txt"
                                      << "STRING_TUPIAN_TAIDA_WUFA_DAKAI";
        QTest::newRow("folder missing") << "1.png"
                                        << "gone/f.txt"
                                        << "STRING_WENJIAN_BAOCUN_SHIBAI";
        QTest::newRow("empty Bin/tessdata") << "1.png"
                                            << "f.txt"
                                            << "STRING_SHIBIE_YINQING_WUFA_QIDONG";
    }
    void failuresSayWhy()
    {
        QFETCH(QString, picture);
        QFETCH(QString, result);
        QFETCH(QString, key);
        QVERIFY(WriteFile(pictures + "/broken.jpg", "not a picture"));
        QVERIFY(WriteFile(pictures + "/huge.jpg", HugeJpegHeader()));
        ScopedProgramFolder program({ QStringLiteral("lang.xml") });
        // The last row alone creates this folder and leaves it empty, so its picture and target
        // are good and the engine is what fails.
        if (key == QLatin1String("STRING_SHIBIE_YINQING_WUFA_QIDONG"))
            QVERIFY(QDir().mkpath(program.file(QStringLiteral("Bin/tessdata"))));
        ScriptedPrompts prompts;
        Folivant window;
        const QString target = path(result);
        // A slash marks the row whose folder is missing: no older file can be put there, so the
        // comparison at the end is left out for it too.
        if (!result.contains('/'))
            QVERIFY(WriteFile(target, old));
        prompts.answerFile(target);
        prompts.answerDialog(WaitForRunEnd);
        window.OcrPictureFile(pictures + '/' + picture);
        QCOMPARE(prompts.asked.at(0).title,
            LanguageText(QStringLiteral("STRING_BAOCUN_SHIBIE_JIEGUOWEI")));
        QCOMPARE(prompts.asked.at(0).text,
            LanguageText(QStringLiteral("STRING_SHIBIE_PDF_SHURU_KUOZHANMING")));
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        // Just the beginning is compared, since details may follow the translated text.
        QVERIFY2(prompts.asked.last().text.startsWith(LanguageText(key)),
            qPrintable(prompts.asked.last().text));
        QVERIFY(opened.isEmpty());
        if (!result.contains('/'))
            QCOMPARE(ReadFile(target), old);
    }

    // The region of a picture shown grey is recognised from a grey picture without the shapes
    // drawn over it; the region is then cleared and its temporary folder gone.
    void regionOfGreyPicture()
    {
        // ALPHA stands above BRAVO, so a region over the lower half must give BRAVO alone.
        QImage page = DrawTextPicture({ QStringLiteral("ALPHA"), QStringLiteral("BRAVO") });
        {
            // The inner block ends the painter before the picture is saved. Multiplying turns
            // white into (255, 255, 160) and leaves black letters black.
            QPainter painter(&page);
            // Yellow paper: only the grey mode makes it grey.
            painter.setCompositionMode(QPainter::CompositionMode_Multiply);
            painter.fillRect(page.rect(), QColor(255, 255, 160));
        }
        QVERIFY(page.save(path("page.png")));
        ScriptedPrompts prompts;
        Folivant window;
        window.resize(1200, 900);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.CentralView->SetCurItemData2(path("page.png"));
        window.CentralView->DoGray(true);
        PixWidget* editor = window.CentralView->Editor();
        AnnotationLayerWidget* layer = editor->Layer();
        // With an editor 600 high, half is 300: the rectangle runs from y 305 to 595, inside the
        // region from 300 to 598. It therefore lies over the text that is to be recognised.
        const int half = editor->height() / 2;
        Drag(layer, 2, QPoint(10, half + 5), QPoint(editor->width() - 10, editor->height() - 5));
        QCOMPARE(layer->ShapeCount(), 1);
        Drag(layer, 16, QPoint(1, half), QPoint(editor->width() - 2, editor->height() - 2));
        QVERIFY(layer->IsRegionShown());

        QImage sent;
        prompts.answerFile(path("region.txt"));
        prompts.answerDialog([&](QDialog* d) {
            // The picture is loaded before the wait because its folder is gone after the run. If
            // there is not exactly one folder, sent stays null and the format check fails.
            const QStringList found = RegionFolders();
            if (found.size() == 1)
                sent = QImage(found.first());
            return WaitForRunEnd(d);
        });
        editor->slotRectOCR();
        QCOMPARE(
            QString::fromUtf8(ReadFile(path("region.txt"))).trimmed(), QStringLiteral("BRAVO"));
        QCOMPARE(sent.format(), QImage::Format_Grayscale8);
        // Shows that the region was sent and not the page: for a page 300 high the limit is 200,
        // while half of it is about 150.
        QVERIFY(sent.height() < page.height() * 2 / 3);
        QCOMPARE(opened, QStringList { path("region.txt") });
        QVERIFY(!layer->IsRegionShown());
        QVERIFY(layer->GetRegionRect().isNull());
        QCOMPARE(layer->ShapeCount(), 1);
        QCOMPARE(RegionFolders(), QStringList());

        // Without a region: a message, nothing asked.
        prompts.clear();
        editor->slotRectOCR();
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.at(0).text, LanguageText(QStringLiteral("STRING_QING_XUANZE_QUYU")));
    }

    // The program folder is set up with the language file alone, so the recognition program is not
    // found. The message must name its full path, and no list of pictures may be left behind for a
    // program that did not start.
    void handOffSaysWhatIsMissing()
    {
        ScopedProgramFolder program({ QStringLiteral("lang.xml") });
        ScriptedPrompts prompts;
        Folivant window;
        selectAll(window);
        window.ocrAdvanceSlot();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts.asked.last().text,
            LanguageText(QStringLiteral("STRING_SHIBIE_CHENGXU_WEI_ANZHUANG")) + '\n'
                + program.file("LexorinEN"));
        QVERIFY(!QFile::exists(program.file(QStringLiteral("ocrimages.txt"))));
    }
};

QTEST_MAIN(TestFolivantOcr)
#include "tst_folivantocr.moc"
