/*
 * Keeps the list of pictures to compose, lays them out in rows, lets the user reorder them by
 * dragging and saves them through a worker thread. Adding, moving or deleting an entry ends in
 * changed(), which renews the layout and the widget's height. saveSlot copies paths and sizes into
 * Plan, makes a new Run and starts Thread; progress and the end come back as custom events, which
 * event() passes to the wait window or to finishSave. Items and their pictures are owned by the
 * widget, and Plan and Run may be replaced only while the thread is stopped.
 */
#include "ComposeWidget.h"

#include "ComposeSaving.h"
#include "CoposeItem.h"
#include "CustomEvents.h"
#include "FolderNameDlg.h"
#include "InfoDlg.h"
#include "Language.h"
#include "NameText.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "TSQThread.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QUrl>

// Both are set before the run starts, so they keep the new name even when that run fails or is
// cancelled.
QString ComposeName;
QString ComposePicturePath;

namespace {

// A drop onto a list holding more entries than this is refused.
constexpr int kMaxEntries = 100;

// Where an entry's name is written: its text rectangle a little in from the divider beside it.
QRect NameRoom(const CoposeItem* item) { return item->TextRect.adjusted(4, 0, -4, 0); }

} // namespace

// This runs on Thread, not on the GUI thread, so Plan and Run must stay in place until the thread
// has been waited for.
void ComposeThreadProc(void* list)
{
    auto* self = static_cast<ComposeWidget*>(list);
    ComposeWorker(self->Plan, *self->Run, self);
}

ComposeWidget::ComposeWidget(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    NameDlg = new FolderNameDlg(tr("File name"), this);
    NameDlg->hide();
    Wait = new InfoDlg(tr("正在生成组合文件，请您稍侯！"));
    Wait->hide();
    // Cancel only raises a flag for the worker; the window stays up until the worker's final event
    // brings finishSave. Run is null until the first save.
    connect(Wait, &InfoDlg::cancelRequested, this, [this] {
        if (Run)
            Run->cancel = true;
    });
    Thread = new TSQThread;
    Thread->SetThreadFunc(ComposeThreadProc, this);
}

ComposeWidget::~ComposeWidget()
{
    // The flag comes before the wait so that closing need not sit through a whole run. The thread
    // must have ended before anything it works on is freed. Wait has no parent and is therefore
    // deleted by hand, unlike NameDlg.
    if (Run)
        Run->cancel = true;
    Thread->wait();
    delete Thread;
    delete Wait;
    qDeleteAll(Items);
}

QString ComposeWidget::EntryFormat()
{
    return QStringLiteral("application/x-folivant-compose-entry");
}

QByteArray ComposeWidget::EntryToken() const
{
    // Process id and widget address together, such as 4711:1f3a0, tell this list from one in
    // another window and from one in another running instance.
    return QByteArray::number(QCoreApplication::applicationPid()) + ':'
        + QByteArray::number(quintptr(this), 16);
}

// Both tests are needed: the thread may already have ended while its final event is still queued,
// and until finishSave hides the window the save is not over.
bool ComposeWidget::IsSaving() const { return Thread->isRunning() || Wait->isVisible(); }

CoposeItem* ComposeWidget::makeItem(const QString& path)
{
    return acceptItem(new CoposeItem(path));
}

// Takes over the item: it comes back to the caller or is deleted here. Only TooLarge is refused;
// other check results pass.
CoposeItem* ComposeWidget::acceptItem(CoposeItem* item)
{
    if (item->Check != ComposePicture::Check::TooLarge)
        return item;
    // Copied because the message still needs the path after the item is deleted.
    const QString path = item->Path;
    delete item;
    Prompts::warning(this, tr("警告"),
        LanguageText(QStringLiteral("STRING_TUPIAN_TAIDA_WUFA_DAKAI")) + QLatin1Char('\n') + path);
    return nullptr;
}

void ComposeWidget::AppendFile(const QString& path)
{
    if (path.isEmpty())
        return;
    if (CoposeItem* item = makeItem(path)) {
        Items.append(item);
        changed();
    }
}

void ComposeWidget::InsertFile(int index, const QString& path)
{
    // An index equal to the size is allowed and appends.
    if (path.isEmpty() || index < 0 || index > Items.size())
        return;
    if (CoposeItem* item = makeItem(path)) {
        Items.insert(index, item);
        changed();
    }
}

void ComposeWidget::changed()
{
    // The layout has to come first, as the height rule adds up the row heights it sets.
    LayoutItems();
    applyHeightRule();
    update();
}

int ComposeWidget::ItemAt(const QPoint& point) const
{
    for (int i = 0; i < Items.size(); ++i) {
        if (Items.at(i)->EntryRect.contains(point))
            return i;
    }
    return -1;
}

void ComposeWidget::LayoutItems()
{
    // Lays out all entries and fits each picture to its new rectangle. When a picture cannot be
    // fitted, the whole pass starts again with the sizes the entries then report, so rows already
    // placed are worked out afresh.
    QList<ComposeLayout::Row> rows;
    for (bool again = true; again;) {
        again = false;
        QList<QSize> sizes;
        for (const CoposeItem* item : std::as_const(Items))
            sizes.append(item->PixelSize);
        rows = ComposeLayout::LayoutRows(sizes, width());
        for (int i = 0; i < rows.size(); ++i) {
            CoposeItem* item = Items.at(i);
            const QRect entry = item->EntryRect, picture = item->PictureRect, text = item->TextRect;
            item->EntryRect = rows.at(i).entry;
            item->PictureRect = rows.at(i).picture;
            item->TextRect = rows.at(i).text;
            if (!item->FitPicture()) {
                // Unreadable now: it keeps its old place and stops the layout.
                item->EntryRect = entry;
                item->PictureRect = picture;
                item->TextRect = text;
                again = true;
                break;
            }
        }
    }
    // Fewer rows than entries means the layout stopped early; the entries past that point keep
    // their earlier rectangles.
    if (rows.size() < Items.size())
        Prompts::information(this, tr("错误"), tr("图片高度错误,路径有误"));
}

int ComposeWidget::MeasureItems()
{
    // Two different measures: WidestPicture and StackedHeight come from the pictures' pixel sizes,
    // while the returned sum is of the row heights on screen, without gaps.
    QList<QSize> sizes;
    int rowSum = 0;
    for (const CoposeItem* item : std::as_const(Items)) {
        sizes.append(item->PixelSize);
        rowSum += item->EntryRect.height();
    }
    const QSize stack = ComposeLayout::StackSize(sizes);
    WidestPicture = stack.width();
    StackedHeight = stack.height();
    return rowSum;
}

// The list grows to hold its rows, gaps included, with room below; only clearing shrinks it.
void ComposeWidget::applyHeightRule()
{
    MeasureItems();
    QList<int> heights;
    for (const CoposeItem* item : std::as_const(Items))
        heights.append(item->EntryRect.height());
    // At a height of 720, rows needing 700 change nothing, while rows needing 720 already raise it
    // to 820.
    const int needed = ComposeLayout::StackedHeight(heights);
    if (needed >= height())
        setFixedHeight(needed + 100);
}

void ComposeWidget::deleteItemSlot()
{
    // Clearing the list leaves CurrentIndex as it was, so the upper bound must be checked too.
    if (CurrentIndex < 0 || CurrentIndex >= Items.size())
        return;
    delete Items.takeAt(CurrentIndex);
    changed();
}

void ComposeWidget::clearItemsSlot()
{
    qDeleteAll(Items);
    Items.clear();
    // Measured again so that the stored width and height no longer describe the deleted pictures.
    MeasureItems();
    if (parentWidget())
        setFixedHeight(parentWidget()->height() + 100);
    update();
}

bool ComposeWidget::Compose()
{
    // No picture is put together here: the call only checks for entries and refreshes the
    // measures. GetComposite or the worker does the stacking.
    if (Items.isEmpty()) {
        Prompts::information(this, tr("提示"), tr("没有找到待组合文件！"));
        return false;
    }
    MeasureItems();
    return true;
}

QImage ComposeWidget::GetComposite()
{
    // Paths and sizes are matched by position, so both lists are filled in the same pass. The
    // stacking runs on the calling thread, which is held up until it ends.
    QStringList paths;
    QList<QSize> sizes;
    for (const CoposeItem* item : std::as_const(Items)) {
        paths.append(item->Path);
        sizes.append(item->PixelSize);
    }
    return StackPictures(paths, sizes);
}

void ComposeWidget::saveSlot()
{
    if (IsSaving() || !Compose())
        return;
    QString name;
    QString picturePath;
    QString pagePath;
    // Goes round until a free name is given or overwriting is agreed to; Modify asks for a name
    // again, and a missing or refused name ends the save.
    for (;;) {
        if (!ComposeSaving::AskName(NameDlg, this, name))
            return;
        picturePath = CurFolderPath + QLatin1Char('/') + name + QStringLiteral(".jpg");
        pagePath = CurFolderPath + QLatin1Char('/') + name + QStringLiteral(".tif");
        // The long picture and the pages share one name, so either file alone is enough to raise
        // the question.
        if (!QFileInfo::exists(picturePath) && !QFileInfo::exists(pagePath))
            break;
        const ComposeSaving::Overwrite answer = ComposeSaving::AskOverwrite();
        if (answer == ComposeSaving::Overwrite::Cancel)
            return;
        if (answer == ComposeSaving::Overwrite::Yes)
            break;
    }
    ComposeName = name;
    ComposePicturePath = picturePath;
    // Must be asked before the thread starts, since afterwards a file at this path could be the
    // new picture.
    ReplacedPicture = ComposeSaving::PictureToReplace(picturePath);

    QStringList paths;
    QList<QSize> sizes;
    for (const CoposeItem* item : std::as_const(Items)) {
        paths.append(item->Path);
        sizes.append(item->PixelSize);
    }
    Plan = ComposePlan::Make(paths, sizes, ComposeSaving::PageSize(), pagePath, picturePath);
    // A new object for each save, so the cancel flag and outcome of the last run do not carry
    // over.
    Run = std::make_unique<ComposeRun>();
    Thread->start();
    ComposeSaving::ShowWaitWindow(Wait, Plan.Steps());
}

void ComposeWidget::finishSave(bool done)
{
    Wait->hide();
    Wait->SetCancelButton(false);
    Wait->SetCount(0, 0);
    // The final event can arrive while the thread is still winding down, so it is waited for
    // before the outcome is read and Plan is reset.
    Thread->quit();
    Thread->wait();
    const ComposeOutcome outcome = Run ? Run->outcome : ComposeOutcome();
    // Kept aside because the next line empties Plan, and the page path is still needed for the
    // file list.
    const QString pagePath = Plan.pagePath;
    Plan = ComposePlan();
    if (!done) {
        // A cancelled run ends without a message, as the user asked for it.
        if (outcome.failure != ComposeOutcome::Failure::Cancelled)
            Prompts::information(this, tr("错误"),
                ComposeSaving::FailureText(outcome, tr("磁盘空间不够，请整理磁盘！")));
        return;
    }
    QString message = tr("组合完毕！");
    // For the name "a", a run that wrote the long picture lists a.jpg. Otherwise a.tif is listed,
    // the message says that only pages were saved, and an a.jpg from before is removed.
    if (outcome.longPictureWritten) {
        ComposeSaving::PutFirstInFirstList(
            ComposePicturePath, ComposeName + QStringLiteral(".jpg"));
    } else {
        ComposeSaving::PutFirstInFirstList(pagePath, ComposeName + QStringLiteral(".tif"));
        message += QLatin1Char('\n')
            + LanguageText(QStringLiteral("STRING_ZUHETU_TAICHANG_ZHI_BAOCUN_FENYE"))
            + ComposeSaving::RemoveReplacedPicture(ReplacedPicture);
    }
    Prompts::information(this, tr("提示"), message);
}

bool ComposeWidget::event(QEvent* e)
{
    if (e->type() == CustomEvents::ProgressEvent) {
        const auto* progress = static_cast<ProgressEvent*>(e);
        // A progress report still queued after the window was hidden is swallowed, so it cannot
        // undo the count finishSave has reset.
        if (Wait->isVisible())
            Wait->SetCount(progress->Done, progress->Total);
        return true;
    }
    if (e->type() == CustomEvents::ComposeDoneEvent
        || e->type() == CustomEvents::ComposeFailedEvent) {
        finishSave(e->type() == CustomEvents::ComposeDoneEvent);
        return true;
    }
    if (e->type() == QEvent::ToolTip) {
        // An elided name shows whole as its entry's tool tip.
        const int i = ItemAt(static_cast<QHelpEvent*>(e)->pos());
        const CoposeItem* item = i >= 0 ? Items.at(i) : nullptr;
        const bool elided = item && !NameText::LinesWhole(font(), item->Name, NameRoom(item));
        return NameText::ShowToolTip(
            e, this, elided ? item->Name : QString(), elided ? item->EntryRect : QRect());
    }
    return QWidget::event(e);
}

void ComposeWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    const int i = ItemAt(e->position().toPoint());
    // A press beside the entries leaves the selection as it was.
    if (i < 0)
        return;
    CurrentIndex = i;
    Pressed = true;
    // Clears the mark on the other entries as well, so one entry at most is selected; dropEvent
    // finds the dragged entry by this mark.
    for (int j = 0; j < Items.size(); ++j)
        Items.at(j)->Selected = j == i;
    update();
}

void ComposeWidget::mouseReleaseEvent(QMouseEvent*) { Pressed = false; }

void ComposeWidget::mouseMoveEvent(QMouseEvent* e)
{
    // The index is checked again because the list may have changed since the press.
    if (!Pressed || !(e->buttons() & Qt::LeftButton) || CurrentIndex < 0
        || CurrentIndex >= Items.size())
        return;
    auto* data = new QMimeData;
    // The plain path is for other drop targets; the token is what lets dropEvent know its own
    // entry.
    data->setText(Items.at(CurrentIndex)->Path);
    data->setData(EntryFormat(), EntryToken());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    // exec returns only when the drag is over, and a drop on this same list runs dropEvent
    // meanwhile, so Items and CurrentIndex may differ afterwards.
    drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    // The drag took the release.
    Pressed = false;
}

void ComposeWidget::paintEvent(QPaintEvent* e)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 255, 0), 2));
    const int x = ComposeLayout::DividerX(width());
    painter.drawLine(x, 0, x, height());
    const QRect exposed = e->rect();
    for (const CoposeItem* item : std::as_const(Items)) {
        // Rows outside the area to repaint are skipped, which keeps scrolling through a long list
        // cheap.
        if (!item->EntryRect.intersects(exposed))
            continue;
        // An entry without a picture still shows its name and line.
        if (!item->Picture.isNull())
            painter.drawImage(item->PictureRect, item->Picture);
        painter.setPen(QColor(10, 10, 255));
        NameText::DrawLines(&painter, NameRoom(item), item->Name);
        painter.setPen(QPen(QColor(255, 0, 0), 1));
        painter.drawLine(item->TextRect.bottomLeft(), item->TextRect.bottomRight());
        if (item->Selected)
            painter.fillRect(item->EntryRect, QColor(128, 128, 255, 100));
    }
    // Painted after the rows so that the tint lies over the entry a drop would land on.
    if (HoverIndex >= 0 && HoverIndex < Items.size())
        painter.fillRect(Items.at(HoverIndex)->EntryRect, QColor(0, 255, 0, 40));
}

void ComposeWidget::dragEnterEvent(QDragEnterEvent* e) { e->acceptProposedAction(); }

void ComposeWidget::dragMoveEvent(QDragMoveEvent* e)
{
    e->acceptProposedAction();
    HoverIndex = ItemAt(e->position().toPoint());
    update();
}

void ComposeWidget::dragLeaveEvent(QDragLeaveEvent*) { }

void ComposeWidget::dropEvent(QDropEvent* e)
{
    HoverIndex = -1;
    const QMimeData* data = e->mimeData();
    const QPoint at = e->position().toPoint();
    e->acceptProposedAction();
    // Only an entry dragged out of this list moves; the text a file manager adds is no entry.
    if (data->data(EntryFormat()) == EntryToken()) {
        int selected = -1;
        for (int i = 0; i < Items.size(); ++i) {
            if (Items.at(i)->Selected)
                selected = i;
        }
        const int target = ItemAt(at);
        if (target < 0) {
            update();
            return;
        }
        if (selected >= 0) {
            // The entry ends up at the target's old index. In A B C D, dropping A on C gives B C A
            // D, and dropping D on B gives A D B C. The index stays valid after takeAt, since at
            // worst it equals the new size, which appends.
            CoposeItem* moved = Items.takeAt(selected);
            Items.insert(target, moved);
            moved->Selected = true;
            CurrentIndex = target;
            changed();
        }
        update();
        return;
    }
    // Reading a drop runs an event loop of its own, so a second drop can arrive here meanwhile and
    // is ignored.
    if (!data->hasUrls() || ReadingDrop) {
        update();
        return;
    }
    if (Items.size() > kMaxEntries) {
        Prompts::warning(this, tr("警告"), tr("待组合文件超出数量！上限为100个"));
        update();
        return;
    }
    QStringList paths;
    for (const QUrl& url : data->urls()) {
        // Web addresses are no files of this computer.
        if (url.isLocalFile() && !url.toLocalFile().isEmpty())
            paths.append(url.toLocalFile());
    }
    // The row is looked up now, before the reading starts; it is -1 when the drop hit no entry.
    // Files dropped on an entry all go in at that same index, so a later one ends up above an
    // earlier one.
    addDroppedFiles(paths, ItemAt(at));
}
