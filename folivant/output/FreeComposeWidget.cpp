/*
 * Lets pictures be dropped, dragged and removed on a white canvas and saves the arrangement
 * through a worker thread. Positions are kept in canvas pixels and converted to page pixels only
 * when a save is planned. composeSlot fills Plan and Run and starts the thread, the worker's
 * events return to event(), and finishSave ends the save. The order of Items is the stacking
 * order: painting runs forwards, hit testing backwards.
 */
#include "FreeComposeWidget.h"

#include "CVxListView.h"
#include "ComposePicture.h"
#include "ComposeSaving.h"
#include "CustomEvents.h"
#include "FolderNameDlg.h"
#include "FreeCoposeItem.h"
#include "InfoDlg.h"
#include "Language.h"
#include "PicDataItem.h"
#include "ProgramState.h"
#include "Prompts.h"
#include "TSQThread.h"

#include <QDragEnterEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include <algorithm>

// Both are set by composeSlot when a save starts and read by finishSave when it ends.
QString FreeComposeName;
QString FreeComposeSidePath;

namespace {

// A drop onto a canvas holding more pictures than this is refused.
constexpr int kMaxItems = 50;

// The path without extension: folder /scans and name a give /scans/a(组合), to which callers add
// .jpg, .tif or the side file suffix.
QString composedBase(const QString& name)
{
    return CurFolderPath + QLatin1Char('/') + name + QStringLiteral("(组合)");
}

} // namespace

// Runs on the worker thread and reads the canvas's Plan and Run directly, so these are set before
// the thread starts and Plan is cleared only after it has been waited for.
void FreeComposeThreadProc(void* canvas)
{
    auto* self = static_cast<FreeComposeWidget*>(canvas);
    FreeComposeWorker(self->Plan, *self->Run, self);
}

FreeComposeWidget::FreeComposeWidget(QWidget* parent)
    : QWidget(parent)
{
    setAcceptDrops(true);
    setPalette(QPalette(Qt::white));
    setAutoFillBackground(true);
    NameDlg = new FolderNameDlg(tr("文件名"), this);
    NameDlg->hide();
    // Has no parent, unlike NameDlg, so the destructor deletes it.
    Wait = new InfoDlg(tr("正在生成组合文件，请您稍侯！"));
    Wait->hide();
    // Only raises the flag; the save still ends through the worker's last event. Run is null until
    // the first save.
    connect(Wait, &InfoDlg::cancelRequested, this, [this] {
        if (Run)
            Run->cancel = true;
    });
    Thread = new TSQThread;
    Thread->SetThreadFunc(FreeComposeThreadProc, this);
}

FreeComposeWidget::~FreeComposeWidget()
{
    // The worker uses Plan, Run and the canvas as its receiver, so it is told to stop and waited
    // for before anything is destroyed.
    if (Run)
        Run->cancel = true;
    Thread->wait();
    delete Thread;
    delete Wait;
    qDeleteAll(Items);
}

// The wait window stays up after the worker's end until finishSave hides it, so a second save is
// refused in that interval too.
bool FreeComposeWidget::IsSaving() const { return Thread->isRunning() || Wait->isVisible(); }

QList<QRect> FreeComposeWidget::itemRects() const
{
    QList<QRect> rects;
    for (const FreeCoposeItem* item : Items)
        rects.append(item->Rect);
    return rects;
}

void FreeComposeWidget::AddItem(const QString& path, const QPoint& point)
{
    if (path.isEmpty())
        return;
    const QSize page = ComposeSaving::PageSize();
    // Held by the unique_ptr until the checks are passed, so a refused file leaves the canvas as
    // it was.
    auto item = std::make_unique<FreeCoposeItem>(path);
    const ComposePicture::Check check = ComposePicture::Inspect(path, item->PixelSize);
    const QSize size = ComposeLayout::CanvasItemSize(item->PixelSize, width(), page);
    if (check == ComposePicture::Check::Readable)
        item->Picture = ComposePicture::ReadScaled(path, size);
    // A file that shows nothing could be neither seen nor taken away again.
    if (check != ComposePicture::Check::Readable || item->Picture.isNull()) {
        const char* key = check == ComposePicture::Check::TooLarge
            ? "STRING_TUPIAN_TAIDA_WUFA_DAKAI"
            : "STRING_TUPIAN_WUFA_DUQU";
        Prompts::warning(
            this, tr("警告"), LanguageText(QString::fromLatin1(key)) + QLatin1Char('\n') + path);
        return;
    }
    item->Rect = QRect(point, size);
    // The bottom edge of the new picture decides: dropped at y 900 with height 300, it needs room
    // down to 1200.
    const int grown
        = ComposeLayout::GrownCanvasHeight(point.y() + size.height(), width(), height(), page);
    if (grown != height())
        setFixedHeight(grown);
    // Items owns the entry from here on; at the end of the list it lies on top.
    Items.append(item.release());
    update();
}

int FreeComposeWidget::ItemAt(const QPoint& point) const
{
    // Backwards, because the last item is painted on top and should be the one the mouse takes.
    for (int i = int(Items.size()) - 1; i >= 0; --i) {
        if (Items.at(i)->Rect.contains(point))
            return i;
    }
    return -1;
}

// RemoveBand works on a copy of the rectangles, which go back to the items by index. With shrink
// the canvas loses the band's height, as for an empty page; a band selected by the user leaves the
// height alone.
void FreeComposeWidget::RemoveBlankArea(const QRect& area, bool shrink)
{
    QList<QRect> rects = itemRects();
    ComposeLayout::RemoveBand(rects, area);
    for (int i = 0; i < Items.size(); ++i)
        Items.at(i)->Rect = rects.at(i);
    if (shrink)
        setFixedHeight(std::max(0, height() - area.height()));
    // The selection is dropped because its coordinates refer to the layout before the pictures
    // moved.
    BlankArea = QRect();
    update();
}

QList<QRect> FreeComposeWidget::RemoveEmptyPages()
{
    const QSize page = ComposeSaving::PageSize();
    for (;;) {
        // Worked out afresh each round, since a removal moves pictures and shortens the canvas,
        // and the earlier page rectangles no longer match.
        const QList<QRect> pages = ComposeLayout::CanvasPages(width(), height(), page);
        const int empty = ComposeLayout::FirstEmptyPage(pages, itemRects());
        if (empty < 0)
            return pages;
        RemoveBlankArea(pages.at(empty), true);
    }
}

QPoint FreeComposeWidget::ToPagePoint(const QRect& rect) const
{
    return ComposeLayout::ToPagePoint(rect.topLeft(), width(), ComposeSaving::PageSize());
}

void FreeComposeWidget::deleteItemSlot()
{
    // The index is -1 after a press on bare canvas and can lie past the end after clearing.
    if (CurrentIndex < 0 || CurrentIndex >= Items.size())
        return;
    delete Items.takeAt(CurrentIndex);
    update();
}

void FreeComposeWidget::clearItemsSlot()
{
    qDeleteAll(Items);
    Items.clear();
    update();
}

void FreeComposeWidget::deleteEmptySlot()
{
    // A default QRect has width 0, which here means that no area is selected.
    if (BlankArea.width() != 0)
        RemoveBlankArea(BlankArea, false);
    else
        Prompts::information(this, tr("错误"), tr("请先选择您要删除的空白区域！"));
}

void FreeComposeWidget::composeSlot()
{
    if (IsSaving())
        return;
    const QSize page = ComposeSaving::PageSize();
    const QList<QRect> pages = ComposeLayout::CanvasPages(width(), height(), page);
    const QList<QRect> rects = itemRects();
    // For a single page, FirstEmptyPage is negative when a picture lies on it. The test comes
    // before RemoveEmptyPages, so a canvas with nothing to save keeps its pages.
    const bool anythingOnAPage = std::any_of(pages.cbegin(), pages.cend(),
        [&](const QRect& p) { return ComposeLayout::FirstEmptyPage({ p }, rects) < 0; });
    if (!anythingOnAPage) {
        Prompts::information(this, tr("提示"), tr("没有找到待组合文件！"));
        return;
    }

    QString name;
    // Either file counts as taken, as a save can write both. Yes keeps the name, Cancel leaves,
    // and any other answer asks for a name again.
    for (;;) {
        if (!ComposeSaving::AskName(NameDlg, this, name))
            return;
        const QString base = composedBase(name);
        if (!QFileInfo::exists(base + QStringLiteral(".jpg"))
            && !QFileInfo::exists(base + QStringLiteral(".tif")))
            break;
        const ComposeSaving::Overwrite answer = ComposeSaving::AskOverwrite();
        if (answer == ComposeSaving::Overwrite::Cancel)
            return;
        if (answer == ComposeSaving::Overwrite::Yes)
            break;
    }
    FreeComposeName = name;
    const QString base = composedBase(name);
    // Determined before the worker starts, while the files on disk are still the earlier ones.
    ReplacedPicture = ComposeSaving::PictureToReplace(base + QStringLiteral(".jpg"));
    FreeComposeSidePath = base + QLatin1Char('.') + SideFileSuffix;

    // The canvas is planned as the blank-page step leaves it; the worker gets a copy.
    const QList<QRect> kept = RemoveEmptyPages();
    Plan = FreeComposePlan();
    Plan.pageSize = page;
    // The position is scaled to the page, but the size is the picture's own pixel size, not that
    // of its reduced copy on the canvas. Since RemoveEmptyPages moves the items, this has to
    // follow it.
    for (const FreeCoposeItem* item : std::as_const(Items))
        Plan.items.append({ item->Path, QRect(ToPagePoint(item->Rect), item->PixelSize) });
    for (const QRect& p : kept)
        Plan.pageTops.append(ToPagePoint(p).y());
    Plan.compositeHeight = ComposeLayout::CompositeHeight(width(), height(), page);
    Plan.longPicture = ComposeLayout::LongPictureFits(QSize(page.width(), Plan.compositeHeight));
    Plan.pagePath = base + QStringLiteral(".tif");
    Plan.picturePath = base + QStringLiteral(".jpg");
    // A new run for each save, so that a cancel flag or outcome of the previous one does not carry
    // over.
    Run = std::make_unique<ComposeRun>();
    Thread->start();
    ComposeSaving::ShowWaitWindow(Wait, Plan.Steps());
}

void FreeComposeWidget::finishSave(bool done)
{
    Wait->hide();
    Wait->SetCancelButton(false);
    Wait->SetCount(0, 0);
    Thread->quit();
    // The outcome is copied only once the thread has ended, and the paths before Plan is reset.
    Thread->wait();
    const ComposeOutcome outcome = Run ? Run->outcome : ComposeOutcome();
    const QString pagePath = Plan.pagePath;
    const QString picturePath = Plan.picturePath;
    Plan = FreeComposePlan();
    if (!done) {
        // A save the user cancelled ends without a message.
        if (outcome.failure != ComposeOutcome::Failure::Cancelled)
            Prompts::information(nullptr, tr("错误"),
                ComposeSaving::FailureText(outcome, tr("磁盘空间不够，请整理磁盘！")));
        return;
    }
    const QString base = FreeComposeName + QStringLiteral("(组合)");
    // The record of an earlier preview picture of this name no longer describes the picture.
    CVxListView* second = ComposeSaving::SecondList();
    if (second && QFileInfo::exists(FreeComposeSidePath))
        second->RemoveFile(FreeComposeSidePath, base + QStringLiteral(".jpg"));
    QString message = tr("组合完毕！");
    // The long picture goes to the head of the list when it was written; otherwise the page file
    // takes its place and the message says that only pages were saved.
    if (outcome.longPictureWritten) {
        ComposeSaving::PutFirstInFirstList(picturePath, base + QStringLiteral(".jpg"));
    } else {
        ComposeSaving::PutFirstInFirstList(pagePath, base + QStringLiteral(".tif"));
        message += QLatin1Char('\n')
            + LanguageText(QStringLiteral("STRING_ZUHETU_TAICHANG_ZHI_BAOCUN_FENYE"))
            + ComposeSaving::RemoveReplacedPicture(ReplacedPicture);
    }
    Prompts::information(nullptr, tr("提示"), message);
}

bool FreeComposeWidget::event(QEvent* e)
{
    if (e->type() == CustomEvents::ProgressEvent) {
        const auto* progress = static_cast<ProgressEvent*>(e);
        // Counts that arrive while the window is hidden are dropped.
        if (Wait->isVisible())
            Wait->SetCount(progress->Done, progress->Total);
        return true;
    }
    if (e->type() == CustomEvents::FreeComposeDoneEvent
        || e->type() == CustomEvents::ComposeFailedEvent) {
        finishSave(e->type() == CustomEvents::FreeComposeDoneEvent);
        return true;
    }
    return QWidget::event(e);
}

void FreeComposeWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    Pressed = true;
    BlankArea = QRect();
    PressPoint = e->position().toPoint();
    CurrentIndex = ItemAt(PressPoint);
    if (CurrentIndex >= 0) {
        for (FreeCoposeItem* item : std::as_const(Items))
            item->Selected = false;
        FreeCoposeItem* current = Items.at(CurrentIndex);
        current->Selected = true;
        // The drag is measured from this corner and PressPoint, both fixed at the press.
        ItemOrigin = current->Rect.topLeft();
        emit curItemChangedSignal(current->Name);
    }
    update();
}

void FreeComposeWidget::mouseReleaseEvent(QMouseEvent*) { Pressed = false; }

void FreeComposeWidget::mouseMoveEvent(QMouseEvent* e)
{
    if (!Pressed)
        return;
    const QPoint at = e->position().toPoint();
    if (CurrentIndex >= 0 && CurrentIndex < Items.size()) {
        QRect& rect = Items.at(CurrentIndex)->Rect;
        // Counted from the start of the drag, so steps do not add up errors: origin (50, 40),
        // press (60, 60) and mouse (75, 100) give (65, 80).
        rect.moveTopLeft(ItemOrigin + (at - PressPoint));
        // A picture dragged over the bottom edge lengthens the canvas by one page.
        if (rect.top() + rect.height() > height())
            setFixedHeight(int(
                ComposeLayout::CanvasPageHeight(width(), ComposeSaving::PageSize()) + height()));
    } else {
        // Sorting the corners allows dragging in any direction: from (80, 50) to (20, 90) the area
        // is (20, 50) to (80, 90), with width 61 because QRect includes both corners.
        BlankArea
            = QRect(QPoint(std::min(PressPoint.x(), at.x()), std::min(PressPoint.y(), at.y())),
                QPoint(std::max(PressPoint.x(), at.x()), std::max(PressPoint.y(), at.y())));
    }
    update();
}

void FreeComposeWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (const FreeCoposeItem* item : std::as_const(Items)) {
        painter.drawImage(item->Rect, item->Picture);
        if (item->Selected) {
            painter.setPen(QPen(QColor(0, 255, 0), 2));
            painter.drawRect(item->Rect);
        }
    }
    // Drawn after the pictures, so that the page lines stay visible across them.
    for (int y : ComposeLayout::PageLineRows(width(), height(), ComposeSaving::PageSize())) {
        painter.setPen(QPen(QColor(0, 0, 255), 1, Qt::DashDotLine));
        painter.drawLine(0, y, width(), y);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QPoint(0, y), tr("分页线"));
    }
    if (BlankArea.width() != 0) {
        painter.setPen(QPen(QColor(255, 0, 0), 1, Qt::DashDotLine));
        painter.drawRect(BlankArea);
    }
}

// Qt delivers a drop only where the drag was accepted; what it carries is examined in dropEvent.
void FreeComposeWidget::dragEnterEvent(QDragEnterEvent* e) { e->acceptProposedAction(); }

void FreeComposeWidget::dragMoveEvent(QDragMoveEvent* e) { e->acceptProposedAction(); }

void FreeComposeWidget::dragLeaveEvent(QDragLeaveEvent*) { }

void FreeComposeWidget::dropEvent(QDropEvent* e)
{
    const QMimeData* data = e->mimeData();
    if (!data->hasUrls())
        return;
    e->acceptProposedAction();
    if (Items.size() > kMaxItems) {
        Prompts::warning(this, tr("警告"), tr("待组合文件超出数量！上限为50个"));
        return;
    }
    const QPoint at = e->position().toPoint();
    // All files of one drop get the same point, so they lie on one another with the last on top.
    // Addresses that are not local files are passed over.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            AddItem(url.toLocalFile(), at);
    }
}
