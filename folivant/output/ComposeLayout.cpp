/*
 * Turns picture sizes into rows, pages, bands and offsets, with functions that keep no state
 * between calls. StackSize() and StackTops() use the same gap, so their results describe the same
 * long picture. On the canvas, CanvasPages() gives the page rectangles that FirstEmptyPage() tests
 * against the items. ToPagePoint() and CompositeHeight() scale canvas units to page pixels, the
 * units CompositeBands() works in.
 */
#include "ComposeLayout.h"

#include <algorithm>
#include <limits>

namespace ComposeLayout {

namespace {

    constexpr int kMinPictureHeight = 10;
    // A page still counts when it reaches this far below the canvas's bottom.
    constexpr int kPageSlack = 50;

    // Holds a value at the int limits where a plain cast would turn it into an unrelated number,
    // perhaps a negative one.
    int clampToInt(qint64 value)
    {
        return int(std::clamp<qint64>(
            value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }

} // namespace

// The first factor is widened so that the whole product is 64-bit: 65500 x 65500 x 4 is
// 17,161,000,000, far beyond an int.
qint64 PictureBytes(const QSize& size) { return qint64(size.width()) * size.height() * 4; }

bool CanOpen(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && PictureBytes(size) <= kMaxPictureBytes;
}

int ColumnWidth(int listWidth) { return int(5 * listWidth / 6.0); }

int DividerX(int listWidth) { return int(5 * listWidth / 6.0 + 1.0); }

QList<Row> LayoutRows(const QList<QSize>& pictures, int listWidth)
{
    const int column = ColumnWidth(listWidth);
    QList<Row> rows;
    rows.reserve(pictures.size());
    for (const QSize& picture : pictures) {
        if (picture.height() < kMinPictureHeight)
            break;
        // Only pictures wider than the column are scaled. In a list 600 wide the column is 500, so
        // 1000 x 400 becomes 200 high, while 300 x 400 keeps its 400.
        const int height = picture.width() > column
            ? int(double(picture.height()) * column / picture.width())
            : picture.height();
        // 5 empty rows between two entries: the next starts 6 below the last row of this one.
        const int top = rows.isEmpty() ? 0 : rows.last().entry.bottom() + 6;
        // The text takes what is right of the column, less 20 pixels: 600 - 500 - 20 = 80 in a
        // list 600 wide.
        rows.append({ QRect(0, top, listWidth, height), QRect(0, top, column, height),
            QRect(column, top, listWidth - column - 20, height) });
    }
    return rows;
}

int StackedHeight(const QList<int>& heights)
{
    if (heights.isEmpty())
        return 0;
    // One gap fewer than pictures: heights 100, 50 and 30 give 2 x 6 + 180 = 192. The empty list
    // returned above, or it would count a gap of -6.
    qint64 sum = qint64(kStackGap) * (heights.size() - 1);
    for (int h : heights)
        sum += h;
    return clampToInt(sum);
}

QSize StackSize(const QList<QSize>& pictures)
{
    int widest = 0;
    QList<int> heights;
    heights.reserve(pictures.size());
    for (const QSize& picture : pictures) {
        widest = std::max(widest, picture.width());
        heights.append(picture.height());
    }
    return QSize(widest, StackedHeight(heights));
}

QList<int> StackTops(const QList<QSize>& pictures)
{
    QList<int> tops;
    tops.reserve(pictures.size());
    // Summed in 64 bits and clamped only when stored. Heights 100, 50 and 30 give the tops 0, 106
    // and 162; the last picture then ends at 192, the same as StackedHeight().
    qint64 y = 0;
    for (const QSize& picture : pictures) {
        tops.append(clampToInt(y));
        y += picture.height() + kStackGap;
    }
    return tops;
}

bool LongPictureFits(const QSize& size)
{
    return size.width() > 0 && size.height() > 0 && size.width() <= kMaxJpegSide
        && size.height() <= kMaxJpegSide && PictureBytes(size) <= kMaxPictureBytes;
}

QList<QList<Placement>> PackPages(const QList<int>& heights, int pageHeight)
{
    QList<QList<Placement>> pages;
    const auto emitPage = [&](int first, int end) {
        QList<Placement> page;
        qint64 y = kPageGap;
        for (int j = first; j < end; ++j) {
            page.append({ j, clampToInt(y) });
            y += heights.at(j) + kPageGap;
        }
        pages.append(page);
    };
    // bottom counts the gap above each picture but none below the last. With a page height of 100,
    // three pictures of 40 reach 50, 100 and 150: the first two share a page at y 10 and 60, and
    // the third opens the next.
    qint64 bottom = 0;
    int first = 0;
    for (int i = 0; i < heights.size(); ++i) {
        bottom += heights.at(i) + kPageGap;
        // i > first keeps a page from being emitted empty. A picture too tall for the page
        // therefore stays as its only one, and the next picture closes that page.
        if (bottom > pageHeight && i > first) {
            emitPage(first, i);
            first = i;
            bottom = kPageGap + heights.at(i);
        }
    }
    // The loop emits a page only when a later picture overflows it, so the last page is still open
    // here.
    if (!heights.isEmpty())
        emitPage(first, int(heights.size()));
    return pages;
}

double CanvasPageHeight(int canvasWidth, const QSize& page)
{
    return page.width() > 0 ? double(canvasWidth) * page.height() / page.width() : 0.0;
}

QSize CanvasItemSize(const QSize& picture, int canvasWidth, const QSize& page)
{
    if (page.width() <= 0)
        return QSize();
    return QSize(clampToInt(qint64(picture.width()) * canvasWidth / page.width()),
        clampToInt(qint64(picture.height()) * canvasWidth / page.width()));
}

int GrownCanvasHeight(int bottom, int canvasWidth, int canvasHeight, const QSize& page)
{
    if (bottom <= canvasHeight)
        return canvasHeight;
    return clampToInt(qint64(CanvasPageHeight(canvasWidth, page) + canvasHeight));
}

QList<int> PageLineRows(int canvasWidth, int canvasHeight, const QSize& page)
{
    QList<int> rows;
    if (canvasWidth <= 0 || page.width() <= 0 || page.height() <= 0)
        return rows;
    for (qint64 n = 1;; ++n) {
        // Each line is computed from n afresh, so rounding does not add up down the canvas. Canvas
        // 500 wide and page 1000 x 1500 give 750, 1500 and so on; a line exactly at the canvas's
        // bottom is left out.
        const double y = double(qint64(canvasWidth) * n * page.height()) / page.width();
        if (y >= canvasHeight)
            break;
        rows.append(int(y));
    }
    return rows;
}

QList<QRect> CanvasPages(int canvasWidth, int canvasHeight, const QSize& page)
{
    QList<QRect> pages;
    if (canvasWidth <= 0 || page.width() <= 0 || page.height() <= 0)
        return pages;
    const double ratio = double(float(page.height()) / float(page.width()));
    const int height = int(canvasWidth * ratio);
    // With a canvas 500 wide and a ratio of 1.5, pages end at 750, 1500 and 2250. A height of 1450
    // still gets two pages, as 1450 + 50 reaches 1500. The checks above keep the step positive, so
    // the loop ends.
    for (qint64 n = 1; double(canvasHeight) + kPageSlack >= canvasWidth * double(n) * ratio; ++n)
        pages.append(
            QRect(0, clampToInt(qint64(canvasWidth * double(n - 1) * ratio)), canvasWidth, height));
    return pages;
}

int FirstEmptyPage(const QList<QRect>& pages, const QList<QRect>& items)
{
    for (int p = 0; p < pages.size(); ++p) {
        const bool used = std::any_of(items.cbegin(), items.cend(),
            [&](const QRect& item) { return item.intersects(pages.at(p)); });
        if (!used)
            return p;
    }
    return -1;
}

void RemoveBand(QList<QRect>& items, const QRect& band)
{
    for (QRect& item : items) {
        // bottom() is the band's last row. For a band over rows 750 to 1499 an item at 1500 moves
        // to 750, while one that starts inside the band stays.
        if (item.top() > band.bottom())
            item.translate(0, -band.height());
    }
}

QPoint ToPagePoint(const QPoint& canvasPoint, int canvasWidth, const QSize& page)
{
    if (canvasWidth <= 0)
        return QPoint();
    // Both axes use the width's factor, which keeps proportions: canvas 500 and page 1000 turn
    // (100, 900) into (200, 1800). y runs down the whole canvas, not within one page.
    return QPoint(clampToInt(qint64(canvasPoint.x()) * page.width() / canvasWidth),
        clampToInt(qint64(canvasPoint.y()) * page.width() / canvasWidth));
}

int CompositeHeight(int canvasWidth, int canvasHeight, const QSize& page)
{
    if (canvasWidth <= 0)
        return 0;
    return clampToInt(qint64(canvasHeight) * page.width() / canvasWidth);
}

QList<Band> CompositeBands(const QList<int>& pageTops, int pageHeight, int compositeHeight)
{
    QList<Band> bands;
    int covered = 0;
    for (int top : pageTops) {
        // The last page is cut at the composite's end. Pages 1500 high at 0 and 1600 in a
        // composite of 3200 give the page at 0, 100 free rows at 1500, the page at 1600 and 100
        // free rows at 3100.
        const int height = std::min(pageHeight, compositeHeight - top);
        if (top < 0 || height <= 0)
            continue;
        if (top > covered)
            bands.append({ covered, top - covered, false });
        bands.append({ top, height, true });
        covered = std::max(covered, top + height);
    }
    // Without any usable page this is the only band and covers the whole composite.
    if (covered < compositeHeight)
        bands.append({ covered, compositeHeight - covered, false });
    return bands;
}

} // namespace ComposeLayout
