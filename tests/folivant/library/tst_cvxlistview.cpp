/*
 * Runs CVxListView on real files in a temporary folder that init() makes anew for each test, then
 * compares its entries, selection and signals with what is on disk. A listing puts the newest file
 * first, so tests that rely on positions give their files falling modification times. A primary
 * list selects its first entry and reports it through signalHitItemIndex; a secondary one does
 * neither. Deleting after a move takes two steps in order: PrepareDragData() notes what is
 * dragged, then a posted event names what was copied. ScriptedPrompts records the messages, so
 * they can be counted.
 */
#include "AtomicFile.h"
#include "CVxListView.h"
#include "CustomEvents.h"
#include "Language.h"
#include "ListTestUtil.h"
#include "PicDataItem.h"
#include "ProgramState.h"
#include "ScriptedPrompts.h"
#include "UnshownNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QMimeData>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The list's model: listing, adding, removing, queries, the current and previous path, the
// drag data and the delete-after-move event.
class TestCVxListView : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and again before each data row, so the rows of
    // deleteMovedFiles() do not share files.
    void init();
    void listingPrimaryAndSecondary();
    void emptyFolderStringChangesNothing();
    void hiddenListWaitsUntilShown();
    void missingVanishedAndUnreadableFolders();
    void awkwardNamesAreListedAndPainted();
    void addFile();
    void addFileOnSecondaryList();
    void addSideFile();
    void addUnreadableSideFile();
    void addSamePathTwice();
    void removeFile();
    void removeFileThatCannotBeDeleted();
    void selectedFilesAndItemQueries();
    void recordsDeletedWithTheirEntries();
    void dragDataCarriesFileUrls();
    void deleteMovedFiles_data();
    void deleteMovedFiles();
    void deleteMovedFilesOnlyOnce();
    void deleteMovedFilesOfAFolderListedWithItsTrailingSlash();
    void tenThousandEntries();
    void listingRemovesStaleTemporaryFiles();
    void namesThatAreNotUtf8AreSaidOncePerFolder();

private:
    // Gives the path without touching the disk, so it also serves for files meant to be missing.
    QString path(const QString& name) const { return dir->filePath(name); }
    QScopedPointer<QTemporaryDir> dir;
};

void TestCVxListView::init()
{
    // Replacing the pointer deletes the previous QTemporaryDir and with it the files the last test
    // left.
    dir.reset(new QTemporaryDir);
    // GetFileFolder() and GetSelectedFiles() answer from this global, not from the folder last
    // listed. It has to follow the new folder, also because selectedFilesAndItemQueries() leaves
    // it at "/elsewhere".
    CurFolderPath = dir->path();
    PropertyFilterOn = false;
}

void TestCVxListView::listingPrimaryAndSecondary()
{
    QVERIFY(MakeListFile(path("a.jpg"), 1000));
    QVERIFY(MakeListFile(path("B.PNG"), 2000));
    QVERIFY(MakeListFile(path("c.gif"), 3000));
    // A folder with a picture's extension must stay out of the listing, as must c.gif. That leaves
    // B.PNG (time 2000) ahead of a.jpg (time 1000), and shows that the extension is matched in
    // either case.
    QVERIFY(QDir(dir->path()).mkdir("d.jpg"));

    CVxListView primary;
    QSignalSpy spy(&primary, &CVxListView::signalHitItemIndex);
    primary.SetFileFolder(dir->path());
    QCOMPARE(primary.Count(), 2);
    QCOMPARE(primary.GetItemPath(0), path("B.PNG"));
    QCOMPARE(primary.Items[0].FileName, QString("B.PNG"));
    QCOMPARE(primary.GetItemPath(1), path("a.jpg"));
    QVERIFY(primary.Items[0].Selected);
    QVERIFY(!primary.Items[1].Selected);
    // A plain picture has no PicDataItem, so callers have to expect null here; records come with
    // .zelvodata entries.
    QVERIFY(!primary.GetItemData(0));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), 0);
    QCOMPARE(primary.GetCurItemPath(), path("B.PNG"));
    QCOMPARE(primary.NameList(), (QStringList { "B.PNG", "a.jpg" }));

    CVxListView secondary;
    // Set before the listing, because it is the listing that would select entry 0 and emit the
    // signal.
    secondary.SetPrimaryList(false);
    QSignalSpy spy2(&secondary, &CVxListView::signalHitItemIndex);
    secondary.SetFileFolder(dir->path());
    QCOMPARE(secondary.Count(), 2);
    QCOMPARE(secondary.SelectedCount(), 0);
    QCOMPARE(spy2.count(), 0);
    QVERIFY(secondary.GetCurItemPath().isEmpty());
}

void TestCVxListView::emptyFolderStringChangesNothing()
{
    QVERIFY(MakeListFile(path("a.jpg"), 1000));
    QVERIFY(MakeListFile(path("b.jpg"), 2000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    // Adds to the selection the listing made on entry 0, hence two selected below. The current
    // path stays that of entry 0, b.jpg, the newer file.
    list.SetSelected(1, true);
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    list.SetFileFolder(QString());
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.SelectedCount(), 2);
    QCOMPARE(list.GetCurItemPath(), path("b.jpg"));
    QCOMPARE(spy.count(), 0);
}

// Listing walks the folder's whole tree for side files; a hidden list does it when it is shown,
// with the folder it was given last.
void TestCVxListView::hiddenListWaitsUntilShown()
{
    QVERIFY(MakeListFile(path("a.jpg"), 1000));
    QVERIFY(QDir(dir->path()).mkpath("sub/deeper"));
    QVERIFY(MakeListFile(path("sub/b.jpg"), 1000));
    const QString side = path("sub/deeper/x.zelvodata");
    // The stored path is wrong on purpose. Listing a folder writes the true place into side files
    // found beneath it, so a change in this file on disk shows that the walk took place.
    PicDataItem record;
    record.SideFilePath = QStringLiteral("/moved/away/x.zelvodata");
    QVERIFY(WritePicDataItemFile(side, record));
    // Reads from disk each time. A failed read gives an empty string, which matches neither path
    // expected below.
    auto storedPath = [&] {
        PicDataItem read;
        return ReadPicDataItemFile(side, read) ? read.SideFilePath : QString();
    };

    CVxListView list;
    list.SetPrimaryList(false);
    // The explicit hide() is what defers the listing. A list that was simply never shown lists at
    // once, as the other tests rely on.
    list.hide();
    list.SetFileFolder(path("sub"));
    // Replaces the waiting folder "sub". Were both or the first one listed on show(), b.jpg would
    // turn up instead of a.jpg alone.
    list.SetFileFolder(dir->path());
    QCOMPARE(list.Count(), 0);
    QCOMPARE(storedPath(), record.SideFilePath);

    list.show();
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.GetItemPath(0), path("a.jpg"));
    QCOMPARE(storedPath(), side);

    // Shown again without a new folder: nothing is listed again.
    QVERIFY(QFile::remove(path("a.jpg")));
    list.hide();
    list.show();
    // The file is gone from disk, so a count still at 1 means the old entries were kept; a fresh
    // listing would give 0.
    QCOMPARE(list.Count(), 1);
    // A visible list lists at once.
    list.SetFileFolder(path("sub"));
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.GetItemPath(0), path("sub/b.jpg"));

    // Inside a window not yet shown a list is not hidden on purpose: it lists at once; hidden on
    // purpose, it lists when shown, even before its window is.
    QWidget window;
    // The window owns this list and deletes it when the test returns.
    auto* inside = new CVxListView(&window);
    inside->SetFileFolder(path("sub"));
    QCOMPARE(inside->Count(), 1);
    inside->hide();
    inside->SetFileFolder(dir->path());
    // While hidden, the list keeps the entries of the earlier folder rather than going empty.
    QCOMPARE(inside->GetItemPath(0), path("sub/b.jpg"));
    inside->show();
    QCOMPARE(inside->Count(), 0); // a.jpg is gone
}

void TestCVxListView::missingVanishedAndUnreadableFolders()
{
    const QString folder = path("gone");
    QVERIFY(QDir(dir->path()).mkdir("gone"));
    QVERIFY(MakeListFile(folder + "/a.jpg", 1000));
    QVERIFY(MakeListFile(path("plain.jpg"), 1000));
    CVxListView list;
    list.SetFileFolder(folder);
    QCOMPARE(list.Count(), 1);

    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    QVERIFY(QDir(folder).removeRecursively());
    // The same folder again, now missing: the old entries go, -1 is emitted for "nothing current",
    // and the path that was current moves to GetPrevItemPath().
    list.SetFileFolder(folder);
    QCOMPARE(list.Count(), 0);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), -1);
    QVERIFY(list.GetCurItemPath().isEmpty());
    QCOMPARE(list.GetPrevItemPath(), folder + "/a.jpg");

    // A file where a folder is expected, and a folder that never existed.
    list.SetFileFolder(path("plain.jpg"));
    QCOMPARE(list.Count(), 0);
    list.SetFileFolder(path("never/there"));
    QCOMPARE(list.Count(), 0);
    // One signal for each of the three failed listings, even though the list was already empty for
    // the last two.
    QCOMPARE(spy.count(), 3);
    list.grab(); // paints an empty list
}

void TestCVxListView::awkwardNamesAreListedAndPainted()
{
    const QStringList names { "with blank.jpg", QStringLiteral("照片 一.png"), "line\nbreak.jpg",
        QStringLiteral("Ünïcödé.tif") };
    // Each file is one second older than the one before, so the listing comes out in the order of
    // names and can be compared by index.
    qint64 t = 1000;
    for (const QString& name : names)
        QVERIFY(MakeListFile(path(name), t--, "garbage, not a picture"));
    CVxListView list;
    list.resize(300, 200);
    list.SetFileFolder(dir->path());
    QCOMPARE(list.Count(), names.size());
    for (int i = 0; i < names.size(); ++i) {
        QCOMPARE(list.Items[i].FileName, names[i]);
        QCOMPARE(list.GetItemPath(i), path(names[i]));
        QVERIFY(QFile::exists(list.GetItemPath(i)));
    }
    // The joined path must keep the line break as it is, since callers open files by it.
    list.SetAllSelected(true);
    QStringList selected;
    list.GetSelectedFiles(selected);
    QCOMPARE(selected.size(), names.size());
    QCOMPARE(selected[2], dir->path() + "/line\nbreak.jpg");
    // Both view modes paint by different routes, and the content cannot be decoded as a picture,
    // so painting has to cope without an image.
    list.SetViewMode(ListViewMode::Icon);
    QVERIFY(!list.grab().isNull());
    list.SetViewMode(ListViewMode::Text);
    QVERIFY(!list.grab().isNull());
}

void TestCVxListView::addFile()
{
    // Equal times leave the order of the three open, which is why the current path is read from
    // the list further down instead of being written out.
    for (const char* name : { "1.jpg", "2.jpg", "3.jpg" })
        QVERIFY(MakeListFile(path(name), 1000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    list.SetSelected(1, true);
    list.SetSelected(2, true);
    const QString previous = list.GetCurItemPath();
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    // x.jpg was not created: AddFile() takes the caller's word and does not need the file to
    // exist. The new entry goes to the front and replaces a selection of three (entry 0 from the
    // listing, 1 and 2 from above) with itself.
    list.AddFile(path("x.jpg"), "x.jpg");
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.GetItemPath(0), path("x.jpg"));
    QCOMPARE(list.Items[0].FileName, QString("x.jpg"));
    QCOMPARE(list.SelectedCount(), 1);
    QVERIFY(list.Items[0].Selected);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy[0][0].toInt(), 0);
    QCOMPARE(list.GetCurItemPath(), path("x.jpg"));
    QCOMPARE(list.GetPrevItemPath(), previous);

    // A name given as a path keeps only its last component.
    list.AddFile(path("y.jpg"), "some/folder/y.jpg");
    QCOMPARE(list.Items[0].FileName, QString("y.jpg"));
}

void TestCVxListView::addFileOnSecondaryList()
{
    CVxListView list;
    // The flag governs AddFile() as it does a listing: the entry goes in, but nothing is selected
    // or reported.
    list.SetPrimaryList(false);
    QSignalSpy spy(&list, &CVxListView::signalHitItemIndex);
    list.AddFile(path("x.jpg"), "x.jpg");
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.SelectedCount(), 0);
    QCOMPARE(spy.count(), 0);
}

void TestCVxListView::addSideFile()
{
    PicDataItem record;
    record.SideFilePath = path(QStringLiteral("p(组合).zelvodata"));
    record.PictureName = QStringLiteral("p(组合).jpg");
    record.QuestionType = 4;
    record.Flags.Wrong = true;
    QVERIFY(WritePicDataItemFile(record.SideFilePath, record));

    CVxListView list;
    // The extension .zelvodata makes the list read a record from the file. The entry then shows
    // the name passed in, while its path remains that of the side file.
    list.AddFile(record.SideFilePath, QStringLiteral("p(组合).jpg"));
    QCOMPARE(list.Count(), 1);
    PicDataItem* read = list.GetItemData(0);
    QVERIFY(read);
    QCOMPARE(read->PictureName, record.PictureName);
    QCOMPARE(read->QuestionType, 4);
    QVERIFY(read->Flags.Wrong);
    QCOMPARE(list.GetItemPath(0), record.SideFilePath);
    QCOMPARE(list.Items[0].FileName, QStringLiteral("p(组合).jpg"));
    // Records are looked up by pointer, so the one the list itself holds is needed; the local
    // record with equal fields is a different object.
    QCOMPARE(list.IndexOfData(read), 0);
    QVERIFY(list.HasData(read));
}

void TestCVxListView::addUnreadableSideFile()
{
    CVxListView list;
    // The length is given because a literal of zero bytes would otherwise count as an empty
    // string.
    QVERIFY(MakeListFile(path("short.zelvodata"), 1000, QByteArray("\x00\x00", 2)));
    list.AddFile(path("missing.zelvodata"), "missing.jpg");
    list.AddFile(path("short.zelvodata"), "short.jpg");
    // A side file that is missing or too short still gets a record, with default values, so
    // GetItemData() is not null for it. New entries go to the front: index 0 is short.zelvodata
    // and index 1 missing.zelvodata.
    for (int i = 0; i < 2; ++i) {
        PicDataItem* record = list.GetItemData(i);
        QVERIFY(record);
        QVERIFY(record->PictureName.isEmpty());
        QVERIFY(record->SideFilePath.isEmpty());
        QCOMPARE(record->QuestionType, 0);
    }
    QVERIFY(list.GetItemData(1)->ImageFormat.isEmpty());
}

void TestCVxListView::addSamePathTwice()
{
    CVxListView list;
    list.AddFile(path("x.jpg"), "x.jpg");
    list.AddFile(path("x.jpg"), "x.jpg");
    // No check for duplicates is made; a caller that wants a path listed once has to see to it.
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.GetItemPath(0), list.GetItemPath(1));
}

void TestCVxListView::removeFile()
{
    QVERIFY(MakeListFile(path("keep.jpg"), 3000));
    QVERIFY(MakeListFile(path("gone.jpg"), 2000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    // Two neighbouring entries of the name: one added again from elsewhere.
    list.AddFile(path("elsewhere/gone.jpg"), "gone.jpg");
    // The listing gave keep, gone; AddFile() put the other gone in front, and this copies it to
    // index 2. The order is now gone, keep, gone, gone. A removal loop that steps on after
    // deleting index 2 would skip the entry that slides into its place.
    list.InsertEntry(2, list.Items[0], false);
    QCOMPARE(list.Count(), 4);
    ScriptedPrompts prompts;
    list.RemoveFile(path("gone.jpg"), "gone.jpg", true);
    QCOMPARE(prompts.asked.size(), 0);
    QVERIFY(!QFile::exists(path("gone.jpg")));
    // Entries are matched by file name alone, so those pointing to "elsewhere" go as well,
    // although only the file at the given path is deleted.
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Items[0].FileName, QString("keep.jpg"));
}

void TestCVxListView::removeFileThatCannotBeDeleted()
{
    QVERIFY(MakeListFile(path("a.jpg"), 1000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    ScriptedPrompts prompts;
    // The name matches an entry but the path leads to no file. The entry has to outlast a failed
    // deletion, or the list would hide a picture that is still on disk.
    list.RemoveFile(path("not-there.jpg"), "a.jpg");
    QCOMPARE(prompts.count(Prompts::Kind::Information), 1);
    QCOMPARE(prompts.asked[0].title, QStringLiteral("错误"));
    QCOMPARE(prompts.asked[0].text, QStringLiteral("文件删除失败！"));
    QCOMPARE(list.Count(), 1);
    QVERIFY(QFile::exists(path("a.jpg")));
}

void TestCVxListView::selectedFilesAndItemQueries()
{
    qint64 t = 1000;
    for (const char* name : { "1.jpg", "2.jpg", "3.jpg", "4.jpg" })
        QVERIFY(MakeListFile(path(name), t--));
    CVxListView list;
    list.SetFileFolder(dir->path());
    // Clears the selection the listing made on entry 0, so only entries 1 and 3 count below.
    list.SetAllSelected(false);
    list.SetSelected(1, true);
    list.SetSelected(3, true);
    CurFolderPath = "/elsewhere"; // the paths follow the current folder, not the entries'
    // Filled beforehand to show that GetSelectedFiles() appends and does not clear the caller's
    // list.
    QStringList out { "kept" };
    list.GetSelectedFiles(out);
    QCOMPARE(out, (QStringList { "kept", "/elsewhere/2.jpg", "/elsewhere/4.jpg" }));
    QCOMPARE(list.GetFileFolder(), QString("/elsewhere"));
    QCOMPARE(list.FirstSelected(), 1);
    QCOMPARE(list.LastSelected(), 3);
    QVector<int> indices;
    list.GetSelectedIndices(indices);
    QCOMPARE(indices, (QVector<int> { 1, 3 }));
    // The return value counts the entries handled, two selected and four in all. Neither the three
    // nulls already in the list nor the lack of records for plain pictures changes it.
    QList<PicDataItem*> records { nullptr, nullptr, nullptr };
    QCOMPARE(list.CollectSelectedData(records), 2);
    QCOMPARE(list.GetAllData(records), 4);

    // Both ends just outside the range, -1 and Count(), give an empty path or null, so callers may
    // pass an index of "none" unchecked.
    QVERIFY(list.GetItemPath(-1).isEmpty());
    QVERIFY(list.GetItemPath(list.Count()).isEmpty());
    QVERIFY(!list.GetItemData(-1));
    QVERIFY(!list.GetItemData(list.Count()));
}

void TestCVxListView::recordsDeletedWithTheirEntries()
{
    PicDataItem record;
    record.SideFilePath = path("r.zelvodata");
    QVERIFY(WritePicDataItemFile(record.SideFilePath, record));
    CVxListView list;
    list.AddFile(record.SideFilePath, "r.jpg");
    // The list owns the record. A plain pointer would dangle after ClearEntries(), whereas
    // QPointer turns null when the object is destroyed.
    QPointer<PicDataItem> held = list.GetItemData(0);
    QVERIFY(held);
    list.ClearEntries();
    QVERIFY(!held); // a holder's QPointer learns the record is gone
    QCOMPARE(list.Count(), 0);

    // RemoveEntryAt hands the record back instead.
    list.AddFile(record.SideFilePath, "r.jpg");
    PicDataItem* handed = list.GetItemData(0);
    // Only the entry goes; the record stays alive and now belongs to the caller, who reads it and
    // must delete it.
    list.RemoveEntryByData(handed, false);
    QCOMPARE(list.Count(), 0);
    QCOMPARE(handed->SideFilePath, record.SideFilePath);
    delete handed;
}

void TestCVxListView::dragDataCarriesFileUrls()
{
    // A blank, non-ASCII letters and "#" each need encoding in a URL; an unencoded "#" would cut
    // the path off at "d" and start a fragment. c.jpg stays unselected to show that the selection
    // may have gaps.
    const QStringList names { "a b.jpg", QStringLiteral("图 片.png"), "c.jpg", "d#1.jpg" };
    qint64 t = 1000;
    for (const QString& name : names)
        QVERIFY(MakeListFile(path(name), t--));
    CVxListView list;
    list.SetFileFolder(dir->path());
    list.SetAllSelected(false);
    list.SetSelected(0, true);
    list.SetSelected(1, true);
    list.SetSelected(3, true);
    // The caller owns the returned object.
    QScopedPointer<QMimeData> data(list.PrepareDragData());
    QVERIFY(data->hasUrls());
    const QList<QUrl> urls = data->urls();
    QCOMPARE(urls.size(), 3);
    const QStringList expected { path(names[0]), path(names[1]), path(names[3]) };
    for (int i = 0; i < urls.size(); ++i) {
        QCOMPARE(urls[i].scheme(), QString("file"));
        QVERIFY(urls[i].isLocalFile());
        QCOMPARE(urls[i].toLocalFile(), expected[i]);
        QCOMPARE(urls[i], QUrl::fromLocalFile(expected[i]));
    }
    // The text form other programs read is a list of file URLs.
    QVERIFY(data->data("text/uri-list").startsWith("file:///"));
}

void TestCVxListView::deleteMovedFiles_data()
{
    // Entries 0..3 are a, b, c, d. "dragged" are the entries the drag carried (by index),
    // "copied" the names the event carries; "left" the entries that remain.
    QTest::addColumn<QList<int>>("dragged");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<bool>("bareEvent");

    QTest::newRow("every dragged file copied")
        << QList<int> { 0, 1, 2 } << QStringList { "a", "b", "c" } << QStringList { "d" } << false;
    // Files go only if they were both dragged and copied: a, b and c were dragged, b alone was
    // copied, so a and c stay along with d.
    QTest::newRow("only the files copied")
        << QList<int> { 0, 1, 2 } << QStringList { "b" } << QStringList { "a", "c", "d" } << false;
    // The same rule from the other side: d was copied but not dragged from here, so it must
    // survive.
    QTest::newRow("a copied file this list did not drag")
        << QList<int> { 0 } << QStringList { "a", "d" } << QStringList { "b", "c", "d" } << false;
    QTest::newRow("no drag out") << QList<int> {} << QStringList { "a", "b" }
                                 << QStringList { "a", "b", "c", "d" } << false;
    // A plain QEvent with the same type number carries no paths. The handler has to tell it from a
    // DeleteMovedFilesEvent before reading any, and then delete nothing.
    QTest::newRow("bare 1009 without paths")
        << QList<int> { 0, 1 } << QStringList {} << QStringList { "a", "b", "c", "d" } << true;
}

void TestCVxListView::deleteMovedFiles()
{
    QFETCH(QList<int>, dragged);
    QFETCH(QStringList, copied);
    QFETCH(QStringList, left);
    QFETCH(bool, bareEvent);
    qint64 t = 1000;
    for (const char* name : { "a", "b", "c", "d" })
        QVERIFY(MakeListFile(path(QString(name) + ".jpg"), t--));
    CVxListView list;
    list.SetFileFolder(dir->path());
    list.SetAllSelected(false);
    // With nothing dragged, PrepareDragData() is not called at all, so the list has no drag to
    // match the event against.
    if (!dragged.isEmpty()) {
        for (int i : dragged)
            list.SetSelected(i, true);
        // The data object can go at once, as the list keeps its own note of the dragged files.
        delete list.PrepareDragData();
    }
    QStringList paths;
    for (const QString& name : copied)
        paths << path(name + ".jpg");
    // postEvent() takes over the event, so it must be on the heap and is not deleted here.
    // sendPostedEvents() then delivers it without an event loop.
    if (bareEvent)
        QCoreApplication::postEvent(&list, new QEvent(CustomEvents::DeleteMovedFilesEvent));
    else
        QCoreApplication::postEvent(&list, new DeleteMovedFilesEvent(paths));
    QCoreApplication::sendPostedEvents(&list);

    QStringList remaining;
    for (const PixListItem& item : list.Items)
        remaining << QFileInfo(item.FullPath).completeBaseName();
    QCOMPARE(remaining, left);
    // Disk and list have to agree: an entry without its file, or a file without its entry, fails
    // here.
    for (const char* name : { "a", "b", "c", "d" })
        QCOMPARE(QFile::exists(path(QString(name) + ".jpg")), left.contains(name));
}

void TestCVxListView::deleteMovedFilesOnlyOnce()
{
    QVERIFY(MakeListFile(path("a.jpg"), 2000));
    QVERIFY(MakeListFile(path("b.jpg"), 1000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    // Both files are dragged but only a.jpg is reported copied, which leaves b.jpg as a dragged
    // file that a second event might wrongly take.
    list.SetAllSelected(true);
    delete list.PrepareDragData();
    QCoreApplication::postEvent(&list, new DeleteMovedFilesEvent({ path("a.jpg") }));
    QCoreApplication::sendPostedEvents(&list);
    QVERIFY(!QFile::exists(path("a.jpg")));
    // The drag is forgotten: a later event for the other file deletes nothing.
    QCoreApplication::postEvent(&list, new DeleteMovedFilesEvent({ path("b.jpg") }));
    QCoreApplication::sendPostedEvents(&list);
    QVERIFY(QFile::exists(path("b.jpg")));
    QCOMPARE(list.Count(), 1);
}

// The work root is listed as "<root>/", its entries spelt "<root>//name"; the drag carries clean
// paths and the folder tree copies those.
void TestCVxListView::deleteMovedFilesOfAFolderListedWithItsTrailingSlash()
{
    QVERIFY(MakeListFile(path("a.jpg"), 2000));
    QVERIFY(MakeListFile(path("b.jpg"), 1000));
    CVxListView list;
    list.SetFileFolder(dir->path() + "/");
    list.SetAllSelected(true);
    QScopedPointer<QMimeData> data(list.PrepareDragData());
    // The double slash of the entries must not reach the URLs, since receivers hand these paths
    // back in the event.
    QCOMPARE(data->urls(),
        QList<QUrl>({ QUrl::fromLocalFile(path("a.jpg")), QUrl::fromLocalFile(path("b.jpg")) }));
    // These paths have one slash where the entries have two. Compared as plain text they would
    // match nothing, and both files would stay behind after the move.
    QCoreApplication::postEvent(&list, new DeleteMovedFilesEvent({ path("a.jpg"), path("b.jpg") }));
    QCoreApplication::sendPostedEvents(&list);
    QVERIFY(!QFile::exists(path("a.jpg")));
    QVERIFY(!QFile::exists(path("b.jpg")));
    QCOMPARE(list.Count(), 0);
}

void TestCVxListView::tenThousandEntries()
{
    CVxListView list;
    list.resize(300, 400);
    PixListItem entry;
    entry.FileName = "x.jpg";
    for (int i = 0; i < 10000; ++i)
        list.AppendEntry(entry);
    QCOMPARE(list.RowCount(), 10000);
    // Text rows lie 22 apart, each 20 high with a gap of 2. The last one starts at 2 + 22 * 9999 =
    // 219980 and ends at 220000, just inside the content height of 220001. Such positions do not
    // fit in 16 bits.
    QCOMPARE(list.ContentHeight(), 1 + 22 * 10000);
    QCOMPARE(list.ItemRect(9999), QRect(2, 2 + 22 * 9999, 250, 20));
    list.SetViewMode(ListViewMode::Icon);
    // Icon rows lie 120 apart, and the column count depends on the width, so it is asked of the
    // list. The division is an integer one: with two columns, entry 9999 would sit in row 4999, at
    // 20 + 120 * 4999 = 599900.
    QCOMPARE(list.ItemRect(9999).y(), 20 + 120 * (9999 / list.ColumnCount()));
}

// What a write cut short by a crash left in the folder goes when the folder is listed: only our
// own temporary names, and only those long untouched. Files a user named alike stay.
void TestCVxListView::listingRemovesStaleTemporaryFiles()
{
    QVERIFY(MakeListFile(path("a.jpg"), 1000));
    // Two hours back. The test does not fix the exact age limit, only that two hours is beyond it
    // and a file just written is not.
    const qint64 old = QDateTime::currentSecsSinceEpoch() - 2 * 3600;
    const QString stale = NewTemporaryName();
    // Named in the same way as the stale one but fresh, as a write still under way would be;
    // removing it would break that write.
    const QString writing = NewTemporaryName();
    QVERIFY(MakeListFile(path(stale), old, "a full-size copy"));
    QVERIFY(MakeListFile(path(writing), QDateTime::currentSecsSinceEpoch(), "writing"));
    // All as old as the stale file and close to its form, so only an exact test of the name spares
    // them. a.jpg is older still, which shows that age alone condemns nothing.
    const QStringList users { "essay.partial-final", "chapter.partial-draft", "scan.jpg.partial-v2",
        "a.jpg.partial-5x0k2m9q1z", ".folivant-7h2k.tmp" };
    for (const QString& name : users)
        QVERIFY(MakeListFile(path(name), old, "the user's own"));
    CVxListView list;
    list.SetFileFolder(dir->path() + "/");
    QStringList left = users + QStringList { "a.jpg", writing };
    left.sort();
    // QDir::Hidden is needed to see names that begin with a dot; without it a removed dot file
    // could not be told from one merely not listed.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), left);
    QCOMPARE(list.Count(), 1);
}

// Names in GBK bytes, as a Windows archive unpacks them: left out, and said once per folder.
void TestCVxListView::namesThatAreNotUtf8AreSaidOncePerFolder()
{
    QVERIFY(LoadLanguage("1"));
    ScriptedPrompts prompts;
    // Which folders were already reported is remembered outside the list object, so it is cleared
    // here and again at the end to keep tests independent.
    UnshownNames::Reset();
    // Uses open() because the names must reach the disk as raw bytes; a QString encoded as UTF-8
    // could not yield them.
    auto raw = [&](const QByteArray& name) {
        const QByteArray full = QFile::encodeName(dir->path()) + "/" + name;
        const int fd = ::open(full.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
        return fd >= 0 && ::close(fd) == 0;
    };
    QVERIFY(raw("\xd5\xd5\xc6\xac.jpg")); // 照片.jpg
    QVERIFY(raw("\xb5\xda\xd2\xbb\xd2\xb3.PNG")); // 第一页.PNG
    QVERIFY(raw("\xce\xc4\xb5\xb5.txt")); // not a picture: not counted
    QVERIFY(MakeListFile(path("ok.jpg"), 1000));
    CVxListView list;
    list.SetFileFolder(dir->path());
    QCOMPARE(list.Count(), 1);
    QCOMPARE(list.Items[0].FileName, QString("ok.jpg"));
    QCOMPARE(prompts.asked.size(), 0); // said after the listing, not inside it
    // The message waits in the event queue, so it needs this call to appear.
    QCoreApplication::processEvents();
    QCOMPARE(prompts.asked.size(), 1);
    QVERIFY(prompts.asked[0].kind == Prompts::Kind::Information);
    QCOMPARE(prompts.asked[0].text,
        QString("2 item(s) in %1 cannot be shown: their names are not valid UTF-8 (e.g. GBK "
                "names from a Windows archive).")
            .arg(dir->path()));
    // Listed again, under any spelling: nothing more.
    list.SetFileFolder(dir->path());
    // The trailing slash is a different string for the same folder; a record kept by raw text
    // would bring the message a second time.
    list.SetFileFolder(dir->path() + "/");
    QCoreApplication::processEvents();
    QCOMPARE(prompts.asked.size(), 1);
    // A folder whose names are all readable says nothing.
    QVERIFY(QDir(dir->path()).mkdir("clean"));
    QVERIFY(MakeListFile(path("clean/x.jpg"), 1000));
    list.SetFileFolder(path("clean"));
    QCoreApplication::processEvents();
    QCOMPARE(prompts.asked.size(), 1);
    UnshownNames::Reset();
    // The toolkit cannot name these to remove them.
    for (const char* name :
        { "\xd5\xd5\xc6\xac.jpg", "\xb5\xda\xd2\xbb\xd2\xb3.PNG", "\xce\xc4\xb5\xb5.txt" })
        QVERIFY(::unlink((QFile::encodeName(dir->path()) + "/" + name).constData()) == 0);
}

// The slots run in the order they are declared in the class, within one process, so globals carry
// over from one test to the next unless reset.
QTEST_MAIN(TestCVxListView)
#include "tst_cvxlistview.moc"
