// Printing the selected pictures (to a PDF file and through a CUPS queue), the preview, and the
// save and turn commands on the shown picture's file, which never write a picture read incomplete
// over it unasked.
#include "../editing/EditorFixtures.h"
#include "AskInfoDlg2.h"
#include "AtomicFile.h"
#include "CVxListView.h"
#include "CupsPdf.h"
#include "CustomizeViewer.h"
#include "FilePropertyDlg.h"
#include "Folivant.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PdfProbe.h"
#include "PixListViewer.h"
#include "PixWidget.h"
#include "PrintLayout.h"
#include "ProcessMemory.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "TestUtil.h"
#include "WindowBus.h"

#include <QDateTime>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QQueue>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QGraphicsProxyWidget>
#include <QtTest>

namespace {

// One row of the pdfimages listing: the page number, counted from 1, and the picture's size in its
// own pixels, not its size on the paper.
struct PdfImage {
    int page;
    QSize size;
};

// Returns what a command line tool wrote to standard output, waiting at most 30 seconds. The exit
// code is not looked at: a tool that cannot start gives an empty string, which the two PDF helpers
// below turn into 0 pages or an empty list, so a comparison in the test fails.
QString run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int pdfPages(const QString& path)
{
    // The multiline option lets ^ match at the start of any line, as the page count is not on the
    // first line of pdfinfo's output. Without a match captured(1) is empty and toInt() gives 0.
    const QRegularExpression pages("^Pages:\\s+(\\d+)", QRegularExpression::MultilineOption);
    return pages.match(run("pdfinfo", { path })).captured(1).toInt();
}

// The pictures of a PDF file as pdfimages lists them (soft masks left out).
QList<PdfImage> pdfImages(const QString& path)
{
    QList<PdfImage> images;
    for (const QString& line : run("pdfimages", { "-list", path }).split('\n')) {
        const QStringList f = line.simplified().split(' ');
        // The columns are page, number, type, width and height. Title and ruler lines drop out
        // because their first word is no number or they have too few words, and a soft mask has
        // "smask" in the type column instead of "image".
        if (f.size() > 4 && f.at(0).toInt() > 0 && f.at(2) == "image")
            images.append({ f.at(0).toInt(), QSize(f.at(3).toInt(), f.at(4).toInt()) });
    }
    return images;
}

// Writes a picture of one colour, in the format the file name's extension asks for. QVERIFY
// returns from this helper only, so after a failed save the calling test is marked as failed but
// still runs on.
void savePicture(const QString& path, QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path));
}

// Shows every prompt as it is (the real message box or dialog) and answers it as a user at the
// keyboard does: Return, unless the test queued another answer. Records the texts asked.
class PromptsAnsweredByKeys : public Prompts::Handler {
public:
    using Answer = std::function<void(QDialog*)>;
    // The handler is registered for the lifetime of the object, and the destructor takes it away
    // again, so no prompt can reach a destroyed one. A test declares it before the window: locals
    // are destroyed in reverse order, so the window goes first and can still ask while closing.
    PromptsAnsweredByKeys() { Prompts::setHandler(this); }
    ~PromptsAnsweredByKeys() override { Prompts::setHandler(nullptr); }

    // The key goes to the widget that holds the focus, as a real keyboard's would, so the dialog's
    // own focus and default button decide what Return means. A dialog without a focus widget gets
    // the key itself.
    static void pressReturn(QDialog* dialog)
    {
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Return);
    }
    // Answers are used up from the front, one for each prompt shown. Once the queue is empty every
    // further prompt gets Return.
    QQueue<Answer> answers;
    // Texts in the order asked. A test clears it before the command it checks, so that prompts
    // from showing the picture do not count.
    QStringList asked;

    QMessageBox::StandardButton message(Prompts::Kind kind, QWidget* parent, const QString& title,
        const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton) override
    {
        const auto box = Prompts::MessageBox(kind, parent, title, text, buttons, defaultButton);
        asked << text;
        run(box.get());
        // The result is read from the button that was clicked, not from the return value of
        // exec(), so it is a standard button as the caller of a message prompt expects.
        return box->standardButton(box->clickedButton());
    }
    int exec(QDialog* dialog) override
    {
        auto* label = dialog->findChild<QLabel*>();
        // A dialog has no single text, so the first label found in it stands for the question, and
        // the window title where it has no label.
        asked << (label ? label->text() : dialog->windowTitle());
        return run(dialog);
    }
    QStringList fileNames(
        Prompts::Kind, QWidget*, const QString&, const QString&, const QString&) override
    {
        // An empty list is what a file dialog gives when the user cancels it.
        return {};
    }

private:
    // Takes the next answer and blocks until the dialog closes. Inside this class the name hides
    // the free function run() above, so both callers here mean this one.
    int run(QDialog* dialog)
    {
        const Answer answer = answers.isEmpty() ? Answer(pressReturn) : answers.dequeue();
        // exec() blocks, so the answer is put on the event queue first and runs once the dialog's
        // own loop turns, with the dialog already shown. The dialog is the timer's context, so an
        // answer is dropped if the dialog is gone by then. The answer is captured by value because
        // it has already left the queue.
        QTimer::singleShot(0, dialog, [dialog, answer] { answer(dialog); });
        return dialog->exec();
    }
};

} // namespace

// Each test builds its own main window and drives it through its actions, its printer and its
// lists, with a prompt handler standing in for the user. Results are read back from the disk, from
// the PDF tools and from the texts asked, so the tests hold for the files written and not just for
// the window's state.
class TestFolivantPrint : public QObject {
    Q_OBJECT
    QTemporaryDir workRoot; // stays empty: the list shows nothing at start

    // Lists the folder in the first list and selects the named entries.
    static void select(Folivant& w, const QString& folder, const QStringList& names)
    {
        // The current folder is a global the program shares, so it is set along with the list to
        // keep the two in agreement.
        CurFolderPath = folder;
        CVxListView* list = w.FileListPanel->FirstList;
        list->SetFileFolder(folder);
        // Names are matched against the entries after listing, so the order of the names given
        // does not matter, and an empty list of names leaves the folder listed with nothing
        // selected.
        list->SetAllSelected(false);
        for (int i = 0; i < list->Count(); ++i)
            list->SetSelected(i, names.contains(list->Items.at(i).FileName));
    }

private slots:
    void initTestCase()
    {
        // The tests compare prompts with LanguageText(), so the language has to be loaded before
        // the first of them. A failure in this slot makes Qt Test skip all the other tests, which
        // is why the search for pdfinfo is here too.
        QVERIFY(LoadLanguage("1"));
        StartPath = workRoot.path();
        QVERIFY(!QStandardPaths::findExecutable("pdfinfo").isEmpty());
    }

    // Qt Test runs a slot ending in _data first and then calls the slot of the same name once for
    // each row.
    void layout_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("area");
        QTest::addColumn<bool>("turn");
        QTest::addColumn<QRect>("target");
        // Expected targets are cut to whole pixels and centred. A 2592 x 1944 picture turned is
        // 1944 x 2592; at a width of 767 it is 1022 high (1022.67 cut), and (1097 - 1022) / 2
        // gives the top edge 37.
        const QRect a4(0, 0, 767, 1097); // A4 portrait at 96 dpi, within the margins
        QTest::newRow("camera picture turns and fills the width")
            << QSize(2592, 1944) << a4 << true << QRect(0, 37, 767, 1022);
        // A picture 600 wide fits in 767 and stays upright although it is wider than high. Its
        // height becomes 767 * 400 / 600 = 511, and the top edge (1097 - 511) / 2 = 293.
        QTest::newRow("small wide picture is scaled up, centred vertically")
            << QSize(600, 400) << a4 << false << QRect(0, 293, 767, 511);
        QTest::newRow("square never turns")
            << QSize(3000, 3000) << a4 << false << QRect(0, 165, 767, 767);
        // The area does not start at 0, so this row shows that its corner is added. Here the
        // height limits: 767 * 1944 / 2592 = 575 wide, and the left edge is 10 + (1097 - 575) / 2
        // = 271.
        QTest::newRow("wide picture on a landscape page turns too")
            << QSize(2592, 1944) << QRect(10, 20, 1097, 767) << true << QRect(271, 20, 575, 767);
        // The height limits here too: 1097 / 3 gives 365 wide, and (767 - 365) / 2 gives the left
        // edge 201.
        QTest::newRow("tall picture")
            << QSize(1000, 3000) << a4 << false << QRect(201, 0, 365, 1097);
        // A size of 0 x 0 has no proportions to scale by. The expected result is a null rectangle
        // and no turn.
        QTest::newRow("empty picture") << QSize(0, 0) << a4 << false << QRect();
    }
    void layout()
    {
        QFETCH(QSize, picture);
        QFETCH(QRect, area);
        QFETCH(bool, turn);
        QFETCH(QRect, target);
        const PicturePlacement placement = PlacePictureOnPage(picture, area);
        QCOMPARE(placement.Turn, turn);
        QCOMPARE(placement.Target, target);
    }

    void noPictureOrSelection()
    {
        // Declared before the window, here and in the tests below, so that the window is built and
        // destroyed while the handler is in place.
        ScriptedPrompts prompts;
        Folivant w;
        w.PrintAction->trigger();
        QCOMPARE(prompts.count(Prompts::Kind::Dialog), 0); // the check comes before the dialog
        QVERIFY(prompts.hasText(LanguageText("STRING_QINGXUANZE_YAODAYIN_DETUPIAN_WENJIAN")));
        prompts.clear();
        w.PrintPreviewAction->trigger();
        QVERIFY(prompts.hasText(LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN")));
        for (QAction* a :
            { w.SaveAction, w.SaveAsAction, w.RotateLeftAction, w.RotateRightAction }) {
            // Cleared for each action, so the count of 1 shows that every action asks exactly once
            // and not that one of them asked for all.
            prompts.clear();
            a->trigger();
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().title, LanguageText("STRING_TISHI"));
            QCOMPARE(prompts.asked.first().text,
                LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN"));
        }
        // Save and save-as also need a list that holds pictures, even with a picture shown.
        Folivant shown;
        QTemporaryDir elsewhere;
        savePicture(elsewhere.filePath("shown.png"), QSize(20, 20), Qt::red);
        // Shows a picture from a folder that was never listed, which gives a shown picture while
        // the list stays empty.
        shown.CentralView->SetCurItemData2(elsewhere.filePath("shown.png"));
        for (QAction* a : { shown.SaveAction, shown.SaveAsAction }) {
            prompts.clear();
            a->trigger();
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked.first().text,
                LanguageText("STRING_DANGQIAN_MEIYOU_KECAOZUO_WENJIAN"));
        }
    }

    void printsToAPdfFile()
    {
        QTemporaryDir folder;
        savePicture(folder.filePath("1-wide.jpg"), QSize(1000, 600), Qt::red);
        savePicture(folder.filePath("2-small.png"), QSize(600, 400), Qt::green);
        savePicture(folder.filePath("3-square.png"), QSize(300, 300), Qt::blue);
        savePicture(folder.filePath("4-not-selected.png"), QSize(50, 50), Qt::black);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "1-wide.jpg", "2-small.png", "3-square.png" });
        const QString pdf = folder.filePath("out.pdf");
        // An output file name makes QPrinter write a PDF itself, so no queue is needed.
        w.GetPrinter()->setOutputFileName(pdf);
        // The dialog's answer only stores what it sees and the checks come after it, because
        // QVERIFY and QCOMPARE contain a plain return, which does not compile in a lambda that
        // returns an int.
        QPrinter* offered = nullptr;
        prompts.answerDialog([&](QDialog* d) {
            offered = static_cast<QPrintDialog*>(d)->printer();
            // The user turns the page; the next print offers it again.
            offered->setPageOrientation(QPageLayout::Portrait);
            return int(QDialog::Accepted);
        });
        w.PrintAction->trigger();
        // The dialog works on the window's own printer and not on a copy. That is how choices made
        // in it are still there for the next print.
        QCOMPARE(offered, w.GetPrinter());
        QCOMPARE(pdfPages(pdf), 3);
        const QList<PdfImage> images = pdfImages(pdf);
        QCOMPARE(images.size(), 3);
        // Every picture at its own pixel size, the wide one turned: never scaled to the screen.
        const QMap<QString, QSize> expected { { "1-wide.jpg", QSize(600, 1000) },
            { "2-small.png", QSize(600, 400) }, { "3-square.png", QSize(300, 300) } };
        // The expected order is asked from the list itself, so the test does not depend on how the
        // list sorts its entries.
        QStringList order; // the pages follow the list's order
        w.FileListPanel->FirstList->GetSelectedFiles(order);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(images.at(i).page, i + 1);
            QCOMPARE(images.at(i).size, expected.value(QFileInfo(order.at(i)).fileName()));
        }
        QVERIFY(!w.WaitDialog->isVisible());
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
        // No temporary file is left beside it.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
            QStringList(
                { "1-wide.jpg", "2-small.png", "3-square.png", "4-not-selected.png", "out.pdf" }));

        // The choices carry over.
        w.GetPrinter()->setPageOrientation(QPageLayout::Landscape);
        // Starts as the opposite of what is expected, so the comparison also fails if the dialog
        // never came up.
        QPageLayout::Orientation offeredOrientation = QPageLayout::Portrait;
        prompts.answerDialog([&](QDialog* d) {
            offeredOrientation
                = static_cast<QPrintDialog*>(d)->printer()->pageLayout().orientation();
            // Rejecting the dialog ends the second print there; only what the dialog was offered
            // matters.
            return int(QDialog::Rejected);
        });
        w.PrintAction->trigger();
        QCOMPARE(offeredOrientation, QPageLayout::Landscape);
    }

    void badFilesGiveEmptyPages()
    {
        QTemporaryDir folder;
        savePicture(folder.filePath("1-good.png"), QSize(200, 100), Qt::red);
        QVERIFY(WriteFile(folder.filePath("2-broken.jpg"), "not a picture at all"));
        QVERIFY(WriteFile(folder.filePath("3-empty.jpg"), QByteArray()));
        // Only the header claims 30000 x 30000. Decoded at 4 bytes a pixel that would be 3.6 GB,
        // so the page has to stay empty without the memory being asked for.
        QVERIFY(WriteFile(
            folder.filePath("4-huge.png"), EditorFixtures::pngHeaderClaiming(30000, 30000)));
        savePicture(folder.filePath("5-vanished.png"), QSize(20, 20), Qt::red);
        savePicture(folder.filePath("6-good.png"), QSize(100, 200), Qt::red);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(),
            { "1-good.png", "2-broken.jpg", "3-empty.jpg", "4-huge.png", "5-vanished.png",
                "6-good.png" });
        // Removed after the selection, so the list still holds the entry when the job reaches it.
        QVERIFY(QFile::remove(folder.filePath("5-vanished.png")));
        const QString pdf = folder.filePath("out.pdf");
        w.GetPrinter()->setOutputFileName(pdf);
        prompts.answerDialog(QDialog::Accepted);
        w.printSlot();
        // Every selected entry keeps its page, so the second good picture is on page 6 and not
        // moved up to page 2.
        QCOMPARE(pdfPages(pdf), 6);
        const QList<PdfImage> images = pdfImages(pdf);
        QCOMPARE(images.size(), 2);
        QCOMPARE(images.at(0).page, 1);
        QCOMPARE(images.at(1).page, 6);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
    }

    void unwritablePathSaysSo()
    {
        QTemporaryDir folder;
        savePicture(folder.filePath("a.png"), QSize(20, 20), Qt::red);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "a.png" });
        // The folder in the path does not exist, so the file cannot be created. The job must say
        // so once and must not create the folder.
        w.GetPrinter()->setOutputFileName(folder.filePath("missing-folder/out.pdf"));
        prompts.answerDialog(QDialog::Accepted);
        w.printSlot();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_DAYIN_SHIBAI"));
        QVERIFY(!QFileInfo::exists(folder.filePath("missing-folder")));
        QVERIFY(!w.WaitDialog->isVisible());
    }

    void cancelledJobLeavesNoFile()
    {
        QTemporaryDir folder;
        for (const char* name : { "1.png", "2.png", "3.png" })
            savePicture(folder.filePath(name), QSize(300, 200), Qt::red);
        const QString pdf = folder.filePath("out.pdf");
        // An older file under the output name shows that a cancelled job neither truncates nor
        // replaces what was there.
        QVERIFY(WriteFile(pdf, "an older file"));
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "1.png", "2.png", "3.png" });
        w.GetPrinter()->setOutputFileName(pdf);
        // Filled by the timer while the job runs: the bar's value, then its maximum. If the job
        // never let events through, the timer would not fire in time and the list would stay
        // empty.
        QList<int> counts;
        const QStringList before { "1.png", "2.png", "3.png", "out.pdf" };
        QStringList during;
        prompts.answerDialog([&](QDialog*) {
            // The user presses Cancel while the first page is drawn.
            QTimer::singleShot(0, &w, [&] {
                // The folder is listed before Cancel is clicked, as the unfinished file is there
                // only while the job runs. Hidden files are included so that a temporary name
                // starting with a dot is seen as well.
                during = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
                counts << w.WaitDialog->CountBar->value() << w.WaitDialog->CountBar->maximum();
                QVERIFY(w.WaitDialog->isVisible());
                w.WaitDialog->CancelButton->click();
            });
            return int(QDialog::Accepted);
        });
        w.printSlot();
        // The job writes under another name, yet the printer must afterwards still carry the name
        // the user chose, or the next print would go to the wrong file.
        QCOMPARE(w.GetPrinter()->outputFileName(), pdf);
        // Cancel came at the first of three pages: the value is 1 and the maximum 3.
        QCOMPARE(counts, (QList<int> { 1, 3 }));
        QCOMPARE(ReadFile(pdf), QByteArray("an older file"));
        // The job was written beside it under the one name a clean-up removes, and is gone.
        for (const QString& name : before)
            QVERIFY(during.removeOne(name));
        // With the four known names taken out, exactly one file is left, the one the job was
        // writing.
        QCOMPARE(during.size(), 1);
        QVERIFY2(IsTemporaryName(QFile::encodeName(during.first())), qPrintable(during.first()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), before);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
        QVERIFY(!w.WaitDialog->isVisible());
        // isVisibleTo() asks whether the button would show if the window did. isVisible() would be
        // false in any case, because the window is hidden by now.
        QVERIFY(!w.WaitDialog->CancelButton->isVisibleTo(w.WaitDialog));
    }

    void captureReportsWaitForTheJob()
    {
        QTemporaryDir folder;
        for (const char* name : { "1.png", "2.png" })
            savePicture(folder.filePath(name), QSize(300, 200), Qt::red);
        // The captured picture lies in a folder of its own, so a new entry can only come from the
        // report and not from listing the printed folder again.
        QTemporaryDir captureFolder;
        const QString captured = captureFolder.filePath("3.png");
        savePicture(captured, QSize(30, 20), Qt::green);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "1.png", "2.png" });
        const int before = w.FileListPanel->FirstList->Count();
        w.GetPrinter()->setOutputFileName(folder.filePath("out.pdf"));
        // The value -1 can never equal a count, so the test also fails if the report was not
        // delivered during the job.
        int duringJob = -1;
        prompts.answerDialog([&](QDialog*) {
            QTimer::singleShot(0, &w, [&] {
                WindowBus::Message report;
                report.dwData = 77;
                // The report carries the path as raw UTF-16, two bytes for each unit and no
                // terminator. fromRawData is not used: this QByteArray constructor copies the
                // bytes.
                report.bytes = QByteArray(
                    reinterpret_cast<const char*>(captured.utf16()), captured.size() * 2);
                w.winEvent(report);
                // Gives anything the report may have queued the chance to run, so that the count
                // taken next would show an entry added too early.
                QCoreApplication::processEvents();
                duringJob = w.FileListPanel->FirstList->Count();
            });
            return int(QDialog::Accepted);
        });
        w.printSlot();
        QCOMPARE(duringJob, before);
        // The report is held back and not lost: the entry appears after the job, once the event
        // loop turns. QTRY_COMPARE lets events run while it waits for that.
        QTRY_COMPARE(w.FileListPanel->FirstList->Count(), before + 1);
        QCOMPARE(pdfPages(folder.filePath("out.pdf")), 2);
    }

    void printsThroughCups()
    {
        // A missing queue or missing tools skip the test instead of failing it, since they belong
        // to the machine and not to the program.
        if (const QString why = CupsPdf::Unavailable(); !why.isEmpty())
            QSKIP(qPrintable(why));
        if (!PdfProbe::Available())
            QSKIP("poppler-utils are not installed");
        // The process number and the time make the document name unique, so the output can be told
        // from that of other runs or users of the same queue.
        const QString token = QString("zelvoprinttest%1x%2")
                                  .arg(QCoreApplication::applicationPid())
                                  .arg(QDateTime::currentMSecsSinceEpoch());

        QTemporaryDir folder;
        savePicture(folder.filePath("1.jpg"), QSize(800, 600), Qt::red);
        savePicture(folder.filePath("2.png"), QSize(400, 600), Qt::blue);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), { "1.jpg", "2.png" });
        w.GetPrinter()->setPrinterName(CupsPdf::kQueue);
        // Naming a printer must bring the printer out of PDF output, or the job would go to a file
        // and never reach the queue.
        QCOMPARE(w.GetPrinter()->outputFormat(), QPrinter::NativeFormat);
        w.GetPrinter()->setDocName(token);
        const QSizeF paper = w.GetPrinter()->pageLayout().pageSize().size(QPageSize::Point);
        // The jobs are noted before printing, so that the wait below can tell the new job from
        // older ones.
        const QMap<int, QString> jobsBefore = CupsPdf::Jobs();
        prompts.answerDialog(QDialog::Accepted);
        w.printSlot();
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);

        // cups-pdf writes into the folder its configuration names for the job's user.
        QString why;
        const QString written = CupsPdf::WaitForOutput(jobsBefore, token, 60000, &why);
        QVERIFY2(!written.isEmpty(), qPrintable(why));
        // Set up as soon as the file is known, so that it is removed however the test ends, also
        // when one of the checks below returns early.
        const auto removeOutput = qScopeGuard([&] { QFile::remove(written); });
        const QList<QSizeF> sizes = PdfProbe::PageSizes(written);
        QCOMPARE(sizes.size(), 2);
        for (const QSizeF& size : sizes) {
            // Sizes are in points and may differ by less than one from rounding. A page counts as
            // right in either orientation, as the queue may deliver it turned.
            const bool asSet = qAbs(size.width() - paper.width()) < 1
                && qAbs(size.height() - paper.height()) < 1;
            const bool turned = qAbs(size.width() - paper.height()) < 1
                && qAbs(size.height() - paper.width()) < 1;
            QVERIFY2(asSet || turned,
                qPrintable(QStringLiteral("%1 x %2 on paper of %3 x %4")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(paper.width())
                               .arg(paper.height())));
        }
        // Each picture is on a page of its own, large, and only there (in the list's order).
        QString shownColours;
        for (int page = 1; page <= 2; ++page) {
            const QImage shown = PdfProbe::RenderColourPage(written, page, 20);
            const double red = PdfProbe::ColourShare(shown, Qt::red);
            const double blue = PdfProbe::ColourShare(shown, Qt::blue);
            // A page passes if one colour covers more than a fifth of it and the other less than a
            // hundredth, which leaves room for margins and blurred edges but not for two pictures
            // on one page.
            QVERIFY2((red > 0.2 && blue < 0.01) || (blue > 0.2 && red < 0.01),
                qPrintable(
                    QStringLiteral("page %1: %2 red, %3 blue").arg(page).arg(red).arg(blue)));
            shownColours += red > blue ? 'r' : 'b';
        }
        // Either order is accepted, but each colour must appear once: "rr" would mean that one
        // picture was printed twice and the other not at all.
        QVERIFY2(shownColours == "rb" || shownColours == "br", qPrintable(shownColours));
    }

    void turnsTheShownFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("page.png");
        // The left half is red and the right half blue, so the direction of a turn can be told
        // from the pixels and not just from the size.
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::blue);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                image.setPixel(x, y, qRgb(255, 0, 0));
        QVERIFY(image.save(path));
        ScriptedPrompts prompts;
        Folivant w;
        w.CentralView->SetCurItemData2(path);
        w.RotateRightAction->trigger();
        QImage turned(path);
        QCOMPARE(turned.size(), QSize(20, 40));
        // Turned clockwise, the left half comes to the top: pixel (10, 5) was (5, 9) before, which
        // is red. A turn the other way would put blue there.
        QCOMPARE(turned.pixel(10, 5), qRgb(255, 0, 0));
        QCOMPARE(QImageReader(path).format(), QByteArray("png"));
        // The view shows the turned pixels once, not turned again on top.
        QCOMPARE(ViewRotationAngle, 0);
        // The file is now higher than wide. If the view added its own turn to the new pixels, it
        // would be wider than high again.
        QVERIFY(w.CentralView->Editor()->Picture().height()
            > w.CentralView->Editor()->Picture().width());
        w.RotateLeftAction->trigger();
        // PNG loses nothing, so a turn back must restore every pixel. The format is converted
        // first because QImage's comparison also fails on differing formats.
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), image);
        QVERIFY(prompts.asked.isEmpty());
    }

    void turnOffersToSaveTheEditsFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("expectedGrey"); // the grey level of the red half afterwards, -1: red
        // Qt's qGray weighs red by 11/32, so pure red becomes 255 * 11 / 32 = 87. The file must
        // hold this level if the edit was saved before the turn.
        QTest::newRow("saved, then turned") << int(QMessageBox::Yes) << qGray(qRgb(255, 0, 0));
        // With the edit dropped, the file is turned from what was on disk, so the half stays red.
        // No grey level is negative, which makes -1 free as a mark.
        QTest::newRow("dropped, then turned") << int(QMessageBox::No) << -1;
    }
    void turnOffersToSaveTheEditsFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, expectedGrey);
        QTemporaryDir folder;
        const QString path = folder.filePath("page.png");
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path));
        ScriptedPrompts prompts;
        Folivant w;
        w.CentralView->SetCurItemData2(path);
        // Leaves an unsaved edit on the picture, which is what makes the turn ask.
        w.GrayAction->trigger();
        prompts.answer(QMessageBox::StandardButton(answer));
        w.RotateRightAction->trigger();
        QVERIFY(prompts.hasText(LanguageText("STRING_SHIFOU_BAOCUN_DANGQIAN_YIBIANJI_TUPIAN")));
        // Whichever answer was given, the edit is over: it is either in the file or dropped, and
        // must not be applied to the turned picture once more.
        QVERIFY(!w.GrayAction->isChecked());
        const QImage turned(path);
        QCOMPARE(turned.size(), QSize(20, 40));
        if (expectedGrey < 0)
            QCOMPARE(turned.pixel(5, 5), qRgb(255, 0, 0));
        else
            QCOMPARE(qRed(turned.pixel(5, 5)), expectedGrey);
    }

    void turnFailuresKeepTheFile()
    {
        QTemporaryDir folder;
        // Qt reads GIF but has no writer for it.
        const QString gif = folder.filePath("anim.gif");
        const QByteArray gifBytes = QByteArray::fromBase64(
            "R0lGODlhAgABAIAAAP8AAAAA/yH5BAAAAAAALAAAAAACAAEAAAICBAoAOw==");
        QVERIFY(WriteFile(gif, gifBytes));
        const QString broken = folder.filePath("broken.jpg");
        QVERIFY(WriteFile(broken, "not a picture"));
        ScriptedPrompts prompts;
        Folivant w;

        w.CentralView->SetCurItemData2(gif);
        w.RotateLeftAction->trigger();
        // Compared byte for byte: a failed turn must not leave a rewritten or shortened file, even
        // one that still shows the same picture.
        QCOMPARE(ReadFile(gif), gifBytes);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_WENJIAN_BAOCUN_SHIBAI"));

        // Edits that cannot be saved: nothing is turned, and the edits stay.
        prompts.clear();
        w.GrayAction->trigger();
        // The user agrees to save, but the save fails as the turn did. Turning on from here would
        // lose the edit, so the command has to stop.
        prompts.answer(QMessageBox::Yes);
        w.RotateRightAction->trigger();
        QCOMPARE(ReadFile(gif), gifBytes);
        QVERIFY(w.CentralView->Editor()->IsGrayOn());
        QCOMPARE(ViewRotationAngle, 0);

        // A file that cannot be read is left alone, without a message (the editor says it cannot
        // be read), and the view is not left turned.
        w.CentralView->Editor()->DoGray(false);
        w.CentralView->SetCurItemData2(broken);
        // Cleared after the file is shown, because showing it may bring up a message of its own.
        // From here on only the turn's messages count.
        prompts.clear();
        w.RotateRightAction->trigger();
        QCOMPARE(ReadFile(broken), QByteArray("not a picture"));
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 0);
        // The view's own rotation is checked as well as the file: a turn that did not happen on
        // disk must not be seen on screen.
        QCOMPARE(w.CentralView->PictureItem()->rotation(), 0.0);
    }

    // A picture file cut short (a copy or a capture still writing it) shows its upper part. Neither
    // a turn nor a save writes that part over the file unasked, whatever the format: the question
    // offers to replace it, to write under another name, or to stop.
    void pictureCutShortIsNeverWrittenOverUnasked_data()
    {
        // The loops give 2 formats * 2 commands * 3 answers = 12 rows, each named after its three
        // parts. The answer is also the value the dialog returns.
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("answer"); // 1 replace, 2 another name, 0 stop
        for (const char* format : { "jpg", "bmp" })
            for (const char* command : { "turn", "save" })
                for (const int answer : { 0, 1, 2 })
                    QTest::addRow("%s, %s, %s", format, command,
                        answer == 0       ? "stop"
                            : answer == 1 ? "replace"
                                          : "another name")
                        << format << command << answer;
    }
    void pictureCutShortIsNeverWrittenOverUnasked()
    {
        QFETCH(QString, format);
        QFETCH(QString, command);
        QFETCH(int, answer);
        QTemporaryDir folder;
        const QString path = folder.filePath("camera." + format);
        const QByteArray cut = EditorFixtures::linedPageFile(qPrintable(format), 0.6);
        QVERIFY(!cut.isEmpty() && WriteFile(path, cut));

        ScriptedPrompts prompts;
        Folivant w;
        // Listing the folder shows its picture.
        select(w, folder.path(), { "camera." + format });
        QCOMPARE(w.CentralView->GetCurItemPath(), path);
        QVERIFY(!w.CentralView->Editor()->Picture().isNull());
        // Showing the picture has already warned that it is incomplete. The same count at the end
        // of the test shows that the command itself adds no further warning.
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_TUPIAN_DUQU_BUWANZHENG"));

        QString asked;
        prompts.answer(QMessageBox::Yes); // the save's first question: this picture's own file
        // Dialog answers are used in the order given: the question about replacing comes first,
        // and the name dialog follows only for "another name".
        prompts.answerDialog([&](QDialog* dialog) {
            auto* ask = qobject_cast<AskInfoDlg2*>(dialog);
            // If some other dialog comes up, this text ends up in the comparison below, so the
            // failure tells what went wrong instead of crashing on a null pointer.
            asked = ask ? ask->TextLabel->text() : QStringLiteral("another dialog");
            return answer;
        });
        if (answer == 2)
            prompts.answerDialog([](QDialog* dialog) {
                // The name is typed without an extension. The file is expected with the extension
                // of the original, as "camera whole.jpg" or "camera whole.bmp".
                static_cast<FilePropertyDlg*>(dialog)->NameEdit->setText("camera whole");
                return 1;
            });
        (command == "turn" ? w.RotateRightAction : w.SaveAction)->trigger();

        QCOMPARE(asked, LanguageText("STRING_TUPIAN_BUWANZHENG_SHIFOU_FUGAI"));
        const QString other = folder.filePath("camera whole." + format);
        // The whole page is 1200 x 900. The written picture keeps that full size although part of
        // it could not be read, and a turn swaps the two sides.
        const QSize written = command == "turn" ? QSize(900, 1200) : QSize(1200, 900);
        switch (answer) {
        case 0:
            QCOMPARE(ReadFile(path), cut);
            QVERIFY(!QFileInfo::exists(other));
            break;
        case 1:
            QCOMPARE(QImage(path).size(), written);
            break;
        case 2:
            QCOMPARE(ReadFile(path), cut);
            QCOMPARE(QImage(other).size(), written);
            // The new file joins the list beside the original, which makes two entries.
            QVERIFY(w.FileListPanel->FirstList->Items.size() == 2);
            break;
        }
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
    }

    // A question that could replace a file keeps it when the user only presses Return: Ctrl+S,
    // Return, Return leaves a file that changed on disk, or that was read incomplete, as it is.
    void returnKeepsTheFile_data()
    {
        // The third value is "other", where the name typed is that of a file already there.
        QTest::addColumn<QString>("file"); // changed: replaced on disk while shown; cut: cut short
        QTest::addColumn<QString>("command");
        QTest::newRow("changed on disk, save") << "changed"
                                               << "save";
        QTest::newRow("read incomplete, save") << "cut"
                                               << "save";
        QTest::newRow("read incomplete, turn") << "cut"
                                               << "turn";
        QTest::newRow("another name, of a file that is there") << "other"
                                                               << "save";
    }
    void returnKeepsTheFile()
    {
        QFETCH(QString, file);
        QFETCH(QString, command);
        QTemporaryDir folder;
        const QString path = folder.filePath("page.jpg");
        QVERIFY(WriteFile(path, EditorFixtures::linedPageFile("JPG", file == "cut" ? 0.5 : 1.0)));
        PromptsAnsweredByKeys prompts;
        Folivant w;
        w.resize(1200, 900);
        w.show();
        w.activateWindow();
        // Real keys and shortcuts reach only an active window, so the test waits for it before
        // anything is pressed.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        select(w, folder.path(), { "page.jpg" });
        QCOMPARE(w.CentralView->GetCurItemPath(), path);
        const QString kept = folder.filePath("work.jpg");
        // Written after the folder was listed and present in every row, so each row also shows
        // that a file not concerned stays as it is.
        QVERIFY(WriteFile(kept, "a picture the user keeps"));
        // The file changes after it was shown, so the window holds a picture that no longer
        // matches the disk.
        if (file == "changed")
            QVERIFY(WriteFile(path, "written by another program"));
        if (file == "other") {
            // No to the own file, the name of another file typed in the name dialog.
            prompts.answers << [](QDialog* box) {
                static_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
            } << [](QDialog* dialog) {
                QLineEdit* name = static_cast<FilePropertyDlg*>(dialog)->NameEdit;
                name->selectAll();
                QTest::keyClicks(name, "work");
                PromptsAnsweredByKeys::pressReturn(dialog);
            };
        }
        // Read after the change above, so in the "changed" row these are the other program's
        // bytes, and a save that put the shown picture back would be noticed.
        const QByteArray before = ReadFile(path);
        prompts.asked.clear();
        // The box that said the picture was read incomplete has closed.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        if (command == "save")
            QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
        else
            w.RotateRightAction->trigger();
        // An unchanged file alone would prove little, since the command might not have run. This
        // shows that a question was really asked.
        QVERIFY(!prompts.asked.isEmpty());
        QCOMPARE(ReadFile(path), before);
        QCOMPARE(ReadFile(kept), QByteArray("a picture the user keeps"));
    }

    void previewShowsTheSelection()
    {
        QTemporaryDir folder;
        savePicture(folder.filePath("1.png"), QSize(300, 200), Qt::red);
        savePicture(folder.filePath("2.png"), QSize(300, 200), Qt::green);
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), {});
        // A shown picture is needed for the preview to open at all; without one it stops with the
        // message about no file to work on.
        w.CentralView->SetCurItemData2(folder.filePath("1.png"));
        // A picture shown but none selected: the dialog opens, and every render says so.
        int pages = -1;
        QString title;
        auto render = [&](QDialog* d) {
            title = d->windowTitle();
            auto* preview = d->findChild<QPrintPreviewWidget*>();
            // Has the widget ask for its pages at once, so the page count can be read in the next
            // line without running the dialog's own loop.
            preview->updatePreview();
            pages = preview->pageCount();
            return 0;
        };
        prompts.answerDialog(render);
        w.PrintPreviewAction->trigger();
        QCOMPARE(title, LanguageText("STRING_DAYING_YULAN"));
        QVERIFY(prompts.hasText(LanguageText("STRING_QINGXUANZE_YAODAYIN_DETUPIAN_WENJIAN")));
        prompts.clear();
        // Listing the folder again brings the selection up to date, and the picture is then shown
        // anew, so this preview starts like the first but with two pictures selected.
        select(w, folder.path(), { "1.png", "2.png" });
        w.CentralView->SetCurItemData2(folder.filePath("1.png"));
        prompts.answerDialog(render);
        w.PrintPreviewAction->trigger();
        QCOMPARE(pages, 2);
        QCOMPARE(prompts.count(Prompts::Kind::Information), 0);
    }

    // The preview draws copies at its own resolution, and its pages go when it closes: six camera
    // pages (48 MB each when decoded) stay far below holding them, and none is kept after.
    void previewHoldsScreenSizedPagesOnly()
    {
        QTemporaryDir folder;
        // 4000 * 3000 pixels at 4 bytes are the 48 MB, so six of them held decoded would take 288
        // MB.
        QImage page(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&page);
        QLinearGradient gradient(0, 0, 4000, 3000);
        gradient.setColorAt(0, QColor(240, 235, 220));
        gradient.setColorAt(1, QColor(120, 130, 160));
        painter.fillRect(page.rect(), gradient);
        // The painter has to let go of the image before it is saved, so that everything drawn is
        // in it.
        painter.end();
        QVERIFY(page.save(folder.filePath("p0.jpg"), "JPG", 90));
        QStringList names { "p0.jpg" };
        for (int i = 1; i < 6; ++i) {
            // Copies under their own names, so that no page can share a decoded picture with
            // another through its path.
            names << QStringLiteral("p%1.jpg").arg(i);
            QVERIFY(QFile::copy(folder.filePath("p0.jpg"), folder.filePath(names.last())));
        }
        ScriptedPrompts prompts;
        Folivant w;
        long peak = -1;
        int pages = 0;
        qint64 pageBytes = 0;
        auto preview = [&](const QStringList& selected) {
            select(w, folder.path(), selected);
            w.CentralView->SetCurItemData2(folder.filePath("p0.jpg"));
            QCoreApplication::processEvents();
            prompts.answerDialog([&](QDialog* d) {
                auto* preview = d->findChild<QPrintPreviewWidget*>();
                preview->updatePreview();
                pages = preview->pageCount();
                // Read while the dialog is open and its pages exist. After closing, only the
                // resident size tells what is kept.
                peak = ProcessMemory::PeakKb();
                const QPrinter* printer = static_cast<QPrintPreviewDialog*>(d)->printer();
                // The size of one page comes from the preview's own printer, so the limits below
                // follow its paper and resolution instead of a fixed number.
                const QRect full = printer->pageLayout().fullRectPixels(printer->resolution());
                pageBytes = qint64(full.width()) * full.height() * 4;
                return 0;
            });
            w.PrintPreviewAction->trigger();
            QCoreApplication::processEvents();
        };
        // A first preview of one page: what the preview's own windows leave behind is not pages.
        preview({ "p0.jpg" });
        QCOMPARE(pages, 1);
        // Taken after the first preview has closed, so its lasting cost is part of the starting
        // point and only the six pages are measured.
        const long before = ProcessMemory::ResidentKb();
        const qint64 allocatedBefore = ProcessMemory::AllocatedBytes();
        // The peak covers the whole process so far, including the picture drawn above. Without the
        // reset it could hide or fake the growth of the second preview.
        QVERIFY(ProcessMemory::ResetPeak());
        preview(names);
        QCOMPARE(pages, 6);
        // Less than one page, where the six pages would stay with a printer that outlives them.
        const qint64 kept = ProcessMemory::AllocatedBytes() - allocatedBefore;
        // This counts allocated bytes and not resident memory, so freed memory that the allocator
        // keeps for itself does not count as kept. It is checked in both kinds of build, while the
        // two limits below are left out with ZELVO_TEST_ASAN.
        QVERIFY2(kept < pageBytes,
            qPrintable(QStringLiteral("%1 MB kept after closing, a page is %2 MB")
                           .arg(kept / 1048576.0, 0, 'f', 1)
                           .arg(pageBytes / 1048576.0, 0, 'f', 1)));
#ifndef ZELVO_TEST_ASAN
        // Three times the goal of three times the pages shown; holding the pictures is far more.
        QVERIFY2((peak - before) * 1024 < 9 * 6 * pageBytes,
            qPrintable(QStringLiteral("grew by %1 MB").arg((peak - before) / 1024)));
        // Three times the 20 MB the goal allows to stay after closing.
        const long after = ProcessMemory::ResidentKb();
        QVERIFY2(after - before < 60 * 1024,
            qPrintable(QStringLiteral("kept %1 MB").arg((after - before) / 1024)));
#else
        Q_UNUSED(before)
        Q_UNUSED(peak)
#endif
    }

    // The pages are made with the wait window's count and Cancel; a cancel stops making them
    // and closes the preview.
    void previewPagesCanBeCancelled()
    {
        QTemporaryDir folder;
        QStringList names;
        for (int i = 0; i < 4; ++i) {
            names << QStringLiteral("%1.png").arg(i);
            savePicture(folder.filePath(names.last()), QSize(300, 200), Qt::red);
        }
        ScriptedPrompts prompts;
        Folivant w;
        select(w, folder.path(), names);
        w.CentralView->SetCurItemData2(folder.filePath(names.first()));
        // Set to values that fail the checks at the end, so the test cannot pass if the dialog's
        // answer never ran.
        int pages = -1;
        bool counted = false;
        bool closed = false;
        prompts.answerDialog([&](QDialog* d) {
            // The handler does not show the dialog, so it is shown here. Otherwise isVisible()
            // would be false from the start, and the check for closing would pass without anything
            // having closed.
            d->show();
            // Pressed while the first page is made.
            QTimer::singleShot(0, w.WaitDialog, [&] {
                counted = w.WaitDialog->isVisible() && w.WaitDialog->CountBar->isVisible();
                w.WaitDialog->CancelButton->click();
            });
            auto* preview = d->findChild<QPrintPreviewWidget*>();
            preview->updatePreview();
            // One page of four was made: the page in hand is finished, and the three after it are
            // not started.
            pages = preview->pageCount();
            // The preview may close later than the cancel, from the event loop, so the loop lets
            // events run for up to 100 * 50 ms = 5 s and stops as soon as the dialog is gone.
            for (int i = 0; i < 100 && d->isVisible(); ++i)
                QTest::qWait(50);
            closed = !d->isVisible() && d->result() == QDialog::Rejected;
            return 0;
        });
        w.PrintPreviewAction->trigger();
        QVERIFY(counted);
        QCOMPARE(pages, 1);
        QVERIFY(closed);
        QVERIFY(!w.WaitDialog->isVisible());
    }
};

// Defines main() with the application object that widgets need and runs the slots in the order
// declared. The moc output is included after it because a class with Q_OBJECT in a source file
// needs its generated code in the same file.
QTEST_MAIN(TestFolivantPrint)
#include "tst_folivantprint.moc"
