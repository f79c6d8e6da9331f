// The PDF window and its page list: layout, drops and reordering, and a run of the worker under
// the wait window with its outcome, cancel and close.
#include "BmpPushButton.h"
#include "DrawnTexts.h"
#include "InfoDlg.h"
#include "Language.h"
#include "MakePDFView.h"
#include "MakePDFWidget.h"
#include "PdfTestUtil.h"
#include "ScriptedPrompts.h"
#include "TSQThread.h"
#include "TestUtil.h"

#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QSemaphore>
#include <QUrl>
#include <QtTest>

namespace {

// A point 60 down a row of 120, so row 2 gives (60, 300). Its x of 60 lies over the picture and
// left of the row's small buttons, which start at 90 in the list's width of 149. An index past the
// last entry gives a point on free space.
QPoint rowCentre(int index) { return QPoint(60, index * PdfRowHeight + 60); }

// Drag events straight to the widget's handler: the application delivers them only during a
// drag of its own.
void deliver(QWidget* list, QEvent* event) { static_cast<QObject*>(list)->event(event); }

// Plays one whole drag over the list, a move and then the drop at the same point. It takes
// ownership of the data and deletes it at the end, so callers pass a fresh heap object and don't
// touch it afterwards.
void drop(QWidget* list, const QPoint& at, QMimeData* data)
{
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    deliver(list, &move);
    QDropEvent dropped(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, {});
    deliver(list, &dropped);
    delete data;
}

// Strings starting with "http" stay web URLs and everything else becomes a local file URL, so one
// call can mix both kinds. The caller owns the result until it hands it to drop().
QMimeData* files(const QStringList& paths, bool withText = false)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.append(path.startsWith("http") ? QUrl(path) : QUrl::fromLocalFile(path));
    data->setUrls(urls);
    if (withText)
        data->setText(paths.join('\n'));
    return data;
}

// An entry dragged within the list: pressed, then dropped on the target row.
void moveEntry(MakePDFWidget* list, int from, int to)
{
    // The data below holds a path and a mark but no row number, so the press has to come first to
    // make this row the pressed one. Releasing at the same point keeps a real drag from starting.
    QTest::mousePress(list, Qt::LeftButton, {}, rowCentre(from));
    QTest::mouseRelease(list, Qt::LeftButton, {}, rowCentre(from));
    auto* data = new QMimeData;
    data->setText(list->Items().at(from)->Path);
    // The mark is this list's own; a drop with the same text but no mark, or with another list's
    // mark, moves nothing, as onlyLocalFilesAreAdded() checks.
    data->setData(MakePDFWidget::DragMarkFormat(), list->DragMark());
    drop(list, rowCentre(to), data);
}

QStringList names(const MakePDFWidget* list)
{
    QStringList out;
    for (const PdfPageItem* item : list->Items())
        out << item->Name;
    return out;
}

} // namespace

// All tests share the temporary directory, the six pictures and the language loaded at the start.
// A test that switches the language or adds files there leaves them for the tests after it, so the
// language has to be put back and new files need names of their own.
class TestMakePdfView : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList pictures; // p0.png .. p5.png

    // A window with the named pictures in its list, shown so it is laid out.
    MakePDFView* window(const QStringList& entries)
    {
        // The caller owns the window. Most tests hold it in a unique_ptr; the one that closes it
        // during a run deletes it by hand.
        auto* view = new MakePDFView;
        view->show();
        // QVERIFY leaves its function with a plain return, which would not compile in one that
        // returns a pointer. Inside the lambda it records the failure and the window is still
        // returned.
        [&] { QVERIFY(QTest::qWaitForWindowExposed(view)); }();
        for (const QString& e : entries)
            view->PageList->AddItem(dir.filePath(e));
        return view;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        for (int i = 0; i < 6; ++i) {
            // Each picture is one pixel wider than the one before, 200 to 205, so a page size in
            // the finished PDF tells which picture it came from.
            QImage image(200 + i, 150, QImage::Format_RGB32);
            image.fill(QColor::fromHsv(i * 50, 200, 200));
            image.setDotsPerMeterX(2835); // 72 dpi: a pixel a point
            image.setDotsPerMeterY(2835);
            pictures << dir.filePath(QString("p%1.png").arg(i));
            QVERIFY(image.save(pictures.last()));
        }
    }
    // The hook is static and outlives a test, while the hooks set below capture that test's locals
    // by reference. QtTest calls this after each test, failed ones too, so no later run calls into
    // a dead stack frame.
    void cleanup() { PdfJob::SetStepHook(nullptr); }

    // Checks the layout at two widths and two rows. The picture is 50 narrower than the row and
    // starts 20 below its top. The delete button moves 10 to the right for 11 more width, so its
    // gap to the right edge isn't constant, while the rotate buttons stay 18 and 36 to its left.
    void entryRectanglesAtWidth149()
    {
        PdfPageItem item(pictures.at(0), QSize(99, 75));
        LayoutPdfPageItem(item, 0, 149);
        QCOMPARE(item.Row, QRect(0, 0, 149, 120));
        QCOMPARE(item.Picture, QRect(20, 20, 99, 75));
        QCOMPARE(item.DeleteButton, QRect(126, 3, 12, 12));
        QCOMPARE(item.RotateRightButton, QRect(108, 3, 14, 12));
        QCOMPARE(item.RotateLeftButton, QRect(90, 3, 14, 12));
        LayoutPdfPageItem(item, 2, 160);
        QCOMPARE(item.Row, QRect(0, 240, 160, 120));
        QCOMPARE(item.Picture, QRect(20, 260, 110, 75));
        QCOMPARE(item.DeleteButton, QRect(136, 243, 12, 12));
        QCOMPARE(item.RotateRightButton, QRect(118, 243, 14, 12));
        QCOMPARE(item.RotateLeftButton, QRect(100, 243, 14, 12));
        QCOMPARE(item.Name, QStringLiteral("p0.png"));
        // The thumbnail is decoded at its drawn size, not whole.
        QCOMPARE(item.Image.size(), QSize(99, 75));
    }

    void windowLayoutAt160x620()
    {
        std::unique_ptr<MakePDFView> view(window({}));
        QCOMPARE(view->windowTitle(), QStringLiteral("PDF"));
        QCOMPARE(view->size(), QSize(160, 620));
        QCOMPARE(view->minimumSize(), view->maximumSize());
        QCOMPARE(view->PageList->geometry().topLeft(), QPoint(0, 0));
        // The list is 11 narrower than the scroll area's 160. With the horizontal scroll bar off,
        // nothing could bring a wider list's right edge into view.
        QCOMPARE(view->PageList->width(), 149);
        QCOMPARE(view->ScrollArea->geometry(), QRect(0, 0, 160, 533));
        QCOMPARE(view->MakeButton->geometry(), QRect(32, 545, 96, 24));
        QCOMPARE(view->ClearButton->geometry(), QRect(32, 582, 96, 24));
        QCOMPARE(view->MakeButton->text(), LanguageText("STRING_SHENGCHENG_PDF"));
        QCOMPARE(view->ClearButton->text(), LanguageText("STRING_QINGKONG"));
        QCOMPARE(view->ScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QVERIFY(!view->WaitDialog->isVisible());
        // isHidden() is true only for a widget that is itself hidden, whereas !isVisible() would
        // also pass because of a hidden parent.
        for (BmpPushButton* b : { view->PageList->DeleteButton, view->PageList->RotateLeftButton,
                 view->PageList->RotateRightButton })
            QVERIFY(b->isHidden());

        // Texts follow the language; the title does not.
        QVERIFY(LoadLanguage("0"));
        // The window was built with the other language, so its buttons and the wait window are
        // given their texts again by this call.
        view->Retext();
        QCOMPARE(view->MakeButton->text(), LanguageText("STRING_SHENGCHENG_PDF"));
        QCOMPARE(view->WaitDialog->TextLabel->text(),
            LanguageFullText("STRING_ZHENGZAI_SHENGCHEN_PDF_QING_SHAODENG"));
        QCOMPARE(view->WaitDialog->windowTitle(), LanguageFullText("STRING_TISHI"));
        QCOMPARE(view->windowTitle(), QStringLiteral("PDF"));
        // The language is global to the program; the tests that follow compare against texts of
        // "1".
        QVERIFY(LoadLanguage("1"));
    }

    // A name is never cut: it gets the row's width under its picture, loses its end where even
    // that is too narrow, and then shows whole as the entry's tool tip.
    void namesShowWholeOrLoseTheirEnd()
    {
        // One name of medium length, one too long even for the whole row, and one short. Only the
        // second, index 1, may lose its end.
        const QStringList names = { "Seite1_korrigiert.png",
            "Protokoll_der_Elternversammlung_vom_12_Maerz_Seite_00001.png", "a.png" };
        for (const QString& name : names)
            QVERIFY(QFile::copy(pictures.at(0), dir.filePath(name)));
        std::unique_ptr<MakePDFView> view(window(names));
        MakePDFWidget* list = view->PageList;
        const QList<DrawnText> drawn = DrawnTexts(list);
        QCOMPARE(drawn.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            const DrawnText& text = drawn.at(i);
            const QString where = text.text + " at " + QString::number(text.box.left()) + ".."
                + QString::number(text.box.right());
            QVERIFY2(list->Items().at(i)->Row.contains(text.box), qPrintable(where));
            // Tests both ends of the text at its middle height against the clip, widened by one
            // pixel on each side. A name cut off at the left or right by clipping fails here even
            // when its box lies inside the row.
            QVERIFY2(text.clip.adjusted(-1, 0, 1, 0).contains(text.box.left(), text.box.center().y())
                    && text.clip.adjusted(-1, 0, 1, 0).contains(text.box.right(), text.box.center().y()),
                qPrintable(where));
            QVERIFY2(ShowsNameFromItsStart(text.text, names[i]), qPrintable(where));
            const bool elided = text.text != names[i];
            QCOMPARE(elided, i == 1);
            // The tool tip appears only for the shortened name; an entry whose name shows whole
            // has none.
            QCOMPARE(ToolTipAt(list, rowCentre(i)), elided ? names[i] : QString());
        }
    }

    // Each dropped file goes to the entry under the drop, found anew for every file.
    void dropsInsertAtTheEntryUnderThem()
    {
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "p1.png", "p2.png" }));
        MakePDFWidget* list = view->PageList;
        drop(list, rowCentre(2), files({ pictures.at(3), pictures.at(4), pictures.at(5) }));
        // Traced at row 2: p3 goes before p2, then p3 is itself the entry under the drop and p4
        // goes before it, then p5 before p4. Files dropped together thus end up in reverse order.
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p5.png", "p4.png", "p3.png", "p2.png" }));
        QCOMPARE(list->DropIndex(), -1);

        // Below the last entry: the first file is appended, the next ones go before it.
        std::unique_ptr<MakePDFView> other(window({ "p0.png" }));
        // With one entry, row 1 is free space, so p1 is appended there. It then lies under the
        // same point, so p2 goes before it and p3 before p2.
        drop(other->PageList, rowCentre(1), files({ pictures.at(1), pictures.at(2), pictures.at(3) }));
        QCOMPARE(names(other->PageList), (QStringList { "p0.png", "p3.png", "p2.png", "p1.png" }));
    }

    // File managers send their URLs with text besides; web URLs and text alone add nothing.
    void onlyLocalFilesAreAdded()
    {
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "p1.png" }));
        MakePDFWidget* list = view->PageList;
        drop(list, QPoint(60, 400), files({ pictures.at(2) }, true));
        // The same path came as a URL and as text, yet it is added once.
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p2.png" }));
        // The web URL is passed over without spoiling the drop; the local file beside it is still
        // added.
        drop(list, QPoint(60, 450), files({ "http://example.com/a.png", pictures.at(3) }));
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p2.png", "p3.png" }));
        // Makes p1 the pressed entry, so that the text drop after it would have something to move
        // if a pressed row alone were enough.
        QTest::mousePress(list, Qt::LeftButton, {}, rowCentre(1));
        auto* text = new QMimeData;
        text->setText(pictures.at(4));
        drop(list, rowCentre(3), text);
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p2.png", "p3.png" }));
        // A drag carrying another list's mark is no move here either.
        MakePDFWidget stranger;
        auto* foreign = new QMimeData;
        foreign->setText(pictures.at(0));
        foreign->setData(MakePDFWidget::DragMarkFormat(), stranger.DragMark());
        drop(list, rowCentre(3), foreign);
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p2.png", "p3.png" }));
    }

    // "to" is the index the entry has after the move: 0 onto 3 gives 1 2 3 0 4, with p0 at index
    // 3. Row 7 lies below all five entries, where a drop changes nothing.
    void reorderByDragging_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("order");
        QTest::newRow("0 onto 3") << 0 << 3 << "1 2 3 0 4";
        QTest::newRow("3 onto 0") << 3 << 0 << "3 0 1 2 4";
        QTest::newRow("onto itself") << 2 << 2 << "0 1 2 3 4";
        QTest::newRow("onto free space") << 1 << 7 << "0 1 2 3 4";
    }
    void reorderByDragging()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, order);
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "p1.png", "p2.png", "p3.png", "p4.png" }));
        MakePDFWidget* list = view->PageList;
        // Kept only to compare addresses. The move replaces the entry, so this pointer must not be
        // followed afterwards.
        const PdfPageItem* before = list->Items().at(from);
        moveEntry(list, from, to);
        QStringList expected;
        for (const QString& n : order.split(' '))
            expected << QString("p%1.png").arg(n);
        QCOMPARE(names(list), expected);
        if (to >= list->Items().size())
            return;
        // The moved entry is made anew, selected and current, with its delete button.
        const PdfPageItem* moved = list->Items().at(to);
        // Holds for the drop onto itself too: the order stays the same, but the entry is still
        // replaced.
        QVERIFY(moved != before);
        QVERIFY(moved->Selected);
        QCOMPARE(list->PressedIndex(), to);
        for (const PdfPageItem* item : list->Items())
            QCOMPARE(item->Selected, item == moved);
        QVERIFY(list->DeleteButton->isVisible());
        QCOMPARE(list->DeleteButton->geometry(), moved->DeleteButton);
        // The rotate button stays hidden, but it has already been moved to the new row.
        QVERIFY(list->RotateLeftButton->isHidden());
        QCOMPARE(list->RotateLeftButton->geometry(), moved->RotateLeftButton);
    }

    void dragLeaveKeepsTheHighlight()
    {
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "p1.png" }));
        // deliver() doesn't take the data as drop() does, so this test deletes it itself, after
        // both events are done with it.
        auto* data = files({ pictures.at(3) });
        QDragMoveEvent move(rowCentre(1), Qt::CopyAction, data, Qt::LeftButton, {});
        deliver(view->PageList, &move);
        QCOMPARE(view->PageList->DropIndex(), 1);
        QDragLeaveEvent leave;
        deliver(view->PageList, &leave);
        QCOMPARE(view->PageList->DropIndex(), 1);
        delete data;
    }

    // The count is tested before a drop: 100 entries take a whole drop, 101 refuse one.
    void hundredEntryLimit()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<MakePDFView> view(window({}));
        MakePDFWidget* list = view->PageList;
        QStringList many;
        // The six pictures repeat, so the same path may stand in the list many times.
        for (int i = 0; i < 99; ++i)
            many << pictures.at(i % 6);
        drop(list, QPoint(60, 10), files(many));
        QCOMPARE(list->Items().size(), 99);
        drop(list, QPoint(60, 10), files({ pictures.at(0), pictures.at(1) }));
        // At 99 entries the drop is let in and both files are added, which takes the list one past
        // the 100 named in the message. The next drop finds 101 and is refused with a single
        // warning.
        QCOMPARE(list->Items().size(), 101);
        QCOMPARE(prompts.asked.size(), 0);
        drop(list, QPoint(60, 10), files({ pictures.at(2) }));
        QCOMPARE(list->Items().size(), 101);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().kind, Prompts::Kind::Warning);
        QCOMPARE(prompts.asked.first().title, QStringLiteral("警告"));
        QCOMPARE(prompts.asked.first().text, QStringLiteral("文件超出数量！上限为100个"));
    }

    void heightGrowsAheadAndClearResets()
    {
        std::unique_ptr<MakePDFView> view(window({}));
        MakePDFWidget* list = view->PageList;
        QCOMPARE(list->height(), 533);
        for (int i = 0; i < 4; ++i)
            list->AddItem(pictures.at(i));
        QCOMPARE(list->height(), 533); // 480 < 533
        list->AddItem(pictures.at(4));
        // Five rows of 120 make 600, and one more row makes 720. Four rows make 480, below the 533
        // the list starts with, so the height stood still until now.
        QCOMPARE(list->height(), 720); // 600 >= 533: a row ahead
        // Deleting the current entry never shrinks the list.
        QTest::mousePress(list, Qt::LeftButton, {}, rowCentre(4));
        QVERIFY(list->DeleteButton->isVisible());
        QTest::mouseClick(list->DeleteButton, Qt::LeftButton);
        QCOMPARE(names(list), (QStringList { "p0.png", "p1.png", "p2.png", "p3.png" }));
        QCOMPARE(list->height(), 720);
        QVERIFY(list->DeleteButton->isHidden());
        view->ClearPdfSlot();
        QVERIFY(list->Items().isEmpty());
        // Clearing doesn't return to the 533 of a new list but to the visible height plus 100.
        QCOMPARE(list->height(), view->ScrollArea->viewport()->height() + 100);
    }

    void emptyListGivesTheHint()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<MakePDFView> view(window({}));
        view->MakeButton->click();
        // The empty list is noticed before a file name is asked for, so the hint is the only
        // prompt.
        QCOMPARE(prompts.count(Prompts::Kind::SaveFile), 0);
        QCOMPARE(prompts.asked.size(), 1);
        QCOMPARE(prompts.asked.first().title, LanguageFullText("STRING_TISHI"));
        QCOMPARE(prompts.asked.first().text,
            LanguageFullText("STRING_QINGTONGGUO_SHUBIAO_TUODONG_JIARU_WENJIAN"));
    }

    void makesThePdfOnTheWorker()
    {
        ScriptedPrompts prompts;
        // The order differs from that of the names, so the page widths 202, 200 and 201 at the end
        // show that the pages follow the list.
        std::unique_ptr<MakePDFView> view(window({ "p2.png", "p0.png", "p1.png" }));
        QTemporaryDir out;
        prompts.answerFile(out.filePath("pages")); // typed without an extension
        view->MakeButton->click();
        // The run goes on in another thread and its result is reported in this one, so the wait
        // has to keep handling events; a plain sleep would never see the message.
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(Prompts::Kind::Information), 1, 20000);
        QCOMPARE(prompts.asked.last().text, LanguageText("STRING_PDFWENJIAN_SHENGCHENG_CHENGGONG"));
        QVERIFY(!view->WaitDialog->isVisible());
        QCOMPARE(view->OutputPath, out.filePath("pages.pdf"));
        QVERIFY(ReadFile(out.filePath("pages.pdf")).startsWith("%PDF-1.4"));
        QVERIFY(view->Thread->wait(5000));
        // The page sizes are read with outside tools. Without them the test counts as skipped,
        // though everything above has been checked by then.
        if (!PdfTest::HavePoppler())
            QSKIP("poppler-utils are not installed");
        QCOMPARE(PdfTest::PageSizes(out.filePath("pages.pdf")),
            (QList<QSize> { QSize(202, 150), QSize(200, 150), QSize(201, 150) }));
    }

    void failureClosesTheWaitAndNamesThePicture()
    {
        ScriptedPrompts prompts;
        const QString broken = dir.filePath("broken.png");
        QVERIFY(WriteFile(broken, "not a picture"));
        // The unreadable picture stands between two good ones, so the run has begun its pages when
        // it fails, and the existing target must still keep its content.
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "broken.png", "p1.png" }));
        QTemporaryDir out;
        const QString target = out.filePath("old.pdf");
        QVERIFY(WriteFile(target, "old"));
        prompts.answerFile(target);
        view->MakeButton->click();
        QTRY_COMPARE_WITH_TIMEOUT(prompts.count(Prompts::Kind::Warning), 1, 20000);
        QVERIFY(prompts.asked.last().text.contains(broken));
        QCOMPARE(prompts.count(Prompts::Kind::Information), 0);
        QVERIFY(!view->WaitDialog->isVisible());
        QCOMPARE(ReadFile(target), QByteArray("old"));
    }

    void refusedNameWritesNothing()
    {
        ScriptedPrompts prompts;
        std::unique_ptr<MakePDFView> view(window({ "p0.png" }));
        QTemporaryDir out;
        prompts.answerFile(out.filePath(" blank.pdf"));
        view->MakeButton->click();
        // Compared right after the click, without waiting: the name with a leading blank is
        // refused before the worker is started.
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QVERIFY(!view->Thread->isRunning());
        QVERIFY(QDir(out.path()).isEmpty());
    }

    // The worker is held at its third step until the run is cancelled.
    void cancelMidRunWritesNothing()
    {
        ScriptedPrompts prompts;
        QSemaphore atStep;
        int step = 0;
        // Runs on the worker. The third call signals the test and then holds the worker until the
        // run is cancelled, for at most 2000 x 5 ms, about 10 seconds, so a cancel that never
        // arrives fails the test instead of hanging it.
        PdfJob::SetStepHook([&](const std::function<bool()>& cancelled) {
            if (++step != 3)
                return;
            atStep.release();
            for (int i = 0; i < 2000 && !cancelled(); ++i)
                QThread::msleep(5);
        });
        // Declared after the semaphore and the counter, so it is destroyed before them; the hook
        // uses both by reference for as long as a run may last.
        std::unique_ptr<MakePDFView> view(window({ "p0.png", "p1.png", "p2.png", "p3.png" }));
        QTemporaryDir out;
        const QString target = out.filePath("old.pdf");
        QVERIFY(WriteFile(target, "old"));
        prompts.answerFile(target);
        view->MakeButton->click();
        // Blocks this thread without handling events, which works because the worker reaches its
        // third step without needing any. From here on the run is known to be under way.
        QVERIFY(atStep.tryAcquire(1, 10000));
        QVERIFY(view->WaitDialog->isVisible());
        QVERIFY(view->WaitDialog->CancelButton->isVisible());
        view->WaitDialog->CancelButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!view->WaitDialog->isVisible(), 10000);
        // The wait window may vanish before the worker has ended, so the files are looked at only
        // after the thread has finished.
        QVERIFY(view->Thread->wait(5000));
        QCOMPARE(prompts.asked.size(), 1); // the file dialog only: a cancel is no failure
        QCOMPARE(ReadFile(target), QByteArray("old"));
        // Hidden files are listed too, so a partly written file left beside the target would show
        // up.
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "old.pdf" });
    }

    void closeMidRunWritesNothing()
    {
        ScriptedPrompts prompts;
        QSemaphore atStep;
        int step = 0;
        PdfJob::SetStepHook([&](const std::function<bool()>& cancelled) {
            if (++step != 2)
                return;
            atStep.release();
            for (int i = 0; i < 2000 && !cancelled(); ++i)
                QThread::msleep(5);
        });
        // A plain pointer, since the window is deleted below while its worker is still held at the
        // second step.
        auto* view = window({ "p0.png", "p1.png", "p2.png" });
        QTemporaryDir out;
        prompts.answerFile(out.filePath("new.pdf"));
        view->MakeButton->click();
        QVERIFY(atStep.tryAcquire(1, 10000));
        // Destroying the window has to cancel the run and see it end: the hook lets go early only
        // on a cancel, and the directory is checked right afterwards.
        delete view;
        // Gives events still queued from the run their turn, so one that reached for the deleted
        // window would show here.
        QCoreApplication::processEvents();
        QVERIFY(QDir(out.path()).isEmpty());
    }
};

// Supplies main() with the application object that widgets need, and runs the private slots in the
// order they are declared.
QTEST_MAIN(TestMakePdfView)
#include "tst_makepdfview.moc"
