/*
 * Turns pictures on disk into one long picture and a file of pages, in two ways: from a list,
 * decoding each picture row by row, and from a free canvas, painting one horizontal band at a
 * time. Both workers hand rows and pages to a ComposeFiles in order from the top, test Running()
 * between steps, and leave through finish, which commits before it posts the last event.
 * StackPictures builds a long picture in memory instead, without files or events.
 */
#include "ComposeWorker.h"

#include "ComposePicture.h"
#include "CustomEvents.h"
#include "PictureReader.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cstring>

namespace {

// Decoded pictures that later pages of the free canvas still need are kept up to this size.
constexpr qint64 kCacheBytes = qint64(256) * 1024 * 1024;

// A white 24-bit image; null when the memory cannot be had.
QImage whiteImage(const QSize& size)
{
    QImage image = Imaging::NewPictureImage(size, QImage::Format_RGB888);
    if (!image.isNull())
        image.fill(Qt::white);
    return image;
}

// Copies the part of source within limit (its own planned size) to target at the point, cut at
// the target's edges. Both are 24-bit.
void copyInto(QImage& target, const QImage& source, const QPoint& at, const QSize& limit)
{
    // A 100x80 picture placed at (-10, 990) on a 1000x1000 target leaves the area x 0 to 89, y 990
    // to 999: fromX is 10, fromY is 0, and ten rows of 270 bytes are copied.
    const QRect placed(at, limit.boundedTo(source.size()));
    const QRect area = placed.intersected(target.rect());
    if (area.isEmpty())
        return;
    const int fromX = area.left() - at.x();
    const int fromY = area.top() - at.y();
    // Rows are copied one by one by their pixel bytes, because QImage pads scan lines and the two
    // images may have different strides.
    const size_t bytes = size_t(area.width()) * 3;
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(target.scanLine(area.top() + y) + size_t(area.left()) * 3,
            source.constScanLine(fromY + y) + size_t(fromX) * 3, bytes);
}

// Writes the planned rows across the full width of the long picture, white where the file falls
// short. With 300x200 planned, a file now 280x150 and a long picture 500 wide, rows 0 to 149 get
// 280 copied and 220 white pixels, rows 150 to 199 only white.
void stackInto(QImage& longPicture, const QImage& picture, int top, const QSize& planned)
{
    const int width = std::min(planned.width(), longPicture.width());
    for (int y = 0; y < planned.height(); ++y) {
        if (top + y >= longPicture.height())
            break;
        uchar* row = longPicture.scanLine(top + y);
        int copied = 0;
        if (y < picture.height()) {
            copied = std::min(width, picture.width());
            std::memcpy(row, picture.constScanLine(y), size_t(copied) * 3);
        }
        std::memset(row + size_t(copied) * 3, 0xff, size_t(longPicture.width() - copied) * 3);
    }
}

// The event must come from new: postEvent takes ownership and may be called from the worker
// thread.
void post(QObject* receiver, QEvent* event) { QCoreApplication::postEvent(receiver, event); }

// The outcome is read after Commit, so a failure recorded there still selects the failed event.
// Callers can therefore pass their done event on every way out, failures included.
void finish(
    ComposeFiles& files, const ComposeOutcome& outcome, QObject* receiver, QEvent::Type doneEvent)
{
    files.Commit();
    post(receiver, new QEvent(outcome.ok() ? doneEvent : CustomEvents::ComposeFailedEvent));
}

} // namespace

ComposePlan ComposePlan::Make(const QStringList& paths, const QList<QSize>& sizes,
    const QSize& pageSize, const QString& pagePath, const QString& picturePath)
{
    // Paths, sizes and tops share one index, which Placement::index also refers to, so paths and
    // sizes must have the same length and order.
    ComposePlan plan;
    plan.paths = paths;
    plan.sizes = sizes;
    plan.pageSize = pageSize;
    QList<int> heights;
    for (const QSize& size : sizes)
        heights.append(size.height());
    plan.pages = ComposeLayout::PackPages(heights, pageSize.height());
    plan.tops = ComposeLayout::StackTops(sizes);
    plan.longSize = ComposeLayout::StackSize(sizes);
    // A long picture that does not fit is only left out; the pages are planned all the same.
    plan.longPicture = ComposeLayout::LongPictureFits(plan.longSize);
    plan.pagePath = pagePath;
    plan.picturePath = picturePath;
    return plan;
}

QImage StackPictures(const QStringList& paths, const QList<QSize>& sizes)
{
    const QSize size = ComposeLayout::StackSize(sizes);
    if (!ComposeLayout::LongPictureFits(size))
        return QImage();
    QImage longPicture = whiteImage(size);
    const QList<int> tops = ComposeLayout::StackTops(sizes);
    for (int i = 0; i < paths.size() && !longPicture.isNull(); ++i) {
        // Entries with an empty size are passed over, as one failed read below would discard the
        // whole result.
        if (sizes.at(i).isEmpty())
            continue;
        const QImage picture = ComposePicture::ReadWhole(paths.at(i));
        if (picture.isNull())
            return QImage();
        stackInto(longPicture, picture, tops.at(i), sizes.at(i));
    }
    return longPicture;
}

// The long picture goes to its file row by row as the pictures are read, in order from the top;
// each picture is read once, its rows going to the long picture and to its page as they come.
// Memory holds one page and a few rows, whatever the number and size of the pictures.
void ComposeWorker(const ComposePlan& plan, ComposeRun& run, QObject* receiver)
{
    ComposeOutcome& outcome = run.outcome;
    ComposeFiles files(plan.pagePath, int(plan.pages.size()),
        plan.longPicture ? plan.picturePath : QString(), run.cancel, outcome);
    const int steps = plan.Steps();
    int done = 0;
    const int longWidth = plan.longSize.width();
    QByteArray white;
    if (plan.longPicture) {
        white = QByteArray(qsizetype(longWidth) * 3, char(0xff));
        files.BeginPicture(plan.longSize);
    }
    int nextRow = 0; // the first row of the long picture not yet written
    // Fills the long picture with white up to, but not including, row end: with nextRow at 100 and
    // end at 110 it writes rows 100 to 109. Rows can only be appended, so a gap has to be filled
    // before the next picture's first row.
    auto whiteRowsTo = [&](int end) {
        for (; plan.longPicture && nextRow < end && files.Running(); ++nextRow)
            files.PictureRow(reinterpret_cast<const uchar*>(white.constData()));
    };
    // Shares its bytes with white until data() detaches it, so writing into longRow leaves white
    // untouched.
    QByteArray longRow = white;

    // One pass feeds both outputs, so the placements have to follow the list order: a row of the
    // long picture cannot be inserted later.
    for (const QList<ComposeLayout::Placement>& placements : plan.pages) {
        QImage page = whiteImage(plan.pageSize);
        if (page.isNull())
            outcome.fail(ComposeOutcome::Failure::NoMemory, plan.pagePath);
        for (const ComposeLayout::Placement& placement : placements) {
            if (!files.Running())
                return finish(files, outcome, receiver, CustomEvents::ComposeDoneEvent);
            const int i = placement.index;
            const QSize planned = plan.sizes.at(i);
            whiteRowsTo(plan.tops.at(i));
            ComposePicture::RowReader picture(plan.paths.at(i));
            // An entry planned as empty is not opened, yet it still counts as a step below, which
            // keeps the progress total right.
            if (!planned.isEmpty()) {
                switch (picture.open()) {
                case ComposePicture::RowReader::Status::Ready:
                    break;
                case ComposePicture::RowReader::Status::NoMemory:
                    outcome.fail(ComposeOutcome::Failure::NoMemory, plan.paths.at(i));
                    return finish(files, outcome, receiver, CustomEvents::ComposeDoneEvent);
                case ComposePicture::RowReader::Status::Unreadable:
                    outcome.fail(ComposeOutcome::Failure::PictureUnreadable, plan.paths.at(i));
                    return finish(files, outcome, receiver, CustomEvents::ComposeDoneEvent);
                }
            }
            // The picture as planned when it was dropped: cut to that size, white where it
            // has since become smaller.
            const int width = std::min({ planned.width(), picture.size().width(), longWidth });
            // With placement.y 500, 200 planned rows and a file now 150 high, this covers page
            // rows 500 to 649 at most; the page's own edges may cut it further.
            const QRect onPage = QRect(
                QPoint(ComposeLayout::kPageLeft, placement.y), planned.boundedTo(picture.size()))
                                     .intersected(page.rect());
            for (int y = 0; y < planned.height() && files.Running(); ++y) {
                // The reader moves on by one row per call, so the row is fetched once and used for
                // both outputs. Null before the picture's height is a read failure; past that
                // height it means a white row.
                const uchar* source = y < picture.size().height() ? picture.nextRow() : nullptr;
                if (!source && y < picture.size().height()) {
                    outcome.fail(ComposeOutcome::Failure::PictureUnreadable, plan.paths.at(i));
                    break;
                }
                if (plan.longPicture && nextRow < plan.longSize.height()) {
                    uchar* out = reinterpret_cast<uchar*>(longRow.data());
                    const int copied = source ? width : 0;
                    if (copied > 0)
                        std::memcpy(out, source, size_t(copied) * 3);
                    // longRow is reused, so its tail is whitened each time, or pixels of the row
                    // before would remain.
                    std::memset(out + size_t(copied) * 3, 0xff, size_t(longWidth - copied) * 3);
                    files.PictureRow(out);
                    ++nextRow;
                }
                const int pageRow = placement.y + y;
                if (source && !page.isNull() && pageRow >= onPage.top()
                    && pageRow <= onPage.bottom())
                    std::memcpy(page.scanLine(pageRow) + size_t(onPage.left()) * 3,
                        source + size_t(onPage.left() - ComposeLayout::kPageLeft) * 3,
                        size_t(onPage.width()) * 3);
            }
            if (!files.Running())
                return finish(files, outcome, receiver, CustomEvents::ComposeDoneEvent);
            post(receiver, new ProgressEvent(++done, steps));
        }
        files.AppendPage(page);
    }
    // BeginPicture announced the full height, so rows left over at the bottom are filled before
    // the picture is ended.
    if (plan.longPicture && files.Running()) {
        whiteRowsTo(plan.longSize.height());
        if (files.EndPicture())
            post(receiver, new ProgressEvent(++done, steps));
    }
    finish(files, outcome, receiver, CustomEvents::ComposeDoneEvent);
}

void FreeComposeWorker(const FreeComposePlan& plan, ComposeRun& run, QObject* receiver)
{
    ComposeOutcome& outcome = run.outcome;
    const int width = plan.pageSize.width();
    // Bands with page set become pages; the others only supply rows to the long picture.
    const QList<ComposeLayout::Band> bands = ComposeLayout::CompositeBands(
        plan.pageTops, plan.pageSize.height(), plan.compositeHeight);
    int pageCount = 0;
    for (const ComposeLayout::Band& band : bands)
        pageCount += band.page ? 1 : 0;
    ComposeFiles files(plan.pagePath, pageCount, plan.longPicture ? plan.picturePath : QString(),
        run.cancel, outcome);
    const int steps = plan.Steps();
    int done = 0;
    // The bands come from the top: the long picture takes their rows as they are made.
    if (plan.longPicture)
        files.BeginPicture(QSize(width, plan.compositeHeight));
    // Counts on across the bands, so overlapping rows are written once, from the upper band. After
    // a band of rows 0 to 99, one starting at 95 continues with its image row 5.
    int nextRow = 0;

    // Each picture is read once and kept while a later band still shows it.
    QHash<int, QImage> decoded;
    // Kept equal to the summed bytes of the images in decoded; each insert and take must adjust
    // it.
    qint64 decodedBytes = 0;
    for (int b = 0; b < bands.size(); ++b) {
        const ComposeLayout::Band& band = bands.at(b);
        const QRect rows(0, band.top, width, band.height);
        QImage image = whiteImage(rows.size());
        if (image.isNull())
            outcome.fail(ComposeOutcome::Failure::NoMemory, plan.pagePath);
        // Items are painted in list order, so later ones cover earlier ones as on the canvas.
        for (int i = 0; i < plan.items.size() && files.Running(); ++i) {
            const FreeComposePlan::Item& item = plan.items.at(i);
            if (!item.rect.intersects(rows))
                continue;
            QImage picture = decoded.value(i);
            if (picture.isNull()) {
                picture = ComposePicture::ReadWhole(item.path);
                if (picture.isNull()) {
                    outcome.fail(ComposeOutcome::Failure::PictureUnreadable, item.path);
                    break;
                }
            }
            // The position is relative to the band: for an item at row 1300 and a band at 1400 it
            // is -100, and copyInto starts at the picture's row 100.
            copyInto(image, picture, item.rect.topLeft() - rows.topLeft(), item.rect.size());
            // Looking at the next band is enough because the bands run downwards. QRect::bottom()
            // is the last row inside: an item at 100 with height 50 ends at 149, so a band
            // starting at 150 does not need it.
            const bool neededLater
                = b + 1 < bands.size() && item.rect.bottom() >= bands.at(b + 1).top;
            // A picture over the budget is not kept and is read again for the next band, which
            // costs time but not correctness.
            if (neededLater && !decoded.contains(i)
                && decodedBytes + picture.sizeInBytes() <= kCacheBytes) {
                decoded.insert(i, picture);
                decodedBytes += picture.sizeInBytes();
            } else if (!neededLater && decoded.contains(i)) {
                decodedBytes -= decoded.take(i).sizeInBytes();
            }
        }
        if (!files.Running())
            return finish(files, outcome, receiver, CustomEvents::FreeComposeDoneEvent);
        for (; plan.longPicture && !image.isNull() && nextRow <= rows.bottom() && files.Running();
             ++nextRow)
            if (nextRow >= rows.top())
                files.PictureRow(image.constScanLine(nextRow - rows.top()));
        if (band.page)
            files.AppendPage(image);
        post(receiver, new ProgressEvent(++done, steps));
    }
    decoded.clear();
    if (plan.longPicture && files.Running() && files.EndPicture())
        post(receiver, new ProgressEvent(++done, steps));
    finish(files, outcome, receiver, CustomEvents::FreeComposeDoneEvent);
}
