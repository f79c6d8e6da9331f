#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// The geometry of composing, apart from the widgets: the rows of the compose list, the packing of
// pictures into pages, the long picture, and the free canvas with its pages in page pixels.
// Positions and sizes are 32-bit; products are taken in 64 bits before they are cut down.
namespace ComposeLayout {

// Gap between two pictures of the long picture.
inline constexpr int kStackGap = 6;
// Margin of the pages: pictures stand 20 pixels from the left edge, 10 below the one above.
inline constexpr int kPageLeft = 20;
inline constexpr int kPageGap = 10;
// The largest long picture: what a JPEG file can hold, and what the program can open again.
inline constexpr int kMaxJpegSide = 65500;
inline constexpr qint64 kMaxPictureBytes = qint64(1024) * 1024 * 1024;

// Bytes of a picture of this size when read as 32-bit pixels.
qint64 PictureBytes(const QSize& size);
// Whether the program can read a picture of this size (within its 1 GiB allocation limit).
bool CanOpen(const QSize& size);

// --- Compose list ----------------------------------------------------------------------------

struct Row {
    QRect entry;
    QRect picture;
    QRect text;
};

// The picture column of a list of this width, and the divider line right of it.
int ColumnWidth(int listWidth);
int DividerX(int listWidth);

// Rows for the pictures top to bottom. Stops before the first picture lower than 10 pixels, so
// the result is shorter than pictures when one is unreadable.
QList<Row> LayoutRows(const QList<QSize>& pictures, int listWidth);

// Heights stacked one below the other with a gap between each two.
int StackedHeight(const QList<int>& heights);

// --- Long picture and pages ------------------------------------------------------------------

// Widest picture x all heights with a gap between each two.
QSize StackSize(const QList<QSize>& pictures);
// Top of each picture in the long picture.
QList<int> StackTops(const QList<QSize>& pictures);
// Whether a long picture of this size is written (a JPEG file the program can open again).
bool LongPictureFits(const QSize& size);

struct Placement {
    int index; // into the pictures
    int y; // top on the page; x is kPageLeft
};
// Pictures into pages of the page height, in order: each page takes pictures one below the
// other while they fit; a picture taller than a page stands alone on its page, cut.
QList<QList<Placement>> PackPages(const QList<int>& heights, int pageHeight);

// --- Free canvas -----------------------------------------------------------------------------

// Canvas height of one page for a canvas this wide (page: width x height in page pixels).
double CanvasPageHeight(int canvasWidth, const QSize& page);
// A picture's size on the canvas: scaled like the page.
QSize CanvasItemSize(const QSize& picture, int canvasWidth, const QSize& page);
// The canvas's new height when a picture reaching down to bottom was put on it: one page more
// when it reaches below the canvas, else unchanged.
int GrownCanvasHeight(int bottom, int canvasWidth, int canvasHeight, const QSize& page);
// Canvas rows of the page lines (below the first page, above the canvas's bottom).
QList<int> PageLineRows(int canvasWidth, int canvasHeight, const QSize& page);
// The pages of the canvas, top to bottom; a page reaching up to 50 rows below the bottom counts.
QList<QRect> CanvasPages(int canvasWidth, int canvasHeight, const QSize& page);
// Index of the first page that no rectangle touches, -1 when every page holds a picture.
int FirstEmptyPage(const QList<QRect>& pages, const QList<QRect>& items);
// Every rectangle below the band (its top under the band's last row) moves up by its height.
void RemoveBand(QList<QRect>& items, const QRect& band);
// A canvas point in page pixels.
QPoint ToPagePoint(const QPoint& canvasPoint, int canvasWidth, const QSize& page);
// Height of the canvas drawn in page pixels.
int CompositeHeight(int canvasWidth, int canvasHeight, const QSize& page);

// A run of rows of the composite drawn at once: a page of the page file, or rows of the long
// picture that no page covers.
struct Band {
    int top;
    int height;
    bool page;
};
// Pages at these tops (page pixels, rising) and the rows between and below them.
QList<Band> CompositeBands(const QList<int>& pageTops, int pageHeight, int compositeHeight);

} // namespace ComposeLayout
