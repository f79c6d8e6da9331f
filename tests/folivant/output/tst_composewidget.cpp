// The compose list: entries, layout, drops, reordering, limits and unreadable files.
#include "ComposeDropReader.h"
#include "ComposeTestKit.h"
#include "ComposeWidget.h"
#include "CoposeItem.h"
#include "DrawnTexts.h"
#include "FileJobProgress.h"
#include "InfoDlg.h"
#include "Language.h"

#include <QImageReader>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>

using namespace ComposeTestKit;

class TestComposeWidget : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QStringList pictures; // p0 .. p5, 100 x (50 + 10 i)

    // A 600-wide list in a scroll area, as the window holds it.
    struct Fixture {
        QScrollArea area;
        ComposeWidget* list = new ComposeWidget;
        Fixture()
        {
            area.resize(620, 400);
            area.setWidget(list);
            list->setGeometry(0, 0, 600, 300);
        }
        QStringList names() const
        {
            QStringList out;
            for (int i = 0; i < list->Count(); ++i)
                out << list->Item(i)->Name;
            return out;
        }
        QPoint centre(int i) const { return list->Item(i)->EntryRect.center(); }
        QPoint below() const { return QPoint(10, list->height() - 5); }
    };

    void fill(Fixture& f, int count)
    {
        DropFiles(f.list, f.below(), pictures.mid(0, count));
        QCOMPARE(f.list->Count(), count);
    }

    // A drop of 100 pictures whose reading is paced by the GUI thread: each picture is read only
    // once the wait window has shown the count of those before it. Pictures read on the GUI
    // thread itself would wait in vain (and are then let through, so the test ends).
    struct PacedDrop {
        QTemporaryDir folder;
        QStringList paths;
        QList<int> countsShown; // the wait window's count, each time it changed
        int total = 0; // the count the window was counting to
        bool readBeside = true; // every picture read off the GUI thread
        std::atomic<bool> starved { false };
        QSemaphore permits;
        QTimer pacer;
        std::function<void(int shown)> onCount; // runs on the GUI thread with each count shown

        PacedDrop()
        {
            for (int i = 0; i < 100; ++i)
                paths << MakePicture(
                    folder.filePath(QStringLiteral("m%1.png").arg(i, 3, 10, QChar('0'))),
                    QSize(60, 20 + i), QColor(2 * i, 100, 200));
            QThread* gui = QThread::currentThread();
            ComposeDropReader::BeforeEachRead = [this, gui](int) {
                if (QThread::currentThread() == gui)
                    readBeside = false;
                if (!starved && !permits.tryAcquire(1, 5000))
                    starved = true;
            };
            QObject::connect(&pacer, &QTimer::timeout, [this] { tick(); });
            pacer.start(0);
        }
        ~PacedDrop() { ComposeDropReader::BeforeEachRead = nullptr; }

        static InfoDlg* waitWindow()
        {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* info = qobject_cast<InfoDlg*>(w);
                    info && info->isVisible() && info->CountBar)
                    return info;
            return nullptr;
        }
        void tick()
        {
            InfoDlg* info = waitWindow();
            if (!info)
                return;
            const int shown = info->CountBar->value();
            if (!countsShown.isEmpty() && countsShown.last() == shown)
                return;
            countsShown << shown;
            total = info->CountBar->maximum();
            if (onCount)
                onCount(shown);
            permits.release();
        }
    };

    void press(Fixture& f, int i)
    {
        QTest::mousePress(f.list, Qt::LeftButton, Qt::NoModifier, f.centre(i));
        QTest::mouseRelease(f.list, Qt::LeftButton, Qt::NoModifier, f.centre(i));
    }

    // The data of a drag out of the list, as a move of its current entry carries it.
    static QMimeData* entryDrag(const Fixture& f, int i)
    {
        auto* data = new QMimeData;
        data->setText(f.list->Item(i)->Path);
        data->setData(ComposeWidget::EntryFormat(), f.list->EntryToken());
        return data;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(LoadLanguage("1"));
        QImageReader::setAllocationLimit(1024);
        for (int i = 0; i < 6; ++i)
            pictures << MakePicture(dir.filePath(QStringLiteral("p%1.png").arg(i)),
                QSize(100, 50 + 10 * i), QColor(40 * i, 100, 200));
    }

    void drops_data()
    {
        QTest::addColumn<int>("target"); // entry dropped on, -1 below the last
        QTest::addColumn<QStringList>("order");
        QTest::newRow("a, b, c on entry 2")
            << 2 << QStringList { "p0.png", "p1.png", "p5.png", "p4.png", "p3.png", "p2.png" };
        QTest::newRow("below the last")
            << -1 << QStringList { "p0.png", "p1.png", "p2.png", "p3.png", "p4.png", "p5.png" };
    }
    void drops()
    {
        QFETCH(int, target);
        QFETCH(QStringList, order);
        ScriptedPrompts prompts;
        Fixture f;
        fill(f, 3);
        DropFiles(f.list, target < 0 ? f.below() : f.centre(target), pictures.mid(3, 3));
        QCOMPARE(f.names(), order);
        QCOMPARE(prompts.asked.size(), 0);
    }

    void reorder_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("0 onto 3") << 0 << 3
                                  << QStringList { "p1.png", "p2.png", "p3.png", "p0.png",
                                         "p4.png" };
        QTest::newRow("3 onto 0") << 3 << 0
                                  << QStringList { "p3.png", "p0.png", "p1.png", "p2.png",
                                         "p4.png" };
    }
    void reorder()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        Fixture f;
        fill(f, 5);
        press(f, from);
        QCOMPARE(f.list->Current(), from);
        Drop(f.list, f.centre(to), entryDrag(f, from));
        QCOMPARE(f.names(), order);
        QCOMPARE(f.list->Current(), to);
        QVERIFY(f.list->Item(to)->Selected);
        // The rows follow the new order.
        QCOMPARE(f.list->Item(1)->EntryRect.top(), f.list->Item(0)->EntryRect.bottom() + 6);
        QCOMPARE(f.list->Item(0)->EntryRect.height(), f.list->Item(0)->PixelSize.height());
    }

    // Text alone moves nothing: a drop from a file manager carries its paths as text too, and a
    // drag from another list carries another token.
    void foreignTextAddsItsUrls()
    {
        Fixture f;
        fill(f, 2);
        press(f, 0);
        auto* data = new QMimeData;
        data->setUrls(Urls({ pictures[4] }) + QList<QUrl> { QUrl("https://example.com/p.png") });
        data->setText(pictures[4]);
        Drop(f.list, f.centre(0), data);
        QCOMPARE(f.names(), (QStringList { "p4.png", "p0.png", "p1.png" }));

        ComposeWidget other;
        auto* stranger = new QMimeData;
        stranger->setText(pictures[1]);
        stranger->setData(ComposeWidget::EntryFormat(), other.EntryToken());
        Drop(f.list, f.centre(2), stranger);
        QCOMPARE(f.names(), (QStringList { "p4.png", "p0.png", "p1.png" }));
    }

    void textDropOutsideEveryEntryDoesNothing()
    {
        Fixture f;
        fill(f, 3);
        press(f, 0);
        QMimeData* data = entryDrag(f, 0);
        data->setUrls(Urls({ pictures[5] }));
        Drop(f.list, f.below(), data);
        QCOMPARE(f.names(), (QStringList { "p0.png", "p1.png", "p2.png" }));
    }

    void limit_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("100 held: accepted") << 100 << true;
        QTest::newRow("101 held: refused") << 101 << false;
    }
    void limit()
    {
        QFETCH(int, held);
        QFETCH(bool, accepted);
        ScriptedPrompts prompts;
        Fixture f;
        DropFiles(f.list, f.below(), QStringList(held, pictures[0]));
        QCOMPARE(f.list->Count(), held);
        DropFiles(f.list, f.below(), { pictures[1], pictures[2] });
        QCOMPARE(f.list->Count(), held + (accepted ? 2 : 0));
        QCOMPARE(prompts.hasText("待组合文件超出数量！上限为100个"), !accepted);
        // The list grows to reach its last row.
        const CoposeItem* last = f.list->Item(f.list->Count() - 1);
        QVERIFY(f.list->height() > last->EntryRect.bottom());
    }

    // A drop of many pictures leaves the window alive: they are read beside the GUI thread while
    // the wait window counts them, and arrive in the order dropped.
    void largeDropIsReadBesideTheWindow()
    {
        ScriptedPrompts prompts;
        const QScopedValueRollback<int> showAt(FileJobProgress::ShowAfterMs, 0);
        Fixture f;
        fill(f, 2);
        PacedDrop drop;
        DropFiles(f.list, f.below(), drop.paths);
        QVERIFY(!drop.starved);
        QVERIFY(drop.readBeside);
        QCOMPARE(drop.total, 100);
        QList<int> everyCount;
        for (int i = 0; i < 100; ++i)
            everyCount << i;
        QCOMPARE(drop.countsShown.mid(0, 100), everyCount);
        QVERIFY(!PacedDrop::waitWindow());
        QCOMPARE(f.list->Count(), 102);
        for (int i = 0; i < 100; ++i) {
            QCOMPARE(f.list->Item(2 + i)->Path, drop.paths[i]);
            QCOMPARE(f.list->Item(2 + i)->PixelSize, QSize(60, 20 + i));
        }
        QCOMPARE(f.list->Item(101)->Picture.size(), f.list->Item(101)->PictureRect.size());
        QCOMPARE(prompts.asked.size(), 0);

        // Dropped on an entry, they stand before it, the last dropped first.
        f.list->clearItemsSlot();
        fill(f, 2);
        DropFiles(f.list, f.centre(1), drop.paths.mid(0, 3));
        QCOMPARE(
            f.names(), (QStringList { "p0.png", "m002.png", "m001.png", "m000.png", "p1.png" }));
    }

    void cancelledDropLeavesTheList()
    {
        ScriptedPrompts prompts;
        const QScopedValueRollback<int> showAt(FileJobProgress::ShowAfterMs, 0);
        Fixture f;
        fill(f, 2);
        PacedDrop drop;
        drop.onCount = [&](int shown) {
            if (shown == 10) {
                PacedDrop::waitWindow()->CancelButton->click();
                drop.permits.release(100); // readers waiting for their turn go on and stop
            }
        };
        DropFiles(f.list, f.below(), drop.paths);
        QVERIFY(!drop.starved);
        QCOMPARE(drop.countsShown.last(), 10);
        QCOMPARE(f.names(), (QStringList { "p0.png", "p1.png" }));
        QVERIFY(!PacedDrop::waitWindow());
        // The next drop is taken again.
        DropFiles(f.list, f.below(), drop.paths.mid(5, 1));
        QCOMPARE(f.list->Count(), 3);
    }

    void badFiles()
    {
        ScriptedPrompts prompts;
        Fixture f;
        fill(f, 1);
        const QString empty = dir.filePath("empty.jpg");
        QVERIFY(WriteFile(empty, QByteArray()));
        const QString text = dir.filePath("notes.png");
        QVERIFY(WriteFile(text, "not a picture"));
        const QString huge = MakeHugeHeader(dir.filePath("huge.ppm"), QSize(30000, 30000));

        // Too large to compose: refused at once, named.
        DropFiles(f.list, f.below(), { huge });
        QCOMPARE(f.list->Count(), 1);
        QCOMPARE(prompts.count(Prompts::Kind::Warning), 1);
        QVERIFY(prompts.asked.last().text.contains(huge));

        // Unreadable: kept, stops the layout with its box, again on each change.
        for (const QString& bad : { empty, text }) {
            prompts.clear();
            DropFiles(f.list, f.below(), { bad });
            QCOMPARE(prompts.asked.size(), 1);
            QCOMPARE(prompts.asked[0].title, QStringLiteral("错误"));
            QCOMPARE(prompts.asked[0].text, QStringLiteral("图片高度错误,路径有误"));
        }
        QCOMPARE(f.list->Count(), 3);
        prompts.clear();
        DropFiles(f.list, f.centre(0), { pictures[1] });
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY(f.list->Item(3)->EntryRect.isEmpty());
        f.list->clearItemsSlot();
        QCOMPARE(f.list->Count(), 0);
        QCOMPARE(f.list->height(), f.area.viewport()->height() + 100);
        prompts.clear();
        DropFiles(f.list, QPoint(5, 5), { pictures[1] });
        QCOMPARE(prompts.asked.size(), 0);
    }

    // An entry holds its picture only at the size of its rectangle.
    void entriesKeepOnlyTheirRectangle()
    {
        Fixture f;
        const QString big = MakePicture(
            dir.filePath("big.jpg"), QSize(4000, 3000), QColor(10, 200, 30), "JPG", 90);
        DropFiles(f.list, f.below(), { big, pictures[0] });
        const CoposeItem* item = f.list->Item(0);
        QCOMPARE(item->PixelSize, QSize(4000, 3000));
        QCOMPARE(item->PictureRect.size(), QSize(500, 375));
        QCOMPARE(item->Picture.size(), QSize(500, 375));
        // A narrow picture is stretched across the column at its own height.
        QCOMPARE(f.list->Item(1)->Picture.size(), QSize(500, 50));
        QVERIFY(Near(item->Picture.pixel(250, 180), qRgb(10, 200, 30)));
        f.list->MeasureItems();
        QCOMPARE(f.list->Widest(), 4000);
        QCOMPARE(f.list->StackHeight(), 3056);
    }

    void deleteTwice()
    {
        Fixture f;
        fill(f, 4);
        press(f, 1);
        f.list->deleteItemSlot();
        QCOMPARE(f.names(), (QStringList { "p0.png", "p2.png", "p3.png" }));
        f.list->deleteItemSlot();
        QCOMPARE(f.names(), (QStringList { "p0.png", "p3.png" }));
        QCOMPARE(f.list->Current(), 1);
    }

    // A name shows on as many lines as its row holds, broken anywhere where it has no blank, and
    // loses its end only where the lines run out; then it shows whole as the entry's tool tip.
    void namesShowWholeOrLoseTheirEnd()
    {
        const QStringList names = { "Seite1_korrigiert.png",
            "Protokoll_der_Elternversammlung_vom_12_Maerz_Seite_00001.png", "a.png" };
        Fixture f;
        f.list->setGeometry(0, 0, 400, 300); // a column of 46 pixels for the names
        QStringList paths;
        for (const QString& name : names)
            paths << MakePicture(dir.filePath(name), QSize(100, 120), Qt::gray);
        DropFiles(f.list, f.below(), paths);
        QCOMPARE(f.list->Count(), names.size());
        const QList<DrawnText> drawn = DrawnTexts(f.list);
        for (int i = 0; i < names.size(); ++i) {
            const QRect place = f.list->Item(i)->TextRect;
            QString shown;
            for (const DrawnText& text : drawn) {
                if (!place.contains(text.box.center()))
                    continue;
                QVERIFY2(place.adjusted(-1, -1, 1, 1).contains(text.box), qPrintable(text.text));
                shown += text.text;
            }
            QVERIFY2(ShowsNameFromItsStart(shown, names[i]), qPrintable(shown));
            const bool elided = shown != names[i];
            QCOMPARE(elided, i == 1);
            QCOMPARE(ToolTipAt(f.list, f.centre(i)), elided ? names[i] : QString());
        }
    }

    void painting()
    {
        Fixture f;
        fill(f, 2);
        press(f, 1);
        const QImage shot = f.list->grab().toImage();
        // The selected row lies under a light blue fill, the other row shows its picture.
        QVERIFY(Near(shot.pixel(250, f.centre(0).y()), qRgb(0, 100, 200), 2));
        QVERIFY(Near(shot.pixel(250, f.centre(1).y()), qRgb(74, 111, 221), 3));
        // The divider right of the column.
        QCOMPARE(shot.pixelColor(501, 1), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestComposeWidget)
#include "tst_composewidget.moc"
