/*
 * Computes where the thumbnails of a list stand, as pure arithmetic without a widget. ForMode()
 * supplies the sizes for a mode, a column function turns the width into columns, and the remaining
 * functions map between entries, rows and pixels. Callers must pass the same metrics and columns
 * to drawing and hit testing, or clicks land on the wrong entry.
 */
#include "ListLayout.h"

#include <algorithm>

ListMetrics ListMetrics::ForMode(ListViewMode mode)
{
    ListMetrics m;
    if (mode == ListViewMode::Icon) {
        m.ItemWidth = 100;
        m.ItemHeight = 100;
        m.Margin = 5;
        m.Spacing = 20;
        m.ImageRect = QRect(0, 0, 100, 85);
        m.CaptionRect = QRect(0, 85, 100, 15);
    } else {
        m.ItemWidth = 250;
        m.ItemHeight = 20;
        m.Margin = 0;
        m.Spacing = 2;
        m.ImageRect = QRect(0, 0, 250, 20);
        m.CaptionRect = QRect(0, 0, 250, 20);
    }
    // Icon mode gives a cell of 110 by 110, text mode one of 251 by 21.
    m.CellWidth = m.ItemWidth + m.Spacing / 2;
    m.CellHeight = m.ItemHeight + m.Spacing / 2;
    m.SecondCaptionRect = QRect(m.CaptionRect.x(), m.CaptionRect.y() + m.CaptionRect.height(),
        m.CaptionRect.width(), m.CaptionRect.height());
    return m;
}

int ColumnsAfterModeChange(int width, const ListMetrics& m)
{
    return std::max(1, ColumnsAfterClear(width, m));
}

int ColumnsAfterRelayout(int width, const ListMetrics& m)
{
    // In icon mode 110 + 20 = 130, so a width of 500 holds 3 columns; ColumnsAfterClear() divides
    // by 120 and gets 4.
    const int divisor = m.CellWidth + m.Spacing;
    if (divisor <= 0 || width <= divisor)
        return 1;
    return width / divisor;
}

int ColumnsAfterClear(int width, const ListMetrics& m)
{
    const int divisor = m.CellWidth + m.Spacing / 2;
    if (divisor <= 0 || width <= 0)
        return 0;
    return width / divisor;
}

int RowsFor(int count, int columns)
{
    if (columns <= 0 || count <= 0)
        return 0;
    // Rounds up: 7 entries in 3 columns need 3 rows.
    return count / columns + (count % columns ? 1 : 0);
}

QRect ItemRectFor(int i, int columns, const ListMetrics& m)
{
    if (columns <= 0 || i < 0)
        return QRect(0, 0, 0, 0);
    // Entry 4 of 3 columns is in column 1, row 1; in icon mode that is 120 + 20 = 140 both ways.
    const int x = (i % columns) * (m.ItemWidth + m.Spacing) + m.Spacing;
    const int y = (i / columns) * (m.ItemHeight + m.Spacing) + m.Spacing;
    return QRect(x, y, m.ItemWidth, m.ItemHeight);
}

int ContentHeightFor(int rows, const ListMetrics& m)
{
    // Icon mode adds 120 a row, the same step as in ItemRectFor(): 3 rows give 10 + 360 = 370.
    return m.Spacing / 2 + rows * (m.CellHeight + m.Spacing / 2);
}

int HitTestGrid(const QPoint& p, int count, int columns, const ListMetrics& m)
{
    if (columns <= 0 || count <= 0 || p.x() < m.Spacing || p.y() < m.Spacing)
        return -1;
    const int pitchX = m.ItemWidth + m.Spacing;
    const int pitchY = m.ItemHeight + m.Spacing;
    const int col = (p.x() - m.Spacing) / pitchX;
    const int row = (p.y() - m.Spacing) / pitchY;
    // Without this a point right of the last column would hit an entry of the next row.
    if (col >= columns)
        return -1;
    // Inside the pitch but past the item: the spacing between items.
    if ((p.x() - m.Spacing) % pitchX >= m.ItemWidth || (p.y() - m.Spacing) % pitchY >= m.ItemHeight)
        return -1;
    // Computed in 64 bits, so a point far down cannot overflow before the comparison with count.
    const qint64 index = qint64(row) * columns + col;
    return index < count ? int(index) : -1;
}

IndexRange VisibleEntries(int top, int height, int count, int columns, const ListMetrics& m)
{
    IndexRange r;
    const int pitchY = m.ItemHeight + m.Spacing;
    if (columns <= 0 || count <= 0 || height <= 0 || pitchY <= 0)
        return r;
    // One row of slack on each side covers the backgrounds that overhang their items.
    const int firstRow = std::max(0, top / pitchY - 1);
    const int lastRow = std::max(0, (top + height) / pitchY + 1);
    const qint64 first = qint64(firstRow) * columns;
    if (first >= count)
        return r;
    r.First = int(first);
    // In icon mode with 3 columns and 20 entries, a band from 240 of height 300 covers rows 1 to 5
    // with the slack, so entries 3 to 17.
    r.Last = int(std::min<qint64>(count - 1, qint64(lastRow + 1) * columns - 1));
    return r;
}
