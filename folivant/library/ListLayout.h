#pragma once

#include <QPoint>
#include <QRect>

// Grid geometry of the thumbnail list. Positions are 32-bit: a text-mode list of 10,000 entries
// is 220,000 pixels high.

enum class ListViewMode : int { Icon = 0, Text = 1 };

struct ListMetrics {
    int ItemWidth = 0;
    int ItemHeight = 0;
    int Margin = 0; // how far the cell background reaches beyond the item
    int Spacing = 0;
    int CellWidth = 0;
    int CellHeight = 0;
    QRect ImageRect; // relative to the item
    QRect CaptionRect;
    QRect SecondCaptionRect;

    static ListMetrics ForMode(ListViewMode mode);
};

// Columns after a change of mode: width / (cell width + spacing / 2), at least 1.
int ColumnsAfterModeChange(int width, const ListMetrics& m);
// Columns on every relayout: width / (cell width + spacing), at least 1.
int ColumnsAfterRelayout(int width, const ListMetrics& m);
// Columns of an emptied list: width / (cell width + spacing / 2), which may be 0.
int ColumnsAfterClear(int width, const ListMetrics& m);
// Rows needed for count entries; 0 without columns.
int RowsFor(int count, int columns);

// Item rectangle of entry i in content coordinates; empty without columns.
QRect ItemRectFor(int i, int columns, const ListMetrics& m);
int ContentHeightFor(int rows, const ListMetrics& m);
// Entry whose item rectangle (edges included) holds the content point, or -1.
int HitTestGrid(const QPoint& contentPoint, int count, int columns, const ListMetrics& m);

// Entries a band of content rows [top, top + height) may touch, cell backgrounds included.
struct IndexRange {
    int First = 0;
    int Last = -1; // inclusive; Last < First means none
};
IndexRange VisibleEntries(int top, int height, int count, int columns, const ListMetrics& m);
